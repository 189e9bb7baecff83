#pragma once
// The listening panels drawn with QPainter: the level crossing frmCancela
// ("TRX 7702 - Aplicações") and the traffic light frmSema ("Controle de
// Semáforo"). Their lamps and barrier positions are named elements shown or
// hidden as the panel's state says; the rest of the picture never changes.
#include "panels/panel_window.hpp"
#include "panels/protocol/demonstration_panels.hpp"

class QLabel;
class QTimer;

namespace panels {

class LampShape;
class LineShape;

class LevelCrossingWindow : public SerialPanelWindow {
    Q_OBJECT
public:
    explicit LevelCrossingWindow(PanelContext& context);
    void Timer1_Timer();
    void Timer2_Timer();
    const LevelCrossing& model() const { return model_; }

protected:
    void begin() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showDrawing(const CrossingDrawing& drawing);

    LevelCrossing model_;
    LineShape* ln1_;
    LineShape* ln2_;
    LineShape* ln3_;
    LampShape* semr_;
    LampShape* semy_;
    LampShape* semg_;
    QLabel* lbltime_;
    QTimer* timer1_;
    QTimer* timer2_;
};

class TrafficLightWindow : public SerialPanelWindow {
    Q_OBJECT
public:
    explicit TrafficLightWindow(PanelContext& context);
    void Timer2_Timer();  // receive poll
    void Timer1_Timer();  // yellow blink
    bool runUnbound(const QString& name) override;
    const TrafficLight& model() const { return model_; }

protected:
    void begin() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showDrawing(const TrafficLightDrawing& drawing);

    TrafficLight model_;
    LampShape* red_;
    LampShape* yellow_;
    LampShape* green_;
    QTimer* timer1_;
    QTimer* timer2_;
};

} // namespace panels
