#include "Guides.h"

#include "AxisTicks.h"
#include "Geometry.h"
#include "Numerals.h"
#include "ScaledCanvas.h"

#include <algorithm>
#include <cmath>

using namespace Geometry;

namespace {

// Inside the frame of the plot area, in pixels of the picture: what lies within it shows.
constexpr int InsideLeft = PlotLeft + 2, InsideRight = PlotRight - 2;
constexpr int InsideTop = PlotTop + 2, InsideBottom = PlotBottom - 2;

// The ticks along each axis: columns' offsets right of the origin, rows' above it.
std::vector<Tick> ColumnTicks(const Guides& guides) {
    return TicksWithin(InsideLeft - OriginColumn, InsideRight - 1 - OriginColumn,
                       StepFor(guides.scale), guides.scale);
}
std::vector<Tick> RowTicks(const Guides& guides) {
    return TicksWithin(OriginRow - (InsideBottom - 1), OriginRow - InsideTop, StepFor(guides.scale),
                       guides.scale);
}

// The least room from one number's left edge to the next's: the widest text and a gap.
double LeastRoom(const std::vector<Tick>& ticks, TickStep step, double fontScale) {
    int widest = 0;
    for (const Tick& tick : ticks) {
        widest = std::max(widest, Numerals::WidthOf(TickText(tick.index, step)));
    }
    return (widest + 2 * Numerals::LetterSpacing + 2) * fontScale;
}

bool Inside(const GuideNumber& number) {
    return number.left >= InsideLeft && number.top >= InsideTop &&
           number.left + number.width <= InsideRight && number.top + number.height <= InsideBottom;
}

} // namespace

std::vector<GuideNumber> GuideNumbers(const Guides& guides, double fontScale) {
    std::vector<GuideNumber> numbers;
    if (!guides.numbers || guides.scale <= 0) {
        return numbers;
    }
    const TickStep step = StepFor(guides.scale);
    const double height = (Numerals::Height + Numerals::Descent) * fontScale;
    // A number where it lies inside the frame, a cell clear of those placed before it.
    const auto number = [&](const std::string& text, double left, double top, bool centred) {
        const double width = Numerals::WidthOf(text) * fontScale;
        const GuideNumber placed{text, left, top, width, height, centred};
        const auto touches = [&](const GuideNumber& other) {
            return placed.left < other.left + other.width + fontScale &&
                   other.left < placed.left + placed.width + fontScale &&
                   placed.top < other.top + other.height && other.top < placed.top + placed.height;
        };
        if (Inside(placed) && std::none_of(numbers.begin(), numbers.end(), touches)) {
            numbers.push_back(placed);
        }
    };
    number("0", OriginColumn - NumberGap + 1 - Numerals::WidthOf("0") * fontScale,
           OriginRow + NumberGap, false);
    const double spacing = guides.scale * step.mantissa * std::pow(10.0, step.exponent);
    // Below the x axis, each centred on its tick.
    const std::vector<Tick> columns = ColumnTicks(guides);
    const std::int64_t everyColumn = NumberedEvery(spacing, LeastRoom(columns, step, fontScale));
    for (const Tick& tick : columns) {
        if (tick.index != 0 && tick.index % everyColumn == 0) {
            const std::string text = TickText(tick.index, step);
            const double centre = OriginColumn + tick.offset + 0.5;
            number(text, centre - Numerals::WidthOf(text) * fontScale / 2, OriginRow + NumberGap,
                   true);
        }
    }
    // Left of the y axis, each against it and level with its tick.
    const std::vector<Tick> rows = RowTicks(guides);
    const std::int64_t everyRow = NumberedEvery(spacing, height + 2 * fontScale);
    for (const Tick& tick : rows) {
        if (tick.index != 0 && tick.index % everyRow == 0) {
            const std::string text = TickText(tick.index, step);
            const double middle = OriginRow - tick.offset + 0.5;
            number(text, OriginColumn - NumberGap + 1 - Numerals::WidthOf(text) * fontScale,
                   middle - Numerals::Height * fontScale / 2, false);
        }
    }
    return numbers;
}

