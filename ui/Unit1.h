#pragma once

#include "Commands.h"
#include "Input.h"
#include "Listener.h"
#include "PlotDocument.h"
#include "PlotState.h"
#include "PrintedPlot.h"
#include "ui_Unit1.h"

#include <QColor>
#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <functional>

struct Start;
class QPagedPaintDevice;
class QTimer;
class CurvePanelWindow;
class HelpWindow;

// The program's one window. Its components come from the window description (Unit1.ui);
// the handlers switch visibility, colours and texts, and draw on the client area.
class TForm1 : public QMainWindow, public Ui::TForm1 {
    Q_OBJECT

  public:
    // The curves' sound goes to the output that `makeOutput` makes when it is first needed.
    explicit TForm1(QWidget* parent = nullptr, Listener::OutputMaker makeOutput = MakeSoundOutput);

    std::int32_t Parabola(Extended x);
    std::int32_t YAxis(std::int32_t X);

    // The window colour. Setting a new one paints the whole client area in it; setting the
    // colour it already has changes nothing.
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

  public slots:
    void Konec1Click();
    void Parabola1Click();
    void Button3Click();
    void Button1Click();
    void FormCreate();
    // The plot area's picture to the clipboard, or to a file the user chooses: PNG, or the same
    // drawing in shapes as SVG or PDF.
    void CopyPictureClick();
    void SavePictureClick();
    // "Soubor › Tisk…": the system's print dialog, and the sheet printed as it says.
    void Tisk1Click();
    // "Soubor › Nápověda" (also F1, anywhere in the program): the guide in its own window.
    void NapovedaClick();
    // "Soubor › Kopírovat odkaz na úlohu" (the page's address with the task, to the clipboard)
    // and "Soubor › Tisk úlohy…" (the pupil's sheet and the teacher's).
    void OdkazNaUlohuClick();
    void TiskUlohyClick();
    // "Kresli › Zvětšení okna": the program started again at `size` (Zoom::Sizes) with the
    // same curves, views and fields, and this window closed.
    void ZoomClick(double size);

  public:
    // The guide's window, once opened (none before).
    HelpWindow* Help() const { return help_; }
    // The arguments that start the program at `size` as it is now: the curves drawn, the
    // numbers and the grid, and the fields' texts where they are not the last curve's.
    QStringList RestartArguments(double size) const;

    // Prints the sheet of the plot on `printer` (A4 portrait, at its resolution), in the
    // colours chosen in the print dialog's tab "Barvy": what the print dialog's "Print" does.
    // False where the printer could not start.
    bool PrintTo(QPagedPaintDevice& printer);
    // The task's two sheets on `printer`, the pupil's and the teacher's: what "Tisk úlohy…"
    // prints. False where the printer could not start or no task is shown.
    bool PrintTaskTo(QPagedPaintDevice& printer);

  public:
    // Whether the system's print dialog shows the tab "Barvy": Qt's own does; the native
    // dialogs of Windows and macOS take no tab, and there "Tisk…" asks for the colours first.
    static bool PrintDialogTakesTabs();
    bool printDialogTakesTabs = PrintDialogTakesTabs();

  public slots:
    // The plotting look with the curves of `entries` drawn, four texts a curve (a, b, c, scale),
    // each as "Kresli" draws it; a rejected entry or a fault is reported as "Kresli" reports
    // it, and the curves after it are not drawn. For the program's command line.
    void DrawCurves(const QStringList& entries);
    // What starts the program (a command line's curves or a link, Start.h) opened in the
    // plotting look, as DrawCurves opens it.
    void OpenStart(const Start& start);

