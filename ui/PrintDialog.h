#pragma once

#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

// The system's print dialog and its printer. On Linux the program loads it from a library of
// its own when it first prints (PrintModule.cpp), so that a lesson that never prints holds
// none of Qt's print support; the window tests and Windows link it in (PrintDialog.cpp).

enum class PrintOutcome {
    Cancelled,   // the dialog was closed without printing
    Printed,     // the printer printed what `print` painted
    NotStarted,  // `print` could not start the printer
    Unavailable, // the library of the print dialog could not be loaded
};

// The print dialog over `parent`, titled `title`, with `tab` among its options (none for
// none: the dialog takes it over); on "Print", `print` paints on the printer chosen, at its
// high resolution.
PrintOutcome ShowPrintDialog(QWidget* parent, const QString& title, QWidget* tab,
                             const std::function<bool(QPagedPaintDevice&)>& print);
