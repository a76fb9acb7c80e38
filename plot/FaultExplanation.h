#pragma once

#include "PlotFault.h"

// What caused a fault and what to change, in Czech (UTF-8), for the user; empty for a fault
// of unknown cause.
const char* FaultExplanation(FaultCause cause);