    // Writes the plot area's picture to `path`, whole or not at all, as SVG or PDF where its
    // name ends so and as PNG otherwise; a failure is reported in a warning box.
    bool SavePictureTo(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The keys of the plot area and of the fields, as the key table gives them (H plays, the
    // arrows, Home, End, Page Up and Page Down explore, Ctrl+Z takes back; Up, Down and the
    // wheel step a field), and the pointer over the plot area.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Paints the plot area and its axes over whatever it shows, which leaves no curve.
    void PaintEmptyPlot();
    // A tool window of this one (the guide, the panel) moved beside it, whole on its screen
    // (PlaceBeside).
    void MoveBeside(QWidget* window) const;
    // The accessible description of the plot area: what it shows now.
    void Describe(const std::string& description);
    // "Kresli" on the entries in the fields: false where they were rejected or a fault ended
    // the draw, which it reports.
    bool DrawEntries();
    // Shows what the document's last command left (ViewState): the status bar, the plot area
    // and its description, the menu items, and the box it ended in, if any: false for a box.
    bool ShowView();
    // The window of "Kresli › Popis křivky" shown with what the view says of it, or hidden.
    void ShowPanel(const ViewState& view);
    // The picture for `path`, by its suffix, to `device`.
    bool WritePicture(const QString& path, QIODevice* device) const;
    // The system's print dialog with the tab "Barvy" (or the colours asked for first), and
    // `print` on the printer it set up; a print that did not start is reported.
    void PrintWithDialog(const std::function<bool(QPagedPaintDevice&)>& print);
    // The print dialog's tab "Barvy": the screen's colours or the paper sheet's.
    QWidget* SheetColorsTab();
    // The same choice in a dialog of its own, before a print dialog that takes no tab: false
    // where it was cancelled, which leaves the choice as it was.
    bool AskSheetColors();
    // Moves the exploring cursor, plays its column and describes its point.
    void Explore(CurveSound::Step step);
    // The mouse over the plot area: the point under it in the status bar while the numbers are
    // on; a click (or a drag) of the main button explores the column under it. True where it
    // took the event.
    bool PointerEvent(QEvent* event);

    // The menu items made from the table of items, each with its caption, mark and key, and
    // the document's commands run from them (RunItem); their states as `states` says; a command
    // chosen by its key, as its item is where it is enabled.
    QAction* ItemOf(Command command) const;
    void SetUpItems();
    void ShowItems(const ItemStates& states);
    void Choose(Command command);
    // An item of the document's own commands chosen, a checked one now `on` or off: run, and
    // its outcome shown. A checked item set to the state the document is in already runs
    // nothing (the view shows it so).
    void RunItem(Command command, bool on);
    // The preview's layer, menu item, fields and announcement wired up.
    void SetUpPreview();
    // "Kresli › Zvětšení okna" and its sizes.
    void SetUpZoom();
    // The items of practice wired up.
    void SetUpPractice();
    // The fields showing `texts`, set by a command: no edit of the user's.
    void ShowFields(const EntryTexts& texts);
    // The fields' texts, as "Kresli" reads them.
    EntryTexts FieldTexts() const;
    // A field's text changed: the preview follows it.
    void FieldChanged();
    // Up or Down in a field, or a notch of the wheel over it: its value stepped (ten steps
    // with Shift), and the preview on.
    void StepField(QLineEdit* field, bool up, bool large);
    // The keys and the wheel of a field; true where they stepped it.
    bool FieldEvent(QLineEdit* field, QEvent* event);
    // What the last command tells at rest, to screen readers in the plot area's description.
    void AnnounceAtRest();

    QColor color_;
    PlotDocument document_;                         // what is drawn on the plot area
    ViewState shown_;                               // what ShowView showed last
    QString lastSaveFolder_;                        // where the last picture was saved
    SheetColors sheetColors_ = SheetColors::Screen; // the printed sheet's, as last chosen
    QTimer* previewRests_ = nullptr;                // the announcement, once the entries rest
    CurvePanelWindow* panel_ = nullptr;             // "Kresli › Popis křivky"
    HelpWindow* help_ = nullptr;                    // "Soubor › Nápověda", once opened
    std::string restingAnnouncement_;               // the description that tells it
    Input::Wheel wheel_;                            // the wheel's turns over the fields
    double zoom_ = 1;                               // the size the window is shown at
};

// The window, set as soon as its construction begins.
extern TForm1* Form1;
// The coefficients, the scale and the trace's position, for the whole run.
extern PlotState Plot;

// The platform's colour of button faces.
QColor clBtnFace();
