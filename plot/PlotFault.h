#pragma once

#include "FloatFault.h"

// What in the entries caused a fault of the curve arithmetic, where the core knows.
enum class FaultCause {
    Unknown,
    ScaleZero,        // a column cannot be divided by a scale of 0
    NegativeScale,    // columns right of the vertex lie left of it in axis units
    LeftOfVertex,     // x < b, where the curve is not defined
    VertexFarAway,    // the vertex's column lies outside the 32-bit range
    BOutOfRange,      // b lies beyond the extended range
    HeightOutOfRange, // the curve's height in pixels lies outside the 32-bit range
};

// A fault of the curve arithmetic met while plotting, with its cause.
class PlotFault : public FloatFault {
  public:
    PlotFault(Kind kind, FaultCause cause) : FloatFault(kind), cause_(cause) {}
    FaultCause cause() const noexcept { return cause_; }

  private:
    FaultCause cause_;
};

// The cause of any fault of the arithmetic: a plot fault's own, Unknown for another.
inline FaultCause CauseOf(const FloatFault& fault) {
    const auto* plotted = dynamic_cast<const PlotFault*>(&fault);
    return plotted ? plotted->cause() : FaultCause::Unknown;
}
