// Traces the curve for four entry texts without a window and prints every call made on the
// drawing surface, one a line; with --png, also writes the picture of the plot area, with --svg
// and --pdf the same as vectors, and with --wav the sound of the curve; with --points, the
// curve's points of interest in place of the calls, with --popis what a, b and c did.
#include "CurveSound.h"
#include "PlotDocument.h"
#include "Start.h"
#include "SystemText.h"
#include "Transformation.h"

#if PARABOLA_TRACE_PNG
#include "ImageCanvas.h"
#include "PdfPicture.h"
#include "PlotPicture.h"

#include <QGuiApplication>
#include <QSaveFile>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage =
    "usage: parabola-trace [--png FILE] [--svg FILE] [--pdf FILE] [--wav FILE] [--cisla]\n"
    "                      [--mrizka] [--zakladni] [--points] [--popis]\n"
    "                      A_TEXT B_TEXT C_TEXT SCALE_TEXT\n"
    "       parabola-trace --help | --version\n";
// What --help prints after the usage.
constexpr const char* Help =
    "Traces the curve y = a(x - b)^(2/3) + c for the four entry texts and "
    "prints every drawing call.\n"
    "  --png FILE  also write the picture of the plot area as PNG\n"
    "  --svg FILE  also write it as SVG, in shapes\n"
    "  --pdf FILE  also write it as PDF, in shapes\n"
    "  --wav FILE  also write the sound of the curve as WAV (none after a fault)\n"
    "  --cisla     the pictures with numbers on the axes\n"
    "  --mrizka    the pictures with a grid\n"
    "  --zakladni  the pictures with the parent curve y = x^(2/3) and its points\n"
    "              joined to their images\n"
    "  --points    print the curve's vertex and axis crossings, one a line, in place\n"
    "              of the calls\n"
    "  --popis     print in Czech what a, b and c did to y = x^(2/3), and the images\n"
    "              of its points [0; 0], [1; 1], [8; 4] and [27; 9], in place of the\n"
    "              calls\n"
    "Exit status: 0 traced, 1 floating-point fault, 2 malformed entry, 64 wrong arguments.\n";

// The picture of the plot area that --png writes, painted as the window paints it; a build
// without Qt GUI has none.
class Picture {
  public:
    virtual ~Picture() = default;
    virtual Canvas& canvas() = 0;
    // Writes the picture as PNG with `guides`, whole or not at all; says why not on `err`.
    virtual bool Write(const char* file, const Guides& guides, std::ostream& err) = 0;
    // Writes the shapes as PDF, whole or not at all; says why not on `err`.
    virtual bool WritePdf(const char* file, const std::vector<VectorShape>& shapes,
                          const std::vector<std::string>& curves, std::ostream& err) = 0;
};

#if PARABOLA_TRACE_PNG
class ImagePicture : public Picture {
  public:
    Canvas& canvas() override { return canvas_; }
    bool Write(const char* file, const Guides& guides, std::ostream& err) override {
        QSaveFile out(QString::fromUtf8(file)); // arguments are UTF-8 on every system
        if (out.open(QIODevice::WriteOnly) &&
            PlotPicture(canvas_.image(), guides).save(&out, "PNG") && out.commit()) {
            return true;
        }
        err << "parabola-trace: cannot write " << file << ": "
            << out.errorString().toUtf8().constData() << "\n";
        return false;
    }
    bool WritePdf(const char* file, const std::vector<VectorShape>& shapes,
                  const std::vector<std::string>& curves, std::ostream& err) override {
        // Text (the numbers on the axes) needs the fonts, which a GUI application finds; off
        // any display.
        static int arguments = 3;
        static char name[] = "parabola-trace", option[] = "-platform", platform[] = "offscreen";
        static char* argv[] = {name, option, platform, nullptr};
        const bool text = std::any_of(shapes.begin(), shapes.end(), [](const VectorShape& shape) {
            return shape.kind == VectorShape::Kind::Text;
        });
        std::unique_ptr<QGuiApplication> fonts;
        if (text && QCoreApplication::instance() == nullptr) {
            fonts = std::make_unique<QGuiApplication>(arguments, argv);
        }
        QSaveFile out(QString::fromUtf8(file));
        if (out.open(QIODevice::WriteOnly) && ::WritePdf(shapes, PictureTitle, curves, &out) &&
            out.commit()) {
            return true;
        }
        err << "parabola-trace: cannot write " << file << ": "
            << out.errorString().toUtf8().constData() << "\n";
        return false;
    }

