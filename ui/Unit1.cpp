#include "Unit1.h"

#include "Curve.h"
#include "EntryMessage.h"
#include "FloatFault.h"
#include "PlotArea.h"
#include "Trace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPalette>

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

} // namespace

// The formula picture is built into the library; a static library must load it by hand.
static void InitResources() {
    Q_INIT_RESOURCE(formula);
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), color_(clBtnFace()) {
    Form1 = this; // the handlers, FormCreate among them, reach the window through Form1
    InitResources();
    setupUi(this);
    // A tool window with a close button only, at a fixed place and size.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont face = font();
    face.setPixelSize(11);
    face.setStyleHint(QFont::SansSerif);
    setFont(face);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(200, 104);
    ClientArea->Fill(color_);
    FormCreate();
}

std::int32_t TForm1::Parabola(long double x) {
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
    PaintPlotArea(*Form1->ClientArea);
    Form1->StatusBar1->showMessage(Prompt);
}

void TForm1::Button3Click() {
    PaintPlotArea(*Form1->ClientArea);
}

void TForm1::Button1Click() {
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
            return;
        }
        Trace(Plot, *Form1->ClientArea);
    } catch (const FloatFault& fault) {
        // The trace ends where the fault stopped it; what it drew stays.
        QMessageBox::critical(Form1, QCoreApplication::applicationName(),
                              QString::fromLatin1(fault.what()) + QLatin1Char('.'));
    }
}
