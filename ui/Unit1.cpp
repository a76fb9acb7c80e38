#include "Unit1.h"

#include "BothCanvases.h"
#include "Curve.h"
#include "EntryMessage.h"
#include "FaultExplanation.h"
#include "FloatFault.h"
#include "PdfPicture.h"
#include "PlotArea.h"
#include "PlotFault.h"
#include "PlotPicture.h"
#include "PrintedSheet.h"
#include "RecordingCanvas.h"
#include "Trace.h"
#include "VectorPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

TForm1* Form1 = nullptr;
PlotState Plot;

QColor clBtnFace() {
    return QApplication::palette().color(QPalette::Button);
}
QColor clWindowText() {
    return QApplication::palette().color(QPalette::WindowText);
}

namespace {

const QString Prompt =
    QStringLiteral("Zadejte koeficienty    a, b, c    a měřítko (počet pixlí na jednotku osy).");
const QString EmptyPlot = QStringLiteral("Prázdná oblast grafu s osou x a osou y.");
const QString NoSoundOutput =
    QStringLiteral("Nebyl nalezen žádný zvukový výstup, zvuk nelze přehrát.");

} // namespace

// The formula picture is built into the library; a static library must load it by hand.
static void InitResources() {
    Q_INIT_RESOURCE(formula);
}

TForm1::TForm1(QWidget* parent, Listener::OutputMaker makeOutput)
    : QMainWindow(parent), color_(clBtnFace()), listener_(std::move(makeOutput)) {
    Form1 = this; // the handlers, FormCreate among them, reach the window through Form1
    InitResources();
    // MS Sans Serif 8 points, 11 pixels high, or the nearest sans serif where it is missing;
    // set before the widgets are made, so that they load and lay out one font, once.
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPixelSize(11);
    face.setStyleHint(QFont::SansSerif);
    setFont(face);
    setupUi(this);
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
    Form1->StatusBar1->showMessage(Prompt);
    Form1->CopyPicture->setEnabled(true);
    Form1->SavePicture->setEnabled(true);
    Form1->Tisk1->setEnabled(true);
    Form1->ClientArea->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The plot area joins the tab order, where its keys play and explore the curves.
    Form1->ClientArea->setFocusPolicy(Qt::StrongFocus);
}

void TForm1::Button3Click() {
    Form1->PaintEmptyPlot();
}

void TForm1::PaintEmptyPlot() {
    RecordingCanvas record;
    BothCanvases canvas(*ClientArea, record);
    PaintPlotArea(canvas);
    drawn_ = std::move(record.calls);
    curves_.clear();
    listener_.Clear();
    ClientArea->SetMarker(-1);
    PlayCurves->setEnabled(false);
    Describe(EmptyPlot);
}

void TForm1::Tisk1Click() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Parabola"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    if (dialog.exec() == QDialog::Accepted && !PrintTo(printer)) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             QStringLiteral("Tisk se nepodařilo spustit."));
    }
}

bool TForm1::PrintTo(QPrinter& printer) {
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true); // the sheet sets its own margins, from the page's corner
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    PaintSheet(painter, printer.resolution(), drawn_, curves_);
    return painter.end();
}

void TForm1::PlayCurvesClick() {
    ReportSoundOutput(listener_.PlayOrStop() != Listener::Outcome::NoOutput);
}

void TForm1::KeepCurve(const std::vector<CanvasCall>& calls) {
    drawn_.insert(drawn_.end(), calls.begin(), calls.end());
    listener_.Add(Plot, calls);
    PlayCurves->setEnabled(listener_.HasCurves());
}

void TForm1::Explore(CurveSound::Step step) {
    const auto point = listener_.Step(step);
    if (!point) {
        return;
    }
    ClientArea->SetMarker(point->column);
    Describe(QString::fromStdString(point->text));
    ReportSoundOutput(!point->noOutput);
}