  private:
    ImageCanvas canvas_{QSize(Geometry::ClientWidth, Geometry::PlotBottom)};
};

std::unique_ptr<Picture> MakePicture() {
    return std::make_unique<ImagePicture>();
}
#else
std::unique_ptr<Picture> MakePicture() {
    return nullptr;
}
#endif

// The files that the options ask for; null where one is not asked for.
struct Files {
    const char *png = nullptr, *svg = nullptr, *pdf = nullptr, *wav = nullptr;
    bool points = false;      // --points: the points of interest, not the calls
    bool description = false; // --popis: what a, b and c did to y = x^(2/3), not the calls
};

// The options --png, --svg, --pdf and --wav FILE, --points and --popis at the front of the
// arguments (after the program's name) taken into `files`; the views among them (--cisla,
// --mrizka, --zakladni) and the rest kept in `rest`, as the program's command line reads them.
Files TakeFileOptions(const std::vector<std::string>& arguments, std::vector<std::string>& rest) {
    Files files;
    const std::pair<const char*, const char**> options[] = {
        {"--png", &files.png}, {"--svg", &files.svg}, {"--pdf", &files.pdf}, {"--wav", &files.wav}};
    const std::pair<const char*, bool*> switches[] = {{"--points", &files.points},
                                                      {"--popis", &files.description}};
    const char* const views[] = {"--cisla", "--mrizka", "--zakladni"};
    std::size_t at = 1;
    for (bool found = true; found && at < arguments.size();) {
        found = false;
        const std::string& argument = arguments[at];
        for (const auto& [option, on] : switches) {
            if (!found && argument == option) {
                *on = true;
                found = true;
            }
        }
        for (const auto& [option, file] : options) {
            if (!found && at + 1 < arguments.size() && argument == option) {
                *file = arguments[++at].c_str();
                found = true;
            }
        }
        for (const char* view : views) {
            if (!found && argument == view) {
                rest.push_back(argument);
                found = true;
            }
        }
        at += found ? 1 : 0;
    }
    rest.insert(rest.end(), arguments.begin() + std::ptrdiff_t(at), arguments.end());
    return files;
}

// The samples that the document's listener hands its output, kept for the WAV.
class RecordedOutput : public SoundOutput {
  public:
    explicit RecordedOutput(std::vector<std::int16_t>& samples) : samples_(samples) {}
    bool Play(std::vector<std::int16_t> samples) override {
        samples_ = std::move(samples);
        return true;
    }
    void Stop() override {}
    bool Playing() const override { return false; }

  private:
    std::vector<std::int16_t>& samples_;
};

// Writes the files asked for, each whole or not at all; says why not on `err`. No sound is
// written after a fault.
bool WriteFiles(const Files& files, const PlotDocument& document, const DrawOutcome& outcome,
                const std::vector<std::int16_t>& played, Picture* picture, std::ostream& err) {
    const auto write = [&err](const char* file, const std::string& bytes) {
        const std::string reason = WriteFileWhole(file, bytes);
        if (!reason.empty()) {
            err << "parabola-trace: cannot write " << file << ": " << reason << "\n";
        }
        return reason.empty();
    };
    if (files.png != nullptr && !picture->Write(files.png, document.PictureGuides(), err)) {
        return false;
    }
    if (files.svg != nullptr &&
        !write(files.svg, SvgOf(document.Drawn(), document.PictureGuides()))) {
        return false;
    }
    if (files.pdf != nullptr &&
        !picture->WritePdf(files.pdf, ShapesOf(document.Drawn(), document.PictureGuides()),
                           CurveLines(document.Drawn()), err)) {
        return false;
    }
    return files.wav == nullptr || outcome.kind == DrawOutcome::Kind::Faulted ||
           write(files.wav, CurveSound::Wav(played));
}

