#include "QtCzech.h"

#include <QCoreApplication>
#include <QTranslator>

// The translation is a resource of the ui library, which a static library must load by hand
// (from the global namespace, where the resource's function is).
static void InitTranslationResource() {
    Q_INIT_RESOURCE(qtbase_cs);
}

namespace {

// Qt's texts that its Czech translation lacks: the kinds of entry the file dialog lists, and
// the print dialog's choice of pages beside "Strany od".
class MissingCzech : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const struct {
            const char *context, *english, *czech;
        } texts[] = {{"QAbstractFileIconProvider", "Folder", "Složka"},
                     {"QAbstractFileIconProvider", "File Folder", "Složka souborů"},
                     {"QAbstractFileIconProvider", "Drive", "Jednotka"},
                     {"QAbstractFileIconProvider", "File", "Soubor"},
                     {"QPrintSettingsOutput", "Pages", "Strany"}};
        for (const auto& text : texts) {
            if (qstrcmp(context, text.context) == 0 && qstrcmp(source, text.english) == 0) {
                return QString::fromUtf8(text.czech);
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
