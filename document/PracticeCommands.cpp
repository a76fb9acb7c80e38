// The plot document's practice, "Kresli › Najdi křivku": the target on the screens and in the
// sound, the answers that "Kresli" gives, and the task's level, series and link.
#include "PlotDocument.h"

#include "DocumentParts.h"
#include "FloatFault.h"
#include "PlotArea.h"
#include "Texts.h"
#include "Trace.h"

namespace {

// The positive scale of a field's text, or 0.
std::int32_t ScaleOf(const std::string& text) {
    PlotState read;
    try {
        // A false result from ReadEntries means the texts were accepted, so the scale is read
        // alone with zeros for a, b and c. Rejected text, a fault and a scale of zero or less all
        // end in 0.
        if (!ReadEntries({"0", "0", "0", text}, read) && read.Scale > 0) {
            return read.Scale;
        }
    } catch (const FloatFault&) {
    }
    return 0;
}

} // namespace

void PlotDocument::SetSeed(std::uint64_t seed) {
    practice_.session.Seed(seed);
}

void PlotDocument::SetPractice(bool on, const EntryTexts& fields) {
    Begin();
    // Stored even when practice is already in the asked state and nothing else changes.
    fields_.given = fields;
    if (on == practice_.session.On()) {
        return;
    }
    if (on) {
        const std::int32_t scale = ScaleOf(fields.scale);
        // Checked before EnterPractice, so a refusal leaves practice off and its saved curves and
        // fields untouched.
        if (Practice::TargetsOf(practice_.session.Level(), scale).empty()) {
            told_.status.Show(Practice::NoRoom);
            told_.announcement = Practice::NoRoom;
            return;
        }
        EnterPractice(fields, scale);
        SetTask(std::nullopt);
        return;
    }
    practice_.session.Stop();
    // DrawAgain gets a copy, so practice_.drawsBefore stays whole while the draws are repeated.
    // The session is stopped first, and Answer judges nothing once it is off.
    DrawAgain(std::vector<ReadDraw>(practice_.drawsBefore));
    SetFields(practice_.before);
    told_.announcement = drawing_.description;
}

// Takes the texts as both given and set, then refreshes what depends on them: a preview that is on
// starts again from the new texts before the layers show it.
void PlotDocument::SetFields(const EntryTexts& texts) {
    fields_.given = texts;
    fields_.set = texts;
    if (preview_.On()) {
        preview_.Start(PreviewOf(texts), texts);
        ShowOnLayers(true);
    }
    UpdateGuides(false);
}

void PlotDocument::EnterPractice(const EntryTexts& fields, std::int32_t scale) {
    // The state to return to is saved on entry alone. A link opened during practice would
    // otherwise overwrite the curves and fields from before practice with those of the running
    // task.
    if (!practice_.session.On()) {
        practice_.before = fields;
        practice_.drawsBefore = drawing_.draws;
    }
    practice_.session.Start(scale);
}

void PlotDocument::SetLevel(int level) {
    Begin();
    practice_.session.SetLevel(level);
    if (practice_.session.On()) {
        SetTask(std::nullopt);
    }
}

void PlotDocument::NextTask() {
    if (practice_.session.On()) {
        SetTask(practice_.session.CurrentTarget());
    }
}

void PlotDocument::OpenTask(const Practice::TaskLink& link, const CurveViews& views,
                            const EntryTexts& fields) {
    Begin();
    if (Practice::TargetsOf(link.level, link.scale).empty()) {
        told_.status.Show(Practice::NoRoom);
        told_.announcement = Practice::NoRoom;
        return;
    }
    practice_.session.SetLevel(link.level);
    // Set before SetTask, which updates the guides through SetFields. A parent view already asked
    // for stays on even if the link does not ask for it.
    guides_.asked = {true, true, guides_.asked.parent || views.parent};
    EnterPractice(fields, link.scale);
    // The seed goes in after the session starts and before SetTask, so NextTarget runs with the
    // link's seed in place.
    SetSeed(link.seed);
    SetTask(std::nullopt);
    ShowMarkerLabels();
}

// `last` is taken by value because NextTask passes the session's own current target: the copy
// keeps the old one readable while NextTarget sets the new.
void PlotDocument::SetTask(std::optional<Practice::Target> last) {
    practice_.session.NextTarget(last);
    PaintArea();
    SetFields(Practice::TextsOf({}, practice_.session.Scale())); // y = x^(2/3) at the task's scale
    told_.announcement = Practice::TaskPrompt(practice_.session.Level()) + " " +
                         Practice::TaskDescription(practice_.session.Level());
}

void PlotDocument::ShowTarget() {
    // Stays empty with practice off, without a target or when its texts are rejected; ShowOrHide
    // then gets the empty list for each screen.
    std::vector<CanvasCall> calls;
    const std::optional<Practice::Target>& shown = practice_.session.CurrentTarget();
    if (practice_.session.On() && shown) {
        PlotState target;
        RecordingCanvas record;
        const EntryTexts texts = Practice::TextsOf(*shown, practice_.session.Scale());
        if (!ReadEntries(texts, target)) {
            Trace(target, record); // a target is a curve of the area: it never faults
            calls = std::move(record.calls);
        }
        const CurvePoints points = PointsOf(texts);
        std::vector<PointsColumn> columns = ColumnsInArea(points.points, points.scale);
        // SignalsOf reads the columns before they are moved into Walk, and the walk is set up only
        // when Add returns true.
        if (sound_.Add(target, calls, DocumentParts::SignalsOf(columns))) {
            exploring_.Walk(Practice::TargetName, std::move(columns));
        }
    }
    told_.status.SetPrompt(
        practice_.session.On() && shown ? Practice::TaskPrompt(practice_.session.Level()) : "");
    for (Screen* screen : outputs_.screens) {
        DocumentParts::ShowOrHide(screen->Target(), calls);
    }
}

void PlotDocument::Answer(const EntryTexts& texts) {
    // Nothing is judged while draws are being replayed, so old curves do not count as new answers.
    if (!practice_.session.On() || !practice_.session.CurrentTarget() || drawing_.replaying) {
        return;
    }
    const std::string said = practice_.session.Answer(texts);
    told_.status.Show(said);
    told_.announcement = said;
}

void PlotDocument::ShowSolution() {
    if (!practice_.session.On() || !practice_.session.SolutionAllowed()) {
        return;
    }
    Begin();
    const std::string said = practice_.session.ShowSolution();
    told_.status.Show(said);
    told_.announcement = said;
}

std::optional<TaskSheets> PlotDocument::TaskSheet() const {
    const std::optional<Practice::Target>& shown = practice_.session.CurrentTarget();
    if (!practice_.session.On() || !shown) {
        return std::nullopt;
    }
    const std::int32_t scale = practice_.session.Scale();
    TaskSheets sheets;
    // The plot area and the target go to one recorder in this order, so the target's calls follow
    // the area's.
    RecordingCanvas record;
    PaintPlotArea(record);
    PlotState target;
    if (!ReadEntries(Practice::TextsOf(*shown, scale), target)) {
        Trace(target, record);
    }
    sheets.calls = std::move(record.calls);
    sheets.guides = {true, true, scale, {}};
    // The solution goes to the teacher's list alone. Both lists pass through Texts, which turns
    // hyphens into minus signs.
    sheets.pupil =
        Texts::SheetLines(Practice::SheetLines(practice_.session.Level(), *shown, scale));
    sheets.teacher = {Texts::SheetLine(Practice::Solution(*shown, scale))};
    return sheets;
}
