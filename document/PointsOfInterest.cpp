#include "PointsOfInterest.h"

#include "AxisTicks.h"

#include <charconv>
#include <cmath>

namespace {

// A value to at most two decimals in Czech notation, never "−0": none beyond what 64 bits of
// hundredths hold.
std::optional<std::string> Hundredths(double value) {
    const double hundredths = std::round(value * 100);
    if (!std::isfinite(hundredths) || std::fabs(hundredths) > 9e18) {
        return std::nullopt;
    }
    return CzechDecimal(static_cast<std::int64_t>(hundredths), -2);
}

} // namespace

std::vector<PointOfInterest> PointsOfInterest(std::int32_t a, double b, std::int32_t c) {
    std::vector<PointOfInterest> points;
    const auto add = [&](PointOfInterest::Kind kind, double x, double y, const char* name) {
        const auto xText = Hundredths(x), yText = Hundredths(y);
        if (xText && yText) {
            points.push_back({kind, x, y, std::string(name) + " [" + *xText + "; " + *yText + "]"});
        }
    };
    add(PointOfInterest::Kind::Vertex, b, c, "vrchol");
    if (c == 0) {
        add(PointOfInterest::Kind::XAxis, b, 0, "průsečík s osou x");
    } else if ((a > 0) != (c > 0) && a != 0) {
        add(PointOfInterest::Kind::XAxis, b + std::pow(-double(c) / a, 1.5), 0,
            "průsečík s osou x");
    }
    if (b <= 0) {
        add(PointOfInterest::Kind::YAxis, 0, a * std::cbrt(b * b) + c, "průsečík s osou y");
    }
    return points;
}

std::optional<double> EntryNumber(const std::string& text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        return std::nullopt;
    }
    start += text[start] == '+';
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + start, end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}
