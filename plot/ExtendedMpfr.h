#pragma once

// The extended arithmetic through MPFR, for processors without the x87 unit: every result is
// computed at the x87's 64-bit precision, rounded to nearest (ties to even), then brought
// into its exponent range with its denormals. +, -, *, / and the decimal conversion are then
// exactly the x87's. Ln and Exp follow the x87's instruction sequence step by step, each step
// rounded once as the instruction rounds it.

#include "FloatFault.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace extended_mpfr {

constexpr mpfr_prec_t Precision = 64; // the x87's significand
constexpr mpfr_prec_t Wide = 128;     // intermediate steps that the x87 rounds only once
// MPFR's exponents are those of significands in [1/2, 1): the x87's largest finite value is
// just below 2^16384, its smallest denormal 2^-16445.
constexpr mpfr_exp_t MinExponent = -16444;
constexpr mpfr_exp_t MaxExponent = 16384;

// Rounds a result computed at 64 bits (its ternary value says which way it was rounded)
// into the x87's range: beyond it to infinity, below it to a denormal or 0, rounded once.
inline long double Finish(mpfr_t value, int ternary) {
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(MinExponent);
    mpfr_set_emax(MaxExponent);
    ternary = mpfr_check_range(value, ternary, MPFR_RNDN);
    mpfr_subnormalize(value, ternary, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return mpfr_get_ld(value, MPFR_RNDN); // exact: long double holds every x87 value
}

// A binary operation on finite operands, rounded to extended; overflow faults.
template <typename Operation>
long double Rounded(long double a, long double b, Operation operation) {
    MPFR_DECL_INIT(x, Precision);
    MPFR_DECL_INIT(y, Precision);
    MPFR_DECL_INIT(result, Precision);
    mpfr_set_ld(x, a, MPFR_RNDN); // exact
    mpfr_set_ld(y, b, MPFR_RNDN);
    const long double value = Finish(result, operation(result, x, y, MPFR_RNDN));
    if (std::isinf(value)) {
        throw FloatFault(FloatFault::Kind::Overflow);
    }
    return value;
}

inline bool BothFinite(long double a, long double b) {
    return std::isfinite(a) && std::isfinite(b);
}

// The result of operands that are not both finite: a NaN from infinities (inf - inf) is an
// invalid operation; a NaN operand gives NaN without a fault, as a quiet NaN does on the x87.
inline long double Special(long double a, long double b, long double value) {
    if (std::isnan(value) && !std::isnan(a) && !std::isnan(b)) {
        throw FloatFault(FloatFault::Kind::InvalidOperation);
    }
    return value;
}

// The x87's constants (FLDLN2, FLDL2E): ln 2 and log2 e rounded to 64 bits.
inline void SetLn2(mpfr_t value) {
    mpfr_const_log2(value, MPFR_RNDN);
}
inline long double Log2E() {
    MPFR_DECL_INIT(ln2, Wide);
    MPFR_DECL_INIT(value, Precision);
    mpfr_const_log2(ln2, MPFR_RNDN);
    mpfr_ui_div(value, 1, ln2, MPFR_RNDN); // log2 e = 1 / ln 2
    return mpfr_get_ld(value, MPFR_RNDN);
}

} // namespace extended_mpfr

template <typename Check> long double Add(long double a, long double b) {
    if (!extended_mpfr::BothFinite(a, b)) {
        return extended_mpfr::Special(a, b, a + b);
    }
    return extended_mpfr::Rounded(a, b, mpfr_add);
}

template <typename Check> long double Subtract(long double a, long double b) {
    return Add<Check>(a, -b);
}

template <typename Check> long double Multiply(long double a, long double b) {
    if (!extended_mpfr::BothFinite(a, b)) {
        if ((std::isinf(a) && b == 0.0L) || (a == 0.0L && std::isinf(b))) {
            throw FloatFault(FloatFault::Kind::InvalidOperation);
        }
        return extended_mpfr::Special(a, b, a * b);
    }
    return extended_mpfr::Rounded(a, b, mpfr_mul);
}

template <typename Check> long double Divide(long double a, long double b) {
    if (std::isnan(a) || std::isnan(b)) {
        return a + b; // NaN, without a fault
    }
    if ((std::isinf(a) && std::isinf(b)) || (a == 0.0L && b == 0.0L)) {
        throw FloatFault(FloatFault::Kind::InvalidOperation);
    }
    if (b == 0.0L) {
        throw FloatFault(FloatFault::Kind::DivisionByZero);
    }
    if (!extended_mpfr::BothFinite(a, b)) {
        return a / b; // infinity over a finite value, or a finite value over infinity
    }
    return extended_mpfr::Rounded(a, b, mpfr_div);
}

