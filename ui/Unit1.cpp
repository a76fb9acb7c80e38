#include "Unit1.h"

#include "Curve.h"
#include "InputKeys.h"
#include "PdfPicture.h"
#include "PictureFiles.h"
#include "PlotPicture.h"
#include "PrintedSheet.h"
#include "Texts.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

TForm1* Form1 = nullptr;
PlotState Plot;

QColor clBtnFace() {
    return QApplication::palette().color(QPalette::Button);
}
QColor clWindowText() {
    return QApplication::palette().color(QPalette::WindowText);
}

namespace {

QStringList Strings(const std::vector<std::string>& texts) {
    QStringList strings;
    for (const std::string& text : texts) {
        strings.append(QString::fromStdString(text));
    }
    return strings;
}

} // namespace

// The formula picture is built into the library; a static library must load it by hand.
static void InitResources() {
    Q_INIT_RESOURCE(formula);
}

TForm1::TForm1(QWidget* parent, Listener::OutputMaker makeOutput)
    : QMainWindow(parent), color_(clBtnFace()), document_(Plot, std::move(makeOutput)) {
    Form1 = this; // the handlers, FormCreate among them, reach the window through Form1
    InitResources();
    // MS Sans Serif 8 points, 11 pixels high, or the nearest sans serif where it is missing;
    // set before the widgets are made, so that they load and lay out one font, once.
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPixelSize(11);
    face.setStyleHint(QFont::SansSerif);
    setFont(face);
    setupUi(this);
    document_.AddView(*ClientArea);
    // A tool window with a close button only, at a fixed place and size.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(200, 104);
    ClientArea->Fill(color_);
    // The plot area's menu: its actions, shown by a right click or the keyboard's menu keys
    // once the plotting look has enabled them.
    ClientArea->addAction(CopyPicture);
    ClientArea->addAction(SavePicture);
    ClientArea->installEventFilter(this);
    SetUpPreview();
    // F10 opens the menu bar at its first menu, wherever the focus is, as desktops and the page
    // do for keyboard users.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { MainMenu1->setActiveAction(Soubor1->menuAction()); });
    FormCreate();
}

std::int32_t TForm1::Parabola(Extended x) {
    return ::Parabola(Plot, x);
}

std::int32_t TForm1::YAxis(std::int32_t X) {
    return ::YAxis(Plot, X);
}

void TForm1::SetColor(const QColor& color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    ClientArea->Fill(color);
}

void TForm1::FormCreate() {
    Form1->SetColor(Qt::white);
}

void TForm1::Konec1Click() {
    Form1->close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        // A tool window does not end the event loop by closing, so end it here.
        QCoreApplication::quit();
    }
}

void TForm1::Parabola1Click() {
    Form1->Image1->setVisible(false);
    Form1->SetColor(clBtnFace());
    for (QWidget* widget : std::initializer_list<QWidget*>{
             Form1->Panel1, Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Label1,
             Form1->Label2, Form1->Label3, Form1->Label4, Form1->Button1, Form1->Button3}) {
        widget->setVisible(true);
    }
    Form1->PaintEmptyPlot();
    Form1->CopyPicture->setEnabled(true);
    Form1->SavePicture->setEnabled(true);
    Form1->Tisk1->setEnabled(true);
    Form1->Nahled1->setEnabled(true);
    Form1->ClientArea->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The plot area joins the tab order, where its keys play and explore the curves. It takes
    // the focus from the user alone (a click or Tab), so that the window, given the focus by
    // the system, gives it to "Kresli", as the page does, and not to the first in that order.
    Form1->ClientArea->setFocusPolicy(Qt::StrongFocus);
    if (Form1->focusWidget() == nullptr) {
        Form1->Button1->setFocus();
    }
}

void TForm1::Button3Click() {
    Form1->PaintEmptyPlot();
}

void TForm1::PaintEmptyPlot() {
    document_.PaintArea();
    ShowView();
}

