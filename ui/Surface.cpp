#include "Surface.h"

#include "PlotState.h"
#include "ScreenMarks.h"
#include "VectorPicture.h"

#include <QApplication>
#include <QContextMenuEvent>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

Surface::Surface(QWidget* parent)
    : QWidget(parent), device_(Geometry::ClientWidth, Geometry::PlotBottom),
      preview_(Geometry::ClientWidth, Geometry::PlotBottom) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ImageCanvas& Surface::Drawing() {
    if (!canvas_) {
        canvas_ = std::make_unique<ImageCanvas>(QSize(Geometry::ClientWidth, Geometry::PlotBottom));
        canvas_->Fill(fill_);
        canvas_->TakeDirty(); // as the widget already shows it
    }
    return *canvas_;
}

void Surface::Fill(QColor color) {
    device_.Fill(ColorOf(color));
    if (!canvas_) {
        fill_ = color;
        update();
        return;
    }
    canvas_->Fill(color);
    Changed();
}

void Surface::SetPenColor(Color color) {
    Each([&](Canvas& c) { c.SetPenColor(color); });
}

void Surface::SetPenWidth(int width) {
    Each([&](Canvas& c) { c.SetPenWidth(width); });
}

void Surface::SetBrushColor(Color color) {
    Each([&](Canvas& c) { c.SetBrushColor(color); });
}

void Surface::MoveTo(std::int32_t X, std::int32_t Y) {
    Each([&](Canvas& c) { c.MoveTo(X, Y); });
}

void Surface::LineTo(std::int32_t X, std::int32_t Y) {
    Each([&](Canvas& c) { c.LineTo(X, Y); });
    Changed();
}

void Surface::Rectangle(int left, int top, int right, int bottom) {
    Each([&](Canvas& c) { c.Rectangle(left, top, right, bottom); });
    Changed();
}

void Surface::Changed() {
    const QRect dirty = canvas_->TakeDirty();
    if (!dirty.isEmpty()) {
        // A scaled pen reaches up to a device pixel past the pixels it stands for.
        update(device_.HasDevice() ? dirty.adjusted(-1, -1, 1, 1) : dirty);
    }
}

QRect Surface::MarkerRect() const {
    return QRect(marker_, Geometry::PlotTop, 1, Geometry::PlotBottom - Geometry::PlotTop);
}

void Surface::SetMarker(int column) {
    if (column == marker_) {
        return;
    }
    update(MarkerRect().adjusted(-1, 0, 1, 0));
    marker_ = column;
    update(MarkerRect().adjusted(-1, 0, 1, 0));
}

namespace {

// The device pixels that a logical rectangle covers at `ratio`.
QRect DeviceRect(const QRect& logical, qreal ratio) {
    const int left = static_cast<int>(std::floor(logical.left() * ratio));
    const int top = static_cast<int>(std::floor(logical.top() * ratio));
    const int right = static_cast<int>(std::ceil((logical.right() + 1) * ratio));
    const int bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * ratio));
    return QRect(left, top, right - left, bottom - top);
}

// The logical pixels that cover a rectangle of device pixels at `ratio`.
QRect LogicalRect(const PixelRect& device, qreal ratio) {
    const int left = static_cast<int>(std::floor(device.left / ratio));
    const int top = static_cast<int>(std::floor(device.top / ratio));
    const int right = static_cast<int>(std::ceil(device.right / ratio));
    const int bottom = static_cast<int>(std::ceil(device.bottom / ratio));
    return QRect(left, top, right - left, bottom - top);
}

