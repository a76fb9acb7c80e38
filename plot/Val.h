#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ExtendedValue.h"

// Why an entry text is not a number of the form its field takes.
enum class EntryProblem {
    None,
    Empty,            // nothing but blanks
    NoDigits,         // a sign or '$' with no digits after it
    UnexpectedChar,   // a character that cannot stand where it stands
    DecimalPoint,     // a '.' in a whole-number field
    Comma,            // a ',' where a decimal point was meant
    SignBeforeDollar, // "-$1F": hexadecimal takes no sign
    OutOfRange,       // a decimal whole number outside -2147483648..2147483647
    TooManyHexDigits, // more than eight significant hexadecimal digits
};

// Where the text stops being well formed: 1-based, 0 when the whole text is accepted.
struct ValResult {
    EntryProblem problem = EntryProblem::None;
    std::size_t position = 0;
    bool ok() const { return problem == EntryProblem::None; }
};

struct IntegerVal : ValResult {
    std::int32_t value = 0;
};

// The value of a hexadecimal digit (0-9, a-f, A-F), -1 for any other character.
int HexValue(char c);

// A whole number: leading spaces, then '$' and hexadecimal digits (up to eight significant
// ones, read as a 32-bit pattern) or an optional sign and decimal digits within the 32-bit
// range. Nothing may follow the last digit.
IntegerVal ValInteger(std::string_view text);

// A real number checked for form but not yet converted: the significant decimal digits and
// the power of ten that applies to them.
struct RealSyntax : ValResult {
    bool negative = false;
    std::string digits;        // significant digits, no leading zeros, at most a bounded count
    bool inexactTail = false;  // nonzero digits were dropped past the bounded count
    std::int64_t exponent = 0; // value = 0.digits * 10^exponent (saturated)
};

// Leading spaces, an optional sign, digits with an optional '.' and more digits (either group
// may be empty), an optional exponent ('E' or 'e', optional sign, at least one digit). The
// decimal separator is always '.'. Text of any length is read in linear time.
RealSyntax ParseReal(std::string_view text);

// The extended value nearest to a well-formed real. A value beyond the extended range is an
// overflow fault; a value below it gives 0 or a denormal.
Extended ConvertReal(const RealSyntax& syntax);
