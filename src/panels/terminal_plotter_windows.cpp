/*
 * Builds the Qt windows of the terminal and plotter panels over their Terminal and Plotter models.
 * Each window's Timer1 polls the model and redraws only when the model reports a change. The
 * terminal rewrites a whole text box; the plotter moves its cursor line and repaints its PlotBars
 * child. Chart positions stay in twips and are turned into pixels by pixels() only when drawing.
 * Timers are created stopped, and begin() starts them.
 */
#include "panels/terminal_plotter_windows.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/qt/guarded_text_edit.hpp"
#include "panels/panel_shapes.hpp"
#include "panels/panel_text.hpp"
#include "panels/qt_panel_link.hpp"

namespace panels {

namespace {

// Shows the whole text with its end in view.
void showToTheEnd(QPlainTextEdit* box, std::string_view bytes) {
    // The whole text is replaced on every change, so the box mirrors the model's bounded string;
    // screenText turns the line bytes into display text.
    box->setPlainText(screenText(bytes));
    // Scrolling to the maximum after the text is set keeps the newest bytes in view.
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
}

// The chart in twips: 9405 x 4485 client area, value 0 at y = 3000.
constexpr int kChartWidth = 9405;
constexpr int kChartHeight = 4485;

struct AxisLabel {
    const char* text;
    int x, y;
};

// The volt labels step by 1.25 every 240 twips, from 1,25 at y 2640 up to 5,00 at y 1920.
constexpr AxisLabel kAxisLabels[] = {
    {"5,00", 120, 1920}, {"3,75", 120, 2160}, {"2,50", 120, 2400}, {"1,25", 120, 2640},
    {"0", 360, 3120},    {"A(V)", 480, 840},  {"t(s)", 9000, 3120},
};

// Each tick mark lies 120 twips below the top of its volt label, e.g. 1920 + 120 = 2040 for 5,00.
constexpr int kTickMarkYs[] = {2040, 2280, 2520, 2760};

} // namespace

// ---- frmTerminal ----------------------------------------------------------------

TerminalWindow::TerminalWindow(PanelContext& context)
    : SerialPanelWindow(SerialPanel::Terminal, QStringLiteral("frmTerminal"), QStringLiteral("Terminal"), context),
      model_(context.link) {
    txtCaractere_ = new QLineEdit(this);
    txtCaractere_->setObjectName(QStringLiteral("txtCaractere"));
    // One character at most, so each Enviar sends a single character or nothing.
    txtCaractere_->setMaxLength(1);
    txtCaractere_->setMaximumWidth(40);
    btnEnviar_ = namedButton(QStringLiteral("Enviar"), QStringLiteral("btnEnviar"));
    connect(btnEnviar_, &QPushButton::clicked, this, &TerminalWindow::btnEnviar_Click);

    // Builds a read-only framed box with its Limpar button below it, wired to the given clear
    // slot. It returns the box and the column that holds both; the column has no parent until it
    // is added to texts.
    const auto textFrame = [this](const QString& caption, const char* boxName, const char* clearName,
                                  void (TerminalWindow::*clear)()) {
        auto* frame = new QGroupBox(caption, this);
        auto* box = new commonqt::GuardedPlainTextEdit(frame);
        box->setObjectName(QString::fromLatin1(boxName));
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto* inside = new QVBoxLayout(frame);
        inside->addWidget(box);
        QPushButton* limpar = namedButton(QStringLiteral("Limpar"), QString::fromLatin1(clearName));
        connect(limpar, &QPushButton::clicked, this, clear);
        auto* column = new QVBoxLayout;
        column->addWidget(frame);
        column->addWidget(limpar, 0, Qt::AlignRight);
        return std::pair{box, column};
    };
    auto [tx, txColumn] = textFrame(QStringLiteral("Bytes Tx"), "txtTx", "Command1", &TerminalWindow::Command1_Click);
    auto [rx, rxColumn] = textFrame(QStringLiteral("Bytes Rx"), "txtRx", "Command3", &TerminalWindow::Command3_Click);
    txtTx_ = tx;
    txtRx_ = rx;

    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel(QStringLiteral("Caractere:"), this));
    entry->addWidget(txtCaractere_);
    entry->addWidget(btnEnviar_);
    entry->addStretch();
    auto* texts = new QHBoxLayout;
    texts->addLayout(txColumn);
    texts->addLayout(rxColumn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(texts);
    layout->addWidget(closeButton(QStringLiteral("Fechar"), QStringLiteral("Command2")), 0, Qt::AlignRight);
    resize(560, 360);
    // Timer1 is created stopped; begin() starts it.
    timer1_ = addTimer(QStringLiteral("Timer1"), Terminal::kReceiveInterval, [this] { Timer1_Timer(); });
}

void TerminalWindow::begin() {
    // The model's receiving flag is set before the timer starts polling.
    model_.load(true);
    timer1_->start();
}

void TerminalWindow::disableEnviar() { btnEnviar_->setEnabled(false); }

void TerminalWindow::btnEnviar_Click() {
    const std::size_t before = model_.tx.size();
    model_.send(lineBytes(txtCaractere_->text()));
    // At the 64 KiB limit a send can shift the content without changing the size, so a full buffer
    // is redrawn too. An empty box or a link that may not be used leaves tx alone and nothing is
    // redrawn.
    if (model_.tx.size() != before || model_.tx.size() == Terminal::kMaxText) showToTheEnd(txtTx_, model_.tx);
}

void TerminalWindow::Timer1_Timer() {
    // The box is redrawn only when bytes arrived.
    if (model_.receive()) showToTheEnd(txtRx_, model_.rx);
}

void TerminalWindow::Command1_Click() {
    model_.clearTx();
    // Both the model and the box are cleared; clearing only the box would bring the old bytes back
    // at the next append.
    txtTx_->clear();
}

void TerminalWindow::Command3_Click() {
    model_.clearRx();
    txtRx_->clear();
}

// ---- frmOsciloscopio --------------------------------------------------------------

PlotBars::PlotBars(const Plotter& plotter, QWidget* parent) : QWidget(parent), plotter_(plotter) {
    setObjectName(QStringLiteral("Line3"));
    // Clicks pass through the bars to the window beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Covers the whole chart, so bar positions in twips land on the same pixels as the parent's
    // axes.
    setGeometry(0, 0, pixels(kChartWidth), pixels(kChartHeight));
}

void PlotBars::paintEvent(QPaintEvent*) {
    // Fifteen bars share a pixel column: each column shows the highest of
    // its bars, as the bars drawn over one another would.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const auto& tops = plotter_.barTops();
    const int baseline = pixels(Plotter::kBaseline);
    // A column of -1 means none has started yet, so the first flush draws nothing.
    int column = -1;
    int highest = baseline;
    const auto flush = [&] {
        if (column >= 0 && column < width()) painter.drawLine(column, highest, column, baseline);
    };
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const int x = pixels(Plotter::barX(i));
        // Bars come in rising x, so the first bar past the right edge ends the loop.
        if (x >= width()) break;
        if (x != column) {
            flush();
            column = x;
            highest = baseline;
        }
        // Smaller y is higher, so min keeps the tallest bar; tops of 2900 and 2600 in one column
        // draw from pixels(2600).
        highest = std::min(highest, pixels(tops[i]));
    }
    flush();
}

