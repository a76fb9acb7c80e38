/*
 * Turns a curve's entries into named points and then into the pixel columns that show them in the
 * plot. PointsOfInterest works in curve coordinates and knows no scale; ColumnsInArea takes such a
 * list, passes each point through PixelOf and merges those that share a column. EntryNumber turns
 * an entry's text into a double. No state is kept between calls, and a value that cannot be given
 * comes back as an empty optional or is left out of the list.
 */
#include "PointsOfInterest.h"

#include "CzechNumbers.h"
#include "Geometry.h"
#include "Val.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

std::optional<std::string> CoordinatesText(double x, double y, int decimals) {
    const auto xText = CzechRounded(x, decimals), yText = CzechRounded(y, decimals);
    if (!xText || !yText) {
        return std::nullopt;
    }
    return "[" + *xText + "; " + *yText + "]";
}

std::vector<PointOfInterest> PointsOfInterest(std::int32_t a, double b, std::int32_t c,
                                              int decimals) {
    std::vector<PointOfInterest> points;
    const auto add = [&](PointOfInterest::Kind kind, double x, double y, const char* name) {
        if (const auto coordinates = CoordinatesText(x, y, decimals)) {
            points.push_back({kind, x, y, std::string(name) + " " + *coordinates});
        }
    };
    add(PointOfInterest::Kind::Vertex, b, c, "vrchol");
    // The vertex itself is on the axis here, so the same point is listed twice under two names;
    // ColumnsInArea joins them again.
    if (c == 0) {
        add(PointOfInterest::Kind::XAxis, b, 0, "průsečík s osou x");
    } else if ((a > 0) != (c > 0) && a != 0) {
        // a = 0 with c > 0 passes the sign test, so the test for a != 0 is what prevents a
        // division by zero. For a = 1, b = 0, c = -4 the crossing is at 4^1.5 = 8.
        add(PointOfInterest::Kind::XAxis, b + std::pow(-double(c) / a, 1.5), 0,
            "průsečík s osou x");
    }
    if (b <= 0) {
        // For a = 1, b = -8, c = -2 this is cbrt(64) - 2 = 2.
        add(PointOfInterest::Kind::YAxis, 0, a * std::cbrt(b * b) + c, "průsečík s osou y");
    }
    return points;
}

std::optional<PlotPixel> PixelOf(const PointOfInterest& point, std::int32_t scale) {
    using namespace Geometry;
    const double column = std::round(OriginColumn + point.x * scale);
    const double row = std::round(OriginRow - point.y * scale);
    // Written as a negated range, the test also turns away NaN. It has to precede the casts to
    // int, which are undefined for values out of range.
    if (scale <= 0 ||
        !(column >= PlotLeft && column < PlotRight && row >= PlotTop && row <= PlotBottom)) {
        return std::nullopt;
    }
    return PlotPixel{static_cast<int>(column), static_cast<int>(row)};
}

std::vector<PointsColumn> ColumnsInArea(const std::vector<PointOfInterest>& points,
                                        std::int32_t scale) {
    std::vector<PointsColumn> columns;
    for (const PointOfInterest& point : points) {
        const std::optional<PlotPixel> pixel = PixelOf(point, scale);
        if (!pixel) {
            continue;
        }
        const bool vertex = point.kind == PointOfInterest::Kind::Vertex;
        const auto at =
            std::find_if(columns.begin(), columns.end(),
                         [&](const PointsColumn& named) { return named.column == pixel->column; });
        // Only the column is compared, so a point on another row joins too; row and coordinates
        // stay those of the first.
        if (at != columns.end()) {
            at->text += ", " + point.text;
            at->vertex = at->vertex || vertex;
        } else {
            // The text must contain a '[', or substr throws; PointsOfInterest puts one in each
            // text.
            columns.push_back({pixel->column, pixel->row, vertex, point.text,
                               point.text.substr(point.text.find('['))});
        }
    }
    std::sort(columns.begin(), columns.end(),
              [](const PointsColumn& a, const PointsColumn& b) { return a.column < b.column; });
    return columns;
}

std::optional<double> EntryNumber(const std::string& text) {
    const RealSyntax syntax = ParseReal(text); // read as the entry conversion reads it
    if (!syntax.ok()) {
        return std::nullopt;
    }
    if (syntax.digits.empty()) {
        return syntax.negative ? -0.0 : 0.0;
    }
    // The double nearest its digits, in the C locale's notation whatever the program's locale
    // is; a stream, for not every standard library reads a double with from_chars.
    std::istringstream in("0." + syntax.digits + "e" + std::to_string(syntax.exponent));
    // Digits "15" with exponent 1 are read as "0.15e1", which is 1.5.
    in.imbue(std::locale::classic());
    double value = 0;
    if (!(in >> value)) {
        return std::nullopt; // beyond what double holds
    }
    return syntax.negative ? -value : value;
}
