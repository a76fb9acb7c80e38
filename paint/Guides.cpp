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
    const auto number = [&](const std::string& text, double left, double top) {
        const double width = Numerals::WidthOf(text) * fontScale;
        const GuideNumber placed{text, left, top, width, height};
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
           OriginRow + NumberGap);
    const double spacing = guides.scale * step.mantissa * std::pow(10.0, step.exponent);
    // Below the x axis, each centred on its tick.
    const std::vector<Tick> columns = ColumnTicks(guides);
    const std::int64_t everyColumn = NumberedEvery(spacing, LeastRoom(columns, step, fontScale));
    for (const Tick& tick : columns) {
        if (tick.index != 0 && tick.index % everyColumn == 0) {
            const std::string text = TickText(tick.index, step);
            const double centre = OriginColumn + tick.offset + 0.5;
            number(text, centre - Numerals::WidthOf(text) * fontScale / 2, OriginRow + NumberGap);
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
                   middle - Numerals::Height * fontScale / 2);
        }
    }
    return numbers;
}

void PaintGuides(const Guides& guides, PixelCanvas& layer, double ratio, double fontScale,
                 int originX, int originY) {
    if (!guides.Shown()) {
        return;
    }
    ScaledCanvas scaled(layer, ratio, originX, originY);
    scaled.SetPenWidth(1);
    const std::vector<Tick> columns = ColumnTicks(guides), rows = RowTicks(guides);
    if (guides.grid) {
        scaled.SetPenColor(GridColor);
        for (const Tick& tick : columns) {
            scaled.MoveTo(OriginColumn + tick.offset, InsideTop);
            scaled.LineTo(OriginColumn + tick.offset, InsideBottom);
        }
        for (const Tick& tick : rows) {
            scaled.MoveTo(InsideLeft, OriginRow - tick.offset);
            scaled.LineTo(InsideRight, OriginRow - tick.offset);
        }
    }
    if (!guides.numbers) {
        return;
    }
    scaled.SetPenColor(NumberColor);
    for (const Tick& tick : columns) {
        scaled.MoveTo(OriginColumn + tick.offset, OriginRow - TickReach);
        scaled.LineTo(OriginColumn + tick.offset, OriginRow + TickReach + 1);
    }
    for (const Tick& tick : rows) {
        scaled.MoveTo(OriginColumn - TickReach, OriginRow - tick.offset);
        scaled.LineTo(OriginColumn + TickReach + 1, OriginRow - tick.offset);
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
