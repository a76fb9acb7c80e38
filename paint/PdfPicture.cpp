/*
 * Writes a list of vector shapes as a single PDF page, keeping the coordinates the shapes already
 * have. The writer gets its resolution, page size, margins and metadata before a painter begins on
 * it; the painter is then shifted and clipped so that the plot area fills the page. Shapes are
 * painted in list order, so a later one covers an earlier one where they overlap.
 */
#include "PdfPicture.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>

namespace {

// The title and the curves for readers of the file's description, as XMP; Qt's default
// metadata would hold the time of writing instead.
QByteArray Metadata(const QString& title, const QStringList& curves) {
    // Both values go into one arg() call, which replaces the two places in a single pass: a "%2"
    // within the title stays text. Escaping keeps "<" and "&" from breaking the XML.
    return QStringLiteral(
               "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
               "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
               "rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title><rdf:Alt>"
               "<rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title><dc:description>"
               "<rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li></rdf:Alt></dc:description>"
               "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>")
        .arg(title.toHtmlEscaped(), curves.join(QLatin1Char('\n')).toHtmlEscaped())
        .toUtf8();
}

// One shape painted on the page of `writer`.
void Paint(QPainter& painter, const VectorShape& shape, QPdfWriter& writer) {
    const QColor color(shape.color.red, shape.color.green, shape.color.blue);
    const std::vector<std::int32_t>& v = shape.values;
    if (shape.kind == VectorShape::Kind::Area) {
        QPainterPath path;
        // Where two rectangles of one area overlap they cancel out: 0, 0, 10, 10 with 2, 2, 8, 8
        // leaves a frame with a hole.
        path.setFillRule(Qt::OddEvenFill);
        for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
            path.addRect(QRectF(v[i], v[i + 1], v[i + 2] - v[i], v[i + 3] - v[i + 1]));
        }
        painter.fillPath(path, color);
    } else if (shape.kind == VectorShape::Kind::Text && v.size() == 3) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(VectorTextPixels); // a point a pixel here
        painter.setFont(font);
        painter.setPen(color);
        const QString text = QString::fromStdString(shape.text);
        // Measured against the writer, so that the width is in the page's units and not the
        // screen's.
        const qreal width = QFontMetricsF(font, &writer).horizontalAdvance(text);
        // v[2] shifts the text left by halves of its width: at v[0] = 100 and a width of 40 it
        // starts at 100, 80 or 60 for 0, 1 or 2. v[1] is the baseline.
        painter.drawText(QPointF(v[0] - width * std::clamp(v[2], 0, 2) / 2.0, v[1]), text);
    } else {
        QPolygonF points;
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
            points << QPointF(v[i] + 0.5, v[i + 1] + 0.5); // through the pixel's centre
        }
        painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPolyline(points);
    }
}

} // namespace

bool WritePdf(const std::vector<VectorShape>& shapes, const std::string& utf8Title,
              const std::vector<std::string>& utf8Curves, QIODevice* device) {
    const QString title = QString::fromStdString(utf8Title);
    QStringList curves;
    for (const std::string& curve : utf8Curves) {
        curves.append(QString::fromStdString(curve));
    }
    QPdfWriter writer(device);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Parabola"));
    writer.setResolution(72); // a unit a point
    writer.setPageSize(QPageSize(QSizeF(PictureWidth, PictureHeight), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setDocumentXmpMetadata(Metadata(title, curves));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    // Row PictureTop lands on the page's top edge; the clip set after this is therefore in the
    // shapes' coordinates too.
    painter.translate(0, -PictureTop);
    painter.setClipRect(QRect(0, PictureTop, PictureWidth, PictureHeight));
    for (const VectorShape& shape : shapes) {
        Paint(painter, shape, writer);
    }
    return painter.end();
}
