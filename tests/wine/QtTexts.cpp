// Qt's own texts in the Windows build, read through Qt, with the translation that the window
// installs: the save dialog's (Qt's own, as a Windows system without a native one has it) and
// the kinds of entry it lists, a field's context menu and the standard buttons. Prints them; exits
// 1 where one is English, or where the window takes Windows' print dialog to show its tab.
#include "QtCzech.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallQtCzech();
    QStringList texts;
    QFileDialog dialog(nullptr, QStringLiteral("Uložit obrázek"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.show();
    QApplication::processEvents();
    for (const auto* button : dialog.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const auto* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    dialog.hide();
    texts << QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())); // a folder's kind
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    QMessageBox box(QMessageBox::Warning, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    for (const auto* button : box.buttons()) {
        texts << button->text();
    }
    std::printf("%s\n", texts.join(QStringLiteral(" | ")).toUtf8().constData());
    int failures = 0;
    for (const char* czech : {"&Uložit", "Zrušit", "Hledat v:", "Název &souboru:", "&Zpět\tCtrl+Z",
                              "Vybrat vše\tCtrl+A"}) {
        if (!texts.contains(QString::fromUtf8(czech))) {
            std::printf("FAIL: no \"%s\"\n", czech);
            ++failures;
        }
    }
    for (const char* english : {"&Save", "Cancel", "Look in:", "File &name:", "&Undo\tCtrl+Z",
                                "Select All\tCtrl+A", "Folder", "File Folder"}) {
        if (texts.contains(QString::fromUtf8(english))) {
            std::printf("FAIL: \"%s\" is English\n", english);
            ++failures;
        }
    }
    // Windows' own print dialog takes no tab, so "Tisk…" must ask for the colours first.
    if (TForm1::PrintDialogTakesTabs()) {
        std::printf("FAIL: the print dialog on %s is taken to show the tab \"Barvy\"\n",
                    qPrintable(QGuiApplication::platformName()));
        ++failures;
    }
    return failures ? 1 : 0;
}
