#pragma once

#include "Command.h"
#include "CurveList.h"
#include "CurvePreview.h"
#include "Drawing.h"
#include "Entry.h"
#include "Exploring.h"
#include "Guides.h"
#include "Listener.h"
#include "PlotState.h"
#include "PointsOfInterest.h"
#include "Practice.h"
#include "PreviewLayer.h"
#include "RecordingCanvas.h"
#include "Screen.h"
#include "StatusLine.h"
#include "VectorPicture.h"
#include "ViewState.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// A pixel of the picture, rows from the client area's top.
struct PicturePixel {
    int column = 0, row = 0;
};

// Where the exploring cursor moves: a step along the curve, a column of the plot area, or the
// next or (`previous`) the previous point of interest.
struct ToColumn {
    int column = 0;
};
struct ToPoint {
    bool previous = false;
};
using ExploreMove = std::variant<CurveSound::Step, ToColumn, ToPoint>;

// What a draw ended in.
struct DrawOutcome {
    enum class Kind {
        Drawn,    // the curve is drawn whole
        Faulted,  // a fault of the arithmetic ended the draw; what it drew stays
        Rejected, // an entry is malformed (or a list of curves lacks one), and nothing is drawn
    } kind = Kind::Drawn;
    // Rejected: the field that holds the malformed text (none for a list that lacks entries).
    std::optional<Field> field;
    // Faulted: the fault's headline with its full stop ("Floating point division by zero.");
    // Rejected: the report of the entry.
    std::string message;
    // Faulted: what caused it and what to change, in Czech; empty where the cause is unknown.
    std::string explanation;
    // Faulted: the fault's own name, as the arithmetic gives it ("Floating point overflow").
    std::string fault;
    // The calls this draw made, up to the fault where one ended it.
    std::vector<CanvasCall> calls;
    // The entries of the curve the outcome is of, for the fields to show; none where a list
    // lacked entries before any curve was drawn.
    std::optional<EntryTexts> texts;
    // Drawn: what the status bar says of it where the curve has no point in the plot area
    // (where it lies instead); empty where the prompt stays.
    std::string status;
};

// What "Soubor › Tisk úlohy…" prints: the plot area with the task's target drawn as "Kresli"
// draws it, the numbers and the grid at its scale, and the lines beneath; on the pupil's sheet
// the task and blanks for its entries, on the teacher's its solution, as printed (SheetLine).
struct TaskSheets {
    std::vector<CanvasCall> calls;
    Guides guides;
    std::vector<std::string> pupil, teacher;
};

// What is drawn on the plot area, and the commands of the whole lesson over it: the plot state,
// the calls since the area was last painted, the curves' entries and their sound, the preview,
// the guides (numbers, grid, parent curve), exploring, the curve's panel, practice, and what
// the status bar, the box and a screen reader are told. The window, the page and the trace
// tool are its views: each gives it the canvases and screens it shows, and shows the view
// state (View) that the commands end in.
class PlotDocument {
  public:
    // The commands read the entries into `state`; the curves' sound goes to the output that
    // `makeOutput` makes when it is first needed.
    PlotDocument(PlotState& state, Listener::OutputMaker makeOutput);

    // Every command draws on `view` too, after the views added before it. The view must
    // outlive the document.
    void AddView(Canvas& view);

    // A menu's command that the document runs (ChosenInDocument), other than a checked one:
    // "Parabola", "Přehrát křivku", "Odebrat poslední křivku", the levels, "Další úloha" and
    // "Ukázat řešení".
    void Run(Command command);
    // A menu's checked command turned on or off, with the fields' texts as they are now:
    // "Náhled", "Čísla na osách", "Mřížka", "Základní křivka", "Popis křivky", "Najdi křivku".
    void Switch(Command command, bool on, const EntryTexts& fields);

    // "Konec" where the views stay (the page): the preview off, and no plot area, as before
    // "Parabola"; the numbers, the grid and practice as they were.
    void Close();
    // "Kresli" on four entry texts.
    DrawOutcome Draw(const EntryTexts& texts);
    // Each curve of `list` drawn in turn as Draw draws it, up to the first that is rejected or
    // faults, then the list's own problem, if it has one: the outcome of the last.
    DrawOutcome DrawList(const CurveList& list);

    // A screen of a view: the preview, the guides, the parent curve and a task's target shown
    // on its layers as the document decides them.
    void AddScreen(Screen& screen);

    // The fields' texts edited: the preview follows them where it is on, else the guides may.
    void EntriesEdited(const EntryTexts& fields);

