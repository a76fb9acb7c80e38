#pragma once

// Included by Extended.h, after the value type and the check tags; Extended.h states what
// these operations do and checks that they are all here.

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

#include "ExtendedValue.h"
#include "FaultCheck.h"
#include "FloatFault.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <type_traits>

namespace extended_x87 {

template <typename Check> constexpr bool Each = std::is_same_v<Check, CheckEach>;

inline bool IsFinite(Extended x) {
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
[[gnu::cold, gnu::noinline]] inline Extended Flagged(Extended a, Extended b, Extended result) {
    if (std::isnan(result)) {
        Raise(FloatFault::Kind::InvalidOperation);
    }
    if (!IsFinite(result) && IsFinite(a) && IsFinite(b)) {
        Raise(FloatFault::Kind::Overflow);
    }
    ClearFlags();
    return result;
}

template <typename Check> Extended Checked(Extended a, Extended b, Extended result) {
    if constexpr (Each<Check>) {
        if (FlagUp(result)) [[unlikely]] {
            return Flagged(a, b, result);
        }
    }
    return result;
}

} // namespace extended_x87

template <typename Check = CheckEach> Extended Add(Extended a, Extended b) {
    return extended_x87::Checked<Check>(a, b, a + b);
}

template <typename Check = CheckEach> Extended Subtract(Extended a, Extended b) {
    return extended_x87::Checked<Check>(a, -b, a - b);
}

template <typename Check = CheckEach> Extended Multiply(Extended a, Extended b) {
    return extended_x87::Checked<Check>(a, b, a * b);
}

template <typename Check = CheckEach> Extended Divide(Extended a, Extended b) {
    const Extended quotient = a / b;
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

template <typename Check = CheckEach> Extended Ln(Extended x) {
    Extended ln2;
    asm("fldln2" : "=t"(ln2));
    Extended result;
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

template <typename Check = CheckEach> Extended Exp(Extended x) {
    Extended log2e;
    asm("fldl2e" : "=t"(log2e));
    const Extended power = x * log2e; // exponent of two
    Extended whole;
    asm("frndint" : "=t"(whole) : "0"(power)); // round to nearest: fraction in [-1/2, 1/2]
    Extended mantissa;
    asm("f2xm1" : "=t"(mantissa) : "0"(power - whole)); // 2^fraction - 1
    Extended result;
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

template <typename Check = CheckEach> std::int32_t Round(Extended x) {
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

inline void PrepareArithmetic() {
    // Bits 0-5 mask the faults, bits 8-9 set the precision (3: 64 bits), bits 10-11 the
    // rounding (0: to nearest).
    constexpr std::uint16_t Fields = 0x0F3F, Wanted = 0x033F;
    std::uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    if ((control & Fields) != Wanted) [[unlikely]] {
        control = static_cast<std::uint16_t>((control & ~Fields) | Wanted);
        asm volatile("fldcw %0" : : "m"(control) : "memory");
    }
}

inline Extended DecimalToExtended(const char* text) {
    // Correctly rounded to the 80-bit format by the C library (glibc, and MinGW-w64's own
    // strtold on Windows); the text has no decimal point, so the locale does not matter.
    const Extended value = std::strtold(text, nullptr);
    if (std::isinf(value)) {
        throw FloatFault(FloatFault::Kind::Overflow);
    }
    return value;
}

// The x87 computes every height itself, faster than a shortcut through double would
// (QuickHeight.h, which the portable arithmetic takes).
inline std::optional<std::int32_t> QuickHeight(std::int64_t, std::int32_t, Extended, std::int64_t,
                                               std::int64_t) {
    return std::nullopt;
}
