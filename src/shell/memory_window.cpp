/*
 * Shows how much of program memory a program uses. memoryUseText turns the byte count into a
 * percentage text, and MemoryGauge paints the bar by converting twips to pixels at the screen's
 * logical DPI. MemoryWindow places the gauge, a five-label scale, the text and a close button.
 */
#include "shell/memory_window.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/conversions.hpp"

namespace shell {

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kGaugeWidthTwips = 400;

// Scale labels from the top of the bar to its bottom.
constexpr const char* kScale[] = {"2kB", "1,5kB", "1kB", "0,5kB", "0kB"};

} // namespace

QString memoryUseText(int programSize) {
    // The percentage is floored: 1000 bytes give 100000 / 2048 = 48.8, shown as 48.
    const double percent = conv::intFloor(static_cast<double>(programSize) * 100 / kProgramMemoryBytes);
    return QString::fromStdString(conv::str(percent)) + QStringLiteral("% de  100%.");
}

MemoryGauge::MemoryGauge(int programSize, QWidget* parent)
    : QWidget(parent), used_(std::clamp(programSize, 0, kProgramMemoryBytes)) {
    setObjectName(QStringLiteral("gauge"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Twips times the vertical logical DPI over 1440: at 96 dpi the 2048-twip column is 2048 * 96 /
// 1440 = 136 pixels and the 400-twip width is 26.
int MemoryGauge::pixels(int twips) const { return twips * logicalDpiY() / kTwipsPerInch; }

// The extra pixel fits the outline, whose right and bottom edges fall on width and height.
QSize MemoryGauge::sizeHint() const { return {pixels(kGaugeWidthTwips) + 1, pixels(kProgramMemoryBytes) + 1}; }

void MemoryGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int width = pixels(kGaugeWidthTwips);
    // The white part is painted over the black column: with 512 bytes used it covers 1536 twips,
    // 102 pixels at 96 dpi, leaving black below.
    painter.fillRect(0, 0, width, pixels(kProgramMemoryBytes), Qt::black);
    painter.fillRect(0, 0, width, pixels(whiteHeight()), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width, pixels(kProgramMemoryBytes));
}

MemoryWindow::MemoryWindow(int programSize, QWidget* parent)
    : ToolWindow(QStringLiteral("frmMemProg"), QString::fromUtf8("Memória de Programa"), parent) {
    gauge_ = new MemoryGauge(programSize, this);

    // The scale beside the bar: a mark and a label every 512 bytes.
    auto* scale = new QVBoxLayout;
    scale->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < std::size(kScale); ++i) {
        // A stretch goes between labels but not before the first, so the five labels spread from
        // the bar's top to its bottom.
        if (i > 0) scale->addStretch();
        auto* mark = new QLabel(QStringLiteral("— ") + QString::fromUtf8(kScale[i]), this);
        mark->setObjectName(QStringLiteral("lblEscala%1").arg(i));
        scale->addWidget(mark);
    }

    lblTamanho_ = new QLabel(memoryUseText(programSize), this);
    lblTamanho_->setObjectName(QStringLiteral("lblTamanho"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(gauge_);
    bar->addLayout(scale);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(lblTamanho_);
    // closeButton comes from ToolWindow and is placed at the right.
    layout->addWidget(closeButton(QStringLiteral("Fechar"), QStringLiteral("Command1")), 0, Qt::AlignRight);
}

} // namespace shell
