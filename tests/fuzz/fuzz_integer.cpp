// Every text converts as a whole number or is rejected with a position within the text, and
// accepted texts agree with an independent reading.
#include "Val.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The value of a well-formed text, read another way: std::from_chars on the digits.
bool Oracle(std::string_view text, std::int64_t& value) {
    // Only leading spaces are skipped; a trailing one makes the end check below fail.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    int base = 10;
    bool negative = false;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Rejects a second sign, as in "--5", and a sign after '$'.
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return false;
    }
    // Leading zeros must not count towards the eight-digit limit below. The last character stays,
    // so "000" still reads as 0.
    while (text.size() > 1 && text.front() == '0') {
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    if (base == 16) {
        if (text.size() > 8) {
            return false;
        }
        // Hexadecimal digits give the 32-bit pattern, so $FFFFFFFF is -1.
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
        return true;
    }
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    if (magnitude > (negative ? 2147483648ull : 2147483647ull)) {
        return false;
    }
    value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const IntegerVal result = ValInteger(text);
    std::int64_t expected = 0;
    const bool wellFormed = Oracle(text, expected);
    if (result.ok() != wellFormed) {
        std::abort();
    }
    // Positions count from 1, with 0 for success. A text that ends too early may report size + 1,
    // just past its last character.
    if (result.ok() ? (result.value != expected || result.position != 0)
                    : (result.position < 1 || result.position > size + 1)) {
        std::abort();
    }
    return 0;
}
