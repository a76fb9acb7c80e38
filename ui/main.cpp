#include "Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Desktops match the window to its desktop entry by this name (Wayland) and by the
    // window class, the program's name (X11).
    QGuiApplication::setDesktopFileName(QStringLiteral(PARABOLA_APP_ID));
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
    TForm1 form; // sets Form1
    form.show();
    return application.exec();
}
