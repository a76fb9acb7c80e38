#include "QtCzech.h"

#include <QCoreApplication>
#include <QTranslator>

#include <utility>

// The translation is a resource of the ui library, which a static library must load by hand
// (from the global namespace, where the resource's function is).
static void InitTranslationResource() {
    Q_INIT_RESOURCE(qtbase_cs);
}

namespace {

// Qt's texts that its Czech translation lacks: the kinds of entry the file dialog lists.
class MissingCzech : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const std::pair<const char*, const char*> texts[] = {
            {"Folder", "Složka"},
            {"File Folder", "Složka souborů"},
            {"Drive", "Jednotka"},
            {"File", "Soubor"}};
        if (qstrcmp(context, "QAbstractFileIconProvider") == 0) {
            for (const auto& [english, czech] : texts) {
                if (qstrcmp(source, english) == 0) {
                    return QString::fromUtf8(czech);
                }
            }
        }
        return {};
    }
};

} // namespace

void InstallQtCzech() {
    InitTranslationResource();
    static QTranslator translator;
    static MissingCzech missing;
    if (translator.isEmpty() && translator.load(QStringLiteral(":/translations/qtbase_cs.qm"))) {
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::installTranslator(&missing);
    }
}
