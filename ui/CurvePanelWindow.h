#pragma once

#include "ViewState.h"

#include <QWidget>

class QLabel;
class QScrollArea;
class QTableWidget;

// "Kresli › Popis křivky": a small window of its own beside the main window (whose geometry
// stays as it is) that shows what the document says of the curve: its formula, what a, b and c
// did to y = x^(2/3), the parent's points beside their images, and the curves drawn.
class CurvePanelWindow : public QWidget {
    Q_OBJECT

  public:
    explicit CurvePanelWindow(QWidget* parent);
    // Shows `panel`'s texts.
    void Show(const CurvePanel& panel);

  signals:
    // The user closed it by its frame.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QLabel* formula_;
    QLabel* sentence_;
    QTableWidget* table_;
    QLabel* curves_;
    QScrollArea* list_; // the curves' list
};
