#pragma once

#include "Entry.h"

#include <optional>
#include <string>
#include <string_view>

// Up and Down in an entry field, and the mouse wheel over it: the field's text stepped by the
// field's step (a, c and Scale by 1, b by 0.1; `large`, ten times as much), up or down.
// - The text keeps its own form: $ hexadecimal stays hexadecimal, with at least as many digits
//   in the same case; a real with an exponent keeps it, its mantissa stepped.
// - The arithmetic is decimal and exact: "-2" steps to "-1.9", never "-1.9000000000000001".
// - The value stays within what the field accepts: a whole number within the 32-bit range (a
//   step past an end stops there); b with at most MaxStepDigits significant digits, which
//   keeps it within the extended range, or the text stays as it is.
// None where the text is malformed: it stays as it is, for its report.
std::optional<std::string> SteppedEntry(Field field, std::string_view text, bool up, bool large);

// The most significant digits a stepped b may have: a step far below its value's digits (0.1
// on 1e30) is lost rather than spelled out.
constexpr std::size_t MaxStepDigits = 40;
