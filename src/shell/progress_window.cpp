/*
 * A small tool window with one progress bar; start resets the bar to zero and shows the window,
 * and step moves the bar one unit.
 */
#include "shell/progress_window.hpp"

#include <QProgressBar>
#include <QVBoxLayout>

namespace shell {

ProgressWindow::ProgressWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("frmCompilar");
    setWindowTitle(QString::fromUtf8("Compilação"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName("pb1");
    bar_->setMaximum(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    resize(320, 60);
}

void ProgressWindow::start(int maximum) {
    if (maximum != 0) bar_->setMaximum(maximum);
    bar_->setValue(0);
    show();
}

void ProgressWindow::step() {
    // Stops at the maximum, so extra steps leave the bar full.
    if (bar_->value() < bar_->maximum()) bar_->setValue(bar_->value() + 1);
}

} // namespace shell
