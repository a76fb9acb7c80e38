/*
 * Turns overlay state into lists of filled rectangles in device pixels, for the caller to paint.
 * The straight marks are scaled from picture pixels by the ratio, while a round ring is scanned
 * row by row into strips one pixel high. Neither function keeps state between calls.
 */
#include "ScreenMarks.h"

#include <algorithm>
#include <cmath>

std::vector<ScreenMark> ScreenMarks(int column, bool focused, int width, int height, double ratio) {
    std::vector<ScreenMark> marks;
    if (column >= 0) {
        // The picture's first row is the frame's; the plot's start below it.
        const int top = static_cast<int>(std::lround(ratio));
        // At ratio 1.5, column 3 gives left 4, top 2 and width 2; a ratio below 0.5 still leaves
        // one pixel.
        marks.push_back({static_cast<int>(std::floor(column * ratio)), top,
                         std::max(1, static_cast<int>(std::lround(ratio))), height - top,
                         MarkerColor});
    }
    if (focused) {
        const int ring = static_cast<int>(std::lround(FocusRingWidth * ratio));
        marks.push_back({0, 0, width, ring, FocusRingColor});
        marks.push_back({0, height - ring, width, ring, FocusRingColor});
        // The side bands start below the top one and stop above the bottom one, so no pixel is
        // filled twice.
        marks.push_back({0, ring, ring, height - 2 * ring, FocusRingColor});
        marks.push_back({width - ring, ring, ring, height - 2 * ring, FocusRingColor});
    }
    return marks;
}

std::vector<ScreenMark> RingMarks(double x, double y, double radius, double width) {
    std::vector<ScreenMark> marks;
    // A line wider than twice the radius leaves no hole: inner becomes 0 and the ring a full disc.
    const double outer = radius + width / 2, inner = std::max(0.0, radius - width / 2);
    const int top = static_cast<int>(std::floor(y - outer)),
              bottom = static_cast<int>(std::ceil(y + outer));
    const int left = static_cast<int>(std::floor(x - outer)),
              right = static_cast<int>(std::ceil(x + outer));
    for (int row = top; row < bottom; ++row) {
        int start = -1;
        // One column past the box, where `on` is forced false, closes a run that reaches the right
        // edge.
        for (int column = left; column <= right; ++column) {
            const double distance = std::hypot(column + 0.5 - x, row + 0.5 - y);
            const bool on = column < right && distance >= inner && distance <= outer;
            if (on && start < 0) {
                start = column;
            } else if (!on && start >= 0) {
                marks.push_back({start, row, column - start, 1, PointColor});
                start = -1;
            }
        }
    }
    return marks;
}
