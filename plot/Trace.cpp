#include "Trace.h"

#include "Curve.h"
#include "Extended.h"
#include "FloatFault.h"
#include "PlotFault.h"

#include <cstdint>

namespace {

constexpr std::int32_t Top = Geometry::PlotTop;
constexpr std::int32_t Bottom = Geometry::PlotBottom;
constexpr std::int32_t End = Geometry::PlotRight;
constexpr std::int32_t LastHidden = -1; // the last column that a line can paint nothing visible on

bool StartsSegment(std::int32_t row) {
    return Top <= row && row <= Bottom;
}
bool ContinuesSegment(std::int32_t row) {
    return Top < row && row < Bottom;
}
bool OnBoundary(std::int32_t row) {
    return row == Top || row == Bottom;
}

// The walk from the column after state.X on, one column a step: skip columns until a row
// within Top..Bottom starts a segment (MoveTo and a LineTo to the same point), continue it
// while rows lie strictly between them, and end on the first column at or past End. The
// column that ends a segment is not looked at again to start the next one.
void Walk(PlotState& state, Canvas& canvas, bool inSegment) {
    while (state.X < INT32_MAX) { // a start at the top of the range ends here, with no wrap
        ++state.X;
        state.Y = YAxis(state, state.X);
        if (state.X >= End) {
            return;
        }
        if (inSegment) {
            if (ContinuesSegment(state.Y)) {
                canvas.LineTo(state.X, state.Y);
            } else {
                inSegment = false;
            }
        } else if (StartsSegment(state.Y)) {
            canvas.MoveTo(state.X, state.Y);
            canvas.LineTo(state.X, state.Y);
            inSegment = true;
        }
    }
}

// The first column of [first, last] whose row equals that of `last`, found by bisection: for a
// positive scale rows are monotonic in the column, so the columns of one row are contiguous.
std::int32_t FirstOfRun(const PlotState& state, std::int32_t first, std::int32_t last,
                        std::int32_t row) {
    while (first < last) {
        const auto mid = static_cast<std::int32_t>(first + (std::int64_t{last} - first) / 2);
        if (YAxis(state, mid) == row) {
            last = mid;
        } else {
            first = mid + 1;
        }
    }
    return first;
}

// Whether the walk that starts skipping at `first` is inside a segment after column `last`.
// A row strictly inside the band leaves the walk inside a segment, a row outside it leaves it
// skipping, whatever came before; a boundary row (Top or Bottom) flips the state (it starts a
// segment when skipping and ends one when inside). So the state follows from the run of
// boundary rows that ends at `last` and from the row just before that run.
bool InSegmentAfter(const PlotState& state, std::int32_t first, std::int32_t last,
                    std::int32_t row) {
    bool flipped = false;
    while (OnBoundary(row)) {
        const std::int32_t runStart = FirstOfRun(state, first, last, row);
        flipped ^= ((std::int64_t{last} - runStart) % 2 == 0); // odd run length
        if (runStart == first) {
            return flipped; // the walk was skipping before its first column
        }
        last = runStart - 1;
        row = YAxis(state, last);
    }
    return ContinuesSegment(row) != flipped;
}

} // namespace

std::int32_t StartColumn(const PlotState& state) {
    PrepareArithmetic();
    try {
        const Extended vertex = Multiply(ExtendedFromInteger(state.Scale), state.B);
        return Round(
            Add(Add(vertex, ExtendedFromInteger(Geometry::OriginColumn)), ExtendedFromInteger(1)));
    } catch (const FloatFault& fault) {
        throw PlotFault(fault.kind(), FaultCause::VertexFarAway);
    }
}

void TraceEveryColumn(PlotState& state, Canvas& canvas) {
    canvas.SetPenColor(clLime);
    canvas.SetPenWidth(1);
    state.X = StartColumn(state);
    Walk(state, canvas, false);
}

void Trace(PlotState& state, Canvas& canvas) {
    canvas.SetPenColor(clLime);
    canvas.SetPenWidth(1);
    state.X = StartColumn(state);
    if (state.X >= LastHidden - 1 || state.Scale <= 0) {
        // Nothing to spare: the walk reaches column -1 at once, or faults on its first column.
        Walk(state, canvas, false);
        return;
    }
    const std::int32_t first = ++state.X;
    state.Y = YAxis(state, first); // faults here exactly as the full walk does
    const std::int32_t lastRow = YAxis(state, LastHidden);
    const bool inSegment = InSegmentAfter(state, first, LastHidden, lastRow);
    state.X = LastHidden;
    state.Y = lastRow;
    if (inSegment) {
        canvas.MoveTo(state.X, state.Y); // where the hidden segment's last line ended
    }
    Walk(state, canvas, inSegment);
}

Outside WhereOutside(const PlotState& state) {
    const std::int32_t start = StartColumn(state);
    if (start >= End - 1) {
        return Outside::Right;
    }
    // The first and the last column the walk looked at within the area.
    const bool firstAbove = YAxis(state, start < LastHidden ? 0 : start + 1) < Top;
    const bool lastAbove = YAxis(state, End - 1) < Top;
    if (firstAbove != lastAbove) {
        return Outside::Across;
    }
    return firstAbove ? Outside::Above : Outside::Below;
}
