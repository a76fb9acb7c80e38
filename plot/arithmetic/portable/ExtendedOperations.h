#pragma once

// Included by Extended.h, after the value type and the check tags; Extended.h states what
// these operations do and checks that they are all here.

// The extended arithmetic through MPFR, for processors without the x87 unit: every result is
// computed at the x87's 64-bit precision, rounded to nearest (ties to even), then brought
// into its exponent range with its denormals. +, -, *, / and the decimal conversion are then
// exactly the x87's. Ln and Exp follow the x87's instruction sequence step by step, each step
// rounded once as the instruction rounds it. Values are Float80s, loaded into MPFR exactly
// and stored back exactly after each operation.

#include "ExtendedValue.h"
#include "FaultCheck.h"
#include "FloatFault.h"
#include "Format80.h"

#include "ExtendedMpfrLoad.h"
#include "QuickHeight.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace extended_mpfr {

constexpr mpfr_prec_t Precision = 64; // the x87's significand
constexpr mpfr_prec_t Wide = 128;     // intermediate steps that the x87 rounds only once
// MPFR's exponents are those of significands in [1/2, 1), one above the format's: the x87's
// largest finite value is just below 2^16384 (the largest finite biased exponent), its
// smallest denormal 2^-16445 (the last significand bit of the smallest normal exponent).
constexpr mpfr_exp_t MaxExponent = (Format80::MaxBiased - 1) - Format80::Bias + 1;
constexpr mpfr_exp_t MinExponent = 1 - Format80::Bias - (Format80::SignificandBits - 1) + 1;
static_assert(MaxExponent == 16384 && MinExponent == -16444);

// The Float80 holding `value`, which is already an extended value (64 bits at most, within
// the range, a denormal only where the range needs one).
inline Extended Store(const mpfr_t value) {
    using namespace Format80;
    const std::uint16_t sign = mpfr_signbit(value) ? SignBit : 0;
    if (mpfr_nan_p(value)) {
        return ExtendedFromBits(MaxBiased, LeadingBit | QuietBit);
    }
    if (mpfr_inf_p(value)) {
        return ExtendedFromBits(sign | MaxBiased, LeadingBit);
    }
    if (mpfr_zero_p(value)) {
        return ExtendedFromBits(sign, 0);
    }
    const mpfr_exp_t exponent = mpfr_get_exp(value); // value in [2^(exponent-1), 2^exponent)
    const long biased = std::max<long>(exponent - 1 + Bias, 0);
    MPFR_DECL_INIT(significand, Precision);
    mpfr_abs(significand, value, MPFR_RNDN);
    mpfr_mul_2si(significand, significand,
                 SignificandBits - 1 - EffectiveBiased(static_cast<std::uint16_t>(biased)) + Bias,
                 MPFR_RNDN);
    return ExtendedFromBits(static_cast<std::uint16_t>(sign | biased),
                            mpfr_get_uj(significand, MPFR_RNDN)); // a whole number, exactly
}

// Rounds a result computed at 64 bits (its ternary value says which way it was rounded)
// into the x87's range: beyond it to infinity, below it to a denormal or 0, rounded once.
inline Extended Finish(mpfr_t value, int ternary) {
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(MinExponent);
    mpfr_set_emax(MaxExponent);
    ternary = mpfr_check_range(value, ternary, MPFR_RNDN);
    mpfr_subnormalize(value, ternary, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return Store(value);
}

// A binary operation, rounded to extended: a NaN operand gives NaN without a fault, as a
// quiet NaN does on the x87; a NaN from other operands (inf - inf, inf * 0, 0 / 0,
// inf / inf) is an invalid operation, an infinity from finite operands an overflow.
template <typename Operation> Extended Rounded(Extended a, Extended b, Operation operation) {
    if (IsNaN(a) || IsNaN(b)) {
        return IsNaN(a) ? a : b;
    }
    MPFR_DECL_INIT(x, Precision);
    MPFR_DECL_INIT(y, Precision);
    MPFR_DECL_INIT(result, Precision);
    Load(x, a);
    Load(y, b);
    const Extended value = Finish(result, operation(result, x, y, MPFR_RNDN));
    if (IsNaN(value)) {
        throw FloatFault(FloatFault::Kind::InvalidOperation);
    }
    if (IsInfinite(value) && !IsInfinite(a) && !IsInfinite(b)) {
        throw FloatFault(FloatFault::Kind::Overflow);
    }
    return value;
}

// The x87's constant FLDL2E: log2 e rounded to 64 bits.
inline Extended Log2E() {
    MPFR_DECL_INIT(ln2, Wide);
    MPFR_DECL_INIT(value, Precision);
    mpfr_const_log2(ln2, MPFR_RNDN);
    mpfr_ui_div(value, 1, ln2, MPFR_RNDN); // log2 e = 1 / ln 2
    return Store(value);
}

} // namespace extended_mpfr

template <typename Check = CheckEach> Extended Add(Extended a, Extended b) {
    return extended_mpfr::Rounded(a, b, mpfr_add);
}

template <typename Check = CheckEach> Extended Subtract(Extended a, Extended b) {
    return extended_mpfr::Rounded(a, b, mpfr_sub);
}

template <typename Check = CheckEach> Extended Multiply(Extended a, Extended b) {
    return extended_mpfr::Rounded(a, b, mpfr_mul);
}

