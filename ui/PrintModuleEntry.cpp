// The print dialog's library, which the program loads when it first prints: one function,
// found by its name.
#include "PrintDialog.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int
ParabolaShowPrintDialog(QWidget* parent, const QString* title, QWidget* tab,
                        const std::function<bool(QPagedPaintDevice&)>* print) {
    return static_cast<int>(ShowPrintDialog(parent, *title, tab, *print));
}
