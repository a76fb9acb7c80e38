/*
 * Turns the screen's state into a list of filled rectangles, the marker before the ring, so that
 * painting in list order puts the ring on top.
 */
#include "ScreenMarks.h"

#include <algorithm>
#include <cmath>

std::vector<ScreenMark> ScreenMarks(int column, bool focused, int width, int height, double ratio) {
    std::vector<ScreenMark> marks;
    if (column >= 0) {
        // The picture's first row is the frame's; the plot's start below it.
        const int top = static_cast<int>(std::lround(ratio));
        // At ratio 1.5, column 3 starts at device column floor(4.5) = 4, is 2 wide and starts at
        // row 2.
        marks.push_back({static_cast<int>(std::floor(column * ratio)), top,
                         std::max(1, static_cast<int>(std::lround(ratio))), height - top,
                         MarkerColor});
    }
    if (focused) {
        const int ring = static_cast<int>(std::lround(FocusRingWidth * ratio));
        marks.push_back({0, 0, width, ring, FocusRingColor});
        marks.push_back({0, height - ring, width, ring, FocusRingColor});
        // The side bands run between the top and bottom ones, so no corner is covered twice.
        marks.push_back({0, ring, ring, height - 2 * ring, FocusRingColor});
        marks.push_back({width - ring, ring, ring, height - 2 * ring, FocusRingColor});
    }
    return marks;
}
