#include "Texts.h"

#include "EntryReport.h"

namespace Texts {

const char* FieldName(Field field) {
    switch (field) {
    case Field::A:
        return "a";
    case Field::B:
        return "b";
    case Field::C:
        return "c";
    case Field::Scale:
        return "Měřítko";
    }
    return "";
}

std::string Count(long long count, const char* one, const char* twoToFour, const char* many) {
    const char* noun = count == 1 ? one : count >= 2 && count <= 4 ? twoToFour : many;
    return std::to_string(count) + " " + noun;
}

std::string CurveLine(const EntryTexts& texts) {
    return "a = " + ShownText(texts.a) + ", b = " + ShownText(texts.b) +
           ", c = " + ShownText(texts.c) + ", měřítko " + ShownText(texts.scale);
}

std::string SheetLine(const std::string& line) {
    std::string sheet;
    for (const char c : line) {
        sheet += c == '-' ? std::string("\u2212") : std::string(1, c);
    }
    return sheet;
}

std::string CurvesDescription(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return {};
    }
    std::string joined;
    for (const std::string& line : lines) {
        joined += (joined.empty() ? "" : "; pro ") + line;
    }
    return "Křivka y = a·(x − b)^(2/3) + c pro " + joined + ".";
}

std::string FaultDescription(const std::string& message, const std::string& explanation) {
    return "Kreslení skončilo chybou: " + message + " " + explanation;
}

} // namespace Texts
