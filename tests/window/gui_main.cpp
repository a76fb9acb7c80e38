#include "QtCzech.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The offscreen platform warns of every window call it ignores; the tests need none of it.
QtMessageHandler previous = nullptr;

void Quiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith("This plugin does not support")) {
        previous(type, context, message);
    }
}

} // namespace

int main(int argc, char** argv) {
    // The window tests need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    previous = qInstallMessageHandler(Quiet);
    QApplication application(argc, argv);
    InstallQtCzech(); // as the program does
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
