// The window's part of practice, "Kresli › Najdi křivku": its items, the fields it sets, the
// task's link and the item that prints its sheets (in Printing.cpp). What a task is and what
// an answer is told is the document's.
#include "Unit1.h"

#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>
#include <QSignalBlocker>

void TForm1::SetUpPractice() {
    connect(NajdiKrivku1, &QAction::toggled, this, &TForm1::NajdiKrivkuClick);
    auto* levels = new QActionGroup(this);
    int level = 1;
    for (QAction* item : {Uroven1, Uroven2, Uroven3}) {
        levels->addAction(item);
        connect(item, &QAction::triggered, this, [this, level] { UrovenClick(level); });
        ++level;
    }
    connect(DalsiUloha1, &QAction::triggered, this, &TForm1::DalsiUlohaClick);
    connect(UkazatReseni1, &QAction::triggered, this, &TForm1::UkazatReseniClick);
    connect(OdkazNaUlohu1, &QAction::triggered, this, &TForm1::OdkazNaUlohuClick);
    connect(TiskUlohy1, &QAction::triggered, this, &TForm1::TiskUlohyClick);
}

void TForm1::NajdiKrivkuClick(bool on) {
    if (on != document_.View().practice) {
        document_.SetPractice(on, FieldTexts());
        ShowView();
    }
}

void TForm1::UrovenClick(int level) {
    document_.SetLevel(level);
    ShowView();
}

void TForm1::DalsiUlohaClick() {
    document_.NextTask();
    ShowView();
}

void TForm1::UkazatReseniClick() {
    document_.ShowSolution();
    ShowView();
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
    PrintWithDialog([this](QPrinter& printer) { return PrintTaskTo(printer); });
}
