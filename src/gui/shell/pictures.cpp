#include "gui/shell/pictures.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <numbers>

namespace quillon::gui {

namespace {

using Drawing = std::function<void(QPainter&)>;

// Every picture is drawn on a grid of `units` by `units`; the icon holds it at several sizes so
// that it stays sharp on every screen.
QIcon drawnIcon(const Drawing& draw, int units, std::initializer_list<int> sizes) {
    QIcon icon;
    for (const int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(static_cast<qreal>(size) / units, static_cast<qreal>(size) / units);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon editorPicture(const Drawing& draw) { return drawnIcon(draw, 48, {48, 64, 96, 128}); }
QIcon toolPicture(const Drawing& draw) { return drawnIcon(draw, 24, {16, 24, 32, 48}); }

QPen outline(const QColor& color, qreal width = 1.5) {
    QPen pen(color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

const QColor Ink(0x2b, 0x2f, 0x3a);

// A closed outline through the points.
QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// A film strip with sprocket holes on both sides and a ball moving across its frames.
void drawFilm(QPainter& p, const QRectF& strip) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x33, 0x3d));
    p.drawRoundedRect(strip, 3, 3);
    p.setBrush(Qt::white);
    const qreal holeX[2] = {strip.left() + 2, strip.right() - 5};
    for (qreal y = strip.top() + 3; y < strip.bottom() - 3; y += 6)
        for (const qreal x : holeX) p.drawRoundedRect(QRectF(x, y, 3, 3), 0.8, 0.8);
    const qreal frameWidth = strip.width() - 16;
    const qreal frameHeight = (strip.height() - 10) / 2;
    for (int i = 0; i < 2; ++i) {
        const QRectF frame(strip.left() + 8, strip.top() + 3 + i * (frameHeight + 4), frameWidth, frameHeight);
        QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
        sky.setColorAt(0, QColor(0x8e, 0xd1, 0xfc));
        sky.setColorAt(1, QColor(0xd8, 0xf0, 0xff));
        p.setBrush(sky);
        p.drawRect(frame);
        p.setBrush(QColor(0xf2, 0x5f, 0x3a));
        const qreal r = frameHeight * 0.28;
        const qreal cx = frame.left() + frame.width() * (i == 0 ? 0.3 : 0.7);
        p.drawEllipse(QPointF(cx, frame.center().y() + (i == 0 ? -2 : 2)), r, r);
    }
}

// A wand with a star at its tip.
void drawWand(QPainter& p, const QPointF& handle, const QPointF& tip) {
    p.setPen(outline(Ink, 3.2));
    p.drawLine(handle, tip);
    p.setPen(outline(Qt::white, 1.2));
    p.drawLine(tip + (handle - tip) * 0.18, tip + (handle - tip) * 0.05);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const qreal radius = i % 2 == 0 ? 8.0 : 3.4;
        const QPointF point(tip.x() + radius * std::cos(angle), tip.y() + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(outline(QColor(0xc7, 0x8a, 0x00), 1));
    p.setBrush(QColor(0xff, 0xcf, 0x26));
    p.drawPath(star);
}

void drawAnimator(QPainter& p) { drawFilm(p, QRectF(10, 2, 28, 44)); }

void drawAnimationWizard(QPainter& p) {
    drawFilm(p, QRectF(4, 2, 26, 40));
    drawWand(p, QPointF(22, 45), QPointF(38, 14));
}

// A board on two posts with a line of text leaving it to the left.
void drawBillboard(QPainter& p, bool withWand) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7a, 0x56, 0x36));
    p.drawRect(QRectF(12, 28, 4, 18));
    p.drawRect(QRectF(32, 28, 4, 18));
    p.setPen(outline(QColor(0x1d, 0x4e, 0x89), 2));
    QLinearGradient board(0, 6, 0, 30);
    board.setColorAt(0, QColor(0x4f, 0x9d, 0xf0));
    board.setColorAt(1, QColor(0x1f, 0x6f, 0xd0));
    p.setBrush(board);
    p.drawRoundedRect(QRectF(3, 6, 42, 24), 3, 3);
    p.setPen(outline(Qt::white, 2.4));
    p.drawLine(QPointF(14, 14), QPointF(38, 14));
    p.drawLine(QPointF(10, 21), QPointF(30, 21));
    // The arrow of the scrolling text.
    p.setPen(outline(QColor(0xff, 0xcf, 0x26), 2.2));
    p.drawLine(QPointF(8, 14), QPointF(12, 11));
    p.drawLine(QPointF(8, 14), QPointF(12, 17));
    if (withWand) drawWand(p, QPointF(28, 46), QPointF(40, 30));
}

void drawBillboardWizard(QPainter& p) { drawBillboard(p, true); }

void drawDynamicButton(QPainter& p) {
    QLinearGradient face(0, 12, 0, 34);
    face.setColorAt(0, QColor(0x7c, 0xd9, 0x7a));
    face.setColorAt(1, QColor(0x22, 0x8b, 0x3b));
    p.setPen(outline(QColor(0x17, 0x5e, 0x28), 1.6));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(3, 12, 40, 20), 10, 10);
    p.setPen(outline(QColor(255, 255, 255, 170), 2));
    p.drawLine(QPointF(12, 17), QPointF(34, 17));
    // The mouse pointer over it.
    p.setPen(outline(Ink, 1.4));
    p.setBrush(Qt::white);
    p.drawPath(polygon({{26, 22}, {26, 44}, {31, 39}, {35, 47}, {38.5, 45.5}, {34.5, 37.5}, {41, 37}}));
}

