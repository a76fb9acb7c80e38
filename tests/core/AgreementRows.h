#pragma once

#include "PlotState.h"

#include <cinttypes>
#include <cstdio>
#include <string>

// An extended value's bits as text, SSSS:SSSSSSSSSSSSSSSS, alike on every processor.
inline std::string BitsText(Extended value) {
    const ExtendedBits bits = ExtendedToBits(value);
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, unsigned{bits.signExponent},
                  bits.significand);
    return text;
}