bool TForm1::ShowView() {
    const ViewState view = document_.View();
    StatusBar1->showMessage(QString::fromStdString(view.status));
    ClientArea->SetMarker(view.pointColumn);
    ClientArea->Refresh();
    PlayCurves->setEnabled(view.curves);
    Nahled1->setChecked(view.previewing);
    Describe(view.explored ? view.point : view.description);
    // Told at rest by the description's last sentence: Qt has no announcements of its own.
    restingAnnouncement_ = view.atRest ? view.description + " " + view.announcement : "";
    if (restingAnnouncement_.empty() || view.announcement.empty()) {
        previewRests_->stop();
    } else {
        previewRests_->start();
    }
    if (!view.report) {
        return true;
    }
    const ReportBox& report = *view.report;
    const QString message = QString::fromStdString(report.message);
    switch (report.kind) {
    case ReportBox::Kind::Warning:
        QMessageBox::warning(this, QCoreApplication::applicationName(), message);
        if (report.field) {
            QLineEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4};
            QLineEdit* const edit = edits[static_cast<std::size_t>(*report.field)];
            edit->setFocus();
            edit->selectAll();
        }
        break;
    case ReportBox::Kind::Fault: {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                        QMessageBox::Ok, this);
        box.setInformativeText(QString::fromStdString(report.explanation));
        box.exec();
        break;
    }
    }
    return false;
}

bool TForm1::PrintDialogTakesTabs() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("windows") && platform != QLatin1String("cocoa");
}

void TForm1::Tisk1Click() {
    if (!printDialogTakesTabs && !AskSheetColors()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Parabola"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    if (printDialogTakesTabs) {
        dialog.setOptionTabs({SheetColorsTab()});
    }
    if (dialog.exec() == QDialog::Accepted && !PrintTo(printer)) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             QStringLiteral("Tisk se nepodařilo spustit."));
    }
}

QWidget* TForm1::SheetColorsTab() {
    auto* tab = new QWidget;
    tab->setWindowTitle(QStringLiteral("Barvy"));
    auto* screen = new QRadioButton(QStringLiteral("Barvy obrazovky: černá oblast grafu"), tab);
    auto* paper = new QRadioButton(
        QStringLiteral(
            "Pro papír: bílá oblast grafu, černé osy, tmavě zelené křivky (šetří toner)"),
        tab);
    paper->setObjectName(QStringLiteral("PaperSheet"));
    (sheetColors_ == SheetColors::Paper ? paper : screen)->setChecked(true);
    // The choice holds until the program ends, whether or not this sheet is printed.
    connect(paper, &QRadioButton::toggled, this, [this](bool checked) {
        sheetColors_ = checked ? SheetColors::Paper : SheetColors::Screen;
    });
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(screen);
    layout->addWidget(paper);
    layout->addStretch();
    return tab;
}

bool TForm1::AskSheetColors() {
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

bool TForm1::PrintTo(QPrinter& printer) {
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true); // the sheet sets its own margins, from the page's corner
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    std::vector<std::string> lines;
    for (const std::string& line : document_.CurveLines()) {
        lines.push_back(Texts::SheetLine(line));
    }
    PaintSheet(painter, printer.resolution(), document_.Calls(), Strings(lines), sheetColors_);
    return painter.end();
}

void TForm1::PlayCurvesClick() {
    document_.PlayOrStop();
    ShowView();
}

void TForm1::Explore(CurveSound::Step step) {
    if (document_.Explore(step)) {
        ShowView();
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4}) {
        if (watched == field) {
            return FieldEvent(field, event) || QMainWindow::eventFilter(watched, event);
        }
    }
    if (watched == ClientArea && event->type() == QEvent::FocusOut) {
        document_.FocusLeft();
        ShowView();
    }
    if (watched != ClientArea || event->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Input::Action action = Input::PlotAreaKey(InputKey(*key), InputModifiers(*key));
    switch (action.kind) {
    case Input::Action::Kind::Play:
        if (PlayCurves->isEnabled()) {
            PlayCurvesClick();
        }
        return true;
    case Input::Action::Kind::Explore:
        Explore(action.step);
        return true;
    case Input::Action::Kind::None:
    case Input::Action::Kind::StepField:
    case Input::Action::Kind::OpenMenu: // the surface opens it
        return false;
    }
    return false;
}

