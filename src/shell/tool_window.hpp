#pragma once
// The frame the small tool windows share: a child of the MDI area that its
// own button ("Fechar" or "Ok") closes and destroys.
#include <QWidget>

class QLabel;
class QPushButton;

namespace shell {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolWindow(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

    // Closes the window and its MDI frame; both are destroyed.
    void closeWindow();
    // A button of the window that closes it ("Fechar", "Ok").
    QPushButton* closeButton(const QString& caption, const QString& objectName);
};

// A label that reads as a web link (blue, underlined, MS Sans Serif 8.25)
// and runs `clicked` when pressed.
class LinkLabel : public QWidget {
    Q_OBJECT
public:
    LinkLabel(const QString& objectName, const QString& caption, std::function<void()> clicked,
              QWidget* parent = nullptr);
    QString text() const;
    QLabel* label() const { return label_; }
    void click() { clicked_(); }

protected:
    void mousePressEvent(class QMouseEvent* event) override;

private:
    QLabel* label_;
    std::function<void()> clicked_;
};

} // namespace shell
