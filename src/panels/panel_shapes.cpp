/*
 * Converts twips to pixels, rounding to the nearest multiple of 15, and draws the two panel
 * shapes. A lamp paints the largest centred circle that fits its widget. A line sizes its widget
 * around its two end points and draws between them in the widget's own coordinates. Both let mouse
 * events pass through.
 */
#include "panels/panel_shapes.hpp"

#include <QPainter>
#include <algorithm>

namespace panels {

// Rounds half up for non-negative input: 7 twips gives 0, 8 gives 1, and 3360 gives 3367 / 15 =
// 224.
int pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// Width and height are kept at least 1 pixel, so a thin box never vanishes.
QRect pixels(const QRect& twips) {
    return QRect(pixels(twips.x()), pixels(twips.y()), std::max(1, pixels(twips.width())),
                 std::max(1, pixels(twips.height())));
}

LampShape::LampShape(const QString& objectName, const QColor& colour, QWidget* parent)
    : QWidget(parent), colour_(colour) {
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LampShape::setColour(const QColor& colour) {
    // An unchanged colour skips the repaint.
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void LampShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int diameter = std::min(width(), height());
    const QRect circle((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    painter.drawEllipse(circle);
}

LineShape::LineShape(const QString& objectName, QPoint fromTwips, QPoint toTwips, int width, QWidget* parent)
    : QWidget(parent), width_(width) {
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnds(fromTwips, toTwips);
}

void LineShape::setEnds(QPoint fromTwips, QPoint toTwips) {
    from_ = fromTwips;
    to_ = toTwips;
    // The margin keeps the pen inside the widget. ln1, from (120,224) to (424,224) at width 5,
    // spans x 114 to 430 and y 218 to 230.
    const int margin = width_ + 1;
    const QPoint a(pixels(from_.x()), pixels(from_.y()));
    const QPoint b(pixels(to_.x()), pixels(to_.y()));
    setGeometry(QRect(a, b).normalized().adjusted(-margin, -margin, margin, margin));
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), width_));
    // The end points are converted to pixels again and shifted by the widget's top-left, so they
    // land in local coordinates; the colour comes from the palette's WindowText.
    const QPoint offset = geometry().topLeft();
    painter.drawLine(QPoint(pixels(from_.x()), pixels(from_.y())) - offset,
                     QPoint(pixels(to_.x()), pixels(to_.y())) - offset);
}

} // namespace panels
