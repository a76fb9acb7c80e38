/*
 * Picks and scales the formula's picture for a display ratio and paints it pixel for pixel. The
 * label's paintEvent caches the picture with the ratio it was made for, and calls FormulaPicture
 * again only when that ratio changes.
 */
#include "FormulaLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <array>
#include <cmath>
#include <utility>

namespace {

// The scales the formula is typeset for, besides 100 %, and their pictures.
constexpr std::array<std::pair<qreal, const char*>, 5> Typeset = {{
    {1.25, ":/formula@1.25x.png"},
    {1.5, ":/formula@1.5x.png"},
    {1.75, ":/formula@1.75x.png"},
    {2, ":/formula@2x.png"},
    {3, ":/formula@3x.png"},
}};

} // namespace

QImage FormulaPicture(qreal ratio) {
    const QSize size(int(std::lround(331 * ratio)), int(std::lround(104 * ratio)));
    const char* source = Typeset.back().second;
    // The table must stay in ascending order, since the first scale not below the ratio wins. A
    // ratio of 1.3 takes the 1.5 picture and reduces it to 430 by 135; a ratio of 4 matches none
    // and keeps the last.
    for (const auto& [scale, path] : Typeset) {
        if (scale >= ratio) {
            source = path;
            break;
        }
    }
    if (ratio <= 1) {
        source = ":/formula.bmp";
    }
    QImage picture = QImage(QString::fromLatin1(source)).convertToFormat(QImage::Format_RGB32);
    if (picture.size() != size) {
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return picture;
}

FormulaLabel::FormulaLabel(QWidget* parent) : QLabel(parent) {
    // The static initializer installs the factory once, however many labels are made. Returning
    // null for other classes lets Qt go on to its other factories.
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& key, QObject* object) {
            return key == QLatin1String("FormulaLabel") && object->isWidgetType()
                       ? new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic)
                       : static_cast<QAccessibleInterface*>(nullptr);
        });
        return true;
    }();
    Q_UNUSED(installed);
}

void FormulaLabel::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // The cached ratio starts at 0, so the first paint always loads the picture.
    if (ratio != ratio_) {
        // At 100 % the bitmap itself, a bit a pixel: a label's pixmap would hold four bytes.
        picture_ = ratio == 1 ? QImage(QStringLiteral(":/formula.bmp"))
                                    .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
                              : FormulaPicture(ratio);
        picture_.setDevicePixelRatio(ratio);
        ratio_ = ratio;
    }
    // The label may start between two of the display's pixels; the picture starts on one.
    QPainter painter(this);
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
    const QPointF snapped(std::round(origin.x()), std::round(origin.y()));
    // The shift is divided by the ratio because the painter works in logical units: at 1.25, an
    // origin at 12.5 rounds to 13 and moves the picture by 0.4.
    painter.drawImage((snapped - origin) / ratio, picture_);
}
