#pragma once

#include "Commands.h"
#include "Entry.h"
#include "Transformation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A report that a view shows in a box of its own, to be closed: an entry that cannot be read
// (a warning; the field then takes the focus, its text selected) or a fault that ended a
// draw (its headline, and what caused it).
struct ReportBox {
    enum class Kind { Warning, Fault } kind = Kind::Warning;
    std::string message;
    std::string explanation;    // Fault: the cause and what to change; may be empty
    std::optional<Field> field; // Warning: the field that holds the text
    friend bool operator==(const ReportBox&, const ReportBox&) = default;
};

// What "Kresli › Popis křivky" shows of the preview's curve, or of the last curve drawn: its
// formula, the sentence of what a, b and c did (and the same as a screen reader says it), the
// parent's points beside their images, and the curves drawn, each with its formula.
struct CurvePanel {
    std::string formula;
    std::string sentence, spoken;
    std::vector<MatchingRow> rows;
    std::vector<std::string> curves;
};

// What every view shows after a command of the document: one description, which the window
// shows from TForm1::ShowView and the page takes as one object (PlotView).
struct ViewState {
    // The status bar's line.
    std::string status;
    // The plot area's accessible description: what it shows.
    std::string description;
    // What screen readers are told of the command, once: the curve just drawn, a word of the
    // status bar, the preview; empty for nothing. Where `atRest`, it is told once the entries
    // have rested (InputRestMilliseconds) and not before: a value that changes from key to key
    // is told once, as it ends.
    std::string announcement;
    bool atRest = false;
    // The point explored, until the plot area is painted: its column and what is said of it;
    // -1 and empty for none. `explored`: this command explored it.
    int pointColumn = -1;
    std::string point;
    bool explored = false;
    // Whether the plotting look shows ("Kresli › Parabola"), whether curves are drawn to play
    // and explore, and whether the preview is on.
    bool plotting = false;
    bool curves = false;
    bool previewing = false;
    // Whether a draw since the plot area was painted can be taken back.
    bool takeBack = false;
    // Whether the numbers on the axes and the grid are on ("Kresli › Čísla na osách",
    // "Kresli › Mřížka").
    bool numbers = false;
    bool grid = false;
    // Whether the parent curve y = x^(2/3) is on ("Kresli › Základní křivka").
    bool parent = false;
    // "Kresli › Popis křivky": whether it is open, and what it shows.
    bool panel = false;
    CurvePanel panelContent;
    // "Kresli › Najdi křivku": whether it is on, its level (also while off), whether
    // "Ukázat řešení" may show the solution, and the fragment of a link to the task (without
    // '#'; empty while off).
    bool practice = false;
    int level = 1;
    bool solution = false;
    std::string taskFragment;
    // The texts the fields show after the command, where it set them (practice on or off).
    std::optional<EntryTexts> fields;
    // The fragment of a link to the curves drawn (without '#'); empty for none.
    std::string fragment;
    // What the page's address shows after '#': while practising the task's link, so that a
    // reload opens the same task; else the curves'.
    std::string address;
    // The box that the command ends in, if it ends in one.
    std::optional<ReportBox> report;
    // Every menu item's state, from all of the above (ItemStatesOf).
    ItemStates items;
};
