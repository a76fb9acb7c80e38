#pragma once

#include "Canvas.h"
#include "PlotState.h"

#include <cstdint>

// The column of the curve's vertex plus one, rounded: round(Scale * B + 228 + 1). Faults when
// Scale * B overflows or the result lies outside the 32-bit range.
std::int32_t StartColumn(const PlotState& state);

// Traces the curve in lime, column by column from just right of the vertex to the right edge
// of the plot area: a segment starts on a column whose row lies within rows 100..385 and goes
// on while rows lie strictly between them. A fault ends the trace where it stands.
//
// Columns left of -1 cannot paint anything visible. When the start lies far to the left, the
// trace evaluates the first column (so that it faults as a full walk would), works out the
// walk's state at column -1 from the rows there, and walks on from column -1 only.
void Trace(PlotState& state, Canvas& canvas);

// The same trace, visiting every column from the start on. Costs one evaluation per column,
// which is up to four thousand million for a start far to the left.
void TraceEveryColumn(PlotState& state, Canvas& canvas);

// Where a curve lies that has no point in the plot area: right of it (the trace starts at or
// past its right edge), above or below it, or both, leaping across the area between two
// columns (rows are monotonic along the trace). For entries that Trace drew without a fault.
enum class Outside { Right, Above, Below, Across };
Outside WhereOutside(const PlotState& state);