namespace {

// The guides' grid lines and ticks, each from (x0, y0) to (x1, y1) in pixels of the picture,
// the last pixel left out, as LineTo draws them.
struct GuideLine {
    int x0, y0, x1, y1;
    Color color;
};
std::vector<GuideLine> GuideLines(const Guides& guides) {
    std::vector<GuideLine> lines;
    if (!guides.Shown()) {
        return lines;
    }
    const std::vector<Tick> columns = ColumnTicks(guides), rows = RowTicks(guides);
    if (guides.grid) {
        for (const Tick& tick : columns) {
            const int x = static_cast<int>(OriginColumn + tick.offset);
            lines.push_back({x, InsideTop, x, InsideBottom, GridColor});
        }
        for (const Tick& tick : rows) {
            const int y = static_cast<int>(OriginRow - tick.offset);
            lines.push_back({InsideLeft, y, InsideRight, y, GridColor});
        }
    }
    if (guides.numbers) {
        for (const Tick& tick : columns) {
            const int x = static_cast<int>(OriginColumn + tick.offset);
            lines.push_back({x, OriginRow - TickReach, x, OriginRow + TickReach + 1, NumberColor});
        }
        for (const Tick& tick : rows) {
            const int y = static_cast<int>(OriginRow - tick.offset);
            lines.push_back(
                {OriginColumn - TickReach, y, OriginColumn + TickReach + 1, y, NumberColor});
        }
    }
    return lines;
}

void PaintGuides(const Guides& guides, PixelCanvas& layer, double ratio, double fontScale,
                 int originX, int originY, double penRatio) {
    if (!guides.Shown()) {
        return;
    }
    ScaledCanvas scaled(layer, ratio, originX, originY, penRatio);
    scaled.SetPenWidth(1);
    for (const GuideLine& line : GuideLines(guides)) {
        scaled.SetPenColor(line.color);
        scaled.MoveTo(line.x0, line.y0);
        scaled.LineTo(line.x1, line.y1);
    }
    const std::uint32_t value = PixelCanvas::Value(NumberColor);
    for (const GuideNumber& number : GuideNumbers(guides, fontScale)) {
        const int left = static_cast<int>(std::lround((number.left - originX) * ratio));
        const int top = static_cast<int>(std::lround((number.top - originY) * ratio));
        for (const Numerals::Square& square :
             Numerals::SquaresOf(number.text, left, top, fontScale * ratio)) {
            const int x = square.left, y = square.top;
            for (int row = std::max(y, 0); row < std::min(y + square.side, layer.Height()); ++row) {
                for (int column = std::max(x, 0); column < std::min(x + square.side, layer.Width());
                     ++column) {
                    layer.Pixels()[std::size_t(row) * layer.Width() + column] = value;
                }
            }
        }
    }
    layer.TakeDirty();
}

} // namespace

void PaintGuides(const Guides& guides, PixelCanvas& layer, double ratio, double fontScale,
                 int originX, int originY) {
    PaintGuides(guides, layer, ratio, fontScale, originX, originY, 0);
}

void ComposeGuides(const Guides& guides, std::uint32_t* pixels, int width, int height,
                   std::size_t stride, double ratio, int originX, int originY, GuideColors colors,
                   double penRatio) {
    const std::uint32_t area = PixelCanvas::Value(colors.area);
    if (!guides.beneath.empty()) { // over the grid: before it, where the area shows
        PixelCanvas layer(width, height);
        std::fill_n(layer.Pixels(), std::size_t(width) * height, 0u);
        ScaledCanvas scaled(layer, ratio, originX, originY, penRatio);
        Replay(guides.beneath, scaled);
        for (int y = 0; y < height; ++y) {
            std::uint32_t* row = pixels + std::size_t(y) * stride;
            const std::uint32_t* under = layer.Pixels() + std::size_t(y) * width;
            for (int x = 0; x < width; ++x) {
                if (under[x] != 0 && row[x] == area) {
                    row[x] = under[x];
                }
            }
        }
    }
    if (!guides.Shown()) {
        return;
    }
    PixelCanvas layer(width, height);
    std::fill_n(layer.Pixels(), std::size_t(width) * height, 0u);
    PaintGuides(guides, layer, ratio, 1, originX, originY, penRatio);
    const std::uint32_t grid = PixelCanvas::Value(GridColor);
    const std::uint32_t gridTo = PixelCanvas::Value(colors.grid);
    const std::uint32_t numberTo = PixelCanvas::Value(colors.number);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = pixels + std::size_t(y) * stride;
        const std::uint32_t* under = layer.Pixels() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            if (under[x] != 0 && row[x] == area) {
                row[x] = under[x] == grid ? gridTo : numberTo;
            }
        }
    }
}

std::vector<VectorShape> GuideShapes(const Guides& guides) {
    std::vector<VectorShape> shapes;
    for (const GuideLine& line : GuideLines(guides)) {
        // A line along a column or a row is the rectangle of pixels that LineTo paints.
        shapes.push_back({VectorShape::Kind::Area,
                          line.color,
                          {std::min(line.x0, line.x1), std::min(line.y0, line.y1),
                           std::max(line.x0, line.x1) + (line.x0 == line.x1),
                           std::max(line.y0, line.y1) + (line.y0 == line.y1)},
                          {}});
    }
    for (const GuideNumber& number : GuideNumbers(guides, 1)) {
        // At its box's centre or right edge, on the line of its digits.
        const double x =
            number.centred ? number.left + number.width / 2 : number.left + number.width;
        shapes.push_back({VectorShape::Kind::Text,
                          NumberColor,
                          {static_cast<std::int32_t>(std::lround(x)),
                           static_cast<std::int32_t>(std::lround(number.top)) + Numerals::Height,
                           number.centred ? 1 : 2},
                          number.text});
    }
    VectorCanvas beneath;
    Replay(guides.beneath, beneath);
    const std::vector<VectorShape> drawn = beneath.Shapes();
    shapes.insert(shapes.end(), drawn.begin(), drawn.end());
    return shapes;
}

std::vector<std::uint32_t> PlotPicturePixels(const std::uint32_t* surface, std::size_t stride,
                                             const Guides& guides) {
    std::vector<std::uint32_t> picture(std::size_t(PictureWidth) * PictureHeight);
    for (int row = 0; row < PictureHeight; ++row) {
        const std::uint32_t* from = surface + std::size_t(PictureTop + row) * stride;
        std::copy(from, from + PictureWidth, picture.begin() + std::ptrdiff_t(row) * PictureWidth);
    }
    ComposeGuides(guides, picture.data(), PictureWidth, PictureHeight, PictureWidth, 1, 0,
                  PictureTop);
    return picture;
}
