#include "Unit1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TForm1 form; // sets Form1
    form.show();
    return application.exec();
}
