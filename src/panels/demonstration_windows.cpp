/*
 * Builds the level-crossing and traffic-light panels. Each constructor places named lamps, lines
 * and labels given in twips, converts them to pixels and adds its timers. begin() loads the model
 * and starts the poll timer. Every tick calls the model and then showDrawing, which copies the
 * model's drawing flags into the visibility of each element and starts or stops the second timer.
 * paintEvent draws only the fixed background. The traffic light also passes text from its model to
 * the context's message sink, converted from the line encoding.
 */
#include "panels/demonstration_windows.hpp"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "panels/panel_shapes.hpp"
#include "panels/panel_text.hpp"
#include "panels/qt_panel_link.hpp"

namespace panels {

namespace {

// Solid lamp colours; the crossing's green is darker than the traffic light's.
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kCrossingGreen(0, 192, 0);
const QColor kTrafficGreen(0, 255, 0);
const QColor kHousingGrey(64, 64, 64);

// Only packs the values into a QRect that is still in twips; callers convert it with pixels() or
// placeAt.
QRect twips(int x, int y, int width, int height) { return QRect(x, y, width, height); }

// Converts the box before filling, for example x 7080 becomes (7080 + 7) / 15 = 472 pixels.
void fillTwips(QPainter& painter, const QRect& box, const QColor& colour) { painter.fillRect(pixels(box), colour); }

// Both ends are converted from twips, but the pen width is taken as pixels.
void lineTwips(QPainter& painter, QPoint a, QPoint b, const QColor& colour, int width) {
    painter.setPen(QPen(colour, width));
    painter.drawLine(QPoint(pixels(a.x()), pixels(a.y())), QPoint(pixels(b.x()), pixels(b.y())));
}

} // namespace

// ---- frmCancela ---------------------------------------------------------------

LevelCrossingWindow::LevelCrossingWindow(PanelContext& context)
    : SerialPanelWindow(SerialPanel::Cancela, QStringLiteral("frmCancela"), QStringLiteral("TRX 7702 - Aplicações"),
                        context),
      model_(context.link) {
    // 10800 by 4800 twips is 720 by 320 pixels at 15 twips a pixel.
    setFixedSize(pixels(10800), pixels(4800));
    // Three lines starting near the barrier post: ln1 horizontal, ln3 upright and ln2 slanted
    // between them. The drawing flags decide which of them show.
    ln1_ = new LineShape(QStringLiteral("ln1"), {1800, 3360}, {6360, 3360}, 5, this);
    ln2_ = new LineShape(QStringLiteral("ln2"), {1680, 3480}, {4920, 1080}, 4, this);
    ln3_ = new LineShape(QStringLiteral("ln3"), {1800, 240}, {1800, 3480}, 5, this);
    // The three signal lamps stack 240 twips apart over the signal housing.
    semr_ = new LampShape(QStringLiteral("semr"), kRed, this);
    semr_->placeAt(twips(7080, 3600, 1215, 200));
    semy_ = new LampShape(QStringLiteral("semy"), kYellow, this);
    semy_->placeAt(twips(7080, 3840, 1215, 195));
    semg_ = new LampShape(QStringLiteral("semg"), kCrossingGreen, this);
    semg_->placeAt(twips(7080, 4080, 1215, 195));
    lbltime_ = new QLabel(this);
    lbltime_->setObjectName(QStringLiteral("LBLTIME"));
    lbltime_->setGeometry(pixels(twips(9840, 2040, 375, 495)));
    lbltime_->setAlignment(Qt::AlignCenter);
    lbltime_->setFont(QFont(QStringLiteral("Impact"), 12));
    // Sets the label's text colour through its palette, so the seconds draw green on the black box
    // painted behind them.
    QPalette palette = lbltime_->palette();
    palette.setColor(QPalette::WindowText, kCrossingGreen);
    lbltime_->setPalette(palette);
    // Only the poll timer is started, in begin(); the seconds timer runs only while showDrawing
    // finds drawing.counting set.
    timer1_ = addTimer(QStringLiteral("Timer1"), LevelCrossing::kPollInterval, [this] { Timer1_Timer(); });
    timer2_ = addTimer(QStringLiteral("Timer2"), LevelCrossing::kSecondsInterval, [this] { Timer2_Timer(); });
}

// Form_Load calls this only when the port is open. The first drawing is shown before polling
// starts, so the panel is current before the first tick.
void LevelCrossingWindow::begin() {
    model_.load();
    showDrawing(model_.drawing);
    timer1_->start();
}

void LevelCrossingWindow::Timer1_Timer() {
    model_.poll();
    showDrawing(model_.drawing);
}

void LevelCrossingWindow::Timer2_Timer() {
    model_.secondsTick();
    showDrawing(model_.drawing);
}

// Every flag is applied on every tick. runTimer leaves an active seconds timer alone, so a poll
// during a count does not restart its interval.
void LevelCrossingWindow::showDrawing(const CrossingDrawing& drawing) {
    ln1_->setVisible(drawing.ln1);
    ln2_->setVisible(drawing.ln2);
    ln3_->setVisible(drawing.ln3);
    semr_->setVisible(drawing.semr);
    semy_->setVisible(drawing.semy);
    semg_->setVisible(drawing.semg);
    lbltime_->setVisible(drawing.lbltimeShown);
    lbltime_->setText(QString::fromStdString(drawing.lbltime));
    runTimer(timer2_, drawing.counting);
}

void LevelCrossingWindow::paintEvent(QPaintEvent*) {
    // The fixed picture: the road with its rails, the barrier's post, the
    // signal's post and housing, and the box around the seconds.
    QPainter painter(this);
    // The grey road band, 600 twips tall, with its two rails at 3840 and 4200.
    fillTwips(painter, twips(0, 3720, 10800, 600), QColor(128, 128, 128));
    lineTwips(painter, {0, 3840}, {10800, 3840}, Qt::black, 2);
    lineTwips(painter, {0, 4200}, {10800, 4200}, Qt::black, 2);
    fillTwips(painter, twips(1560, 3240, 240, 480), QColor(96, 96, 96));
    fillTwips(painter, twips(7500, 3480, 375, 960), Qt::black);
    lineTwips(painter, {7688, 4440}, {7688, 4800}, Qt::black, 3);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::black);
    // A black rectangle at 9720,1920 that encloses the LBLTIME label at 9840,2040 with a 120-twip
    // border.
    painter.drawRect(pixels(twips(9720, 1920, 615, 735)));
}

