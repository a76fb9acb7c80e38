// Draws the application icon as PNGs, one per size: a black plot area with yellow axes and
// the lime cusp of y = |x|^(2/3). Small sizes are drawn pixel by pixel, column by column as
// the program traces its curve, so that they stay crisp; large ones are antialiased.
// desktop/icon.svg is the same drawing as a vector.
//   icon-picture FOLDER   writes FOLDER/N.png for N = 16, 22, 24, 32, 48, 64, 128, 256
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

const QColor Yellow(255, 255, 0), Lime(0, 255, 0), Frame(96, 96, 96);

// The curve's row (in units of the icon's size) at column u: a cusp at (0.56, 0.84) whose
// branches reach the top near both edges.
double CurveRow(double u) {
    return 0.84 - 1.05 * std::pow(std::abs(u - 0.56), 2.0 / 3.0);
}

QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const int line = std::max(1, size / 24);
    const double radius = size >= 32 ? size / 10.0 : 0;
    // The black area with a thin grey edge.
    painter.setRenderHint(QPainter::Antialiasing, size >= 32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Frame);
    painter.drawRoundedRect(QRectF(0, 0, size, size), radius, radius);
    painter.setBrush(Qt::black);
    const double edge = std::max(1.0, size / 32.0);
    painter.drawRoundedRect(QRectF(edge, edge, size - 2 * edge, size - 2 * edge), radius, radius);
    // The axes, on whole pixels.
    const int axisX = static_cast<int>(size * 0.3), axisY = static_cast<int>(size * 0.62);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(axisX, int(edge), line, size - 2 * int(edge)), Yellow);
    painter.fillRect(QRect(int(edge), axisY, size - 2 * int(edge), line), Yellow);
    if (size < 48) {
        // Column by column: each column fills the rows between its curve point and the
        // previous one, so the curve has no gaps and no blur.
        int previous = -1;
        for (int x = int(edge); x < size - int(edge); ++x) {
            const int row = static_cast<int>(std::lround(CurveRow((x + 0.5) / size) * size));
            const int from = previous < 0 ? row : previous;
            const int top = std::max<int>(std::min(from, row), int(edge));
            const int bottom = std::min<int>(std::max(from, row), size - 1 - int(edge));
            if (top <= bottom) {
                painter.fillRect(QRect(x, top, line, bottom - top + 1), Lime);
            }
            previous = row;
        }
    } else {
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath path;
        for (int i = 0; i <= 400; ++i) {
            const double u = 0.06 + 0.88 * i / 400.0;
            const QPointF point(u * size, CurveRow(u) * size);
            i == 0 ? path.moveTo(point) : path.lineTo(point);
        }
        painter.setPen(QPen(Lime, size / 24.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.setClipRect(QRectF(edge, edge, size - 2 * edge, size - 2 * edge));
        painter.drawPath(path);
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon-picture FOLDER\n");
        return 64;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/%1.png").arg(size);
        if (!Icon(size).save(path, "PNG")) {
            std::fprintf(stderr, "icon-picture: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
