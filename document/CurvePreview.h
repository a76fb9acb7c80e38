#pragma once

#include "Canvas.h"
#include "Entry.h"
#include "PreviewLayer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the preview shows for four entry texts: the curve that "Kresli" would draw for them now,
// without drawing it.
struct Preview {
    enum class Kind {
        Shown,    // the curve's calls, as "Kresli" would make them
        Rejected, // an entry is malformed: no curve
        Faulted,  // the arithmetic faults: no curve
    } kind = Kind::Shown;
    // Shown: the trace's calls, as "Kresli" would make them (in lime; the views give them
    // the preview's own look).
    std::vector<CanvasCall> calls;
    // Shown: the curve's scale.
    std::int32_t scale = 0;
    // Shown: the vertex [b; c] in Czech notation ("V[2,5; −2]"), and where it lies in the plot
    // area, its pixel with that text as its label.
    std::string vertexText;
    std::optional<PreviewVertex> vertex;
    // What the status bar says, in one line: Rejected, the field's report; Faulted, the
    // fault's headline and explanation; Shown, where the curve lies when it has no point in
    // the plot area, or nothing.
    std::string status;
    // Shown: what a screen reader is told once the value rests ("Náhled: vrchol [2,5; −2],
    // křivka v oblasti grafu").
    std::string announcement;
};

// The preview of four entry texts: drawn nowhere, kept nowhere, no plot state touched.
Preview PreviewOf(const EntryTexts& texts);
