#pragma once

// The curve's rounded height at a column, in double, where double is enough to know it: the
// height that the x87 sequence of Curve.cpp gives, round(p * k + m) with p = (x - b)^(2/3) and
// x = t / scale, or none where only the extended arithmetic can tell. Almost every column's
// height lies far from a half-integer, and so rounds alike however it is computed within a
// bound; only columns near a tie, near the vertex or near a fault need the exact sequence.
//
// The bound. u = 2^-53 is double's unit roundoff, v = 2^-64 the extended's. Let x = t / scale,
// D = x - b, P = D^(2/3) and R = P k + m be the exact values, r the double value computed
// here and r87 the x87 sequence's. The answer is certain where r lies farther than
// E >= |r - R| + |r87 - R| from every half-integer, and |r| + E + 1 < 2^31 (no Round fault).
//
// Here, each operation rounded once (a fused multiply-add only lessens an error):
//   x_d = x(1 + a1), b_d = b(1 + a2) (b converted to double; |b| within [2^-1000, 2^1000]
//   or 0, so no underflow), d_d = (x_d - b_d)(1 + a3), |a_i| <= u. Hence
//   |d_d - D| <= u (|x| + |b| + |D|)(1 + 2u) =: delta, computed from x_d, b_d, d_d with a
//   little more (the 1.01 below). Where d_d > 2 delta, D > 0 for certain (no fault of the
//   logarithm, not the vertex) and d_d = D(1 + e), |e| <= rho = delta / (d_d - delta).
//   c = cbrt(d_d)(1 + a4), |a4| <= 4u (glibc documents at most 1 ulp for cbrt on every
//   processor, musl 0.667 ulp: 4 is a margin), p_d = c * c (1 + a5): p_d = P (1 + e)^(2/3)
//   (1 + a4)^2 (1 + a5), so |p_d / P - 1| <= rho + 10u where rho <= 2^-20.
//   k_d and m_d are k and m converted (exact below 2^53, else within u), and
//   r = (p_d k_d (1 + a6) + m_d)(1 + a7): |r - R| <= |P k| (rho + 13u) + |m| u + |r| u, to
//   first order, the second order covered by the margins below.
// On the x87 (the sequence of Extended.h, each instruction rounded once):
//   x87 = x(1 + b1), d87 = (x87 - b)(1 + b2): d87 = D(1 + e87), |e87| <= v (|x| / D + 1).
//   Ln: ln(d87) (1 + b3)(1 + b4) (FLDLN2 rounded, FYL2X rounded); times TwoThirds (2/3
//   rounded, within v) rounded: y87 = (2/3) ln(d87) + eta, |eta| <= 4v |y|, y = (2/3) ln D.
//   Exp: y87 log2e (FLDL2E rounded, FMUL rounded): the power within 2v |y| log2 e of y87
//   log2 e; FRNDINT and the subtraction are exact; F2XM1 rounded (within v of 2^f - 1,
//   |2^f - 1| <= 0.42 and 2^f >= 0.7 for |f| <= 1/2) and FADD rounded: the mantissa within
//   1.6v relatively; FSCALE exact. So ln(p87 / P) <= (2/3) v (|x| / D + 1) + 6.1 v |y| +
//   1.6v, and r87 = (p87 k (1 + b5) + m)(1 + b6): |r87 - R| <= |P k| (that + 2v) + |r| v.
// E adds both, bounds |P k| by |p_d k_d| (1 + 2^-19), |y| by (2/3) |ln d_d| + 1, and takes
// twice the sum, so that no term needs to be tight.
//
// Faults: the quick height is given only where the x87 sequence faults nowhere: a positive
// scale (no division by zero), D > 0 (no invalid logarithm, and the vertex's own column, where
// D = 0, is left to it), b within double's range, and a result well inside 32 bits (no invalid
// Round, no overflow on the way).

#include "Format80.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// An extended value in double, rounded to nearest; NaN (no quick height) where its size lies
// beyond 2^-1000..2^1000, where double would lose it, where it is not finite, or where its
// significand lacks its leading bit (an unnormal, which the x87 takes for no number).
inline double QuickDouble(ExtendedBits bits) {
    const int exponent = bits.Biased() - Format80::Bias;
    if (bits.significand == 0 && bits.Biased() == 0) {
        return bits.Negative() ? -0.0 : 0.0;
    }
    if (exponent < -1000 || exponent >= 1000 || (bits.significand >> 63) == 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double value = std::ldexp(static_cast<double>(bits.significand), exponent - 63);
    return bits.Negative() ? -value : value;
}

inline std::optional<std::int32_t> QuickHeightOf(std::int64_t t, std::int32_t scale, double b,
                                                 std::int64_t k, std::int64_t m) {
    constexpr double u = 0x1p-53, v = 0x1p-64;
    const double magnitude = std::fabs(b);
    if (scale <= 0 || !(magnitude <= 0x1p1000) || (b != 0 && magnitude < 0x1p-1000)) {
        return std::nullopt;
    }
    const double x = static_cast<double>(t) / scale;
    const double d = x - b;
    const double delta = u * (std::fabs(x) + magnitude + std::fabs(d)) * 1.01;
    if (!(d > 2 * delta)) {
        return std::nullopt; // the vertex, left of it, or too near to tell
    }
    const double rho = delta / (d - delta);
    if (!(rho <= 0x1p-20)) {
        return std::nullopt;
    }
    const double c = std::cbrt(d);
    const double p = c * c;
    const double pk = p * static_cast<double>(k);
    const double r = pk + static_cast<double>(m);
    // |ln d| <= (|log2 d| + 1) ln 2, without a logarithm.
    const double y = 2.0 / 3.0 * (std::abs(std::ilogb(d)) + 1) * 0.6932 + 1;
    const double quick = rho + 13 * u;
    const double x87 = 2.0 / 3.0 * v * (std::fabs(x) / (d - delta) + 1) + 6.1 * v * y + 3.6 * v;
    const double bound = std::fabs(pk) * (1 + 0x1p-19) * (quick + x87) +
                         std::fabs(static_cast<double>(m)) * u + std::fabs(r) * (u + v);
    const double E = 2 * bound;
    if (!(std::fabs(r) + E + 1 < 0x1p31 - 1)) {
        return std::nullopt; // beyond 32 bits, or near enough for Round to fault
    }
    const double below = std::floor(r);
    const double fraction = r - below; // exact
    if (!(std::fabs(fraction - 0.5) > E)) {
        return std::nullopt; // near a tie: only the x87's own rounding can tell
    }
    return static_cast<std::int32_t>(fraction < 0.5 ? below : below + 1);
}
