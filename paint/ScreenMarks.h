#pragma once

#include "Canvas.h"

// What the screen shows over the plot area and never puts in its picture (copied, saved or
// printed): the exploring marker and the focus ring.

// The exploring marker: none of the plot's colours, seen against black, yellow, lime and white.
constexpr Color MarkerColor{0, 255, 255};

// The focus ring, inside the picture's edge: a blue with at least 3:1 contrast against the
// black area, the white frame and the window's light faces (#efefef, #d4d0c8), 2 px wide.
constexpr Color FocusRingColor{0x00, 0x60, 0xDF};
constexpr int FocusRingWidth = 2;
