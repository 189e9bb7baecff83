#pragma once
// frmLinks and frmSobre: the maker's web page and e-mail as link labels
// that start the browser.
#include "shell/tool_window.hpp"

namespace shell {

// "Web Links": one link label with the maker's web address, and "Ok".
class LinksWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit LinksWindow(QWidget* parent = nullptr);
    LinkLabel* link() const { return link_; }

private:
    LinkLabel* link_;
};

// The about box's picture, drawn at run time: a controller board with its
// two-line display, LEDs and terminals.
class AboutArtwork : public QWidget {
    Q_OBJECT
public:
    explicit AboutArtwork(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {360, 200}; }

protected:
    void paintEvent(class QPaintEvent* event) override;
};

// The about box: the artwork, the site and e-mail labels, and "Ok".
class AboutWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
    LinkLabel* Label5() const { return site_; }
    LinkLabel* Label4() const { return email_; }

private:
    LinkLabel* site_;
    LinkLabel* email_;
};

} // namespace shell
