#pragma once

#include <cstdint>

// Extended-precision arithmetic as the x87 unit does it, with its faults raised as FloatFault
// (invalid operation, division by zero and overflow trap; precision and underflow do not).

// The value with the given sign-and-exponent word and 64-bit significand.
long double ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand);

// The extended value nearest to 2/3: 3FFE AAAAAAAAAAAAAAAB.
long double TwoThirds();

// Natural logarithm. x < 0 (or NaN) is an invalid operation, x = 0 a division by zero.
long double Ln(long double x);

// e to the power x. An infinite or NaN x is an invalid operation, a result beyond the
// extended range an overflow.
long double Exp(long double x);

// base ** exponent for base >= 0: 0 when base = 0, otherwise Exp(exponent * Ln(base)).
long double Power(long double base, long double exponent);

// Round to the nearest whole number, ties to even, into 32 bits. A value outside the 32-bit
// range, infinite or NaN is an invalid operation.
std::int32_t Round(long double x);

// a * b and a / b rounded to extended, faulting as the x87 unit does.
long double Multiply(long double a, long double b);
long double Divide(long double a, long double b);
