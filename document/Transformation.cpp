#include "Transformation.h"

#include "CzechNumbers.h"
#include "FloatFault.h"
#include "PlotState.h"
#include "PointsOfInterest.h"
#include "Val.h"

#include <cctype>
#include <cstdlib>

namespace {

constexpr char Minus[] = "\u2212";

// Parts of a sentence joined as Czech lists them: "p", "p a q", "p, q a r".
std::string Listed(const std::vector<std::string>& parts) {
    std::string listed;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        listed += (i == 0 ? "" : i + 1 == parts.size() ? " a " : ", ") + parts[i];
    }
    return listed;
}

// a, b and c of four entry texts, read as the entries are, the scale's text aside; false where
// one does not read (or b lies beyond the range).
bool ReadCoefficients(const EntryTexts& texts, PlotState& entries) {
    try {
        return !ReadEntries({texts.a, texts.b, texts.c, "1"}, entries);
    } catch (const FloatFault&) {
        return false;
    }
}

} // namespace

std::optional<CzechMagnitude> PlainCzech(const std::string& text) {
    const RealSyntax syntax = ParseReal(text); // read as the entry conversion reads it
    if (!syntax.ok()) {
        return std::nullopt;
    }
    const auto places = static_cast<long long>(syntax.digits.size());
    CzechMagnitude number{CzechDigits(syntax.digits, syntax.exponent - places), syntax.negative};
    number.negative = number.negative && number.digits != "0";
    return number;
}

namespace {

// The formula of y = a·(x − b)^(2/3) + c as a pupil writes it: no "· 1", no "+ −", no "+ 0".
std::string FormulaOf(std::int64_t a, const CzechMagnitude& b, std::int64_t c) {
    const bool shifted = b.digits != "0";
    const std::string power =
        (shifted ? std::string("(x ") + (b.negative ? "+ " : "− ") + b.digits + ")" : "x") +
        "^(2/3)";
    const std::string factor = a == 1 ? "" : a == -1 ? Minus : CzechWhole(a) + "·";
    const std::string added =
        c == 0 ? "" : std::string(c > 0 ? " + " : " − ") + std::to_string(std::llabs(c));
    return "y = " + (a == 0 ? CzechWhole(c) : factor + power + added);
}

// What a, b and c did to y = x^(2/3): the stretch and the flip, then the shifts.
std::vector<std::string> StepsOf(std::int64_t a, const CzechMagnitude& b, std::int64_t c) {
    std::vector<std::string> steps;
    if (a == 0) {
        steps.push_back("stlačením na osu x");
    }
    if (std::llabs(a) > 1) {
        steps.push_back("protažením " + std::to_string(std::llabs(a)) + "× ve směru osy y");
    }
    if (a < 0) {
        steps.push_back("překlopením podle osy x");
    }
    std::vector<std::string> shifts;
    if (b.digits != "0") {
        shifts.push_back("o " + b.digits + (b.negative ? " doleva" : " doprava"));
    }
    if (c != 0) {
        shifts.push_back("o " + std::to_string(std::llabs(c)) + (c > 0 ? " nahoru" : " dolů"));
    }
    if (!shifts.empty()) {
        steps.push_back("posunutím " + Listed(shifts));
    }
    return steps;
}

} // namespace

std::optional<Transformation> TransformationOf(const EntryTexts& texts) {
    PlotState entries;
    if (!ReadCoefficients(texts, entries)) {
        return std::nullopt;
    }
    const std::optional<CzechMagnitude> b = PlainCzech(texts.b);
    if (!b) {
        return std::nullopt;
    }
    const std::int64_t a = entries.A, c = entries.C;
    Transformation transformation;
    transformation.formula = FormulaOf(a, *b, c);
    const std::vector<std::string> steps = StepsOf(a, *b, c);
    const std::string& formula = transformation.formula;
    if (a == 0) {
        const bool shifted = b->digits != "0";
        const std::string vertex =
            (shifted && b->negative ? Minus : "") + b->digits + "; " + CzechWhole(c);
        transformation.sentence = formula + " je vodorovná polopřímka z bodu [" + vertex +
                                  "]: vznikne z y = x^(2/3) " + Listed(steps) + ".";
    } else if (steps.empty()) {
        transformation.sentence =
            formula + " je sama základní křivka: nic ji neposouvá ani neroztahuje.";
    } else {
        transformation.sentence = formula + " vznikne z y = x^(2/3) " + Listed(steps) + ".";
    }
    return transformation;
}

std::string Spoken(const std::string& text) {
    std::string spoken;
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, 6, "^(2/3)") == 0) {
            spoken += " na dvě třetiny";
            at += 6;
        } else if (text.compare(at, 2, "·") == 0) {
            spoken += " krát ";
            at += 2;
        } else if (text.compare(at, 2, "×") == 0) {
            spoken += "krát";
            at += 2;
        } else {
            spoken += text[at++];
        }
    }
    return spoken;
}

std::vector<MatchingPoint> MatchingPoints(std::int32_t a, double b, std::int32_t c) {
    std::vector<MatchingPoint> points;
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {8, 4}, {27, 9}}) {
        points.push_back({double(x), double(y), b + x, double(a) * y + c});
    }
    return points;
}

std::vector<MatchingRow> MatchingTable(const EntryTexts& texts) {
    PlotState entries;
    if (!ReadCoefficients(texts, entries)) {
        return {};
    }
    const std::optional<double> b = EntryNumber(texts.b);
    if (!b) {
        return {};
    }
    std::vector<MatchingRow> rows;
    for (const MatchingPoint& point : MatchingPoints(entries.A, *b, entries.C)) {
        const auto parent = CoordinatesText(point.x, point.y);
        const auto image = CoordinatesText(point.imageX, point.imageY);
        if (parent && image) {
            rows.push_back({*parent, *image});
        }
    }
    return rows;
}
