#pragma once

// An extended value loaded into MPFR exactly, whichever type holds it: the portable
// arithmetic loads its operands so, and the agreement test its x87 results.

#include "ExtendedValue.h" // the chosen implementation's value and its fields
#include "Format80.h"

#include <cstdint> // before mpfr.h, which then declares its intmax_t functions
#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>

namespace extended_mpfr {

// Sets `out` (of at least 64 bits) to x, exactly.
inline void Load(mpfr_t out, Extended x) {
    const ExtendedBits bits = ExtendedToBits(x);
    const int sign = bits.Negative() ? -1 : 1;
    if (IsNaN(x)) {
        mpfr_set_nan(out);
    } else if (IsInfinite(x)) {
        mpfr_set_inf(out, sign);
    } else {
        mpfr_set_uj(out, bits.significand, MPFR_RNDN);
        mpfr_mul_2si(out, out,
                     Format80::EffectiveBiased(bits.signExponent) - Format80::Bias -
                         (Format80::SignificandBits - 1),
                     MPFR_RNDN);
        mpfr_setsign(out, out, sign < 0, MPFR_RNDN);
    }
}

} // namespace extended_mpfr