PlotterWindow::PlotterWindow(PanelContext& context)
    : SerialPanelWindow(SerialPanel::Osciloscopio, QStringLiteral("frmOsciloscopio"),
                        QStringLiteral("Programa de Amostragem de Conversão A/D"), context),
      model_(context.link) {
    // PlotBars is created first, so the cursor line and labels stack above it.
    bars_ = new PlotBars(model_, this);
    // The cursor starts on the value axis and runs from the baseline up to kCursorFixedY.
    linr_ = new LineShape(QStringLiteral("linr"), {Plotter::kFirstCursorX, Plotter::kBaseline},
                          {Plotter::kFirstCursorX, Plotter::kCursorFixedY}, 1, this);
    for (const AxisLabel& text : kAxisLabels) {
        auto* label = new QLabel(QString::fromLatin1(text.text), this);
        label->move(pixels(text.x), pixels(text.y));
    }
    QPushButton* fechar = closeButton(QStringLiteral("Fechar"), QStringLiteral("Command1"));
    fechar->adjustSize();
    // adjustSize gives Fechar its real size first, so it can be placed 8 pixels in from the
    // chart's bottom-right corner.
    fechar->move(pixels(kChartWidth) - fechar->width() - 8, pixels(kChartHeight) - fechar->height() - 8);
    setFixedSize(pixels(kChartWidth), pixels(kChartHeight));
    timer1_ = addTimer(QStringLiteral("Timer1"), Plotter::kTickInterval, [this] { Timer1_Timer(); });
}

void PlotterWindow::begin() { timer1_->start(); }

void PlotterWindow::Timer1_Timer() {
    // The count before the tick tells whether the tick changed anything; when it did not, nothing
    // is redrawn.
    const int bars = model_.sampleCount();
    model_.tick();
    if (model_.sampleCount() == bars) return;
    // The cursor line runs from the new top to the fixed y at the cursor's new x.
    linr_->setEnds({model_.cursorX(), model_.cursorTopY()}, {model_.cursorX(), Plotter::kCursorFixedY});
    bars_->update();
}

void PlotterWindow::paintEvent(QPaintEvent*) {
    // The axes are painted on the window itself, beneath every child, so the bars and labels are
    // drawn over them.
    QPainter painter(this);
    const auto line = [&painter](int x1, int y1, int x2, int y2, int width) {
        painter.setPen(QPen(Qt::black, width));
        painter.drawLine(pixels(x1), pixels(y1), pixels(x2), pixels(y2));
    };
    line(120, Plotter::kBaseline, 9000, Plotter::kBaseline, 3);      // time axis
    line(Plotter::kFirstCursorX, 1080, Plotter::kFirstCursorX, 3480, 3);  // value axis
    // Each tick mark runs from x 600 to the value axis.
    for (int y : kTickMarkYs) line(600, y, Plotter::kFirstCursorX, y, 1);
}

} // namespace panels
