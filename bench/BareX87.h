#pragma once

#include "Extended.h"
#include "PlotState.h"

#include <cstdint>

// The row of the curve at column X by the bare x87 instruction sequence, with no check for
// faults: division by the scale, subtraction of b, FLDLN2/FYL2X, multiplication by 2/3,
// FLDL2E, FRNDINT, F2XM1, FLD1/FADD, FSCALE, multiplication by a * scale, addition of
// c * scale and FISTP. What the checked arithmetic costs is measured against this.
inline std::int32_t BareRow(std::int32_t X, long double b, std::int32_t scale, std::int64_t k,
                            std::int64_t m) {
    const long double x = static_cast<long double>(X - Geometry::OriginColumn) / scale;
    long double ln2;
    asm("fldln2" : "=t"(ln2));
    long double ln;
    asm("fyl2x" : "=t"(ln) : "0"(x - b), "u"(ln2) : "st(1)");
    long double log2e;
    asm("fldl2e" : "=t"(log2e));
    const long double power = ln * TwoThirds() * log2e;
    long double whole;
    asm("frndint" : "=t"(whole) : "0"(power));
    long double mantissa;
    asm("f2xm1" : "=t"(mantissa) : "0"(power - whole));
    long double p;
    asm("fscale" : "=t"(p) : "0"(mantissa + 1.0L), "u"(whole));
    std::int64_t height;
    asm("fistpll %0" : "=m"(height) : "t"(p * k + m) : "st");
    return static_cast<std::int32_t>(Geometry::OriginRow - height);
}
