/*
 * Remembers the curve being walked and the point explored on it, picks the next point of interest,
 * and words each point as it is told.
 */
#include "Exploring.h"

#include "Geometry.h"
#include "Texts.h"

#include <utility>

void Exploring::Clear() {
    line_.clear();
    points_.clear();
    named_ = false;
    point_.reset();
    label_.clear();
}

void Exploring::Walk(std::string line, std::vector<PointsColumn> points) {
    line_ = std::move(line);
    points_ = std::move(points);
    // The explored point stays, so Next goes on from its column on the new curve.
    named_ = false;
}

// Relies on ascending columns: with 100, 200 and 300, from 200, it returns the last below (100) or
// the first above (300). The pointer holds until Walk or Clear.
const PointsColumn* Exploring::Next(bool previous) const {
    const int from = point_ ? point_->column : previous ? Geometry::PlotRight : -1;
    const PointsColumn* chosen = nullptr;
    for (const PointsColumn& column : points_) {
        if (previous ? column.column < from : column.column > from && chosen == nullptr) {
            chosen = &column;
        }
    }
    return chosen;
}

Listener::Point Exploring::Name(Listener::Point point) {
    label_ = point.text; // its coordinates alone; nothing off the curve
    if (point.text.empty()) {
        point.text = Texts::OffCurve;
    }
    if (!named_) {
        point.text = Texts::WalkedPoint(line_, point.text);
        named_ = true;
    }
    point_ = point;
    return point;
}
