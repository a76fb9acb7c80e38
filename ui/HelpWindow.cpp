#include "HelpWindow.h"

#include "InputKeys.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The guide is built into the library; a static library must load it by hand.
static void InitHelpResources() {
    Q_INIT_RESOURCE(help);
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    InitHelpResources();
    setObjectName("Help");
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/napoveda.html")));
    browser_->setAccessibleName(QString::fromUtf8("Nápověda"));
    setWindowTitle(browser_->documentTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 640);
}

HelpKeyFilter::HelpKeyFilter(QObject* parent, std::function<void()> open)
    : QObject(parent), open_(std::move(open)) {}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (Input::WindowKey(InputKey(*key), InputModifiers(*key)).kind ==
            Input::Action::Kind::Help) {
            open_();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
