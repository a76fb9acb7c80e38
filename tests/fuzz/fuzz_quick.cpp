// The quick height (QuickHeight.h) against the x87's own: for any entries, in every column of
// the walk, a quick height is given only where the x87 computes the same row without a fault.
// The input: a, c and the scale (4 bytes each, little-endian), b's 80 bits (2 bytes of sign
// and exponent, 8 of significand) and a byte of modes that keep b and the scale, half the
// time, near the sizes that pupils type.
#include "Curve.h"
#include "Extended.h"
#include "FloatFault.h"
#include "QuickHeight.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

template <typename T> T Take(const std::uint8_t*& data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    data += sizeof value;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 23) {
        return 0;
    }
    PlotState state;
    state.A = Take<std::int32_t>(data);
    state.C = Take<std::int32_t>(data);
    state.Scale = Take<std::int32_t>(data);
    std::uint16_t signExponent = Take<std::uint16_t>(data);
    std::uint64_t significand = Take<std::uint64_t>(data);
    const std::uint8_t modes = *data;
    if (modes & 1) { // |b| within 2^-24..2^24, normalised
        signExponent = static_cast<std::uint16_t>((signExponent & 0x8000) |
                                                  (Format80::Bias - 24 + signExponent % 48));
        significand |= std::uint64_t{1} << 63;
    }
    if (modes & 2) { // a scale that pupils type
        state.Scale = 1 + static_cast<std::int32_t>(static_cast<std::uint32_t>(state.Scale) % 2000);
    }
    if (modes & 4) { // small a and c
        state.A %= 100;
        state.C %= 100;
    }
    state.B = ExtendedFromBits(signExponent, significand);
    PrepareArithmetic();
    const std::int64_t k = std::int64_t{state.A} * state.Scale;
    const std::int64_t m = std::int64_t{state.C} * state.Scale;
    const double b = QuickDouble(ExtendedToBits(state.B));
    for (std::int32_t X = 0; X < Geometry::PlotRight; ++X) {
        const auto quick =
            QuickHeightOf(std::int64_t{X} - Geometry::OriginColumn, state.Scale, b, k, m);
        if (!quick) {
            continue;
        }
        std::int32_t row;
        try {
            row = YAxis(state, X);
        } catch (const FloatFault&) {
            std::abort(); // a quick height where the x87 faults
        }
        const std::int64_t quickRow = Geometry::OriginRow - std::int64_t{*quick};
        if (row != std::clamp<std::int64_t>(quickRow, INT32_MIN, INT32_MAX)) {
            std::abort();
        }
    }
    return 0;
}
