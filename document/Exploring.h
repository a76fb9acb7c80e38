#pragma once

#include "Listener.h"
#include "PointsOfInterest.h"

#include <optional>
#include <string>
#include <vector>

// Exploring the curve that the sound walks, point by point: which curve that is (its line and
// its points of interest in the plot area), the point explored and the coordinates written
// beside its mark. The curve is named with the first point explored on it.
class Exploring {
  public:
    // Nothing to walk, and no point explored: the plot area painted again.
    void Clear();
    // The curve of `line` walked from now on, with its `points`; it is named again.
    void Walk(std::string line, std::vector<PointsColumn> points);
    // The point of interest after the point explored (`previous`: before it), from either end
    // of the plot area before the first; none where there is none.
    const PointsColumn* Next(bool previous) const;
    // The point come to, with its text as it is told: "mimo křivku" off the curve, and the
    // curve's line before it the first time. Its coordinates are written beside its mark.
    Listener::Point Name(Listener::Point point);
    // The coordinates written beside the mark, in place of the point's own.
    void SetLabel(std::string label) { label_ = std::move(label); }

    const std::optional<Listener::Point>& Point() const { return point_; }
    // The point's coordinates ("x = 1,24; y = 3,57"); empty off the curve or with none.
    const std::string& Label() const { return label_; }

  private:
    std::string line_;                 // the line of the curve walked
    std::vector<PointsColumn> points_; // and its points of interest in the plot area
    bool named_ = false;               // whether a point has named it
    std::optional<Listener::Point> point_;
    std::string label_;
};
