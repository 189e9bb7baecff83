#pragma once
// The panels of stbar1 side by side at their own fixed widths. When the
// window is narrower than all of them together, the last ones are cut off at
// the right edge; no panel is squeezed below its width.
#include <QWidget>

namespace shell {

class StatusPanelStrip : public QWidget {
    Q_OBJECT
public:
    explicit StatusPanelStrip(QWidget* parent = nullptr);

    // Places the panels (the strip's child widgets, in the order they were
    // made) from the left edge at their current widths.
    void placePanels();

protected:
    bool event(QEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace shell
