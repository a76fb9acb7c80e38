#include "PrintedSheet.h"

#include "ImageCanvas.h"
#include "PrintedPlot.h"
#include "SheetLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// A font of `points` at the sheet's resolution.
QFont SheetFont(double points, int dpi, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * dpi / 72.0))));
    font.setBold(bold);
    return font;
}

// Draws `text` with its top at `y`; returns the y below it.
int Line(QPainter& painter, const QFont& font, int x, int y, const QString& text) {
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    painter.drawText(x, y + metrics.ascent(), text);
    return y + metrics.height();
}

} // namespace

void PaintSheet(QPainter& painter, int dpi, const std::vector<CanvasCall>& drawn,
                const QStringList& curves, SheetColors colors, const Guides& guides) {
    using namespace SheetLayout;
    const auto dots = [dpi](int pixels) { return Dots(pixels, dpi); };
    const int left = dots(Left);
    painter.setPen(Qt::black);
    Line(painter, SheetFont(TitlePoints, dpi, true), left, dots(Top), QStringLiteral("Parabola"));
    // The formula, its exponent raised and smaller.
    const int y = dots(FormulaTop);
    const QFont formula = SheetFont(FormulaPoints, dpi);
    const QFontMetrics metrics(formula, painter.device());
    const QString base = QStringLiteral("y = a·(x − b)");
    painter.setFont(formula);
    painter.drawText(left, y + metrics.ascent(), base);
    int x = left + metrics.horizontalAdvance(base);
    const QFont exponent = SheetFont(ExponentPoints, dpi);
    painter.setFont(exponent);
    painter.drawText(x, y + metrics.ascent() - metrics.ascent() / 2, QStringLiteral("2/3"));
    x += QFontMetrics(exponent, painter.device()).horizontalAdvance(QStringLiteral("2/3"));
    painter.setFont(formula);
    painter.drawText(x, y + metrics.ascent(), QStringLiteral(" + c"));

    // The plot area, from its frame's top row down to the row above the status bar.
    const PixelCanvas device = PrintedPlot(drawn, dots(PlotWidth), dpi, colors, guides);
    painter.setRenderHint(QPainter::LosslessImageRendering); // no JPEG in a PDF: exact colours
    painter.drawImage(QPoint(left, dots(PlotTop)), ImageOf(device));

    const QFont entries = SheetFont(LinePoints, dpi);
    int line = dots(LinesTop);
    for (const QString& curve : curves) {
        line = Line(painter, entries, left, line, curve);
    }
}
