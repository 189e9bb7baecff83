/*
 * Builds the shared base of the small tool windows and a clickable link label. A tool window
 * deletes itself on close, and closeWindow closes its MDI frame when it has one. Buttons made by
 * closeButton are owned by the window and call closeWindow. A link label shows its caption in blue
 * underlined text and runs its callback on a left press.
 */
#include "shell/tool_window.hpp"

#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

ToolWindow::ToolWindow(const QString& objectName, const QString& caption, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

void ToolWindow::closeWindow() {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->close();
        return;
    }
    close();
}

QPushButton* ToolWindow::closeButton(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    connect(button, &QPushButton::clicked, this, &ToolWindow::closeWindow);
    return button;
}

LinkLabel::LinkLabel(const QString& objectName, const QString& caption, std::function<void()> clicked,
                     QWidget* parent)
    : QWidget(parent), clicked_(std::move(clicked)) {
    setObjectName(objectName);
    label_ = new QLabel(caption, this);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setUnderline(true);
    label_->setFont(font);
    QPalette colours = label_->palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    label_->setPalette(colours);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
}

QString LinkLabel::text() const { return label_->text(); }

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // Only the left button runs the callback; every press still reaches the base handler.
    if (event->button() == Qt::LeftButton) clicked_();
    QWidget::mousePressEvent(event);
}

} // namespace shell
