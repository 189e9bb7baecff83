#pragma once
// The drawn elements of the panels, placed in twips (1/1440 inch) from the
// top-left corner of their window as the panels lay them out: a lamp (the
// largest circle in its box, filled solid) and a straight line of a given
// width. Each is a small widget of its own, so that it carries its name and
// is shown or hidden like a control.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace panels {

inline constexpr int kTwipsPerPixel = 15;
int pixels(int twips);
QRect pixels(const QRect& twips);

class LampShape : public QWidget {
    Q_OBJECT
public:
    LampShape(const QString& objectName, const QColor& colour, QWidget* parent);
    void placeAt(const QRect& boxInTwips) { setGeometry(pixels(boxInTwips)); }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(const QString& objectName, QPoint fromTwips, QPoint toTwips, int width, QWidget* parent);
    void setEnds(QPoint fromTwips, QPoint toTwips);
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    int width_;
};

} // namespace panels
