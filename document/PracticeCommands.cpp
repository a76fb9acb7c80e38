// The plot document's practice, "Kresli › Najdi křivku": the target on the screens and in the
// sound, the answers that "Kresli" gives, and the task's level, series and link.
#include "PlotDocument.h"

#include "DocumentParts.h"
#include "FloatFault.h"
#include "PlotArea.h"
#include "Texts.h"
#include "Trace.h"

#include <algorithm>
#include <random>

namespace {

// The positive scale of a field's text, or 0.
std::int32_t ScaleOf(const std::string& text) {
    PlotState read;
    try {
        if (!ReadEntries({"0", "0", "0", text}, read) && read.Scale > 0) {
            return read.Scale;
        }
    } catch (const FloatFault&) {
    }
    return 0;
}

} // namespace

void PlotDocument::SetSeed(std::uint64_t seed) {
    series_ = Practice::Series(seed);
    seeded_ = true;
}

void PlotDocument::SetPractice(bool on, const EntryTexts& fields) {
    Begin();
    fields_ = fields;
    if (on == practice_) {
        return;
    }
    if (on) {
        taskScale_ = ScaleOf(fields.scale);
        if (Practice::TargetsOf(level_, taskScale_).empty()) {
            status_.Show(Practice::NoRoom);
            announcement_ = Practice::NoRoom;
            return;
        }
        EnterPractice(fields);
        SetTask(std::nullopt);
        return;
    }
    practice_ = false;
    target_.reset();
    DrawAgain(std::vector<ReadDraw>(drawsBefore_));
    SetFields(beforePractice_);
    announcement_ = description_;
}

void PlotDocument::SetFields(const EntryTexts& texts) {
    fields_ = texts;
    fieldsSet_ = texts;
    if (preview_) {
        preview_ = PreviewOf(texts);
        previewTexts_ = texts;
        previewShape_.reset();
        previewArrow_.clear();
        ShowOnLayers(true);
    }
    UpdateGuides(false);
}

void PlotDocument::EnterPractice(const EntryTexts& fields) {
    if (!practice_) {
        beforePractice_ = fields;
        drawsBefore_ = draws_;
    }
    practice_ = true;
    if (!seeded_) {
        std::random_device random;
        SetSeed((std::uint64_t{random()} << 32) | random());
    }
}

void PlotDocument::SetLevel(int level) {
    Begin();
    level_ = std::clamp(level, 1, Practice::Levels);
    if (practice_) {
        SetTask(std::nullopt);
    }
}

void PlotDocument::NextTask() {
    if (practice_) {
        SetTask(target_);
    }
}

bool PlotDocument::OpenTask(std::string_view fragment, const EntryTexts& fields) {
    const std::optional<Practice::TaskLink> link = Practice::TaskOfFragment(fragment);
    if (!link) {
        return false;
    }
    Begin();
    if (Practice::TargetsOf(link->level, link->scale).empty()) {
        status_.Show(Practice::NoRoom);
        announcement_ = Practice::NoRoom;
        return true;
    }
    level_ = link->level;
    taskScale_ = link->scale;
    EnterPractice(fields);
    SetSeed(link->seed);
    SetTask(std::nullopt);
    return true;
}

void PlotDocument::SetTask(std::optional<Practice::Target> last) {
    // Drawn again while it repeats the last, each time from the state it was drawn from, so
    // that a link with that state sets the same target as its first.
    for (int tries = 0; tries < 16; ++tries) {
        taskSeed_ = series_.State();
        target_ = series_.Next(level_, taskScale_);
        if (target_ != last) {
            break;
        }
    }
    tries_ = 0;
    verdict_.clear();
    PaintArea();
    SetFields(Practice::TextsOf({}, taskScale_)); // y = x^(2/3) at the task's scale
    announcement_ = Practice::TaskPrompt(level_) + " " + Practice::TaskDescription(level_);
}

void PlotDocument::ShowTarget() {
    std::vector<CanvasCall> calls;
    if (practice_ && target_) {
        PlotState target;
        RecordingCanvas record;
        const EntryTexts texts = Practice::TextsOf(*target_, taskScale_);
        if (!ReadEntries(texts, target)) {
            Trace(target, record); // a target is a curve of the area: it never faults
            calls = std::move(record.calls);
        }
        const CurvePoints points = PointsOf(texts);
        std::vector<PointsColumn> columns = ColumnsInArea(points.points, points.scale);
        if (sound_.Add(target, calls, DocumentParts::SignalsOf(columns))) {
            exploring_.Walk(Practice::TargetName, std::move(columns));
        }
    }
    status_.SetPrompt(practice_ && target_ ? Practice::TaskPrompt(level_) : "");
    for (Screen* screen : screens_) {
        DocumentParts::ShowOrHide(screen->Target(), calls);
    }
}

void PlotDocument::Answer(const EntryTexts& texts) {
    if (!practice_ || !target_ || replaying_) {
        return;
    }
    const Practice::Verdict verdict = Practice::Check(texts, *target_);
    ++tries_;
    const std::string said =
        verdict.right ? Practice::Solved(tries_) : Practice::Wrong(verdict.hint, tries_);
    status_.Show(said);
    announcement_ = said;
    verdict_ = said;
}

void PlotDocument::ShowSolution() {
    if (!practice_ || !target_ || tries_ < Practice::TriesBeforeSolution) {
        return;
    }
    Begin();
    const std::string said = Practice::Solution(*target_);
    status_.Show(said);
    announcement_ = said;
    verdict_ = said;
}

std::optional<TaskSheets> PlotDocument::TaskSheet() const {
    if (!practice_ || !target_) {
        return std::nullopt;
    }
    TaskSheets sheets;
    RecordingCanvas record;
    PaintPlotArea(record);
    PlotState target;
    if (!ReadEntries(Practice::TextsOf(*target_, taskScale_), target)) {
        Trace(target, record);
    }
    sheets.calls = std::move(record.calls);
    sheets.guides = {true, true, taskScale_, {}};
    sheets.pupil = Texts::SheetLines(Practice::SheetLines(level_, *target_, taskScale_));
    sheets.teacher = {Texts::SheetLine(Practice::Solution(*target_, taskScale_))};
    return sheets;
}
