#pragma once
// frmRMQ6620: the radio link's status window, four indicator shapes under
// the caption "Comunicação via RF com a RMQ6620". The main window has it, but
// nothing shows it or changes its shapes.
#include <QWidget>

class QFrame;

namespace devlink {

class RadioLinkWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShapeCount = 4;

    explicit RadioLinkWindow(QWidget* parent = nullptr);

    // Shape1 to Shape4.
    QFrame* shape(int number) const;
};

} // namespace devlink