void drawStatusBar(QPainter& p) {
    p.setPen(outline(QColor(0x4a, 0x55, 0x68), 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 5, 42, 38), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x7f, 0xd6));
    p.drawRect(QRectF(4, 6, 40, 7));
    p.setBrush(QColor(0xdd, 0xe3, 0xec));
    p.drawRect(QRectF(4, 32, 40, 10));
    p.setPen(outline(QColor(0xc5, 0xcb, 0xd6), 2));
    p.drawLine(QPointF(9, 19), QPointF(39, 19));
    p.drawLine(QPointF(9, 25), QPointF(30, 25));
    // Text running through the status bar.
    p.setPen(outline(QColor(0xd2, 0x3c, 0x3c), 2.4));
    p.drawLine(QPointF(16, 37), QPointF(34, 37));
    p.drawLine(QPointF(8, 37), QPointF(12, 34));
    p.drawLine(QPointF(8, 37), QPointF(12, 40));
}

void drawImageEffects(QPainter& p) {
    const QRectF picture(4, 4, 40, 40);
    QLinearGradient sky(0, 4, 0, 26);
    sky.setColorAt(0, QColor(0xff, 0xb3, 0x47));
    sky.setColorAt(1, QColor(0xff, 0xe2, 0x9e));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(QRectF(4, 4, 40, 22));
    p.setBrush(QColor(0xff, 0xf4, 0xc2));
    p.drawEllipse(QPointF(32, 13), 5, 5);
    p.setBrush(QColor(0x5a, 0x3e, 0x8f));
    p.drawPath(polygon({{4, 26}, {16, 12}, {24, 20}, {30, 15}, {44, 26}}));
    // The lake below, rippling.
    QLinearGradient lake(0, 26, 0, 44);
    lake.setColorAt(0, QColor(0x3f, 0x8f, 0xd8));
    lake.setColorAt(1, QColor(0x1a, 0x4f, 0x9a));
    p.setBrush(lake);
    p.drawRect(QRectF(4, 26, 40, 18));
    p.setPen(outline(QColor(255, 255, 255, 200), 1.4));
    for (int row = 0; row < 3; ++row) {
        QPainterPath wave;
        const qreal y = 30 + row * 5;
        wave.moveTo(7, y);
        for (qreal x = 7; x < 41; x += 6) {
            wave.quadTo(x + 1.5, y - 2, x + 3, y);
            wave.quadTo(x + 4.5, y + 2, x + 6, y);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
    p.setPen(outline(QColor(0x4a, 0x55, 0x68), 1.6));
    p.drawRoundedRect(picture, 2, 2);
}

void drawSwirly(QPainter& p) {
    QConicalGradient rainbow(QPointF(24, 24), 90);
    const QColor colors[] = {QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0xfd, 0xd8, 0x35),
                             QColor(0x43, 0xa0, 0x47), QColor(0x1e, 0x88, 0xe5), QColor(0x8e, 0x24, 0xaa)};
    for (int i = 0; i < 6; ++i) rainbow.setColorAt(i / 6.0, colors[i]);
    rainbow.setColorAt(1, colors[0]);
    QPainterPath spiral;
    for (int i = 0; i <= 220; ++i) {
        const qreal t = i / 220.0;
        const qreal angle = t * 2.6 * 2 * std::numbers::pi;
        const qreal radius = 2 + 19 * t;
        const QPointF point(24 + radius * std::cos(angle), 24 + radius * std::sin(angle));
        if (i == 0)
            spiral.moveTo(point);
        else
            spiral.lineTo(point);
    }
    QPen pen(QBrush(rainbow), 4.2);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(spiral);
}

void drawTypewriter(QPainter& p) {
    // The sheet of paper with a line being typed.
    p.setPen(outline(QColor(0x9a, 0xa3, 0xb2), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12, 2, 24, 22));
    p.setPen(outline(Ink, 2));
    p.drawLine(QPointF(16, 9), QPointF(26, 9));
    p.setPen(outline(QColor(0xd2, 0x3c, 0x3c), 2));
    p.drawLine(QPointF(29, 6), QPointF(29, 12));
    // The machine.
    QLinearGradient body(0, 18, 0, 46);
    body.setColorAt(0, QColor(0x5b, 0x64, 0x74));
    body.setColorAt(1, QColor(0x2f, 0x35, 0x40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x26, 0x2e));
    p.drawRoundedRect(QRectF(6, 17, 36, 5), 2, 2);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3, 21, 42, 24), 4, 4);
    p.setBrush(QColor(0xf1, 0xf3, 0xf6));
    for (int row = 0; row < 3; ++row) {
        const int keys = 6 - row;
        const qreal width = 38.0 / 6;
        const qreal x0 = 5 + row * width / 2;
        for (int k = 0; k < keys; ++k)
            p.drawEllipse(QPointF(x0 + k * width + width / 2, 27 + row * 5.5), 2.1, 2.1);
    }
    p.drawRoundedRect(QRectF(14, 40.5, 20, 2.6), 1.3, 1.3);
}

