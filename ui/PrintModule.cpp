// The print dialog from its own library, loaded when the program first prints: beside the
// program in a build, or where the package installs it.
#include "PrintDialog.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>
#include <QWidget>

namespace {

using Entry = int (*)(QWidget*, const QString*, QWidget*,
                      const std::function<bool(QPagedPaintDevice&)>*);

Entry LoadedEntry() {
    static const Entry entry = [] {
        const QString folder = QCoreApplication::applicationDirPath();
        for (const QString& place :
             {folder, folder + QStringLiteral("/" PARABOLA_PRINT_MODULE_DIR)}) {
            QLibrary library(place + QStringLiteral("/libparabola-print"));
            if (library.load()) {
                return reinterpret_cast<Entry>(library.resolve("ParabolaShowPrintDialog"));
            }
        }
        return Entry{};
    }();
    return entry;
}

} // namespace

PrintOutcome ShowPrintDialog(QWidget* parent, const QString& title, QWidget* tab,
                             const std::function<bool(QPagedPaintDevice&)>& print) {
    const Entry entry = LoadedEntry();
    if (entry == nullptr) {
        delete tab;
        return PrintOutcome::Unavailable;
    }
    return static_cast<PrintOutcome>(entry(parent, &title, tab, &print));
}
