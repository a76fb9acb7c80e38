#pragma once

#include "Entry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The views that curves are shown with, by their names in links and on command lines.
struct CurveViews {
    bool numbers = false; // the numbers on the axes ("cisla")
    bool grid = false;    // the grid ("mrizka")
    bool parent = false;  // the parent curve y = x^(2/3) ("zakladni")
};

// Curves given all at once, four entry texts each: in a link's fragment or on the command line,
// with the views they are shown with.
struct CurveList : CurveViews {
    std::vector<EntryTexts> curves; // in order, up to the first one that lacks entries
    std::string problem;            // the Czech report of that one; empty where there is none
    // The seed of the practice tasks' series (--seed N), where one is given.
    std::optional<std::uint64_t> seed;
};

// The curves of a link's fragment (with or without its '#'): a, b, c and the scale with commas
// between them, semicolons between curves, each text percent-encoded where it must be
// ("2,-2,-2,25;1,0,0,30"), then the views they are shown with, each after an '&'
// ("&cisla&mrizka&zakladni"; a view this program does not know is passed over). A malformed percent
// sign stands for itself, so that the entry's own check reports it.
CurveList CurvesOfFragment(std::string_view fragment);

// The curves of a command line's arguments, four a curve, and the options --cisla, --mrizka,
// --zakladni and --seed N wherever they stand; no curves where their count is not a multiple
// of four, or where a seed is not a whole number from 0 to 2^64 − 1.
CurveList CurvesOfArguments(const std::vector<std::string>& arguments);

// The command line's arguments that CurvesOfArguments reads back as `curves` with those views.
std::vector<std::string> ArgumentsOf(const std::vector<EntryTexts>& curves,
                                     const CurveViews& views = {});

// The fragment (without '#') that CurvesOfFragment reads back as `curves` with those views,
// encoded as a browser's encodeURIComponent encodes.
std::string FragmentOf(const std::vector<EntryTexts>& curves, const CurveViews& views = {});
// The views alone as a fragment writes them after what it names ("&cisla&mrizka"); empty for
// none.
std::string ViewsFragment(const CurveViews& views);
