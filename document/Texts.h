#pragma once

#include "Entry.h"
#include "Trace.h"

#include <string>
#include <string_view>
#include <vector>

// The Czech texts that the program's logic builds (UTF-8), for every front end. The window's
// and the page's own captions and labels stay in their descriptions (Unit1.ui, index.html).
namespace Texts {

// The status bar's prompt in the plotting look.
inline constexpr char Prompt[] =
    "Zadejte koeficienty    a, b, c    a měřítko (počet pixlí na jednotku osy).";
// The accessible description of the plot area with nothing drawn on it.
inline constexpr char EmptyPlot[] = "Prázdná oblast grafu s osou x a osou y.";
// The status bar's report of "Kopírovat obrázek".
inline constexpr char PictureCopied[] = "Obrázek grafu je ve schránce.";
inline constexpr char PictureNotCopied[] = "Obrázek se nepodařilo zkopírovat do schránky.";
// What "Kresli › Popis křivky" says with no curve to describe.
inline constexpr char NoCurveToDescribe[] =
    "Nakreslete křivku nebo zapněte náhled: zde se objeví, jak vznikla z y = x^(2/3).";
// The status bar's word after "Kresli › Odebrat poslední křivku".
inline constexpr char TakenBack[] = "Poslední křivka je odebrána.";
// What is said of a column explored where the curve has no point.
inline constexpr char OffCurve[] = "mimo křivku";
// The status bar's report where the system has no audio output.
inline constexpr char NoSoundOutput[] = "Nebyl nalezen žádný zvukový výstup, zvuk nelze přehrát.";

// The window's print dialog: its title, its tab of colours with their two choices, and the
// report of a print that did not start.
inline constexpr char PrintTitle[] = "Tisk";
inline constexpr char SheetColorsTitle[] = "Barvy";
inline constexpr char ScreenSheet[] = "Barvy obrazovky: černá oblast grafu";
inline constexpr char PaperSheet[] =
    "Pro papír: bílá oblast grafu, černé osy, tmavě zelené křivky (šetří toner)";
inline constexpr char PrintNotStarted[] = "Tisk se nepodařilo spustit.";
inline constexpr char PrintUnavailable[] =
    "Tisk se nepodařilo spustit: program nenašel svou knihovnu pro tisk (libparabola-print).";
// The status bar's report where the program could not start again at another size.
inline constexpr char ZoomNotStarted[] = "Okno se nepodařilo otevřít v jiné velikosti.";
// The title of the dialog that saves a picture.
inline constexpr char SavePictureTitle[] = "Uložit obrázek";
// Why a picture was not saved to `path`: its `folder` is missing, not writable, or the writing
// failed (a full disk); `detail`, the system's own words.
enum class SaveFailure { NoFolder, NotWritable, WriteFailed };
std::string NotSaved(const std::string& path, SaveFailure why, const std::string& folder,
                     const std::string& detail);
// The page's links and clipboard: what the status bar says of a link shared, copied or not,
// and why a picture could not go to the clipboard.
inline constexpr char LinkShared[] = "Odkaz na nakreslené křivky byl předán ke sdílení.";
inline constexpr char LinkCopied[] = "Odkaz na nakreslené křivky je ve schránce.";
inline constexpr char LinkNotCopied[] = "Odkaz se nepodařilo zkopírovat do schránky.";
inline constexpr char ClipboardRefused[] =
    "Prohlížeč stránce schránku nepovolil; obrázek lze uložit volbou „Uložit obrázek…“.";
// What a screen reader calls a touch stepper of a field: "Zvětšit b o krok".
std::string StepperLabel(Field field, bool up);

// A field's name in reports, as its label shows it: "a", "b", "c", "Měřítko".
const char* FieldName(Field field);

// A count with its noun in the Czech form it takes: 1 údaj, 2 to 4 údaje, 0 and 5 on údajů.
std::string Count(long long count, const char* one, const char* twoToFour, const char* many);

// The entries of one curve as the description, the pictures and the printed sheet name it:
// "a = 2, b = -2, c = -2, měřítko 25", each text as reports show it (long ones cut short).
std::string CurveLine(const EntryTexts& texts);

// A curve's line as the printed sheet shows it, with minus signs for the hyphens.
std::string SheetLine(const std::string& line);
// The same for each of `lines`.
std::vector<std::string> SheetLines(const std::vector<std::string>& lines);

// The plot area's description with `lines` drawn (CurveLine each), those of curves with no
// point in the plot area marked as such (`outside`, one flag a line); empty for none.
std::string CurvesDescription(const std::vector<std::string>& lines,
                              const std::vector<bool>& outside);

// A point of interest ("vrchol [−2; −2]") as the description and the trace tool list it, with
// "(mimo oblast grafu)" where it lies outside the plot area.
std::string PointLine(const std::string& point, bool outside);
// What the description adds of the last curve's points of interest (PointLine each), after
// `curves` curves: "Význačné body křivky: vrchol [−2; −2], průsečík s osou x [−1; 0]."; empty
// for none.
std::string PointsDescription(const std::vector<std::string>& points, std::size_t curves);

// The status bar's report of a curve drawn whole with no point in the plot area.
std::string OutsideReport(Outside where);

// The first point read along a curve, after the curve it is of: "Křivka a = 2, …: x = 1,24;
// y = 3,57".
std::string WalkedPoint(const std::string& line, const std::string& point);

// A report of several lines as the status bar shows it: in one line.
std::string OneLine(const std::string& report);

// A number's text in Czech notation: the decimal comma and the minus sign (U+2212) in place of
// '.' and '-', no '+': "-1.5" is "−1,5".
std::string CzechNumber(std::string_view text);

// The preview's vertex [b; c] in Czech notation: "V[2,5; −2]", b as its text has it (the
// decimal comma and the minus sign in place of '.' and '-'), c as a whole number.
std::string VertexText(const std::string& b, std::int32_t c);

// What a screen reader is told of a preview at rest.
std::string PreviewAnnouncement(const std::string& vertexText, bool inArea);
// How far the preview's vertex lies from the last curve drawn's, `right` units to the right and
// `up` up (to a millionth): "posun o 0,5 doprava a o 1 nahoru"; empty where it has not moved.
std::string VertexMove(double right, std::int64_t up);
// A curve's shape from the sign of a: "křivka stoupá", "vodorovná polopřímka", "křivka klesá".
std::string Shape(std::int32_t a);

// What the status bar shows for a point explored: the point, and where its tone went unheard
// for want of an audio output, that too.
std::string PointStatus(const std::string& point, bool noOutput);

// The numbers on the axes and the grid: why they show nothing, which scale they follow where
// curves of several scales are drawn ("Křivky mají různá měřítka; čísla na osách platí pro
// měřítko 25."), and what the description says of them: the scale, and the visible range of
// both axes in Czech notation.
inline constexpr char NoGuideScale[] =
    "Čísla na osách a mřížka nemají měřítko: do pole „Měřítko“ zadejte kladné celé číslo.";
std::string MixedScales(bool numbers, std::int32_t scale);
std::string GuidesDescription(std::int32_t scale);
// The point of the plot area's pixel (column, row) at `scale`, as the status bar shows it under
// the mouse pointer: "x = 1,24; y = 3,57".
std::string PointerText(int column, int row, std::int32_t scale);

// What the description adds when a fault ended a draw.
std::string FaultDescription(const std::string& message, const std::string& explanation);

} // namespace Texts