    // A task's link opened (Start.h): practice at its level and scale on the task that its
    // seed sets, with the numbers and the grid on, for reading the target's points, and the
    // other `views` the link names.
    void OpenTask(const Practice::TaskLink& link, const CurveViews& views,
                  const EntryTexts& fields);
    // The sheets of the task shown; none while not practising.
    std::optional<TaskSheets> TaskSheet() const;
    // The mouse pointer over a pixel of the picture, or (none) gone from it: while the numbers
    // are on and it lies inside the plot area, the status bar shows the point there at their
    // scale; when it leaves, what the status bar showed before. True where the status bar
    // changed.
    bool Pointer(std::optional<PicturePixel> at);
    // The guides as the pictures hold them (PNG, SVG, PDF, print): the numbers and the grid as
    // the screens show them, and the parent curve with its matching points, all as they are
    // with the preview off (the matching points those of the last curve drawn, or none).
    Guides PictureGuides() const;

    const PlotState& State() const { return state_; }
    // What is drawn since the plot area was painted (Drawing.h: its calls, its curves and
    // their pictures).
    const Drawing& Drawn() const { return drawing_; }
    // What the views show after the last command, and what it told or reported.
    ViewState View() const;

    // The curves as sound, to play.
    const Listener& Sound() const { return sound_; }
    // The exploring cursor moved along the last curve with a point in the plot area, its tone
    // played: by a step or to a column, as the listener moves it, the first point read along a
    // curve naming the curve (Texts::WalkedPoint); or to the next or previous point of interest,
    // the point named exactly ("Vrchol [−2; −2]"). Empty where there is no such curve, or no
    // point of interest that way.
    std::optional<Listener::Point> Explore(const ExploreMove& move);
    // The plot area lost the focus: the point explored leaves the status bar.
    void FocusLeft();
    // What a view's own command said (a copy, a link shared), for the status bar and screen
    // readers.
    void Say(const std::string& said);

  private:
    // The exploring cursor put on the column of the next (or, `previous`, the previous) point
    // of interest (Explore).
    std::optional<Listener::Point> Jump(bool previous);
    // The tasks' series from `seed` (a list's, `--seed N`): the same seed, the same tasks.
    // Without one, a series of its own.
    void SetSeed(std::uint64_t seed);
    // The commands that Run and Switch run.
    // "Parabola" and "Vymaž": the plot area and its axes over whatever was drawn; no curves.
    void PaintArea();
    // "Kresli › Odebrat poslední křivku": the plot area painted again and every draw since it
    // was last painted but the last made again, as they were (a fault again where one was);
    // false, with nothing changed, where nothing was drawn.
    bool TakeBack();
    // "Kresli › Náhled": the preview of the fields' texts on every layer added, the status
    // line saying what it says. A draw of the same texts hides the layers' curve, which lies
    // under the drawn one now; a paint of the area shows it again.
    void ShowPreview(const EntryTexts& texts);
    void HidePreview();
    // "Kresli › Čísla na osách" and "Kresli › Mřížka", on or off, with the fields' texts as
    // they are now; and the fields' texts edited, which the guides may follow. The guides
    // follow the preview's scale while it shows a curve, else the last curve's drawn since the
    // area was painted, else the field's scale where it is a positive one; with none of these
    // they show nothing, and the status bar says why.
    void SetNumbers(bool on, const EntryTexts& fields);
    void SetGrid(bool on, const EntryTexts& fields);
    // "Kresli › Základní křivka": the parent curve y = x^(2/3), traced as "Kresli" traces
    // a = 1, b = 0, c = 0 at the scale that the guides follow, on or off.
    void SetParent(bool on, const EntryTexts& fields);
    // "Kresli › Popis křivky" open or closed: what a, b and c did to y = x^(2/3), for the
    // preview's curve or the last curve drawn.
    void SetPanel(bool on);
    // "Kresli › Najdi křivku", on: the pupil's curves cleared and a target of the level shown
    // at the field's scale, on the screens only, its entries untold, the fields at a = 1,
    // b = 0, c = 0; each "Kresli" then answers it. Off: the curves and the fields as they were
    // before. Where the field's scale leaves the target no room, the status bar says so and
    // practice stays off.
    void SetPractice(bool on, const EntryTexts& fields);
    // "Kresli › Úroveň 1" to "3": the level of the tasks; while practising, a new task of it.
    void SetLevel(int level);
    // "Kresli › Další úloha": a new target of the level, never the same as the last.
    void NextTask();
    // "Kresli › Ukázat řešení", after Practice::TriesBeforeSolution wrong answers: the target's
    // entries in the status bar. The description ends with the task and what the last answer
    // (or this) was told.
    void ShowSolution();
    // "Přehrát křivku": plays the curves, or stops them if they play.
    Listener::Outcome PlayOrStop();

