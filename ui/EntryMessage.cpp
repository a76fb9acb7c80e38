/*
 * Bridges the QString texts of the window to the std::string report functions, converting through
 * UTF-8 both ways.
 */
#include "EntryMessage.h"

#include "EntryReport.h"

QString ShownText(const QString& text) {
    return QString::fromStdString(ShownText(text.toStdString()));
}

QString EntryMessage(const EntryRejection& rejection, const QString& label, const QString& text) {
    return QString::fromStdString(EntryReport(rejection, label.toStdString(), text.toStdString()));
}
