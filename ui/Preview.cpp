// The window's part of the preview: "Kresli › Náhled", the fields that it follows and that
// Up, Down and the wheel step, and what it says once it rests; and the items of the numbers on
// the axes, the grid, the parent curve and the curve's panel, whose views follow the same
// fields. What each shows is the document's.
#include "Choose.h"
#include "InputKeys.h"
#include "Unit1.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>

namespace {

// A notch of a mouse wheel, in its eighths of a degree.
constexpr int WheelNotch = 120;

} // namespace

void TForm1::SetUpPreview() {
    document_.AddScreen(ClientArea->Shown());
    for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4}) {
        connect(field, &QLineEdit::textChanged, this, &TForm1::FieldChanged);
        field->installEventFilter(this);
    }
    previewRests_ = new QTimer(this);
    previewRests_->setSingleShot(true);
    previewRests_->setInterval(Input::RestMilliseconds);
    connect(previewRests_, &QTimer::timeout, this, &TForm1::AnnounceAtRest);
}

EntryTexts TForm1::FieldTexts() const {
    return {Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString(),
            Edit4->text().toStdString()};
}

void TForm1::ShowFields(const EntryTexts& texts) {
    const std::string* shown[] = {&texts.a, &texts.b, &texts.c, &texts.scale};
    QLineEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4};
    for (std::size_t i = 0; i < 4; ++i) {
        const QSignalBlocker quiet(edits[i]);
        edits[i]->setText(QString::fromStdString(*shown[i]));
    }
}

void TForm1::FieldChanged() {
    document_.EntriesEdited(FieldTexts()); // what follows the fields is the document's
    ShowView();
}

void TForm1::StepField(QLineEdit* field, bool up, bool large) {
    const Field which[] = {Field::A, Field::B, Field::C, Field::Scale};
    const QLineEdit* fields[] = {Edit1, Edit2, Edit3, Edit4};
    const auto at = std::find(std::begin(fields), std::end(fields), field) - std::begin(fields);
    const auto stepped = ::StepField(document_, which[at], FieldTexts(), up, large);
    ShowView(); // the preview on
    if (stepped) {
        field->selectAll();
        field->insert(QString::fromStdString(*stepped)); // a step that Ctrl+Z takes back
    }
}

bool TForm1::FieldEvent(QLineEdit* field, QEvent* event) {
    if (!shown_.plotting) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Input::Action action = Input::FieldKey(InputKey(*key), InputModifiers(*key));
        if (action.kind != Input::Action::Kind::StepField) {
            return false;
        }
        StepField(field, action.up, action.large);
        return true;
    }
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // Shift turns some systems' wheels sideways.
        const QPoint turn = wheel->angleDelta();
        const int steps = wheel_.Turn(double(turn.y() != 0 ? turn.y() : turn.x()) / WheelNotch);
        const bool large = wheel->modifiers() & Qt::ShiftModifier;
        for (int i = 0; i < std::abs(steps); ++i) {
            StepField(field, steps > 0, large);
        }
        return true;
    }
    return false;
}

void TForm1::AnnounceAtRest() {
    Describe(restingAnnouncement_);
}
