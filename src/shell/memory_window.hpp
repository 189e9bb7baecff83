#pragma once
// frmMemProg: how much of the controller's 2048-byte program memory the last
// successful compile used, as a vertical bar and a percentage. It shows the
// values of the moment it was opened.
#include "shell/tool_window.hpp"

class QLabel;

namespace shell {

inline constexpr int kProgramMemoryBytes = 2048;

// " 25% de  100%." for 512 bytes: the whole percentage, a blank in the sign
// place, then "% de  100%.".
QString memoryUseText(int programSize);

// The bar, one twip per byte: a black column 2048 high with a white one over
// it from the top, so the black part left at the bottom is the program.
class MemoryGauge : public QWidget {
    Q_OBJECT
public:
    explicit MemoryGauge(int programSize, QWidget* parent = nullptr);
    int whiteHeight() const { return kProgramMemoryBytes - used_; }  // twips
    int blackVisible() const { return used_; }                       // twips
    QSize sizeHint() const override;

protected:
    void paintEvent(class QPaintEvent* event) override;

private:
    int pixels(int twips) const;
    int used_;
};

class MemoryWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit MemoryWindow(int programSize, QWidget* parent = nullptr);
    QLabel* lblTamanho() const { return lblTamanho_; }
    MemoryGauge* gauge() const { return gauge_; }

private:
    QLabel* lblTamanho_;
    MemoryGauge* gauge_;
};

} // namespace shell
