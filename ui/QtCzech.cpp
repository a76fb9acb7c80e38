#include "QtCzech.h"

#include <QCoreApplication>
#include <QTranslator>

// The translation is a resource of the ui library, which a static library must load by hand.
static void InitTranslationResource() {
    Q_INIT_RESOURCE(qtbase_cs);
}

void InstallQtCzech() {
    InitTranslationResource();
    static QTranslator translator;
    if (translator.isEmpty() && translator.load(QStringLiteral(":/translations/qtbase_cs.qm"))) {
        QCoreApplication::installTranslator(&translator);
    }
}