void drawClock(QPainter& p) {
    QRadialGradient face(QPointF(20, 18), 26);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(0xe4, 0xea, 0xf2));
    p.setPen(outline(QColor(0x2c, 0x5d, 0xa8), 3));
    p.setBrush(face);
    p.drawEllipse(QPointF(24, 24), 20, 20);
    p.setPen(outline(Ink, 1.6));
    for (int hour = 0; hour < 12; ++hour) {
        const qreal angle = hour * std::numbers::pi / 6;
        const qreal inner = hour % 3 == 0 ? 13.5 : 15.5;
        p.drawLine(QPointF(24 + inner * std::sin(angle), 24 - inner * std::cos(angle)),
                   QPointF(24 + 17 * std::sin(angle), 24 - 17 * std::cos(angle)));
    }
    p.setPen(outline(Ink, 2.8));
    p.drawLine(QPointF(24, 24), QPointF(24 + 9 * std::sin(5.2), 24 - 9 * std::cos(5.2)));
    p.setPen(outline(Ink, 1.9));
    p.drawLine(QPointF(24, 24), QPointF(24 + 14 * std::sin(1.05), 24 - 14 * std::cos(1.05)));
    p.setPen(outline(QColor(0xd2, 0x3c, 0x3c), 1));
    p.drawLine(QPointF(24, 24), QPointF(24 + 15 * std::sin(3.3), 24 - 15 * std::cos(3.3)));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(24, 24), 2, 2);
}

void drawPadlock(QPainter& p) {
    p.setPen(outline(QColor(0x80, 0x86, 0x92), 4.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(14, 22);
    shackle.lineTo(14, 15);
    shackle.arcTo(QRectF(14, 5, 20, 20), 180, -180);
    shackle.lineTo(34, 22);
    p.drawPath(shackle);
    QLinearGradient body(0, 21, 0, 45);
    body.setColorAt(0, QColor(0xff, 0xd5, 0x4f));
    body.setColorAt(1, QColor(0xe0, 0x9b, 0x12));
    p.setPen(outline(QColor(0xa8, 0x6d, 0x00), 1.6));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(8, 21, 32, 24), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x32, 0x00));
    p.drawEllipse(QPointF(24, 30.5), 3.4, 3.4);
    p.drawRoundedRect(QRectF(22.6, 31, 2.8, 8), 1.2, 1.2);
}

void drawFade(QPainter& p) {
    QLinearGradient fade(4, 4, 44, 44);
    fade.setColorAt(0, QColor(0x1a, 0x23, 0x7e));
    fade.setColorAt(0.5, QColor(0x8e, 0x24, 0xaa));
    fade.setColorAt(1, QColor(0xff, 0xf3, 0xe0));
    p.setPen(outline(QColor(0x4a, 0x55, 0x68), 1.6));
    p.setBrush(fade);
    p.drawRoundedRect(QRectF(4, 4, 40, 40), 4, 4);
    // A page title fading in and out.
    for (int i = 0; i < 4; ++i) {
        QColor line(255, 255, 255, 230 - i * 55);
        p.setPen(outline(line, 3));
        p.drawLine(QPointF(11, 14 + i * 7), QPointF(37 - i * 3, 14 + i * 7));
    }
}

void drawScissors(QPainter& p) {
    p.setPen(outline(QColor(0x5f, 0x67, 0x74), 1.8));
    p.drawLine(QPointF(6, 3), QPointF(15, 15));
    p.drawLine(QPointF(18, 3), QPointF(9, 15));
    p.setPen(outline(QColor(0xc6, 0x28, 0x28), 1.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7, 18.5), 3.4, 3.4);
    p.drawEllipse(QPointF(17, 18.5), 3.4, 3.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(12, 10.5), 1.1, 1.1);
}

