/*
 * Runs the system's print dialog and hands the printer set up in it to the caller's function.
 */
#include "PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

PrintOutcome ShowPrintDialog(QWidget* parent, const QString& title, QWidget* tab,
                             const std::function<bool(QPagedPaintDevice&)>& print) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Parabola"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (tab != nullptr) {
        dialog.setOptionTabs({tab});
    }
    if (dialog.exec() != QDialog::Accepted) {
        return PrintOutcome::Cancelled;
    }
    // Only the function's result tells a printed sheet from a printer that did not start.
    return print(printer) ? PrintOutcome::Printed : PrintOutcome::NotStarted;
}