// The curve that the arguments left give, with the views --cisla, --mrizka and --zakladni, as
// the program reads its command line; none where they give anything else than one curve.
std::optional<Start> CurveOfArguments(const std::vector<std::string>& arguments) {
    const Start start = StartOfArguments(arguments);
    if (start.task || start.curves.curves.size() != 1 || !start.curves.problem.empty() ||
        start.curves.seed || !start.zoom.empty() || start.fields) {
        return std::nullopt;
    }
    return start;
}

// What the draw of `texts` made, as the options ask: the calls, the points of interest or the
// description, and the fault that ended it.
void Print(const Files& files, const EntryTexts& texts, const DrawOutcome& outcome,
           std::ostream& out, std::ostream& err) {
    if (files.description) {
        if (const auto transformation = TransformationOf(texts)) {
            out << transformation->sentence << '\n';
        }
        for (const MatchingRow& row : MatchingTable(texts)) {
            out << row.parent << " \u2192 " << row.image << '\n';
        }
    } else if (files.points) {
        for (const std::string& line : PointLines(PointsOf(texts))) {
            out << line << '\n';
        }
    } else {
        for (const CanvasCall& call : outcome.calls) {
            out << call << '\n';
        }
    }
    if (outcome.kind == DrawOutcome::Kind::Faulted) {
        out << "Fault: " << outcome.fault << '\n';
        if (!outcome.explanation.empty()) {
            err << outcome.explanation << '\n';
        }
    }
}

// The tool itself, on UTF-8 arguments, writing UTF-8 text to `out` and `err`.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.size() == 2 && arguments[1] == "--help") {
        out << Usage << Help;
        return 0;
    }
    if (arguments.size() == 2 && arguments[1] == "--version") {
        out << "parabola-trace " PARABOLA_VERSION "\n";
        return 0;
    }
    std::vector<std::string> rest;
    const Files files = TakeFileOptions(arguments, rest);
    const std::optional<Start> start = CurveOfArguments(rest);
    if (!start) {
        err << Usage;
        return 64;
    }
    std::unique_ptr<Picture> picture;
    if ((files.png != nullptr || files.pdf != nullptr) && !(picture = MakePicture())) {
        err << "parabola-trace: this build writes no PNG or PDF pictures\n";
        return 64;
    }
    PlotState state;
    std::vector<std::int16_t> played;
    PlotDocument document(state, [&played] { return std::make_unique<RecordedOutput>(played); });
    if (picture) {
        document.AddView(picture->canvas());
    }
    // As the program opens its command line: the plot area painted as "Parabola" paints it,
    // then the curve drawn as "Kresli" draws it, so that a fault while the entries are read (b
    // beyond the range) leaves the empty plot area, as the window shows it.
    document.Run(Command::Parabola);
    const DrawOutcome outcome = document.DrawList(start->curves);
    if (outcome.kind == DrawOutcome::Kind::Rejected) {
        err << "parabola-trace: " << outcome.message << "\n";
        return 2;
    }
    Print(files, start->curves.curves.front(), outcome, out, err);
    const bool faulted = outcome.kind == DrawOutcome::Kind::Faulted;
    if (files.wav != nullptr && !faulted) {
        document.Run(Command::Play); // the sound as "Přehrát křivku" plays it
        if (played.empty()) {        // a curve that sounds nowhere, which the program does not play
            played.assign(std::size_t(CurveSound::Columns) * CurveSound::FramesPerColumn * 2, 0);
        }
    }
    if (!WriteFiles(files, document, outcome, played, picture.get(), err)) {
        return 1;
    }
    return faulted ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
    std::ostringstream out, err;
    const int code = Run(arguments, out, err);
    WriteText(stdout, out.str());
    WriteText(stderr, err.str());
    return code;
}
