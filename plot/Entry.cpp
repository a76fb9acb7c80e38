/*
 * Works in two passes, parsing and checking all the texts before storing any number.
 */
#include "Entry.h"

std::optional<EntryRejection> ReadEntries(const EntryTexts& texts, PlotState& state) {
    const IntegerVal a = ValInteger(texts.a);
    const RealSyntax b = ParseReal(texts.b);
    const IntegerVal c = ValInteger(texts.c);
    const IntegerVal scale = ValInteger(texts.scale);
    // Array order decides which field is reported: with both a and c malformed, the loop returns
    // a's rejection and never reaches c's.
    const std::pair<Field, const ValResult*> checks[] = {
        {Field::A, &a}, {Field::B, &b}, {Field::C, &c}, {Field::Scale, &scale}};
    for (const auto& [field, result] : checks) {
        if (!result->ok()) {
            return EntryRejection{field, result->problem, result->position};
        }
    }
    state.A = a.value;
    state.B = ConvertReal(b);
    state.C = c.value;
    state.Scale = scale.value;
    return std::nullopt;
}
