/*
 * Builds frmRMQ6620 as a top-level window holding one row of kShapeCount boxed 24-pixel frames,
 * named Shape1 upward, and finds them again by those names.
 */
#include "link/qt/radio_link_window.hpp"

#include <QFrame>
#include <QHBoxLayout>

namespace devlink {

RadioLinkWindow::RadioLinkWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmRMQ6620"));
    setWindowTitle(QString::fromUtf8("Comunicação via RF com a RMQ6620"));
    auto* row = new QHBoxLayout(this);
    for (int number = 1; number <= kShapeCount; ++number) {
        auto* shape = new QFrame(this);
        shape->setObjectName(QStringLiteral("Shape%1").arg(number));
        shape->setFrameShape(QFrame::Box);
        shape->setFixedSize(24, 24);
        row->addWidget(shape);
    }
}

// Searches direct children only, by the name the constructor gave, so a number outside 1 to
// kShapeCount returns null.
QFrame* RadioLinkWindow::shape(int number) const {
    return findChild<QFrame*>(QStringLiteral("Shape%1").arg(number), Qt::FindDirectChildrenOnly);
}

} // namespace devlink
