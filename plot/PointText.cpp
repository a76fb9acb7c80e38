/*
 * Computes the point's two coordinates in extended arithmetic, rounds each to whole hundredths and
 * formats those integers, so no locale affects the text.
 */
#include "PointText.h"

#include "Curve.h"
#include "Extended.h"
#include "FloatFault.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A number of hundredths as "-12,05", with the minus sign U+2212.
std::string Hundredths(std::int32_t value) {
    // Widened first, because the magnitude of -2147483648 does not fit 32 bits.
    const std::int64_t magnitude = std::llabs(std::int64_t{value});
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld,%02lld", static_cast<long long>(magnitude / 100),
                  static_cast<long long>(magnitude % 100));
    // The sign comes from value, not the quotient: -5 gives 0 whole units but must read as minus
    // 0,05.
    return (value < 0 ? std::string("\u2212") : std::string()) + digits;
}

} // namespace

std::optional<std::string> PointText(const PlotState& state, std::int32_t X) {
    PrepareArithmetic();
    try {
        const Extended scale = ExtendedFromInteger(state.Scale);
        const std::int64_t t = std::int64_t{X} - Geometry::OriginColumn;
        const Extended x = Divide(ExtendedFromInteger(t), scale);
        const Extended hundred = ExtendedFromInteger(100);
        const Extended y = CurveValue(state, x);
        // x in hundredths straight from the column, rounded once.
        const std::int32_t xText = Round(Divide(ExtendedFromInteger(t * 100), scale));
        const std::int32_t yText = Round(Multiply(y, hundred));
        return "x = " + Hundredths(xText) + "; y = " + Hundredths(yText);
    } catch (const FloatFault&) {
        // One handler covers division, curve and rounding faults alike, so no half-built text gets
        // out.
        return std::nullopt;
    }
}
