#pragma once

// What the plot document's commands share across its files.
#include "CurveSound.h"
#include "PointsOfInterest.h"
#include "PreviewLayer.h"

#include <vector>

namespace DocumentParts {

// The signals of a curve's points of interest in the plot area: one a column, the vertex's
// where it shares one with a crossing.
inline std::vector<CurveSound::Signal> SignalsOf(const std::vector<PointsColumn>& columns) {
    std::vector<CurveSound::Signal> marks;
    for (const PointsColumn& column : columns) {
        marks.push_back({column.column, column.vertex ? CurveSound::SignalKind::Vertex
                                                      : CurveSound::SignalKind::Crossing});
    }
    return marks;
}

// A layer shown the curve of `calls`, or hidden where there are none.
inline void ShowOrHide(PreviewLayer& layer, const std::vector<CanvasCall>& calls) {
    if (!calls.empty()) {
        layer.Show(calls, std::nullopt);
    } else if (layer.Shown()) {
        layer.Hide();
    }
}

} // namespace DocumentParts
