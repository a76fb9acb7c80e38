// The yardsticks for start-up: an empty Qt Widgets main window, shown at once; with --menu
// the same window with a menu bar of one menu, the least text a window can show, so that it
// sets up the fonts as any window with text must.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--menu") == 0) {
        window.menuBar()->addMenu(QStringLiteral("Soubor"));
    }
    window.show();
    return application.exec();
}