template <typename Check = CheckEach> Extended Divide(Extended a, Extended b) {
    // x / 0 for a finite x other than 0; 0 / 0 is an invalid operation, inf / 0 infinity.
    if (b == ExtendedFromInteger(0) && !IsNaN(a) && !IsInfinite(a) && !(a == b)) {
        throw FloatFault(FloatFault::Kind::DivisionByZero);
    }
    return extended_mpfr::Rounded(a, b, mpfr_div);
}

template <typename Check = CheckEach> Extended Ln(Extended x) {
    using namespace extended_mpfr;
    const Extended zero = ExtendedFromInteger(0);
    if (IsNaN(x) || (IsInfinite(x) && x > zero)) {
        return x; // NaN, or the logarithm of infinity
    }
    if (!(x > zero)) {
        throw FloatFault(x == zero ? FloatFault::Kind::DivisionByZero
                                   : FloatFault::Kind::InvalidOperation);
    }
    // FYL2X: ln 2 (64 bits) times log2 x, rounded once.
    MPFR_DECL_INIT(operand, Precision);
    MPFR_DECL_INIT(log2, Wide);
    MPFR_DECL_INIT(ln2, Precision);
    MPFR_DECL_INIT(product, Wide + Precision); // exact
    MPFR_DECL_INIT(result, Precision);
    Load(operand, x);
    mpfr_log2(log2, operand, MPFR_RNDN);
    mpfr_const_log2(ln2, MPFR_RNDN); // FLDLN2: ln 2 rounded to 64 bits
    mpfr_mul(product, log2, ln2, MPFR_RNDN);
    return Finish(result, mpfr_set(result, product, MPFR_RNDN));
}

template <typename Check = CheckEach> Extended Exp(Extended x) {
    using namespace extended_mpfr;
    if (IsNaN(x)) {
        return x;
    }
    if (IsInfinite(x)) {
        // The split into whole and fraction computes inf - inf.
        throw FloatFault(FloatFault::Kind::InvalidOperation);
    }
    static const Extended log2e = Log2E();
    const Extended power = Multiply(x, log2e); // FLDL2E, FMUL
    MPFR_DECL_INIT(whole, Precision);
    Load(whole, power);
    mpfr_rint(whole, whole, MPFR_RNDN);                      // FRNDINT: to nearest, ties to even
    const Extended fraction = Subtract(power, Store(whole)); // in [-1/2, 1/2]
    // F2XM1: 2^fraction - 1 rounded once, as expm1(fraction * ln 2).
    MPFR_DECL_INIT(ln2, Wide);
    MPFR_DECL_INIT(value, Precision);
    MPFR_DECL_INIT(scaled, Wide + Precision); // exact
    MPFR_DECL_INIT(result, Precision);
    mpfr_const_log2(ln2, MPFR_RNDN);
    Load(value, fraction);
    mpfr_mul(scaled, value, ln2, MPFR_RNDN);
    const Extended mantissa = Add(Finish(result, mpfr_expm1(result, scaled, MPFR_RNDN)),
                                  ExtendedFromInteger(1)); // FLD1, FADD
    // FSCALE: times 2^whole, exact but for the final rounding into the range. A whole beyond
    // the clamp gives infinity or 0 either way.
    const long exponent = std::clamp(mpfr_get_si(whole, MPFR_RNDN), -100000L, 100000L);
    Load(value, mantissa);
    const Extended scaledResult = Finish(result, mpfr_mul_2si(result, value, exponent, MPFR_RNDN));
    if (IsInfinite(scaledResult)) {
        throw FloatFault(FloatFault::Kind::Overflow);
    }
    return scaledResult;
}

template <typename Check = CheckEach> std::int32_t Round(Extended x) {
    static_assert(sizeof(int) == 4);
    MPFR_DECL_INIT(value, extended_mpfr::Precision);
    extended_mpfr::Load(value, x);
    mpfr_rint(value, value, MPFR_RNDN);        // to nearest, ties to even
    if (!mpfr_fits_sint_p(value, MPFR_RNDN)) { // also for infinities and NaN
        throw FloatFault(FloatFault::Kind::InvalidOperation);
    }
    return static_cast<std::int32_t>(mpfr_get_si(value, MPFR_RNDN));
}

// Every operation checks its own faults here: there are no flags to look at once.
template <typename Calculation> auto Checked(Calculation calculation) {
    return calculation(CheckEach{});
}

// MPFR computes alike in every thread.
inline void PrepareArithmetic() {}

inline Extended DecimalToExtended(const char* text) {
    MPFR_DECL_INIT(value, extended_mpfr::Precision);
    const int ternary = mpfr_strtofr(value, text, nullptr, 10, MPFR_RNDN);
    const Extended result = extended_mpfr::Finish(value, ternary);
    if (IsInfinite(result)) {
        throw FloatFault(FloatFault::Kind::Overflow);
    }
    return result;
}

// The rounded height round(p * k + m) of the column t / scale, p = (t / scale - b)^(2/3), where
// double is enough to know it (QuickHeight.h); none where only the x87's sequence can tell.
inline std::optional<std::int32_t> QuickHeight(std::int64_t t, std::int32_t scale, Extended b,
                                               std::int64_t k, std::int64_t m) {
    return QuickHeightOf(t, scale, QuickDouble(ExtendedToBits(b)), k, m);
}
