#include "QtCzech.h"
#include "Start.h"
#include "Unit1.h"
#include "Zoom.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef PARABOLA_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

namespace {

constexpr const char* Usage =
    "usage: parabola [--cisla] [--mrizka] [--zakladni] [--seed N] [--zvetseni SIZE]\n"
    "                [A B C SCALE ... | LINK]\n"
    "       parabola --help | --version\n"
    "Opens the window that draws the curve y = a(x - b)^(2/3) + c; curves given as four\n"
    "entries each are drawn at start, as Kresli draws them. A link of the page (an address\n"
    "with '#') opens its curves, or its practice task.\n"
    "  --cisla          start with the numbers on the axes\n"
    "  --mrizka         start with the grid\n"
    "  --zakladni       start with the parent curve y = x^(2/3)\n"
    "  --seed N         the practice tasks' series from the seed N\n"
    "  --zvetseni SIZE  the window 1.5 or 2 times as large\n";

// What --help and --version, alone on the command line, print; none for anything else, which
// opens the window.
const char* Information(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        return Usage;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        return "parabola " PARABOLA_VERSION "\n";
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (const char* information = Information(argc, argv)) {
        std::fputs(information, stdout);
        return 0;
    }
    // A larger window asked for on the command line: the display's scale is set before the
    // application reads it.
    std::vector<std::string> given;
    for (int i = 1; i < argc; ++i) {
        given.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    }
    const Start start = StartOfArguments(given);
    Zoom::Apply(Zoom::Asked(start.zoom));
#ifdef __GLIBC__
    // One heap for every thread. The program's few threads allocate little, and a heap of the
    // font configuration's thread's own (below) would keep what it freed from the window.
    mallopt(M_ARENA_MAX, 1);
#endif
#ifdef PARABOLA_FONTCONFIG
    // Reading the system's font configuration takes as long as connecting to the window system
    // does; the first text of the window needs it. Both run at once.
    std::thread fontConfiguration([] { FcInit(); });
#endif
    QApplication application(argc, argv);
    InstallQtCzech();
    // Desktops match the window to its desktop entry by this name (Wayland) and by the
    // window class, the program's name (X11).
    QGuiApplication::setDesktopFileName(QStringLiteral(PARABOLA_APP_ID));
    // The window manager shows the window's icon small (title bar, task list, Alt+Tab): two
    // small sizes do, and each size is decoded and sent to the window system at start-up.
    // Launchers take the large sizes from the installed icon theme (on Windows, from the
    // program's icon resource).
    QIcon icon;
    for (int size : {16, 32}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
#ifdef PARABOLA_FONTCONFIG
    fontConfiguration.join();
#endif
    TForm1 form; // sets Form1
    form.show();
    // Curves or a task's link on the command line: opened once the window is up, so that a
    // report of a rejected entry or a fault opens over it.
    if (start.Opens()) {
        QTimer::singleShot(0, &form, [&form, start] { form.OpenStart(start); });
    }
    return application.exec();
}
