/*
 * Shows the built-in guide in a text browser and, separately, filters key presses for the whole
 * window. The filter asks Input::WindowKey what a press means and hands the resulting action to a
 * callback.
 */
#include "HelpWindow.h"

#include "InputKeys.h"

#include <QApplication>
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
    // The resources must be registered before setSource loads the page, and the window title below
    // is read from the loaded page.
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

WindowKeyFilter::WindowKeyFilter(QWidget* window, std::function<void(const Input::Action&)> act)
    : QObject(window), window_(window), act_(std::move(act)) {}

bool WindowKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    // Qt also sends key presses to the native window object; taking only widgets keeps one press
    // from acting twice and makes the cast below valid.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A dialog, another of the program's windows, or an open menu.
        const bool dialog = static_cast<QWidget*>(watched)->window() != window_ ||
                            QApplication::activeModalWidget() != nullptr ||
                            QApplication::activePopupWidget() != nullptr;
        const Input::Action action = Input::WindowKey(InputKey(*key), InputModifiers(*key), dialog);
        if (action.kind != Input::Action::Kind::None) {
            act_(action);
            // Returning true consumes the press, so neither the focused widget nor its parents see
            // it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
