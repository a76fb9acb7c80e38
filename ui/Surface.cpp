/*
 * Keeps one drawing in two places, an image made on first use and a screen at device resolution,
 * and paints the widget from the screen alone. Drawing calls only change those two; a later
 * Refresh turns the area the screen reports as changed into an update request, and paintEvent then
 * composes the exposed part. Focus and marker changes go the same way: first to the screen, then
 * through Refresh. Menu keys become context menu events for the surface or the focused field on
 * it.
 */
#include "Surface.h"

#include "Geometry.h"
#include "InputKeys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

Surface::Surface(QWidget* parent)
    : QWidget(parent), screen_(Geometry::ClientWidth, Geometry::PlotBottom) {
    // Qt then skips erasing the background before a paint, so whatever paintEvent leaves out keeps
    // its old pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ImageCanvas& Surface::Drawing() {
    if (!canvas_) {
        canvas_ = std::make_unique<ImageCanvas>(QSize(Geometry::ClientWidth, Geometry::PlotBottom));
        canvas_->Fill(fill_);
        both_[0] = canvas_.get();
    }
    return *canvas_;
}

Canvases Surface::Both() {
    // Called for its side effect: both_[0] is null until the image exists.
    Drawing();
    return Canvases(both_);
}

void Surface::Fill(QColor color) {
    // Kept even without an image, so that one made later starts in this colour.
    fill_ = color;
    screen_.Picture().Fill(ColorOf(color));
    if (canvas_) {
        canvas_->Fill(color);
    }
    Refresh();
}

namespace {

// The device pixels that a logical rectangle covers at `ratio`.
QRect DeviceRect(const QRect& logical, qreal ratio) {
    // Rounds outwards so that partly covered pixels count. QRect's right() is the last pixel
    // inside, hence the + 1: at ratio 1.5, logical column 1 alone gives 1 to 3.
    const int left = static_cast<int>(std::floor(logical.left() * ratio));
    const int top = static_cast<int>(std::floor(logical.top() * ratio));
    const int right = static_cast<int>(std::ceil((logical.right() + 1) * ratio));
    const int bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * ratio));
    return QRect(left, top, right - left, bottom - top);
}

// The logical pixels that cover a rectangle of device pixels at `ratio`.
QRect LogicalRect(const PixelRect& device, qreal ratio) {
    // Also outwards, but PixelRect's right and bottom already lie one past the end: at ratio 1.5,
    // device columns 1 to 2 give logical 0 to 2.
    const int left = static_cast<int>(std::floor(device.left / ratio));
    const int top = static_cast<int>(std::floor(device.top / ratio));
    const int right = static_cast<int>(std::ceil(device.right / ratio));
    const int bottom = static_cast<int>(std::ceil(device.bottom / ratio));
    return QRect(left, top, right - left, bottom - top);
}

QColor QColorOf(Color color) {
    return QColor(color.red, color.green, color.blue);
}

} // namespace

void Surface::Refresh() {
    if (!screen_.HasPixels()) {
        update(); // the first paint makes the screen's pixels, and shows them all
        return;
    }
    const PixelRect changed = screen_.TakeChanged();
    if (!changed.Empty()) {
        update(LogicalRect(changed, screen_.Ratio()));
    }
}

void Surface::SetMarker(int column) {
    screen_.SetMarker(column);
    Refresh();
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!canvas_) {
        painter.fillRect(event->rect(), fill_);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (!screen_.HasPixels() || screen_.Ratio() != ratio) {
        screen_.SetRatio(ratio); // a new screen or a new scale: the drawing painted again
        screen_.TakeChanged();
    }
    // Rounding outwards can pass the screen's edge, so the rectangle is cut to the pixels that
    // exist.
    const QRect device =
        DeviceRect(event->rect(), ratio)
            .intersected(QRect(0, 0, screen_.DeviceWidth(), screen_.DeviceHeight()));
    if (device.isEmpty()) {
        return;
    }
    QImage shown(device.size(), QImage::Format_RGB32);
    // The row length is passed in pixels, not bytes: RGB32 takes four bytes each.
    screen_.Compose({device.left(), device.top(), device.right() + 1, device.bottom() + 1},
                    reinterpret_cast<std::uint32_t*>(shown.bits()),
                    static_cast<std::size_t>(shown.bytesPerLine() / 4));
    // One painter unit becomes one device pixel, so the image is not resampled and the label's box
    // and font size apply unchanged.
    painter.scale(1 / ratio, 1 / ratio);
    painter.drawImage(device.topLeft(), shown);
    if (const auto& label = screen_.PreviewLabel()) {
        QFont face = font();
        face.setPixelSize(label->fontPixels);
        painter.setFont(face);
        painter.setPen(QColorOf(label->color));
        const PixelRect& box = label->box;
        painter.drawText(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top),
                         (label->right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                         QString::fromStdString(label->text));
    }
}

void Surface::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    screen_.SetFocused(true);
    Refresh();
}

void Surface::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    screen_.SetFocused(false);
    Refresh();
}

void Surface::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = Input::PlotAreaKey(InputKey(*event), InputModifiers(*event)).kind ==
                         Input::Action::Kind::OpenMenu;
    // A field on the surface passes on the keys it leaves: the field's own menu opens for them,
    // not the plot area's.
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus != nullptr && isAncestorOf(focus) ? focus : this;
    if (!menuKey || target->contextMenuPolicy() == Qt::NoContextMenu) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A key press has no mouse position, so the menu opens at the target's centre.
    const QPoint centre = target->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
    QCoreApplication::sendEvent(target, &menu);
}
