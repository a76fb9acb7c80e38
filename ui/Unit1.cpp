#include "Unit1.h"

#include "Curve.h"
#include "CurvePanelWindow.h"
#include "HelpWindow.h"
#include "InputKeys.h"
#include "Placement.h"
#include "Start.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

TForm1* Form1 = nullptr;
PlotState Plot;

QColor clBtnFace() {
    return QApplication::palette().color(QPalette::Button);
}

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
    ClientArea->setMouseTracking(true); // the point under the pointer, while the numbers are on
    SetUpPreview();
    SetUpZoom();
    SetUpPractice();
    // F1 anywhere in the program, its dialogs too; Ctrl+S and Ctrl+P in the window; F10 opens
    // the menu bar at its first menu, wherever the focus is in the window, as desktops and the
    // page do for keyboard users.
    connect(Napoveda1, &QAction::triggered, this, &TForm1::NapovedaClick);
    qApp->installEventFilter(new WindowKeyFilter(this, [this](const Input::Action& action) {
        if (action.kind == Input::Action::Kind::MenuBar) {
            MainMenu1->setActiveAction(Soubor1->menuAction());
        } else if (action.command == Command::Help) {
            NapovedaClick(); // in a dialog too, where the item cannot be chosen
        } else {
            Choose(action.command);
        }
    }));
    SetUpItems();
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
    Form1->PaintEmptyPlot(); // which enables the plotting look's items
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
    document_.Run(Command::Parabola);
    ShowView();
}

bool TForm1::ShowView() {
    shown_ = document_.View();
    const ViewState& view = shown_;
    StatusBar1->showMessage(QString::fromStdString(view.status));
    ClientArea->SetMarker(view.pointColumn);
    ClientArea->Refresh();
    ShowItems(view.items);
    ShowPanel(view);
    if (view.fields) {
        ShowFields(*view.fields); // set by the command, not edited: the document follows them
    }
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

void TForm1::ShowPanel(const ViewState& view) {
    if (view.panel) {
        if (panel_ == nullptr) { // made when first opened: most lessons never open it
            panel_ = new CurvePanelWindow(this);
            connect(panel_, &CurvePanelWindow::closed, this,
                    [this] { RunItem(Command::Panel, false); });
        }
        panel_->Show(view.panelContent);
        if (!panel_->isVisible()) {
            MoveBeside(panel_);
            panel_->show();
        }
    } else if (panel_ != nullptr && panel_->isVisible()) {
        panel_->hide();
    }
}

void TForm1::Explore(CurveSound::Step step) {
    if (document_.Explore(step)) {
        ShowView();
    }
}

void TForm1::MoveBeside(QWidget* window) const {
    // Its frame as large as this window's, which the desktop has drawn already: its client
    // area placed within it, as the desktop places a window that has not been shown yet.
    // One that can be resized (the guide) is made smaller where the screen is.
    const QPoint inside = geometry().topLeft() - frameGeometry().topLeft();
    const QSize frame = frameGeometry().size() - geometry().size();
    const QRect free = screen()->availableGeometry();
    const QSize size = window->size()
                           .boundedTo(free.size() - frame)
                           .expandedTo(window->minimumSize())
                           .boundedTo(window->maximumSize());
    const QPoint place = PlaceBeside(frameGeometry(), geometry().top(), size + frame, free);
    window->setGeometry(QRect(place + inside, size));
}

void TForm1::NapovedaClick() {
    if (help_ == nullptr) {
        help_ = new HelpWindow(this);
        MoveBeside(help_);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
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
    if (watched == ClientArea && PointerEvent(event)) {
        return true;
    }
    if (watched != ClientArea || event->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Input::Action action = Input::PlotAreaKey(InputKey(*key), InputModifiers(*key));
    switch (action.kind) {
    case Input::Action::Kind::Command:
        Choose(action.command);
        return true;
    case Input::Action::Kind::Explore:
        Explore(action.step);
        return true;
    case Input::Action::Kind::Jump:
        if (document_.Explore(ToPoint{action.up})) {
            ShowView();
        }
        return true;
    case Input::Action::Kind::None:
    case Input::Action::Kind::MenuBar: // the window's own, above
    case Input::Action::Kind::StepField:
    case Input::Action::Kind::OpenMenu: // the surface opens it
        return false;
    }
    return false;
}

void TForm1::Describe(const std::string& description) {
    ClientArea->setAccessibleDescription(QString::fromStdString(description));
}

void TForm1::Button1Click() {
    Form1->DrawEntries();
}

void TForm1::DrawCurves(const QStringList& entries) {
    std::vector<std::string> arguments;
    for (const QString& entry : entries) {
        arguments.push_back(entry.toStdString());
    }
    OpenStart(StartOfArguments(arguments));
}

void TForm1::OpenStart(const Start& start) {
    Parabola1Click();
    const std::optional<EntryTexts> fields = Open(document_, start, FieldTexts());
    if (fields) {
        // The fields show the outcome: no edit of the user's, which would end the draw's
        // command before its box is shown; the document then takes them as the fields to
        // follow.
        ShowFields(*fields);
    }
    if (!document_.View().report) {
        document_.EntriesEdited(FieldTexts());
    }
    ShowView();
}

bool TForm1::DrawEntries() {
    Form1->document_.Draw(Form1->FieldTexts());
    return Form1->ShowView();
}