// The room of the preview's vertex label at `place`, and how the label lies in it.
QRect LabelBox(const PreviewLabelPlace& place, Qt::Alignment* align) {
    using Side = PreviewLabelPlace::Side;
    const QSize room(160, 30);
    *align = place.side == Side::Left         ? Qt::AlignRight | Qt::AlignVCenter
             : place.side == Side::BelowRight ? Qt::AlignLeft | Qt::AlignTop
                                              : Qt::AlignLeft | Qt::AlignBottom;
    return QRect(place.side == Side::Left ? place.x - room.width() : place.x,
                 place.side == Side::Left         ? place.y - room.height() / 2
                 : place.side == Side::BelowRight ? place.y
                                                  : place.y - room.height(),
                 room.width(), room.height());
}

} // namespace

void Surface::ShowPreview(const QString& label, std::optional<PreviewLabelPlace> place) {
    Qt::Alignment align;
    if (previewPlace_) {
        update(LabelBox(*previewPlace_, &align));
    }
    previewLabel_ = label;
    previewPlace_ = preview_.Shown() ? place : std::nullopt;
    if (previewPlace_) {
        update(LabelBox(*previewPlace_, &align));
    }
    const PixelRect changed = preview_.Changed();
    if (!changed.Empty()) {
        update(LogicalRect(changed, preview_.Ratio()).adjusted(-1, -1, 1, 1));
    }
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    // What this paint covers, in device pixels.
    const QRect device = DeviceRect(event->rect(), ratio);
    if (ratio == 1) {
        if (canvas_) {
            painter.drawImage(event->rect(), canvas_->image(), event->rect());
        } else {
            painter.fillRect(event->rect(), fill_);
        }
    } else {
        if (!device_.HasDevice() || device_.Ratio() != ratio) {
            device_.SetRatio(ratio); // a new screen or a new scale: the drawing painted again
        }
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
        painter.drawImage(device.topLeft(), ImageOf(device_.Device()), device);
        painter.restore();
    }
    if (preview_.Shown()) {
        if (preview_.Ratio() != ratio) {
            preview_.SetRatio(ratio);
        }
        const PixelCanvas& layer = preview_.Layer();
        const PixelRect painted = preview_.Painted();
        const QRect shown = device.intersected(QRect(
            painted.left, painted.top, painted.right - painted.left, painted.bottom - painted.top));
        if (!shown.isEmpty()) {
            const QImage image(reinterpret_cast<const uchar*>(layer.Pixels()), layer.Width(),
                               layer.Height(), QImage::Format_ARGB32_Premultiplied);
            painter.save();
            painter.scale(1 / ratio, 1 / ratio);
            painter.drawImage(shown.topLeft(), image, shown);
            painter.restore();
        }
        if (previewPlace_) {
            Qt::Alignment align;
            const QRect box = LabelBox(*previewPlace_, &align);
            painter.setPen(
                QColor(PreviewMarkColor.red, PreviewMarkColor.green, PreviewMarkColor.blue));
            painter.drawText(box, align, previewLabel_);
        }
    }
    // The marks over the picture, on screen only, on whole device pixels.
    const int top = static_cast<int>(std::lround(PictureTop * ratio));
    const int width = static_cast<int>(std::lround(PictureWidth * ratio));
    const int height = static_cast<int>(std::lround((PictureTop + PictureHeight) * ratio)) - top;
    painter.scale(1 / ratio, 1 / ratio);
    for (const ScreenMark& mark : ScreenMarks(marker_, hasFocus(), width, height, ratio)) {
        painter.fillRect(QRect(mark.left, top + mark.top, mark.width, mark.height),
                         QColor(mark.color.red, mark.color.green, mark.color.blue));
    }
}

void Surface::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update(0, PictureTop, PictureWidth, PictureHeight);
}

void Surface::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(0, PictureTop, PictureWidth, PictureHeight);
}

void Surface::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    // A field on the surface passes on the keys it leaves: the field's own menu opens for them,
    // not the plot area's.
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus != nullptr && isAncestorOf(focus) ? focus : this;
    if (!menuKey || target->contextMenuPolicy() == Qt::NoContextMenu) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint centre = target->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
    QCoreApplication::sendEvent(target, &menu);
}