void TForm1::Describe(const std::string& description) {
    ClientArea->setAccessibleDescription(QString::fromStdString(description));
}

void TForm1::CopyPictureClick() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setImage(PlotPicture(Form1->ClientArea->image()));
    const QMimeData* held = clipboard->mimeData();
    document_.Say(held && held->hasImage() ? Texts::PictureCopied : Texts::PictureNotCopied);
    ShowView();
}

void TForm1::SavePictureClick() {
    QString folder = lastSaveFolder_;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    if (!QDir(folder).exists()) { // no Pictures folder, or the last one is gone
        folder = QDir::homePath();
    }
    QFileDialog dialog(this, QStringLiteral("Uložit obrázek"), folder);
    // The file type chosen gives a name typed without one its suffix.
    QStringList filters;
    for (const PictureFileType& type : PictureFileTypes) {
        filters.append(QString::fromUtf8(type.filter));
    }
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString suffix = QString::fromLatin1(PictureFileTypes[0].suffix);
    dialog.setDefaultSuffix(suffix);
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, filters](const QString& type) {
                const qsizetype index = std::max<qsizetype>(0, filters.indexOf(type));
                dialog.setDefaultSuffix(QString::fromLatin1(PictureFileTypes[index].suffix));
            });
    dialog.selectFile(QStringLiteral("parabola.") + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    SavePictureTo(dialog.selectedFiles().constFirst());
}

bool TForm1::WritePicture(const QString& path, QIODevice* device) const {
    switch (PictureFileTypeOf(QFileInfo(path).fileName().toStdString()).format) {
    case PictureFormat::Png:
        return PlotPicture(ClientArea->image()).save(device, "PNG");
    case PictureFormat::Svg: {
        const std::string svg = document_.Svg();
        return device->write(svg.data(), qint64(svg.size())) == qint64(svg.size());
    }
    case PictureFormat::Pdf:
        return WritePdf(document_.Shapes(), PictureTitle, document_.CurveLines(), device);
    }
    return false;
}

bool TForm1::SavePictureTo(const QString& path) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && WritePicture(path, &file) && file.commit()) {
        lastSaveFolder_ = QFileInfo(path).absolutePath();
        return true;
    }
    // QSaveFile removes what it wrote, and an existing file stays as it was.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    QString reason;
    if (!folder.isDir()) {
        reason = QStringLiteral("Složka „%1“ neexistuje.")
                     .arg(QDir::toNativeSeparators(folder.filePath()));
    } else if (!folder.isWritable()) {
        reason = QStringLiteral("Do složky „%1“ nelze zapisovat (chybí oprávnění).")
                     .arg(QDir::toNativeSeparators(folder.filePath()));
    } else {
        reason = QStringLiteral("Zápis se nezdařil, například pro plný disk.");
    }
    QMessageBox::warning(this, QCoreApplication::applicationName(),
                         QStringLiteral("Obrázek se nepodařilo uložit do souboru „%1“.\n%2\n(%3)")
                             .arg(QDir::toNativeSeparators(path), reason, file.errorString()));
    return false;
}

void TForm1::Button1Click() {
    Form1->DrawEntries();
}

void TForm1::DrawCurves(const QStringList& entries) {
    Parabola1Click();
    std::vector<std::string> arguments;
    for (const QString& entry : entries) {
        arguments.push_back(entry.toStdString());
    }
    const DrawOutcome outcome = document_.DrawList(CurvesOfArguments(arguments));
    if (outcome.texts) { // the fields hold the entries of the last curve, as after "Kresli"
        Edit1->setText(QString::fromStdString(outcome.texts->a));
        Edit2->setText(QString::fromStdString(outcome.texts->b));
        Edit3->setText(QString::fromStdString(outcome.texts->c));
        Edit4->setText(QString::fromStdString(outcome.texts->scale));
    }
    ShowView();
}

bool TForm1::DrawEntries() {
    Form1->document_.Draw(Form1->FieldTexts());
    return Form1->ShowView();
}
