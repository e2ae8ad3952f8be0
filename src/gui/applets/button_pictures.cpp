/*
 * Paints a small button picture for one of three states into a transparent pixmap. The drawing
 * uses a fixed 48-unit grid, scaled to the requested size, and goes from back to front: shadow,
 * face, caption line, pointer, then the marks for a click or a sound. The state decides the
 * colours, the offset of the face and which of the later layers are drawn.
 */
#include "gui/applets/button_pictures.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quillon::gui {

namespace {

// An arrow pointer with its tip at `tip`, drawn on a 48-unit grid.
void drawPointer(QPainter& p, QPointF tip) {
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 17));
    arrow.lineTo(tip + QPointF(4.5, 13));
    arrow.lineTo(tip + QPointF(8, 20));
    arrow.lineTo(tip + QPointF(11, 18.5));
    arrow.lineTo(tip + QPointF(7.5, 11.5));
    arrow.lineTo(tip + QPointF(13, 11.5));
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

}  // namespace

QPixmap buttonStatePicture(ButtonPicture state, int size) {
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The pixmap holds device pixels while painting stays in logical ones: size 64 at ratio 1.5
    // gives 96 pixels a side.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale too: at size 64 the factor is 1.33, so a 1.2-unit outline is drawn 1.6
    // wide.
    p.scale(size / 48.0, size / 48.0);

    // The button: raised at rest, lit under the pointer, sunk when pressed.
    const bool pressed = state == ButtonPicture::Clicked;
    const QRectF face(4, 12, 40, 20);
    QColor top(0x6f, 0x9b, 0xe0), bottom(0x2f, 0x5c, 0xa8);
    if (state == ButtonPicture::PointerOver) {
        top = QColor(0xff, 0xd2, 0x6a);
        bottom = QColor(0xe0, 0x8a, 0x1c);
    }
    // With the darker colour on top the face looks sunk; the shadow is left out as well, and the
    // face moves towards where it lay.
    if (pressed) std::swap(top, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    if (!pressed) p.drawRoundedRect(face.translated(1.5, 2), 5, 5);
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    p.setBrush(shade);
    p.setPen(QPen(QColor(0x1d, 0x2a, 0x44), 1));
    p.drawRoundedRect(pressed ? face.translated(1, 1.5) : face, 5, 5);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    const qreal shift = pressed ? 1 : 0;
    p.drawLine(QPointF(14 + shift, 22 + shift), QPointF(34 + shift, 22 + shift));

    // From this tip the arrow reaches x 39 and y 44, inside the 48-unit grid.
    if (state != ButtonPicture::Normal) drawPointer(p, QPointF(26, 24));
    if (state == ButtonPicture::Clicked) {
        // Small strokes around the tip: the click.
        p.setPen(QPen(QColor(0xd0, 0x30, 0x30), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22, 20), QPointF(19, 17));
        p.drawLine(QPointF(26, 18.5), QPointF(26, 14.5));
        p.drawLine(QPointF(30, 20), QPointF(33, 17));
    }
    if (state == ButtonPicture::PointerOver) {
        // Sound waves: the pointer-over sound.
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree: each arc runs from -60 to +60 degrees, opening to
        // the right, and both share the centre (40, 6).
        p.drawArc(QRectF(36, 2, 8, 8), -60 * 16, 120 * 16);
        p.drawArc(QRectF(33, -1, 14, 14), -60 * 16, 120 * 16);
    }
    return pixmap;
}

}  // namespace quillon::gui