void drawPage(QPainter& p, const QRectF& page) {
    p.setPen(outline(QColor(0x4a, 0x55, 0x68), 1.3));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setPen(outline(QColor(0x6c, 0x9b, 0xd9), 1.2));
    for (qreal y = page.top() + 3.5; y < page.bottom() - 2; y += 3)
        p.drawLine(QPointF(page.left() + 2.5, y), QPointF(page.right() - 2.5, y));
}

void drawCopy(QPainter& p) {
    drawPage(p, QRectF(3, 3, 12, 14));
    drawPage(p, QRectF(9, 8, 12, 14));
}

void drawPaste(QPainter& p) {
    p.setPen(outline(QColor(0x7a, 0x56, 0x36), 1.3));
    p.setBrush(QColor(0xc8, 0x95, 0x5c));
    p.drawRoundedRect(QRectF(3, 4, 15, 18), 2, 2);
    p.setPen(outline(QColor(0x4a, 0x55, 0x68), 1.2));
    p.setBrush(QColor(0xb0, 0xb7, 0xc3));
    p.drawRoundedRect(QRectF(7, 2, 7, 4), 1.2, 1.2);
    drawPage(p, QRectF(10, 9, 11, 13));
}

}  // namespace

QIcon editorIcon(WindowId editor) {
    switch (editor) {
        case WindowId::Anim: return editorPicture(drawAnimator);
        case WindowId::AnimWizard: return editorPicture(drawAnimationWizard);
        case WindowId::BBWizard: return editorPicture(drawBillboardWizard);
        case WindowId::DynaBut: return editorPicture(drawDynamicButton);
        case WindowId::StatusBar: return editorPicture(drawStatusBar);
        case WindowId::ImageEffects: return editorPicture(drawImageEffects);
        case WindowId::Swirly: return editorPicture(drawSwirly);
        case WindowId::Typer: return editorPicture(drawTypewriter);
        case WindowId::Clock: return editorPicture(drawClock);
        case WindowId::Password: return editorPicture(drawPadlock);
        case WindowId::Fade: return editorPicture(drawFade);
        default: return {};
    }
}

// A red cross: delete.
static void drawCross(QPainter& p) {
    p.setPen(outline(QColor(0x9a, 0x1c, 0x1c), 4.2));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
    p.setPen(outline(QColor(0xe5, 0x3a, 0x35), 2.4));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

QIcon cutIcon() { return toolPicture(drawScissors); }
QIcon deleteIcon() { return toolPicture(drawCross); }
QIcon copyIcon() { return toolPicture(drawCopy); }
QIcon pasteIcon() { return toolPicture(drawPaste); }

QPixmap logoPicture(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal h = size.height();

    // The quill: a feather leaning to the right, with its shaft and nib.
    p.save();
    p.translate(h * 0.42, h * 0.52);
    p.rotate(28);
    p.scale(h / 100.0, h / 100.0);
    QPainterPath feather;
    feather.moveTo(0, -46);
    feather.cubicTo(22, -30, 20, 10, 2, 34);
    feather.cubicTo(-18, 12, -20, -26, 0, -46);
    QLinearGradient vane(-18, 0, 20, 0);
    vane.setColorAt(0, QColor(0x1f, 0x5f, 0xbf));
    vane.setColorAt(1, QColor(0x7f, 0xb8, 0xff));
    p.setPen(Qt::NoPen);
    p.setBrush(vane);
    p.drawPath(feather);
    p.setPen(outline(QColor(255, 255, 255, 160), 1.4));
    for (int i = 0; i < 5; ++i) {
        const qreal y = -30 + i * 11;
        p.drawLine(QPointF(0, y + 6), QPointF(-11 + i, y));
        p.drawLine(QPointF(1, y + 8), QPointF(12 - i, y + 1));
    }
    p.setPen(outline(QColor(0x2b, 0x2f, 0x3a), 2.4));
    p.drawLine(QPointF(0, -40), QPointF(3, 46));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x2f, 0x3a));
    p.drawPath(polygon({{1.2, 42}, {5, 42}, {3.4, 52}}));
    p.restore();

    // The name, written in ink.
    QFont font("Serif");
    font.setPixelSize(static_cast<int>(h * 0.55));
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(0x1a, 0x3f, 0x7a));
    p.drawText(QRectF(h * 0.78, 0, size.width() - h * 0.78, h), Qt::AlignVCenter | Qt::AlignLeft, "Quillon");
    return pixmap;
}

}  // namespace quillon::gui
