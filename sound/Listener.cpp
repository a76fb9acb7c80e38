/*
 * Keeps the curves that sound somewhere, plays them all in the order added, or explores the newest
 * one a column at a time. Step turns a key into a column and hands it to At, which moves the
 * cursor, finds the text and plays the tone. Both ways of playing share one output, and
 * playingCurves_ tells which of them used it last.
 */
#include "Listener.h"

#include "PointText.h"

#include <algorithm>

bool Listener::Add(const PlotState& entries, const std::vector<CanvasCall>& calls,
                   std::vector<CurveSound::Signal> marks) {
    const std::array<int, CurveSound::Columns> rows = CurveSound::SoundingRows(calls);
    if (std::all_of(rows.begin(), rows.end(), [](int row) { return row == CurveSound::NoRow; })) {
        return false;
    }
    curves_.push_back(Curve{entries, calls, rows, std::move(marks)});
    return true;
}

void Listener::Clear() {
    curves_.clear();
    cursor_ = CurveSound::NoColumn;
    // Looks at output_ itself, not Output(), so that clearing never creates an output.
    if (output_) {
        output_->Stop();
    }
}

SoundOutput* Listener::Output() {
    // A failed attempt leaves output_ null, so the next call tries again.
    if (!output_) {
        output_ = makeOutput_();
    }
    return output_.get();
}

std::vector<std::int16_t> Listener::Samples() const {
    std::vector<std::vector<CanvasCall>> calls;
    std::vector<std::vector<CurveSound::Signal>> marks;
    for (const Curve& curve : curves_) {
        calls.push_back(curve.calls);
        marks.push_back(curve.marks);
    }
    return CurveSound::Samples(calls, marks);
}

Listener::Outcome Listener::PlayOrStop() {
    SoundOutput* output = Output();
    if (!output) {
        return curves_.empty() ? Outcome::Stopped : Outcome::NoOutput;
    }
    // A column's tone may also be playing; then playingCurves_ is false and the curves start
    // instead of stopping.
    if (playingCurves_ && output->Playing()) {
        output->Stop();
        playingCurves_ = false;
        return Outcome::Stopped;
    }
    if (curves_.empty()) {
        return Outcome::Stopped;
    }
    playingCurves_ = output->Play(Samples());
    return playingCurves_ ? Outcome::Playing : Outcome::NoOutput;
}

std::optional<Listener::Point> Listener::Step(CurveSound::Step step) {
    if (curves_.empty()) {
        return std::nullopt;
    }
    return At(CurveSound::Explore(curves_.back().rows, cursor_, step));
}

std::optional<Listener::Point> Listener::At(int column) {
    if (curves_.empty()) {
        return std::nullopt;
    }
    const Curve& curve = curves_.back();
    cursor_ = std::clamp(column, 0, CurveSound::Columns - 1);
    const int row = curve.rows[cursor_];
    Point point{cursor_, {}, false};
    if (row != CurveSound::NoRow) {
        point.text = PointText(curve.entries, cursor_).value_or("");
    }
    // With several marks on one column, the first in the list is the one heard.
    const auto signal =
        std::find_if(curve.marks.begin(), curve.marks.end(),
                     [&](const CurveSound::Signal& s) { return s.column == cursor_; });
    std::optional<CurveSound::SignalKind> kind;
    if (signal != curve.marks.end()) {
        kind = signal->kind;
    }
    SoundOutput* output = Output();
    playingCurves_ = false;
    // A silent column with a mark still goes to Play, for the signal alone.
    if (row == CurveSound::NoRow && !kind) {
        if (output) {
            output->Stop(); // whatever sounded ends; this column is silent
        }
    } else {
        point.noOutput = !output || !output->Play(CurveSound::ColumnTone(row, cursor_, kind));
    }
    return point;
}
