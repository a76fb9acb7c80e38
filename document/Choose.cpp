#include "Choose.h"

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

bool Choose(PlotDocument& document, Command command, const EntryTexts& fields) {
    const ItemState item = document.View().items[static_cast<std::size_t>(command)];
    if (!item.enabled || !ChosenInDocument(command)) {
        return false;
    }
    const bool on = !item.checked;
    switch (command) {
    case Command::Parabola:
        document.PaintArea();
        break;
    case Command::Preview:
        if (on) {
            document.ShowPreview(fields);
        } else {
            document.HidePreview();
        }
        break;
    case Command::Play:
        document.PlayOrStop();
        break;
    case Command::TakeBack:
        document.TakeBack();
        break;
    case Command::Numbers:
        document.SetNumbers(on, fields);
        break;
    case Command::Grid:
        document.SetGrid(on, fields);
        break;
    case Command::Parent:
        document.SetParent(on, fields);
        break;
    case Command::Panel:
        document.SetPanel(on);
        break;
    case Command::Practice:
        document.SetPractice(on, fields);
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
    default: // the front end's own (ChosenInDocument)
        break;
    }
    return true;
}