void TForm1::ReportSoundOutput(bool found) {
    if (!found) {
        StatusBar1->showMessage(NoSoundOutput);
    } else if (StatusBar1->currentMessage() == NoSoundOutput) {
        StatusBar1->showMessage(Prompt);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ClientArea || event->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    if (key->key() == Qt::Key_H) {
        if (PlayCurves->isEnabled()) {
            PlayCurvesClick();
        }
        return true;
    }
    using CurveSound::Step;
    static constexpr std::pair<int, Step> steps[] = {{Qt::Key_Left, Step::Left},
                                                     {Qt::Key_Right, Step::Right},
                                                     {Qt::Key_Home, Step::Home},
                                                     {Qt::Key_End, Step::End}};
    for (const auto& [code, step] : steps) {
        if (key->key() == code) {
            Explore(step);
            return true;
        }
    }
    return false;
}

void TForm1::Describe(const QString& description) {
    ClientArea->setAccessibleDescription(description);
}

QString TForm1::CurvesDescription() const {
    if (curves_.isEmpty()) {
        return {};
    }
    return QStringLiteral("Křivka y = a·(x − b)^(2/3) + c pro %1.")
        .arg(curves_.join(QStringLiteral("; pro ")));
}

void TForm1::CopyPictureClick() {
    QGuiApplication::clipboard()->setImage(PlotPicture(Form1->ClientArea->image()));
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
    const QStringList types{QStringLiteral("Obrázek PNG (*.png)"),
                            QStringLiteral("Obrázek SVG, vektorový (*.svg)"),
                            QStringLiteral("Dokument PDF, vektorový (*.pdf)")};
    dialog.setNameFilters(types);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &types](const QString& type) {
        static const char* const suffixes[] = {"png", "svg", "pdf"};
        dialog.setDefaultSuffix(
            QString::fromLatin1(suffixes[std::max<qsizetype>(0, types.indexOf(type))]));
    });
    dialog.selectFile(QStringLiteral("parabola.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    SavePictureTo(dialog.selectedFiles().constFirst());
}

bool TForm1::WritePicture(const QString& path, QIODevice* device) const {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QStringLiteral("svg") && suffix != QStringLiteral("pdf")) {
        return PlotPicture(ClientArea->image()).save(device, "PNG");
    }
    VectorCanvas vectors;
    Replay(drawn_, vectors);
    const QString title = QString::fromUtf8(PictureTitle);
    if (suffix == QStringLiteral("pdf")) {
        return WritePdf(vectors.Shapes(), title, curves_, device);
    }
    std::vector<std::string> curves;
    for (const QString& curve : curves_) {
        curves.push_back(curve.toStdString());
    }
    const std::string svg = SvgOf(vectors.Shapes(), title.toStdString(), curves);
    return device->write(svg.data(), qint64(svg.size())) == qint64(svg.size());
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
    if (entries.size() % 4 != 0) {
        QMessageBox::warning(
            this, QCoreApplication::applicationName(),
            QStringLiteral("Na příkazovém řádku má každá křivka čtyři údaje: a, b, c a měřítko "
                           "(zadáno %1). Nic se nekreslí.")
                .arg(entries.size()));
        return;
    }
    QLineEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4};
    for (qsizetype at = 0; at < entries.size(); at += 4) {
        for (int i = 0; i < 4; ++i) {
            edits[i]->setText(entries[at + i]);
        }
        if (!DrawEntries()) {
            return; // reported; the curves after it are not drawn
        }
    }
}

bool TForm1::DrawEntries() {
    RecordingCanvas record; // the curve's calls, for its sound
    const EntryTexts texts{Form1->Edit1->text().toStdString(), Form1->Edit2->text().toStdString(),
                           Form1->Edit3->text().toStdString(), Form1->Edit4->text().toStdString()};
    try {
        if (const auto rejection = ReadEntries(texts, Plot)) {
            QLineEdit* const edits[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4};
            QLabel* const labels[] = {Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label4};
            const auto index = static_cast<std::size_t>(rejection->field);
            const QString label = labels[index]->text().remove(QStringLiteral(" :"));
            QMessageBox::warning(Form1, QCoreApplication::applicationName(),
                                 EntryMessage(*rejection, label, edits[index]->text()));
            edits[index]->setFocus();
            edits[index]->selectAll();
            return false;
        }
        BothCanvases canvas(*Form1->ClientArea, record);
        Trace(Plot, canvas);
        Form1->KeepCurve(record.calls);
        Form1->curves_.append(
            QStringLiteral("a = %1, b = %2, c = %3, měřítko %4")
                .arg(ShownText(Form1->Edit1->text()), ShownText(Form1->Edit2->text()),
                     ShownText(Form1->Edit3->text()), ShownText(Form1->Edit4->text())));
        Form1->Describe(Form1->CurvesDescription());
        return true;
    } catch (const FloatFault& fault) {
        // The trace ends where the fault stopped it; what it drew stays, and sounds.
        Form1->KeepCurve(record.calls);
        const QString message = QString::fromLatin1(fault.what()) + QLatin1Char('.');
        const QString explanation = QString::fromUtf8(FaultExplanation(CauseOf(fault)));
        const QString curves = Form1->CurvesDescription();
        Form1->Describe(
            (curves.isEmpty() ? QString() : curves + QLatin1Char(' ')) +
            QStringLiteral("Kreslení skončilo chybou: %1 %2").arg(message, explanation));
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                        QMessageBox::Ok, Form1);
        box.setInformativeText(explanation);
        box.exec();
        return false;
    }
}
