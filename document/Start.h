#pragma once

#include "CurveList.h"
#include "Entry.h"
#include "Practice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PlotDocument;

// What starts the program or opens a link, from a command line or a link's fragment alike: the
// curves with their views and the tasks' seed (or the problem that stops them), a practice task,
// the size of the window and the fields' own texts.
struct Start {
    CurveList curves;
    // A task's link ("#uloha=…"): practice at its level and scale on the task its seed sets. It
    // wins over curves.
    std::optional<Practice::TaskLink> task;
    // "--zvetseni N": the window N times as large, N as given; empty where none is asked for.
    std::string zoom;
    // "--pole A B C SCALE": the fields' texts after the curves, where they are not the last's.
    std::optional<EntryTexts> fields;
    // Whether it opens anything: a task, curves, or a problem to report.
    bool Opens() const;
};

// The command line's options that are not curves.
inline constexpr char ZoomOption[] = "--zvetseni";
inline constexpr char FieldsOption[] = "--pole";

// A link's fragment (with or without its '#'): a task's, or curves with their views
// (CurvesOfFragment).
Start StartOfFragment(std::string_view fragment);
// A command line's arguments: "--zvetseni N" and "--pole A B C SCALE" wherever they stand, a
// link (an argument with a '#') opened as its fragment, and the rest curves with their views
// (CurvesOfArguments). A link's task or curves win over the curves of the arguments; the views
// and the seed of both apply.
Start StartOfArguments(const std::vector<std::string>& arguments);

// `start` opened in the document, the plot area painted first, as "Parabola" paints it, and the
// fields' texts as they are: the task set, or each curve drawn as "Kresli" draws it up to the
// first that is rejected or faults. The texts the fields show after it: the fields' own where
// `start` gives them, else the last curve's; none where it leaves them as they are.
std::optional<EntryTexts> Open(PlotDocument& document, const Start& start,
                               const EntryTexts& fields);
