#include "EntryStep.h"

#include "Val.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// --- Whole numbers --------------------------------------------------------------------

std::optional<std::string> SteppedInteger(std::string_view text, std::int64_t step) {
    const IntegerVal entry = ValInteger(text);
    if (!entry.ok()) {
        return std::nullopt;
    }
    const std::int64_t value = std::clamp<std::int64_t>(entry.value + step, INT32_MIN, INT32_MAX);
    const std::string_view number = text.substr(text.find_first_not_of(' '));
    if (number.front() != '$') {
        return std::to_string(value);
    }
    const std::string_view digits = number.substr(1);
    const bool lower =
        std::any_of(digits.begin(), digits.end(), [](char c) { return c >= 'a' && c <= 'f'; }) &&
        std::none_of(digits.begin(), digits.end(), [](char c) { return c >= 'A' && c <= 'F'; });
    char hex[9];
    std::snprintf(hex, sizeof hex, lower ? "%x" : "%X", static_cast<std::uint32_t>(value));
    std::string stepped = hex;
    if (stepped.size() < digits.size()) {
        stepped.insert(0, digits.size() - stepped.size(), '0');
    }
    return "$" + stepped;
}

// --- Decimal magnitudes: strings of digits, most significant first -------------------------

std::string WithoutLeadingZeros(std::string digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// -1, 0 or 1 as a is less than, equal to or greater than b.
int Compare(const std::string& a, const std::string& b) {
    const std::string x = WithoutLeadingZeros(a), y = WithoutLeadingZeros(b);
    if (x.size() != y.size()) {
        return x.size() < y.size() ? -1 : 1;
    }
    return x < y ? -1 : x > y ? 1 : 0;
}

std::string Add(const std::string& a, const std::string& b) {
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        sum.push_back(static_cast<char>('0' + (x + y + carry) % 10));
        carry = (x + y + carry) / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return WithoutLeadingZeros(sum);
}

// a - b, for a >= b.
std::string Subtract(const std::string& a, const std::string& b) {
    std::string difference;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int x = a[a.size() - 1 - i] - '0' - borrow;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        borrow = x < y ? 1 : 0;
        difference.push_back(static_cast<char>('0' + x + 10 * borrow - y));
    }
    std::reverse(difference.begin(), difference.end());
    return WithoutLeadingZeros(difference);
}

// --- Reals ------------------------------------------------------------------------------

// A well-formed real's text: ±digits × 10^(exponent - fraction), the exponent as written.
struct RealText {
    bool negative = false;
    std::string digits;
    std::int64_t fraction = 0;
    std::string exponentText; // "e3", "E-02" or none
    std::int64_t exponent = 0;
};

// Farther apart than this, the step and the value's last digit cannot both fit MaxStepDigits.
constexpr std::int64_t FarApart = 2 * MaxStepDigits;

RealText ReadRealText(std::string_view text) {
    RealText real;
    std::size_t pos = text.find_first_not_of(' ');
    real.negative = text[pos] == '-';
    pos += text[pos] == '-' || text[pos] == '+';
    bool afterPoint = false;
    for (; pos < text.size() && text[pos] != 'e' && text[pos] != 'E'; ++pos) {
        if (text[pos] == '.') {
            afterPoint = true;
        } else {
            real.digits.push_back(text[pos]);
            real.fraction += afterPoint;
        }
    }
    real.exponentText = std::string(text.substr(pos));
    for (const char c : real.exponentText) {
        if (c >= '0' && c <= '9') {
            real.exponent = std::min<std::int64_t>(real.exponent * 10 + (c - '0'), 1'000'000'000);
        }
    }
    if (real.exponentText.find('-') != std::string::npos) {
        real.exponent = -real.exponent;
    }
    return real;
}

// `magnitude` × 10^-fraction in positional notation, without trailing zeros after the point.
std::string Positional(std::string magnitude, std::int64_t fraction) {
    if (magnitude.size() <= static_cast<std::size_t>(fraction)) {
        magnitude.insert(0, static_cast<std::size_t>(fraction) + 1 - magnitude.size(), '0');
    }
    const std::size_t point = magnitude.size() - static_cast<std::size_t>(fraction);
    std::string tail = magnitude.substr(point);
    tail.erase(tail.find_last_not_of('0') + 1);
    return magnitude.substr(0, point) + (tail.empty() ? "" : "." + tail);
}

std::size_t SignificantDigits(const std::string& magnitude) {
    const std::size_t first = magnitude.find_first_not_of('0');
    return first == std::string::npos ? 0 : magnitude.find_last_not_of('0') + 1 - first;
}

std::optional<std::string> SteppedReal(std::string_view text, bool up, std::int64_t stepPower) {
    if (!ParseReal(text).ok()) {
        return std::nullopt;
    }
    const std::string unchanged(text);
    const RealText real = ReadRealText(text);
    if (SignificantDigits(real.digits) == 0) { // zero, however written: the step itself
        return (up ? "" : "-") + Positional("1", -stepPower);
    }
    // Both on the scale of the smaller power of ten: value = ±a × 10^q, step = ±b × 10^q.
    const std::int64_t power = real.exponent - real.fraction;
    const std::int64_t q = std::min(power, stepPower);
    if (power - q > FarApart || stepPower - q > FarApart) {
        return unchanged; // the sum has more digits than a b may have
    }
    const std::string a = real.digits + std::string(static_cast<std::size_t>(power - q), '0');
    const std::string b = "1" + std::string(static_cast<std::size_t>(stepPower - q), '0');
    const bool stepNegative = !up;
    std::string magnitude;
    bool negative = real.negative;
    if (real.negative == stepNegative) {
        magnitude = Add(a, b);
    } else if (Compare(a, b) >= 0) {
        magnitude = Subtract(a, b);
    } else {
        magnitude = Subtract(b, a);
        negative = stepNegative;
    }
    if (SignificantDigits(magnitude) > MaxStepDigits) {
        return unchanged;
    }
    negative = negative && SignificantDigits(magnitude) > 0; // no "-0"
    // The mantissa of the exponent as written: magnitude × 10^(q - exponent). Its digits reach
    // down to the step's, at most MaxStepDigits of them, so it is below 10^40: far inside the
    // extended range.
    return (negative ? "-" : "") + Positional(magnitude, real.exponent - q) + real.exponentText;
}

} // namespace

std::optional<std::string> SteppedEntry(Field field, std::string_view text, bool up, bool large) {
    if (field == Field::B) {
        return SteppedReal(text, up, large ? 0 : -1);
    }
    const std::int64_t step = large ? 10 : 1;
    return SteppedInteger(text, up ? step : -step);
}
