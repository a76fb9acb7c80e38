#pragma once

// Extended-precision arithmetic as the x87 unit does it: a 64-bit significand, the 15-bit
// exponent range with its denormals, round to nearest (ties to even). Invalid operation,
// division by zero and overflow are faults, raised as FloatFault; precision and underflow
// are not. A quiet NaN operand gives NaN without a fault, as on the x87 (the core never holds
// one: every operation that would make one faults).
//
// Two implementations provide the value type and the operations, each in a folder of its own
// under the same two file names, and the build puts the one it chose on the include path:
// x87/ runs the x87 instructions themselves on long double, portable/ computes the same
// results through MPFR on any processor, on values of its own held field by field. The
// concept ExtendedArithmetic below states what each must provide, and the build checks it.

#include "FaultCheck.h"
#include "Format80.h"

#include <concepts>
#include <cstdint>
#include <optional>

// The chosen implementation: its value type (ExtendedValue.h, which it includes) and its
// operations.
#include "ExtendedOperations.h"

// What an implementation provides for its value type T (named Extended):
template <typename T, typename Check>
concept ExtendedOperationsOf = requires(T a, T b) {
    // a + b, a - b, a * b and a / b, rounded to extended.
    { Add<Check>(a, b) } -> std::same_as<T>;
    { Subtract<Check>(a, b) } -> std::same_as<T>;
    { Multiply<Check>(a, b) } -> std::same_as<T>;
    { Divide<Check>(a, b) } -> std::same_as<T>;
    // Natural logarithm, as the x87's FYL2X computes it: the extended ln 2 times log2 x,
    // rounded once. x < 0 is an invalid operation, x = 0 a division by zero.
    { Ln<Check>(a) } -> std::same_as<T>;
    // e to the power x, as the x87 sequence computes it: p = x times the extended log2 e,
    // n = p rounded to a whole number, m = 2^(p - n) - 1 rounded once (F2XM1), then
    // (m + 1) * 2^n. An infinite x is an invalid operation, a result beyond the extended
    // range an overflow.
    { Exp<Check>(a) } -> std::same_as<T>;
    // Round to the nearest whole number, ties to even, into 32 bits. A value outside the
    // 32-bit range, infinite or NaN is an invalid operation.
    { Round<Check>(a) } -> std::same_as<std::int32_t>;
};

// A shortcut to the curve's height (Curve.cpp): round(p k + m) for p = (t / scale - b)^(2/3)
// computed by the operations above, where the implementation knows it for certain by other
// means (QuickHeight.h); none where the operations must compute it, which they then do.
template <typename T>
concept QuickHeightOfExtended = requires(std::int64_t t, std::int32_t scale, T b) {
    { QuickHeight(t, scale, b, t, t) } -> std::same_as<std::optional<std::int32_t>>;
};

template <typename T>
concept ExtendedArithmetic = std::regular<T> && std::totally_ordered<T> &&
    std::is_trivially_copyable_v<T> && ExtendedOperationsOf<T, CheckEach> &&
    ExtendedOperationsOf<T, CheckAtEnd> &&
    requires(T a, std::int64_t whole, ExtendedBits bits, const char* text) {
    { -a } -> std::same_as<T>;
    // The extended value nearest to 2/3: 3FFE AAAAAAAAAAAAAAAB.
    { TwoThirds() } -> std::same_as<T>;
    // A whole number, exactly: every 64-bit integer fits the 64-bit significand.
    { ExtendedFromInteger(whole) } -> std::same_as<T>;
    { ExtendedFromBits(bits.signExponent, bits.significand) } -> std::same_as<T>;
    { ExtendedToBits(a) } -> std::same_as<ExtendedBits>;
    { IsNaN(a) } -> std::same_as<bool>;
    { IsInfinite(a) } -> std::same_as<bool>;
    // Add<CheckEach> and the others without naming a check.
    { Add(a, a) } -> std::same_as<T>;
    // Runs calculation(check), a calculation made of the operations above that passes
    // `check` on to each of them as its Check, and returns its result. Its faults come
    // out exactly as if each operation checked its own: the first one is raised. The x87
    // runs it with CheckAtEnd and looks at the unit's fault flags once at the end; only
    // when one is up does it run the calculation again with CheckEach, which finds the
    // first fault.
    {
        Checked([](auto check) { return Add<decltype(check)>(T{}, T{}); })
        } -> std::same_as<T>;
    // Prepares the calling thread for the arithmetic. On the x87 the control word must
    // say 64-bit precision and round to nearest (a thread may start with 53-bit
    // precision, as new threads do on 64-bit Windows); it is set where it does not.
    // Every entry point of the core that computes calls this first.
    { PrepareArithmetic() } -> std::same_as<void>;
    // The extended value nearest to a decimal text of the form [-]DIGITSeEXPONENT (no
    // decimal point, so that no locale can read it differently). A value beyond the
    // extended range is an overflow; one below it gives a denormal or 0.
    { DecimalToExtended(text) } -> std::same_as<T>;
};

static_assert(QuickHeightOfExtended<Extended>,
              "the arithmetic on the include path lacks QuickHeight");
static_assert(ExtendedArithmetic<Extended>,
              "the arithmetic on the include path lacks an operation, or has one of another form");

// base ** exponent for base >= 0: 0 when base = 0, otherwise Exp(exponent * Ln(base)).
template <typename Check = CheckEach> Extended Power(Extended base, Extended exponent) {
    const Extended zero = ExtendedFromInteger(0);
    if (base == zero) {
        return zero;
    }
    return Exp<Check>(Multiply<Check>(exponent, Ln<Check>(base)));
}
