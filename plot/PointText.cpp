#include "PointText.h"

#include "Curve.h"
#include "CzechNumbers.h"
#include "Extended.h"
#include "FloatFault.h"

std::optional<std::string> PointText(const PlotState& state, std::int32_t X) {
    PrepareArithmetic();
    try {
        const Extended scale = ExtendedFromInteger(state.Scale);
        const std::int64_t t = std::int64_t{X} - Geometry::OriginColumn;
        const Extended x = Divide(ExtendedFromInteger(t), scale);
        const Extended y = CurveValue(state, x);
        // Both in their last decimal's units, x straight from the column, each rounded once; a
        // y too large for that many decimals in 32 bits gets fewer of them.
        for (int decimals = PointDecimals(state.Scale);; --decimals) {
            const std::int64_t units = PowerOfTen(decimals);
            try {
                const std::int32_t xText = Round(Divide(ExtendedFromInteger(t * units), scale));
                const std::int32_t yText = Round(Multiply(y, ExtendedFromInteger(units)));
                return "x = " + CzechDecimal(xText, -decimals) +
                       "; y = " + CzechDecimal(yText, -decimals);
            } catch (const FloatFault&) {
                if (decimals == 0) {
                    throw;
                }
                PrepareArithmetic();
            }
        }
    } catch (const FloatFault&) {
        return std::nullopt;
    }
}
