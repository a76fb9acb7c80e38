#pragma once

#include <QWidget>

#include <functional>

class QTextBrowser;

// The key that opens the guide (Input::WindowKey: F1) wherever the focus is in the program,
// its dialogs too: installed on the application, it calls `open`.
class HelpKeyFilter : public QObject {
    Q_OBJECT

  public:
    HelpKeyFilter(QObject* parent, std::function<void()> open);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> open_;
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
