/*
 * Lays out the status bar's panels itself. Each layout request or resize of the strip runs
 * placePanels, which puts the visible direct children left to right at full strip height. The size
 * hints report the children's summed width and the tallest hint.
 */
#include "shell/status_panels.hpp"

#include <algorithm>

#include <QEvent>

namespace shell {

namespace {

QList<QWidget*> panelsOf(const QWidget* strip) {
    return strip->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

StatusPanelStrip::StatusPanelStrip(QWidget* parent) : QWidget(parent) {
    setObjectName("stbar1_panels");
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void StatusPanelStrip::placePanels() {
    int x = 0;
    for (QWidget* panel : panelsOf(this)) {
        if (panel->isHidden()) continue;
        // Panels past the strip's width keep their place and are clipped by it.
        panel->setGeometry(x, 0, panel->width(), height());
        x += panel->width();
    }
}

bool StatusPanelStrip::event(QEvent* event) {
    // A panel whose width changed asks its parent for a new layout.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize) placePanels();
    return QWidget::event(event);
}

QSize StatusPanelStrip::sizeHint() const {
    int width = 0, height = 0;
    for (const QWidget* panel : panelsOf(this)) {
        width += panel->width();
        height = std::max(height, panel->sizeHint().height());
    }
    return {width, height};
}

// A width of 0 lets the status bar shrink the strip below its panels.
QSize StatusPanelStrip::minimumSizeHint() const { return {0, sizeHint().height()}; }

} // namespace shell
