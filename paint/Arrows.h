#pragma once

#include "RecordingCanvas.h"

#include <vector>

// A parent curve's point and its image on a curve, marked and joined, as calls on a canvas in
// pixels of the picture: a small square on each, and a thin arrow from the point to the image
// that stops short of the image's square. No arrow where the two lie within a few pixels;
// without `marks`, the arrow alone.
std::vector<CanvasCall> MatchingCalls(int fromColumn, int fromRow, int toColumn, int toRow,
                                      bool marks = true);
