/*
 * Builds the Czech message for a rejected entry from its field, its problem and the text itself.
 * EntryReport picks the wording for whole or real numbers, quotes the text as shortened by
 * ShownText, and ends with an example of valid input.
 */
#include "EntryReport.h"

namespace {

const char* Problem(const EntryRejection& rejection, bool whole) {
    // In a whole-number field a point and a comma get the same answer, since neither "1.5" nor
    // "1,5" can be accepted there.
    switch (rejection.problem) {
    case EntryProblem::DecimalPoint:
        return whole ? "zde je třeba celé číslo, bez desetinné části."
                     : "číslo smí mít jen jednu desetinnou tečku.";
    case EntryProblem::Comma:
        return whole ? "zde je třeba celé číslo, bez desetinné části."
                     : "desetinným oddělovačem je tečka, ne čárka.";
    case EntryProblem::OutOfRange:
        return "číslo je mimo rozsah −2147483648 až 2147483647.";
    case EntryProblem::TooManyHexDigits:
        return "šestnáctkové číslo smí mít nejvýše osm platných číslic.";
    case EntryProblem::SignBeforeDollar:
        return "šestnáctkové číslo ($) nemá znaménko.";
    case EntryProblem::NoDigits:
        return "chybí číslice.";
    case EntryProblem::UnexpectedChar:
    case EntryProblem::Empty: // reported before a problem is named
    case EntryProblem::None:
        return whole ? "to není celé číslo." : "to není číslo.";
    }
    return ""; // not an EntryProblem
}

} // namespace

std::string ShownText(std::string_view text) {
    constexpr std::size_t Longest = 40;
    std::size_t units = 0, end = 0;
    while (end < text.size()) {
        const auto lead = static_cast<unsigned char>(text[end]);
        // The lead byte alone gives the length of a UTF-8 character, so the cut never falls inside
        // one: 0xC4 starts two bytes, 0xE2 three.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::size_t width = length == 4 ? 2 : 1; // beyond the BMP: a surrogate pair
        // Tested before the character is counted, so exactly 40 units pass uncut. A surrogate pair
        // met at 39 units is dropped whole, leaving 39 and the "…".
        if (units + width > Longest) {
            return std::string(text.substr(0, end)) + "…";
        }
        units += width;
        end += length;
    }
    return std::string(text);
}

std::string EntryReport(const EntryRejection& rejection, std::string_view label,
                        std::string_view text) {
    const bool whole = rejection.field != Field::B;
    const std::string expected = whole ? "Zadejte celé číslo, například 2 nebo -3."
                                       : "Zadejte číslo s desetinnou tečkou (ne čárkou), případně "
                                         "s exponentem, například -2, 0.5 nebo 1e3.";
    const std::string field = "Pole „" + std::string(label) + "“";
    // An empty text leaves nothing to quote, so it gets its own sentence and skips Problem.
    if (rejection.problem == EntryProblem::Empty) {
        return field + " je prázdné.\n" + expected;
    }
    return "V poli „" + std::string(label) + "“ je „" + ShownText(text) +
           "“: " + Problem(rejection, whole) + "\n" + expected;
}
