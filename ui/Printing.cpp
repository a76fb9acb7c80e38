// The window's printing: "Soubor › Tisk…" and "Soubor › Tisk úlohy…", the print dialog's tab
// "Barvy" (or, where the system's dialog takes no tab, a dialog of its own first), and the
// sheets printed.
#include "PrintDialog.h"
#include "PrintedSheet.h"
#include "Texts.h"
#include "Unit1.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QStringList SheetLines(const std::vector<std::string>& texts) {
    QStringList strings;
    for (const std::string& text : texts) {
        strings.append(QString::fromStdString(text));
    }
    return strings;
}

// Begins `painter` on A4 pages that the sheets fill from the corner, setting their own
// margins.
bool BeginSheets(QPagedPaintDevice& printer, QPainter& painter) {
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    // Full page mode puts the painter's origin at the paper's corner, not at that of the printable
    // area.
    layout.setMode(QPageLayout::FullPageMode);
    // The layout must be set before begin, so that it holds for the first page.
    printer.setPageLayout(layout);
    return painter.begin(&printer);
}

} // namespace

// Decided by the name of Qt's platform plugin: "xcb", for example, gives true.
bool TForm1::PrintDialogTakesTabs() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("windows") && platform != QLatin1String("cocoa");
}

void TForm1::Tisk1Click() {
    PrintWithDialog([this](QPagedPaintDevice& printer) { return PrintTo(printer); });
}

// Both kinds of sheet are printed through here; `print` paints and returns false when it could
// not.
void TForm1::PrintWithDialog(const std::function<bool(QPagedPaintDevice&)>& print) {
    // Cancelling the choice of colours cancels the printing, before the print dialog is shown.
    if (!printDialogTakesTabs && !AskSheetColors()) {
        return;
    }
    const PrintOutcome outcome =
        ShowPrintDialog(this, QString::fromUtf8(Texts::PrintTitle),
                        printDialogTakesTabs ? SheetColorsTab() : nullptr, print);
    // A cancelled dialog and a finished print need no message.
    if (outcome == PrintOutcome::NotStarted || outcome == PrintOutcome::Unavailable) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             QString::fromUtf8(outcome == PrintOutcome::NotStarted
                                                   ? Texts::PrintNotStarted
                                                   : Texts::PrintUnavailable));
    }
}

QWidget* TForm1::SheetColorsTab() {
    // Made without a parent, so whoever receives the tab must take it over: the print dialog, or
    // the layout in AskSheetColors.
    auto* tab = new QWidget;
    tab->setWindowTitle(QString::fromUtf8(Texts::SheetColorsTitle));
    auto* screen = new QRadioButton(QString::fromUtf8(Texts::ScreenSheet), tab);
    auto* paper = new QRadioButton(QString::fromUtf8(Texts::PaperSheet), tab);
    paper->setObjectName(QStringLiteral("PaperSheet"));
    (sheetColors_ == SheetColors::Paper ? paper : screen)->setChecked(true);
    // The choice holds until the program ends, whether or not this sheet is printed.
    connect(paper, &QRadioButton::toggled, this, [this](bool checked) {
        // One connection serves both buttons: they share a parent and exclude each other, so
        // choosing the screen's colours turns `paper` off and arrives here with false. The button
        // is checked before connecting, so making the tab changes nothing.
        sheetColors_ = checked ? SheetColors::Paper : SheetColors::Screen;
    });
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(screen);
    layout->addWidget(paper);
    layout->addStretch();
    return tab;
}

bool TForm1::AskSheetColors() {
    // The buttons write sheetColors_ as they are clicked, so the old value is kept for Cancel:
    // from Screen, a click on Paper and then Cancel gives Screen again.
    const SheetColors before = sheetColors_;
    QDialog dialog(this);
    QWidget* tab = SheetColorsTab();
    dialog.setWindowTitle(tab->windowTitle());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(tab);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) {
        sheetColors_ = before;
        return false;
    }
    return true;
}

// Prints the drawn curves on one sheet; false reaches the user as the message that printing did
// not start.
bool TForm1::PrintTo(QPagedPaintDevice& printer) {
    QPainter painter;
    if (!BeginSheets(printer, painter)) {
        return false;
    }
    // The printer's resolution goes along with the drawing calls, as these carry no measure of the
    // paper.
    PaintSheet(painter, printer.logicalDpiX(), document_.Drawn().calls,
               SheetLines(Texts::SheetLines(CurveLines(document_.Drawn()))), sheetColors_,
               document_.PictureGuides());
    // end also reports failure, so its result is the sheet's.
    return painter.end();
}

// Prints two pages, the pupil's and then the teacher's, with the same drawing and guides; only the
// lines of text differ.
bool TForm1::PrintTaskTo(QPagedPaintDevice& printer) {
    // Without a task there are no sheets, and the function leaves before the painter begins on the
    // printer.
    const std::optional<TaskSheets> sheets = document_.TaskSheet();
    if (!sheets) {
        return false;
    }
    QPainter painter;
    if (!BeginSheets(printer, painter)) {
        return false;
    }
    PaintSheet(painter, printer.logicalDpiX(), sheets->calls, SheetLines(sheets->pupil),
               sheetColors_, sheets->guides);
    // The painter stays active across the page break, so both pages belong to one print job.
    printer.newPage();
    PaintSheet(painter, printer.logicalDpiX(), sheets->calls, SheetLines(sheets->teacher),
               sheetColors_, sheets->guides);
    return painter.end();
}