// ---- frmSema ------------------------------------------------------------------

TrafficLightWindow::TrafficLightWindow(PanelContext& context)
    : SerialPanelWindow(SerialPanel::Sema, QStringLiteral("frmSema"), QStringLiteral("Controle de Semáforo"), context),
      model_(context.link) {
    // 5760 by 5400 twips is 384 by 360 pixels.
    setFixedSize(pixels(5760), pixels(5400));
    // Lamps 600 twips apart, each inside the housing painted at 2160,1440.
    red_ = new LampShape(QStringLiteral("red"), kRed, this);
    red_->placeAt(twips(2280, 1560, 1215, 495));
    yellow_ = new LampShape(QStringLiteral("yellow"), kYellow, this);
    yellow_->placeAt(twips(2280, 2160, 1215, 495));
    green_ = new LampShape(QStringLiteral("green"), kTrafficGreen, this);
    green_->placeAt(twips(2280, 2760, 1215, 495));
    // Timer2 polls and starts in begin(); Timer1 blinks and runs only while the drawing says
    // blinking.
    timer2_ = addTimer(QStringLiteral("Timer2"), TrafficLight::kPollInterval, [this] { Timer2_Timer(); });
    timer1_ = addTimer(QStringLiteral("Timer1"), TrafficLight::kBlinkInterval, [this] { Timer1_Timer(); });
    // Text the model reports arrives as line bytes and is converted to screen text before going to
    // the message sink.
    model_.message = [this](const std::string& received) { context_.message(screenText(received)); };
}

void TrafficLightWindow::begin() {
    model_.load();
    showDrawing(model_.drawing);
    timer2_->start();
}

void TrafficLightWindow::Timer2_Timer() {
    model_.poll();
    showDrawing(model_.drawing);
}

void TrafficLightWindow::Timer1_Timer() {
    model_.blinkTick();
    showDrawing(model_.drawing);
}

// Returns false while closing or when the model does not take the name. On success it redraws at
// once instead of waiting for the next tick.
bool TrafficLightWindow::runUnbound(const QString& name) {
    if (closing() || !model_.runUnbound(name.toStdString())) return false;
    showDrawing(model_.drawing);
    return true;
}

void TrafficLightWindow::showDrawing(const TrafficLightDrawing& drawing) {
    red_->setVisible(drawing.red);
    yellow_->setVisible(drawing.yellow);
    green_->setVisible(drawing.green);
    runTimer(timer1_, drawing.blinking);
}

void TrafficLightWindow::paintEvent(QPaintEvent*) {
    // The housing (black behind dark grey), the pole and the road.
    QPainter painter(this);
    // The black box is 120 twips larger on each side than the grey face, which leaves a frame.
    fillTwips(painter, twips(2040, 1320, 1695, 2175), Qt::black);
    fillTwips(painter, twips(2160, 1440, 1455, 1935), kHousingGrey);
    // The pole runs from the housing's bottom edge (1320 + 2175 = 3495) down to the road line at
    // 4920.
    lineTwips(painter, {2888, 3495}, {2888, 4920}, Qt::black, 4);
    lineTwips(painter, {240, 4920}, {5520, 4920}, Qt::black, 3);
}

} // namespace panels
