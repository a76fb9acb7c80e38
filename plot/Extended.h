#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Extended-precision arithmetic as the x87 unit does it: a 64-bit significand, the 15-bit
// exponent range with its denormals, round to nearest (ties to even). Invalid operation,
// division by zero and overflow are faults, raised as FloatFault; precision and underflow
// are not. A quiet NaN operand gives NaN without a fault, as on the x87 (the core never holds
// one: every operation that would make one faults). Values are held in long double, which
// holds every such value exactly.
//
// Two implementations define these functions, all inline so that a curve point compiles to
// its instructions; the build includes the one it chose for the processor: ExtendedX87.h runs
// the x87 instructions themselves, ExtendedMpfr.h computes the same results through MPFR on
// any processor.

// The value with the given sign-and-exponent word and 64-bit significand.
inline long double ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand);

// The extended value nearest to 2/3: 3FFE AAAAAAAAAAAAAAAB.
constexpr long double TwoThirds() {
    return 0x0.AAAAAAAAAAAAAAABp0L;
}

// How an operation checks for its faults: by itself (the default), or not at all, inside a
// calculation that Checked runs and checks as a whole.
struct CheckEach {};
struct CheckAtEnd {};

// a + b, a - b, a * b and a / b, rounded to extended.
template <typename Check = CheckEach> long double Add(long double a, long double b);
template <typename Check = CheckEach> long double Subtract(long double a, long double b);
template <typename Check = CheckEach> long double Multiply(long double a, long double b);
template <typename Check = CheckEach> long double Divide(long double a, long double b);

// Natural logarithm, as the x87's FYL2X computes it: the extended ln 2 times log2 x, rounded
// once. x < 0 is an invalid operation, x = 0 a division by zero.
template <typename Check = CheckEach> long double Ln(long double x);

// e to the power x, as the x87 sequence computes it: p = x times the extended log2 e, n = p
// rounded to a whole number, m = 2^(p - n) - 1 rounded once (F2XM1), then (m + 1) * 2^n.
// An infinite x is an invalid operation, a result beyond the extended range an overflow.
template <typename Check = CheckEach> long double Exp(long double x);

// base ** exponent for base >= 0: 0 when base = 0, otherwise Exp(exponent * Ln(base)).
template <typename Check = CheckEach> long double Power(long double base, long double exponent);

// Round to the nearest whole number, ties to even, into 32 bits. A value outside the 32-bit
// range, infinite or NaN is an invalid operation.
template <typename Check = CheckEach> std::int32_t Round(long double x);

// Runs calculation(check), a calculation made of the operations above that passes `check` on
// to each of them as its Check, and returns its result. Its faults come out exactly as if
// each operation checked its own: the first one is raised. The x87 implementation runs it
// with CheckAtEnd and looks at the unit's fault flags once at the end; only when one is up
// does it run the calculation again with CheckEach, which finds the first fault.
template <typename Calculation> auto Checked(Calculation calculation);

// The extended value nearest to a decimal text of the form [-]0.DIGITSeEXPONENT. A value
// beyond the extended range is an overflow; one below it gives a denormal or 0.
inline long double DecimalToExtended(const char* text);

#include PARABOLA_EXTENDED_IMPLEMENTATION

inline long double ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
    const int biased = signExponent & 0x7FFF;
    long double magnitude;
    if (biased == 0x7FFF) {
        magnitude = (significand << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                            : std::numeric_limits<long double>::quiet_NaN();
    } else { // denormals (biased 0) share the exponent of the smallest normal numbers
        magnitude = std::ldexp(static_cast<long double>(significand),
                               (biased == 0 ? 1 : biased) - 16383 - 63);
    }
    return (signExponent & 0x8000) != 0 ? -magnitude : magnitude;
}

template <typename Check> long double Power(long double base, long double exponent) {
    if (base == 0.0L) {
        return 0.0L;
    }
    return Exp<Check>(Multiply<Check>(exponent, Ln<Check>(base)));
}
