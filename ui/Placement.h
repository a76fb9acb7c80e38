#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

// Where a tool window (the guide, the curve's panel) opens beside the main window, whose own
// place stays: its frame's top left, for a window `outer` large with its frame, beside the
// main window's frame `main` (its client area's top at `top`), whole within the screen's free
// area `free`. To the main window's right where it fits there, else to its left, else as far
// right as the screen lets it (over the main window); its top at the main window's client
// area's, or as high as it must be to end on the screen.
inline QPoint PlaceBeside(const QRect& main, int top, const QSize& outer, const QRect& free) {
    constexpr int gap = 8;
    int x = main.right() + 1 + gap;
    if (x + outer.width() > free.right() + 1) {
        x = main.left() - gap - outer.width();
        if (x < free.left()) {
            x = free.right() + 1 - outer.width();
        }
    }
    const int y = std::min(top, free.bottom() + 1 - outer.height());
    return {std::max(x, free.left()), std::max(y, free.top())};
}
