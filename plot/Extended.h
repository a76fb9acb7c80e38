#pragma once

#include <cstdint>

// Extended-precision arithmetic as the x87 unit does it: a 64-bit significand, the 15-bit
// exponent range with its denormals, round to nearest (ties to even). Invalid operation,
// division by zero and overflow are faults, raised as FloatFault; precision and underflow
// are not. A quiet NaN operand gives NaN without a fault, as on the x87 (the core never holds
// one: every operation that would make one faults).
//
// Two implementations define these functions, all inline so that a curve point compiles to
// its instructions; the build includes the one it chose for the processor: ExtendedX87.h runs
// the x87 instructions themselves on long double (LongDoubleValue.h), ExtendedMpfr.h computes
// the same results through MPFR on any processor, on values of its own (Float80.h). Either
// value header gives the type Extended with its comparisons and negation, TwoThirds(),
// ExtendedFromInteger, ExtendedFromBits, ExtendedToBits, IsNaN and IsInfinite.
#include PARABOLA_EXTENDED_VALUE

// How an operation checks for its faults: by itself (the default), or not at all, inside a
// calculation that Checked runs and checks as a whole.
struct CheckEach {};
struct CheckAtEnd {};

// a + b, a - b, a * b and a / b, rounded to extended.
template <typename Check = CheckEach> Extended Add(Extended a, Extended b);
template <typename Check = CheckEach> Extended Subtract(Extended a, Extended b);
template <typename Check = CheckEach> Extended Multiply(Extended a, Extended b);
template <typename Check = CheckEach> Extended Divide(Extended a, Extended b);

// Natural logarithm, as the x87's FYL2X computes it: the extended ln 2 times log2 x, rounded
// once. x < 0 is an invalid operation, x = 0 a division by zero.
template <typename Check = CheckEach> Extended Ln(Extended x);

// e to the power x, as the x87 sequence computes it: p = x times the extended log2 e, n = p
// rounded to a whole number, m = 2^(p - n) - 1 rounded once (F2XM1), then (m + 1) * 2^n.
// An infinite x is an invalid operation, a result beyond the extended range an overflow.
template <typename Check = CheckEach> Extended Exp(Extended x);

// base ** exponent for base >= 0: 0 when base = 0, otherwise Exp(exponent * Ln(base)).
template <typename Check = CheckEach> Extended Power(Extended base, Extended exponent);

// Round to the nearest whole number, ties to even, into 32 bits. A value outside the 32-bit
// range, infinite or NaN is an invalid operation.
template <typename Check = CheckEach> std::int32_t Round(Extended x);

// Runs calculation(check), a calculation made of the operations above that passes `check` on
// to each of them as its Check, and returns its result. Its faults come out exactly as if
// each operation checked its own: the first one is raised. The x87 implementation runs it
// with CheckAtEnd and looks at the unit's fault flags once at the end; only when one is up
// does it run the calculation again with CheckEach, which finds the first fault.
template <typename Calculation> auto Checked(Calculation calculation);

// Prepares the calling thread for the arithmetic. On the x87 the control word must say 64-bit
// precision and round to nearest (a thread may start with 53-bit precision, as new threads
// do on 64-bit Windows); it is set where it does not. Every entry point of the core that
// computes calls this first.
inline void PrepareArithmetic();

// The extended value nearest to a decimal text of the form [-]DIGITSeEXPONENT (no decimal
// point, so that no locale can read it differently). A value beyond the extended range is an
// overflow; one below it gives a denormal or 0.
inline Extended DecimalToExtended(const char* text);

#include PARABOLA_EXTENDED_IMPLEMENTATION

template <typename Check> Extended Power(Extended base, Extended exponent) {
    const Extended zero = ExtendedFromInteger(0);
    if (base == zero) {
        return zero;
    }
    return Exp<Check>(Multiply<Check>(exponent, Ln<Check>(base)));
}
