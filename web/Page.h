#pragma once

#include "Screen.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

// What the page's module keeps beside its document: the screen the page shows, and the texts
// it hands the page as JSON.

// What the page tells the document beside the menus' commands, as PlotInput takes them
// (constants.inputs): with the two numbers and the four texts where it needs them.
enum class PageInput {
    Clear,         // "Vymaž": the plot area and its axes over whatever was drawn
    Close,         // "Konec", which leaves the page open: the plotting look gone
    Draw,          // "Kresli" on the texts; PlotView tells what it ended in
    EntriesEdited, // the fields' texts edited: the preview or the guides follow them
    PointerAt,     // the mouse over the plot area's column and row (from the canvas's top)
    PointerLeft,   // the mouse gone from it
    Explore,       // the exploring cursor moved by a step (constants.steps)
    PointerDown,   // the main button pressed on the plot area's column and row: it explores
    PointerHeld,   // the pointer moved with it held: it explores a new column

    Jump,      // the cursor on the next (`first` 0) or previous point of interest
    FocusLeft, // the plot area lost the focus
    Say,       // what the page's own command said (a copy, a link shared), in `a`
};
inline constexpr const char* PageInputNames[] = {
    "clear",   "close",       "draw",        "edited", "pointerAt", "pointerLeft",
    "explore", "pointerDown", "pointerHeld", "jump",   "focusLeft", "say"};
static_assert(std::size(PageInputNames) == static_cast<std::size_t>(PageInput::Say) + 1);

// The plot area on the page's canvas, at the display's resolution.
Screen& PageScreen();

// 0xFFRRGGBB pixels as the bytes R, G, B, A that the page's image data takes, `count` of them
// from `pixels` to `bytes`, which may be the same memory.
void ToRgbaBytes(const std::uint32_t* pixels, std::size_t count, std::uint8_t* bytes);

// A text as a JSON string, and a list of texts as a JSON array.
std::string JsonString(const std::string& text);
std::string JsonStrings(const std::vector<std::string>& texts);
