/*
 * Builds a fixed-width tool window that shows a curve's formula, a sentence about it, a two-column
 * table of points and a numbered list of curves. The constructor makes the widgets once, and each
 * call of Show refills them from a CurvePanel and then fits the window's height to the new texts.
 * Closing the window emits closed, so that its owner can react.
 */
#include "CurvePanelWindow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// The curve list label starts without a parent because the scroll area takes ownership of it in
// setWidget.
CurvePanelWindow::CurvePanelWindow(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      formula_(new QLabel(this)), sentence_(new QLabel(this)), table_(new QTableWidget(4, 2, this)),
      curves_(new QLabel), list_(new QScrollArea(this)) {
    setObjectName("CurvePanel");
    setWindowTitle(QString::fromUtf8("Popis křivky"));
    QFont bold = formula_->font();
    bold.setBold(true);
    formula_->setFont(bold);
    // Labels, with no caret: a screen reader reaches each by Tab, and the mouse selects text.
    for (QLabel* label : {formula_, sentence_, curves_}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // This must follow setTextInteractionFlags, which sets a focus policy of its own and would
        // leave the label out of the Tab order.
        label->setFocusPolicy(Qt::StrongFocus);
    }
    formula_->setAccessibleName(QString::fromUtf8("Rovnice křivky"));
    sentence_->setAccessibleName(QString::fromUtf8("Jak křivka vznikla"));
    curves_->setAccessibleName(QString::fromUtf8("Nakreslené křivky"));
    table_->setAccessibleName(QString::fromUtf8("Body základní křivky a jejich obrazy"));
    table_->setHorizontalHeaderLabels(
        {QString::fromUtf8("y = x^(2/3)"), QString::fromUtf8("obraz na křivce")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Header, four rows and 4 pixels: with a 24-pixel header and 30-pixel rows, 24 + 120 + 4 =
    // 148. The height stays fixed while Show sets the row count, so a fifth row would have to be
    // scrolled to.
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() +
                           4 * table_->verticalHeader()->defaultSectionSize() + 4);
    // The curves' list scrolls beneath the table, as many as they are.
    list_->setWidget(curves_);
    list_->setWidgetResizable(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setMaximumHeight(6 * fontMetrics().lineSpacing());
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{formula_, sentence_, table_, list_}) {
        layout->addWidget(widget);
    }
    layout->addStretch();
    setFixedWidth(320);
}

void CurvePanelWindow::Show(const CurvePanel& panel) {
    formula_->setText(QString::fromStdString(panel.formula));
    formula_->setVisible(!panel.formula.empty());
    sentence_->setText(QString::fromStdString(panel.sentence));
    sentence_->setAccessibleDescription(QString::fromStdString(panel.spoken));
    table_->setRowCount(static_cast<int>(panel.rows.size()));
    for (int row = 0; row < static_cast<int>(panel.rows.size()); ++row) {
        const MatchingRow& match = panel.rows[std::size_t(row)];
        // The table owns its items and deletes the one that setItem replaces, so repeated calls
        // leak nothing.
        table_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(match.parent)));
        table_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(match.image)));
    }
    QString curves;
    for (std::size_t i = 0; i < panel.curves.size(); ++i) {
        curves += QString::number(i + 1) + ": " + QString::fromStdString(panel.curves[i]) + "\n";
    }
    // Trimming drops the line break after the last curve, which would otherwise add an empty line
    // to the measured height.
    curves_->setText(curves.trimmed());
    list_->setVisible(!curves.isEmpty());
    // As high as its texts now are at its width: a window does not follow them by itself.
    list_->setMinimumHeight(std::min(curves_->heightForWidth(list_->maximumViewportSize().width()),
                                     list_->maximumHeight()));
    resize(width(), layout()->totalHeightForWidth(width()));
}

// Runs for a close() from code as well as for the frame's button. Accepting hides the window
// without deleting it, so it can be shown again.
void CurvePanelWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}
