#pragma once

#include "CurveSound.h"
#include "PlotState.h"
#include "RecordingCanvas.h"
#include "SoundOutput.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The curves drawn since the plot area was last painted, as sound: played one after another,
// or explored column by column along the last one, each step with its tone and the point's
// text for a screen reader. The audio output is made when the first sound plays.
class Listener {
  public:
    using OutputMaker = std::function<std::unique_ptr<SoundOutput>()>;
    explicit Listener(OutputMaker makeOutput) : makeOutput_(std::move(makeOutput)) {}

    // A curve drawn with `entries` by `calls` (up to a fault, where one ended it), with the
    // signals of its points of interest. One that sounds nowhere (drawn outside the plot band,
    // or not at all) is not kept: false.
    bool Add(const PlotState& entries, const std::vector<CanvasCall>& calls,
             std::vector<CurveSound::Signal> marks = {});
    // The plot area painted again: no curves, no cursor, and silence.
    void Clear();
    bool HasCurves() const { return !curves_.empty(); }

    enum class Outcome { Playing, Stopped, NoOutput };
    // Plays the curves, or stops them if they play.
    Outcome PlayOrStop();

    // A step of the cursor along the last curve: the column it is on, the point's text there
    // ("x = 1,24; y = 3,57", or empty where the curve has no point), and whether its tone went
    // unheard for want of an audio output. Empty while there is no curve.
    struct Point {
        int column;
        std::string text;
        bool noOutput;
    };
    std::optional<Point> Step(CurveSound::Step step);
    // The cursor put on a column (within the plot area's), as a finger or the mouse points.
    // A column with a signal plays it with the tone, or alone where the curve has no point.
    std::optional<Point> At(int column);
    // The column of the cursor (CurveSound::NoColumn before the first step).
    int Cursor() const { return cursor_; }

    // The samples of every curve kept, in the order they were drawn.
    std::vector<std::int16_t> Samples() const;

  private:
    struct Curve {
        PlotState entries;
        std::vector<CanvasCall> calls;
        std::array<int, CurveSound::Columns> rows;
        std::vector<CurveSound::Signal> marks;
    };
    // The output, made on first use; null where the maker gives none.
    SoundOutput* Output();

    OutputMaker makeOutput_;
    std::unique_ptr<SoundOutput> output_;
    std::vector<Curve> curves_;
    int cursor_ = CurveSound::NoColumn;
    bool playingCurves_ = false; // the last sound was the curves, not a column's tone
};
