#pragma once

// The extended arithmetic on the x87 unit itself: every operation is the x87 instruction, so
// results agree with the classic run time to the last bit (glibc's logl and expl are more
// accurate but differ in the last place, which moves a pixel where a row lies within a few
// units of a half-integer).
//
// The unit runs with every fault masked, but still raises the sticky flag of each fault it
// masks. An operation that checks its own faults looks at the status word once; only when
// a flag is up does it examine its operands, to tell its fault from a flag that something
// else left up, which it clears. Checked goes further and looks once for a whole
// calculation. Everything is inline: a curve point is a dozen instructions, and calls
// between them would cost as much again. A quiet NaN operand gives NaN without a fault, as
// on the x87; the core never holds one, since every operation that would make one faults.

#include "FloatFault.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <type_traits>

namespace extended_x87 {

template <typename Check> constexpr bool Each = std::is_same_v<Check, CheckEach>;

inline bool IsFinite(long double x) {
    return !std::isnan(x - x); // x - x is 0 for finite x, NaN for infinities and NaN
}

// Whether an invalid-operation, division-by-zero or overflow flag is up once `result` has
// been computed (taking it as an operand ties the look to the operation that made it).
template <typename T> bool FlagUp(const T& result) {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status) : "g"(result));
    return (status & 0x0D) != 0; // IE, ZE, OE
}

inline void ClearFlags() {
    asm volatile("fnclex");
}

[[noreturn, gnu::cold, gnu::noinline]] inline void Raise(FloatFault::Kind kind) {
    ClearFlags();
    throw FloatFault(kind);
}

// The result of +, * or / with a flag up: a NaN is an invalid operation (inf - inf, inf * 0,
// 0 / 0, inf / inf), an infinity from finite operands an overflow; an infinity from an
// infinite operand, or a finite result, stands.
[[gnu::cold, gnu::noinline]] inline long double Flagged(long double a, long double b,
                                                        long double result) {
    if (std::isnan(result)) {
        Raise(FloatFault::Kind::InvalidOperation);
    }
    if (!IsFinite(result) && IsFinite(a) && IsFinite(b)) {
        Raise(FloatFault::Kind::Overflow);
    }
    ClearFlags();
    return result;
}

template <typename Check> long double Checked(long double a, long double b, long double result) {
    if constexpr (Each<Check>) {
        if (FlagUp(result)) [[unlikely]] {
            return Flagged(a, b, result);
        }
    }
    return result;
}

} // namespace extended_x87

template <typename Check> long double Add(long double a, long double b) {
    return extended_x87::Checked<Check>(a, b, a + b);
}

template <typename Check> long double Subtract(long double a, long double b) {
    return extended_x87::Checked<Check>(a, -b, a - b);
}

template <typename Check> long double Multiply(long double a, long double b) {
    return extended_x87::Checked<Check>(a, b, a * b);
}

template <typename Check> long double Divide(long double a, long double b) {
    const long double quotient = a / b;
    if constexpr (extended_x87::Each<Check>) {
        if (extended_x87::FlagUp(quotient)) [[unlikely]] {
            if (b == 0.0L && !std::isnan(quotient)) { // x / 0 for x other than 0
                extended_x87::Raise(FloatFault::Kind::DivisionByZero);
            }
            return extended_x87::Flagged(a, b, quotient);
        }
    }
    return quotient;
}

template <typename Check> long double Ln(long double x) {
    long double ln2;
    asm("fldln2" : "=t"(ln2));
    long double result;
    // FYL2X: st(1) * log2(st(0)), popping both inputs and pushing the result. It gives NaN
    // for x < 0 and -inf for x = 0.
    asm("fyl2x" : "=t"(result) : "0"(x), "u"(ln2) : "st(1)");
    if constexpr (extended_x87::Each<Check>) {
        if (extended_x87::FlagUp(result)) [[unlikely]] {
            if (x == 0.0L) {
                extended_x87::Raise(FloatFault::Kind::DivisionByZero);
            }
            if (x < 0.0L) {
                extended_x87::Raise(FloatFault::Kind::InvalidOperation);
            }
            extended_x87::ClearFlags();
        }
    }
    return result; // infinity for an infinite x
}

template <typename Check> long double Exp(long double x) {
    long double log2e;
    asm("fldl2e" : "=t"(log2e));
    const long double power = x * log2e; // exponent of two
    long double whole;
    asm("frndint" : "=t"(whole) : "0"(power)); // round to nearest: fraction in [-1/2, 1/2]
    long double mantissa;
    asm("f2xm1" : "=t"(mantissa) : "0"(power - whole)); // 2^fraction - 1
    long double result;
    asm("fscale" : "=t"(result) : "0"(mantissa + 1.0L), "u"(whole));
    if constexpr (extended_x87::Each<Check>) {
        if (extended_x87::FlagUp(result)) [[unlikely]] {
            if (!extended_x87::IsFinite(x)) { // the split into whole and fraction: inf - inf
                extended_x87::Raise(FloatFault::Kind::InvalidOperation);
            }
            if (!extended_x87::IsFinite(result)) { // the power or the result beyond the range
                extended_x87::Raise(FloatFault::Kind::Overflow);
            }
            extended_x87::ClearFlags();
        }
    }
    return result;
}

template <typename Check> std::int32_t Round(long double x) {
    // FISTP rounds as the control word says (to nearest, ties to even). A value outside the
    // 32-bit range, infinite or NaN raises the invalid-operation flag and stores the integer
    // indefinite, INT32_MIN.
    std::int32_t whole;
    asm("fistpl %0" : "=m"(whole) : "t"(x) : "st");
    if constexpr (extended_x87::Each<Check>) {
        if (whole == INT32_MIN && extended_x87::FlagUp(whole)) [[unlikely]] {
            if (!(x >= -2147483648.5L && x < -2147483647.0L)) { // not -2^31 itself
                extended_x87::Raise(FloatFault::Kind::InvalidOperation);
            }
            extended_x87::ClearFlags();
        }
    }
    return whole;
}

template <typename Calculation> auto Checked(Calculation calculation) {
    const auto result = calculation(CheckAtEnd{});
    if (extended_x87::FlagUp(result)) [[unlikely]] {
        // A fault somewhere, or a flag that something else left up: each operation now
        // checks its own, raising the first fault or clearing the flag.
        return calculation(CheckEach{});
    }
    return result;
}

inline long double DecimalToExtended(const char* text) {
    // The "C" locale: the decimal separator is '.' whatever the user's locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const long double value = strtold_l(text, nullptr, cLocale);
    if (std::isinf(value)) {
        throw FloatFault(FloatFault::Kind::Overflow);
    }
    return value;
}
