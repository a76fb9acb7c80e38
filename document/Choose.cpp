/*
 * Carries a menu command or a field's arrow key into the document. Choose reads the item's state
 * from the document's view, refuses a disabled item or one left to the front end, and sends
 * checked items to Switch and plain ones to Run. StepField goes through Choose as well when it has
 * to turn the preview on.
 */
#include "Choose.h"

#include "Commands.h"
#include "EntryStep.h"
#include "PlotDocument.h"

// Choose tests this before dispatching, because Run and Switch silently ignore what they do not
// handle. A command listed in neither group counts as the front end's.
bool ChosenInDocument(Command command) {
    switch (command) {
    case Command::Parabola:
    case Command::Preview:
    case Command::Play:
    case Command::TakeBack:
    case Command::Numbers:
    case Command::Grid:
    case Command::Parent:
    case Command::Panel:
    case Command::Practice:
    case Command::Level1:
    case Command::Level2:
    case Command::Level3:
    case Command::NextTask:
    case Command::Solution:
        return true;
    case Command::CopyLink:
    case Command::CopyTaskLink:
    case Command::Print:
    case Command::PrintPaper:
    case Command::PrintTask:
    case Command::Help:
    case Command::Quit:
    case Command::CopyPicture:
    case Command::SavePicture:
        break;
    }
    return false;
}

void PlotDocument::Run(Command command) {
    switch (command) {
    case Command::Parabola:
        PaintArea();
        break;
    case Command::Play:
        PlayOrStop();
        break;
    case Command::TakeBack:
        TakeBack();
        break;
    case Command::Level1:
    case Command::Level2:
    case Command::Level3:
        // Relies on the three levels having consecutive values in Command: Level3 lies 2 after
        // Level1, so it gives 1 + 2 = 3.
        SetLevel(1 + static_cast<int>(command) - static_cast<int>(Command::Level1));
        break;
    case Command::NextTask:
        NextTask();
        break;
    case Command::Solution:
        ShowSolution();
        break;
    default: // the checked items (Switch), and the front end's own (ChosenInDocument)
        break;
    }
}

void PlotDocument::Switch(Command command, bool on, const EntryTexts& fields) {
    switch (command) {
    case Command::Preview:
        if (on) {
            ShowPreview(fields);
        } else {
            HidePreview();
        }
        break;
    case Command::Numbers:
        SetNumbers(on, fields);
        break;
    case Command::Grid:
        SetGrid(on, fields);
        break;
    case Command::Parent:
        SetParent(on, fields);
        break;
    case Command::Panel:
        SetPanel(on);
        break;
    case Command::Practice:
        SetPractice(on, fields);
        break;
    default: // the plain items (Run), and the front end's own (ChosenInDocument)
        break;
    }
}

bool Choose(PlotDocument& document, Command command, const EntryTexts& fields) {
    // The view's items are indexed by the command's numeric value, so their order must follow the
    // enumeration.
    const ItemState item = document.View().items[static_cast<std::size_t>(command)];
    if (!item.enabled || !ChosenInDocument(command)) {
        return false;
    }
    if (ItemOf(command).kind == CommandItem::Kind::Check) {
        // Switch takes the state wanted, not a toggle, so the shown state is inverted here.
        document.Switch(command, !item.checked, fields);
    } else {
        document.Run(command);
    }
    return true;
}

std::optional<std::string> StepField(PlotDocument& document, Field field, const EntryTexts& fields,
                                     bool up, bool large) {
    // In the order of Field's values, which index this array.
    const std::string* texts[] = {&fields.a, &fields.b, &fields.c, &fields.scale};
    const std::optional<std::string> stepped =
        SteppedEntry(field, *texts[static_cast<std::size_t>(field)], up, large);
    // Choose would turn a checked preview off, hence the test. A malformed text does not prevent
    // this step, and the preview starts from the texts before stepping; the caller still has to
    // put the returned text in the field.
    if (!document.View().items[static_cast<std::size_t>(Command::Preview)].checked) {
        Choose(document, Command::Preview, fields);
    }
    return stepped;
}