template <typename Check> long double Ln(long double x) {
    using namespace extended_mpfr;
    if (std::isnan(x) || std::isinf(x)) {
        if (x < 0.0L) {
            throw FloatFault(FloatFault::Kind::InvalidOperation);
        }
        return x; // NaN, or the logarithm of infinity
    }
    if (!(x > 0.0L)) {
        throw FloatFault(x == 0.0L ? FloatFault::Kind::DivisionByZero
                                   : FloatFault::Kind::InvalidOperation);
    }
    // FYL2X: ln 2 (64 bits) times log2 x, rounded once.
    MPFR_DECL_INIT(operand, Precision);
    MPFR_DECL_INIT(log2, Wide);
    MPFR_DECL_INIT(ln2, Precision);
    MPFR_DECL_INIT(product, Wide + Precision); // exact
    MPFR_DECL_INIT(result, Precision);
    mpfr_set_ld(operand, x, MPFR_RNDN);
    mpfr_log2(log2, operand, MPFR_RNDN);
    SetLn2(ln2);
    mpfr_mul(product, log2, ln2, MPFR_RNDN);
    return Finish(result, mpfr_set(result, product, MPFR_RNDN));
}

template <typename Check> long double Exp(long double x) {
    using namespace extended_mpfr;
    if (std::isnan(x)) {
        return x;
    }
    if (std::isinf(x)) {
        // The split into whole and fraction computes inf - inf.
        throw FloatFault(FloatFault::Kind::InvalidOperation);
    }
    static const long double log2e = Log2E();
    const long double power = Multiply(x, log2e); // FLDL2E, FMUL
    MPFR_DECL_INIT(value, Precision);
    mpfr_set_ld(value, power, MPFR_RNDN);
    mpfr_rint(value, value, MPFR_RNDN); // FRNDINT: to nearest, ties to even
    const long double whole = mpfr_get_ld(value, MPFR_RNDN);
    const long double fraction = Subtract(power, whole); // in [-1/2, 1/2]
    // F2XM1: 2^fraction - 1 rounded once, as expm1(fraction * ln 2).
    MPFR_DECL_INIT(ln2, Wide);
    MPFR_DECL_INIT(scaled, Wide + Precision); // exact
    MPFR_DECL_INIT(result, Precision);
    mpfr_const_log2(ln2, MPFR_RNDN);
    mpfr_set_ld(value, fraction, MPFR_RNDN);
    mpfr_mul(scaled, value, ln2, MPFR_RNDN);
    const long double mantissa =
        Add(Finish(result, mpfr_expm1(result, scaled, MPFR_RNDN)), 1.0L); // FLD1, FADD
    // FSCALE: times 2^whole, exact but for the final rounding into the range. A whole beyond
    // the clamp gives infinity or 0 either way.
    const long exponent = static_cast<long>(std::clamp(whole, -100000.0L, 100000.0L));
    mpfr_set_ld(value, mantissa, MPFR_RNDN);
    const long double scaledResult =
        Finish(result, mpfr_mul_2si(result, value, exponent, MPFR_RNDN));
    if (std::isinf(scaledResult)) {
        throw FloatFault(FloatFault::Kind::Overflow);
    }
    return scaledResult;
}

template <typename Check> std::int32_t Round(long double x) {
    if (!(x >= -2147483649.0L && x <= 2147483648.0L)) { // also false for NaN
        throw FloatFault(FloatFault::Kind::InvalidOperation);
    }
    MPFR_DECL_INIT(value, extended_mpfr::Precision);
    mpfr_set_ld(value, x, MPFR_RNDN);
    mpfr_rint(value, value, MPFR_RNDN); // to nearest, ties to even
    const long whole = mpfr_get_si(value, MPFR_RNDN);
    if (whole < INT32_MIN || whole > INT32_MAX) {
        throw FloatFault(FloatFault::Kind::InvalidOperation);
    }
    return static_cast<std::int32_t>(whole);
}

// Every operation checks its own faults here: there are no flags to look at once.
template <typename Calculation> auto Checked(Calculation calculation) {
    return calculation(CheckEach{});
}

inline long double DecimalToExtended(const char* text) {
    MPFR_DECL_INIT(value, extended_mpfr::Precision);
    const int ternary = mpfr_strtofr(value, text, nullptr, 10, MPFR_RNDN);
    const long double result = extended_mpfr::Finish(value, ternary);
    if (std::isinf(result)) {
        throw FloatFault(FloatFault::Kind::Overflow);
    }
    return result;
}
