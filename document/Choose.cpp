#include "Choose.h"

#include "EntryStep.h"
#include "PlotDocument.h"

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

namespace {

// A checked item's command turned on (`on`) or off, with the fields' texts: false for one that
// is not checked.
bool Switched(PlotDocument& document, Command command, bool on, const EntryTexts& fields) {
    using Switch = void (PlotDocument::*)(bool, const EntryTexts&);
    const std::pair<Command, Switch> switches[] = {{Command::Numbers, &PlotDocument::SetNumbers},
                                                   {Command::Grid, &PlotDocument::SetGrid},
                                                   {Command::Parent, &PlotDocument::SetParent},
                                                   {Command::Practice, &PlotDocument::SetPractice}};
    for (const auto& [checked, turn] : switches) {
        if (command == checked) {
            (document.*turn)(on, fields);
            return true;
        }
    }
    if (command == Command::Panel) {
        document.SetPanel(on);
    } else if (command == Command::Preview && on) {
        document.ShowPreview(fields);
    } else if (command == Command::Preview) {
        document.HidePreview();
    }
    return command == Command::Panel || command == Command::Preview;
}

} // namespace

bool Choose(PlotDocument& document, Command command, const EntryTexts& fields) {
    const ItemState item = document.View().items[static_cast<std::size_t>(command)];
    if (!item.enabled || !ChosenInDocument(command)) {
        return false;
    }
    if (Switched(document, command, !item.checked, fields)) {
        return true;
    }
    switch (command) {
    case Command::Parabola:
        document.PaintArea();
        break;
    case Command::Play:
        document.PlayOrStop();
        break;
    case Command::TakeBack:
        document.TakeBack();
        break;
    case Command::Level1:
    case Command::Level2:
    case Command::Level3:
        document.SetLevel(1 + static_cast<int>(command) - static_cast<int>(Command::Level1));
        break;
    case Command::NextTask:
        document.NextTask();
        break;
    case Command::Solution:
        document.ShowSolution();
        break;
    default: // the checked items (Switched), and the front end's own (ChosenInDocument)
        break;
    }
    return true;
}

std::optional<std::string> StepField(PlotDocument& document, Field field, const EntryTexts& fields,
                                     bool up, bool large) {
    const std::string* texts[] = {&fields.a, &fields.b, &fields.c, &fields.scale};
    const std::optional<std::string> stepped =
        SteppedEntry(field, *texts[static_cast<std::size_t>(field)], up, large);
    if (!document.View().items[static_cast<std::size_t>(Command::Preview)].checked) {
        Choose(document, Command::Preview, fields);
    }
    return stepped;
}
