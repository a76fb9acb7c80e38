#pragma once

#include "PlotState.h"
#include "Val.h"

#include <cstddef>
#include <optional>
#include <string>

// The four entry fields, in the order they are read.
enum class Field { A, B, C, Scale };

struct EntryTexts {
    std::string a, b, c, scale;
    friend bool operator==(const EntryTexts&, const EntryTexts&) = default;
};

// Which field holds a malformed text, and why.
struct EntryRejection {
    Field field = Field::A;
    EntryProblem problem = EntryProblem::None;
    std::size_t position = 0; // 1-based, in bytes of the text
};

// Reads the four texts into A, B, C and Scale. Every text is checked first: when one is
// malformed, the first such is returned and the state is left as it was. Otherwise the fields
// are converted and stored in order; a b beyond the extended range faults after A is stored.
std::optional<EntryRejection> ReadEntries(const EntryTexts& texts, PlotState& state);
