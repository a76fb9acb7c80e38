#pragma once

#include <QWidget>

class QTextBrowser;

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