    // Keeps what a draw drew (up to a fault), for the pictures and the sound: whether any of
    // it lies in the plot area.
    bool Keep(const std::vector<CanvasCall>& calls, const std::string& line,
              const CurvePoints& points);
    // Keeps a curve drawn whole, and describes it: what the status bar says of where it lies
    // where none of it lies in the plot area, else nothing.
    std::string KeepWhole(const EntryTexts& texts, const std::vector<CanvasCall>& calls);
    // What the preview of `texts` changed, for its announcement: how far its vertex moved from
    // the last curve drawn's, and its shape where that changed since the last step (or from
    // the curve drawn); the vertex's move as an arrow for the layers.
    std::string PreviewChanges(const EntryTexts& texts);
    // The layers show the preview, or (`shown` false) nothing.
    void ShowOnLayers(bool shown);
    // The point explored, named after its curve where it is the first read along it, and
    // shown in the status bar.
    std::optional<Listener::Point> Named(std::optional<Listener::Point> point);
    // A command begins: nothing told or reported yet.
    void Begin();
    // The screens shown the guides as they are now; `say`: the status bar tells where they
    // have no scale, or follow one of several.
    void UpdateGuides(bool say);
    // The scale the guides and the parent curve follow, whether they are on or not: the
    // preview's (where `previewed`), the last curve's, the field's; 0 for none.
    std::int32_t FollowedScale(bool previewed) const;
    // The numbers and the grid as the screens show them now.
    Guides ScreenGuides() const;
    // The screens shown the parent curve at the scale followed, where it is on.
    void UpdateParent();
    // A new task: the next target of the series at the task's scale (not `last`), the area
    // painted, the fields at y = x^(2/3)'s entries.
    void SetTask(std::optional<Practice::Target> last);
    // The target on the screens and in the sound, or (none) on neither.
    void ShowTarget();
    // What "Kresli" on `texts`, drawn whole, tells as an answer to the task.
    void Answer(const EntryTexts& texts);
    // The fields set to `texts` by a command: the views show them, the preview follows.
    void SetFields(const EntryTexts& texts);
    // Practice at `scale` from the fields' texts, with their curves to bring back when it ends.
    void EnterPractice(const EntryTexts& fields, std::int32_t scale);
    // The numbers or the grid (`guide`) turned on or off, with the fields' texts.
    void SwitchGuide(bool& guide, bool on, const EntryTexts& fields);
    // The screens write the point explored's coordinates beside its mark while the numbers
    // are on.
    void ShowMarkerLabels();
    // What "Popis křivky" shows: of the preview's curve, else of the last curve drawn.
    CurvePanel PanelContent() const;
    // The plot area painted again and `draws` drawn again, as they were, with no answers.
    void DrawAgain(const std::vector<ReadDraw>& draws);

    PlotState& state_;
    // Where the commands draw and show: the views' canvases, and the screens with their layers.
    struct Outputs {
        std::vector<Canvas*> views;
        std::vector<Screen*> screens;
    };
    Outputs outputs_;
    Drawing drawing_;
    // The guides: those asked for (numbers, grid, parent curve: a link's views), "Popis křivky"
    // open, and the parent curve as shown: the scale (0: not shown), its trace there, and its
    // matching points.
    struct ParentShown {
        std::int32_t scale = 0;
        std::vector<CanvasCall> calls, matching;
    };
    struct GuidesShown {
        CurveViews asked;
        bool panel = false;
        ParentShown parent;
    };
    GuidesShown guides_;
    // The fields' texts, as last given, and as the last command set them (none where it did
    // not).
    struct Fields {
        EntryTexts given;
        std::optional<EntryTexts> set;
    };
    Fields fields_;
    // "Kresli › Náhled": what it shows (none while it is off) of which texts, the sign of a at
    // its last step, and the vertex's move from the last curve drawn.
    struct PreviewShown {
        std::optional<Preview> shown;
        EntryTexts texts;
        std::optional<int> shape;
        std::vector<CanvasCall> arrow;
        bool On() const { return shown.has_value(); }
        // Whether it shows a curve: the texts read and traced.
        bool Curve() const { return shown && shown->kind == Preview::Kind::Shown; }
        // Shows `preview` of `texts`, as from a first step.
        void Start(Preview preview, const EntryTexts& of) {
            shown = std::move(preview);
            texts = of;
            shape.reset();
            arrow.clear();
        }
        void Off() {
            shown.reset();
            shape.reset();
            arrow.clear();
        }
    };
    PreviewShown preview_;
    // What the commands tell: the status line (which keeps its prompt and what covers it from
    // command to command), and what the last command tells screen readers, whether that waits
    // for the entries to rest, the box it ended in, and whether it explored a point.
    struct Told {
        StatusLine status;
        std::string announcement;
        bool atRest = false;
        std::optional<ReportBox> report;
        bool explored = false;
        // A new command, which has told nothing yet.
        void Begin() {
            announcement.clear();
            atRest = false;
            report.reset();
            explored = false;
        }
    };
    Told told_;
    Exploring exploring_; // the point explored, until the area is painted
    // "Najdi křivku" and its task, and the fields and draws to bring back when it ends.
    struct PracticeShown {
        Practice::Session session;
        EntryTexts before;
        std::vector<ReadDraw> drawsBefore;
    };
    PracticeShown practice_;
    Listener sound_;
};
