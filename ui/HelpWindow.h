#pragma once

#include "Input.h"

#include <QWidget>

#include <functional>

class QTextBrowser;

// The window's own keys (Input::WindowKey), installed on the application: the guide's (F1)
// wherever the focus is in the program, its dialogs too; the menus' other keys and the menu
// bar's (F10) in `window` while no dialog or menu is open. Each goes to `act`.
class WindowKeyFilter : public QObject {
    Q_OBJECT

  public:
    WindowKeyFilter(QWidget* window, std::function<void(const Input::Action&)> act);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<void(const Input::Action&)> act_;
};

// "Soubor › Nápověda" and F1: the guide, from the program's own resources (it works offline),
// in a window of its own beside the main window, whose place and size stay as they are.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent);
    // The guide's text browser, where a screen reader reads it.
    QTextBrowser* Browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};
