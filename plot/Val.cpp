#include "Val.h"

#include "Extended.h"
#include "FloatFault.h"
#include "PlotFault.h"

namespace {

// Enough significant digits to round every decimal text correctly: the exact decimal form of
// any extended halfway point has fewer. Digits past it only matter as "some were nonzero".
constexpr std::size_t MaxDigits = 12000;
// Powers of ten beyond these lie far outside the extended range either way.
constexpr std::int64_t ExponentLimit = 1'000'000'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only the space character counts as blank; a tab stays and is rejected later as an unexpected
// character.
std::size_t SkipSpaces(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    return pos;
}

// The problem of a character that cannot stand at `pos` (0-based) or, past the end, of a text
// that ended too early.
template <typename Result> Result Reject(std::string_view text, std::size_t pos) {
    Result result;
    // For a text that ended too early this is one past its last character.
    result.position = pos + 1;
    if (pos >= text.size()) {
        result.problem = EntryProblem::NoDigits;
    } else if (text[pos] == '.') {
        result.problem = EntryProblem::DecimalPoint;
    } else if (text[pos] == ',') {
        result.problem = EntryProblem::Comma;
    } else {
        result.problem = EntryProblem::UnexpectedChar;
    }
    return result;
}

template <typename Result> Result Problem(EntryProblem problem, std::size_t pos) {
    Result result;
    result.problem = problem;
    result.position = pos + 1;
    return result;
}

// Expects pos just after the '$', so positions in errors still refer to the whole text.
IntegerVal ValHex(std::string_view text, std::size_t pos) {
    if (pos == text.size()) {
        return Reject<IntegerVal>(text, pos);
    }
    std::uint32_t pattern = 0;
    int significant = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = HexValue(text[pos]);
        if (digit < 0) {
            return Reject<IntegerVal>(text, pos);
        }
        // Leading zeros are free: "$0000000FF" has two significant digits. Stopping at the ninth
        // significant digit means the shift below never pushes a set bit out.
        if (digit != 0 || significant > 0) {
            if (++significant > 8) {
                return Problem<IntegerVal>(EntryProblem::TooManyHexDigits, pos);
            }
        }
        pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
    }
    IntegerVal result;
    // "$FFFFFFFF" therefore gives -1.
    result.value = static_cast<std::int32_t>(pattern); // the 32-bit pattern, two's complement
    return result;
}

} // namespace

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

IntegerVal ValInteger(std::string_view text) {
    std::size_t pos = SkipSpaces(text);
    if (pos == text.size()) {
        return Problem<IntegerVal>(EntryProblem::Empty, pos);
    }
    if (text[pos] == '$') {
        return ValHex(text, pos + 1);
    }
    const bool negative = text[pos] == '-';
    if (text[pos] == '+' || text[pos] == '-') {
        ++pos;
        if (pos < text.size() && text[pos] == '$') {
            return Problem<IntegerVal>(EntryProblem::SignBeforeDollar, pos);
        }
    }
    if (pos == text.size() || !IsDigit(text[pos])) {
        return Reject<IntegerVal>(text, pos);
    }
    // The negative side reaches one further, so -2147483648 is accepted.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        if (!IsDigit(text[pos])) {
            return Reject<IntegerVal>(text, pos);
        }
        magnitude = magnitude * 10 + (text[pos] - '0');
        // Checking after every digit keeps magnitude far inside 64 bits however long the text is,
        // and reports the digit that crossed the limit.
        if (magnitude > limit) {
            return Problem<IntegerVal>(EntryProblem::OutOfRange, pos);
        }
    }
    IntegerVal result;
    result.value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return result;
}

namespace {

// An exponent at `pos` ("e-5", "E+12"), where there is one, taken into `written` (capped at
// ExponentLimit) and `pos` moved past it; false, `pos` at the fault, where an 'e' has no digits.
bool TakeExponent(std::string_view text, std::size_t& pos, std::int64_t& written) {
    if (pos == text.size() || (text[pos] != 'E' && text[pos] != 'e')) {
        return true;
    }
    ++pos;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    if (pos == text.size() || !IsDigit(text[pos])) {
        return false;
    }
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        if (written < ExponentLimit) {
            written = written * 10 + (text[pos] - '0');
        }
    }
    written = negative ? -written : written;
    return true;
}

} // namespace

RealSyntax ParseReal(std::string_view text) {
    std::size_t pos = SkipSpaces(text);
    if (pos == text.size()) {
        return Problem<RealSyntax>(EntryProblem::Empty, pos);
    }
    RealSyntax result;
    result.negative = text[pos] == '-';
    if (text[pos] == '+' || text[pos] == '-') {
        ++pos;
    }
    const std::size_t numberStart = pos;
    std::int64_t pointExponent = 0; // digits before the point, less leading zeros after it
    auto takeDigit = [&](char c, bool afterPoint) {
        if (result.digits.empty() && c == '0') {
            pointExponent -= afterPoint ? 1 : 0;
            return;
        }
        pointExponent += afterPoint ? 0 : 1;
        if (result.digits.size() < MaxDigits) {
            result.digits.push_back(c);
        } else if (c != '0') {
            result.inexactTail = true;
        }
    };
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        takeDigit(text[pos], false);
    }
    if (pos < text.size() && text[pos] == '.') {
        for (++pos; pos < text.size() && IsDigit(text[pos]); ++pos) {
            takeDigit(text[pos], true);
        }
    }
    std::int64_t written = 0;
    if (!TakeExponent(text, pos, written)) {
        return Reject<RealSyntax>(text, pos);
    }
    if (pos < text.size() || pos == numberStart) {
        return Reject<RealSyntax>(text, pos); // trailing characters, or a lone sign
    }
    result.exponent = result.digits.empty() ? 0 : pointExponent + written;
    return result;
}

Extended ConvertReal(const RealSyntax& syntax) {
    PrepareArithmetic();
    // The sign is kept, so "-0" and tiny negative numbers give negative zero.
    const Extended zero = syntax.negative ? -ExtendedFromInteger(0) : ExtendedFromInteger(0);
    if (syntax.digits.empty() || syntax.exponent < -4952) {
        return zero; // below half the smallest denormal
    }
    // The first digit is nonzero, so the value is at least 10^(exponent - 1). Values nearer the
    // limit go on to the conversion, which decides.
    if (syntax.exponent > 4933) {
        throw PlotFault(FloatFault::Kind::Overflow, FaultCause::BOutOfRange); // >= 10^4933
    }
    // DIGITSeEXPONENT: a whole number of digits and a power of ten, with no decimal point.
    std::string normal = syntax.negative ? "-" : "";
    normal += syntax.digits;
    if (syntax.inexactTail) {
        normal += '1'; // keeps the rounding direction of the dropped digits
    }
    // Counts the appended 1 too, so the extra digit does not shift the scale. For 2.5, digits 25
    // and exponent 1 become "25e-1".
    const auto digitCount = static_cast<std::int64_t>(normal.size()) - (syntax.negative ? 1 : 0);
    normal += 'e' + std::to_string(syntax.exponent - digitCount);
    try {
        return DecimalToExtended(normal.c_str());
    } catch (const FloatFault& fault) {
        // Keeps the fault's kind and adds the cause.
        throw PlotFault(fault.kind(), FaultCause::BOutOfRange);
    }
}
