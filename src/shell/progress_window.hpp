#pragma once
// frmCompilar: the compile's progress bar, shown between the two passes.
#include <QWidget>

class QProgressBar;

namespace shell {

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);
    // A maximum of 0 keeps the previous one.
    void start(int maximum);
    void step();
    QProgressBar* bar() const { return bar_; }

private:
    QProgressBar* bar_;
};

} // namespace shell
