#pragma once

#include "Entry.h"

#include <string>
#include <string_view>
#include <vector>

// Curves given all at once, four entry texts each: in a link's fragment or on the command line.
struct CurveList {
    std::vector<EntryTexts> curves; // in order, up to the first one that lacks entries
    std::string problem;            // the Czech report of that one; empty where there is none
    bool numbers = false;           // shown with the numbers on the axes ("cisla")
    bool grid = false;              // and with the grid ("mrizka")
};

// The curves of a link's fragment (with or without its '#'): a, b, c and the scale with commas
// between them, semicolons between curves, each text percent-encoded where it must be
// ("2,-2,-2,25;1,0,0,30"), then the views they are shown with, each after an '&'
// ("&cisla&mrizka"; a view this program does not know is passed over). A malformed percent
// sign stands for itself, so that the entry's own check reports it.
CurveList CurvesOfFragment(std::string_view fragment);

// The curves of a command line's arguments, four a curve, and the options --cisla and
// --mrizka wherever they stand; no curves where their count is not a multiple of four.
CurveList CurvesOfArguments(const std::vector<std::string>& arguments);

// The command line's arguments that CurvesOfArguments reads back as `curves` with those views.
std::vector<std::string> ArgumentsOf(const std::vector<EntryTexts>& curves, bool numbers = false,
                                     bool grid = false);

// The fragment (without '#') that CurvesOfFragment reads back as `curves` with those views,
// encoded as a browser's encodeURIComponent encodes.
std::string FragmentOf(const std::vector<EntryTexts>& curves, bool numbers = false,
                       bool grid = false);
