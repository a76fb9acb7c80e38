#include "PrintedSheet.h"

#include "ImageCanvas.h"
#include "PrintedPlot.h"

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
    const auto dots = [dpi](double centimetres) {
        return static_cast<int>(std::lround(centimetres / 2.54 * dpi));
    };
    const int left = dots(3); // the plot area, 15 cm wide, in the middle of the 21 cm page
    int y = dots(2.5);
    painter.setPen(Qt::black);
    y = Line(painter, SheetFont(20, dpi, true), left, y, QStringLiteral("Parabola"));
    y += dots(0.3);
    // The formula, its exponent raised and smaller.
    const QFont formula = SheetFont(14, dpi);
    const QFontMetrics metrics(formula, painter.device());
    const QString base = QStringLiteral("y = a·(x − b)");
    painter.setFont(formula);
    painter.drawText(left, y + metrics.ascent(), base);
    int x = left + metrics.horizontalAdvance(base);
    const QFont exponent = SheetFont(9, dpi);
    painter.setFont(exponent);
    painter.drawText(x, y + metrics.ascent() - metrics.ascent() / 2, QStringLiteral("2/3"));
    x += QFontMetrics(exponent, painter.device()).horizontalAdvance(QStringLiteral("2/3"));
    painter.setFont(formula);
    painter.drawText(x, y + metrics.ascent(), QStringLiteral(" + c"));
    y += metrics.height() + dots(0.5);

    // The plot area, from its frame's top row down to the row above the status bar.
    const PixelCanvas device = PrintedPlot(drawn, dots(15), dpi, colors, guides);
    painter.setRenderHint(QPainter::LosslessImageRendering); // no JPEG in a PDF: exact colours
    painter.drawImage(QPoint(left, y), ImageOf(device));
    y += device.Height() + dots(0.6);

    const QFont entries = SheetFont(11, dpi);
    for (const QString& curve : curves) {
        y = Line(painter, entries, left, y, curve);
    }
}
