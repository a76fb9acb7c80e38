// The window's part of practice, "Kresli › Najdi křivku": its items, the fields it sets, the
// task's link and the item that prints its sheets (in Printing.cpp). What a task is and what
// an answer is told is the document's.
#include "Unit1.h"

#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>

void TForm1::SetUpPractice() {
    auto* levels = new QActionGroup(this);
    for (QAction* item : {Uroven1, Uroven2, Uroven3}) {
        levels->addAction(item);
    }
    connect(OdkazNaUlohu1, &QAction::triggered, this, &TForm1::OdkazNaUlohuClick);
    connect(TiskUlohy1, &QAction::triggered, this, &TForm1::TiskUlohyClick);
}

void TForm1::OdkazNaUlohuClick() {
    const std::string fragment = document_.View().taskFragment;
    if (fragment.empty()) {
        return;
    }
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(std::string(Practice::PageAddress) + "#" + fragment));
    document_.Say(Practice::TaskLinkCopied);
    ShowView();
}

void TForm1::TiskUlohyClick() {
    PrintWithDialog([this](QPagedPaintDevice& printer) { return PrintTaskTo(printer); });
}
