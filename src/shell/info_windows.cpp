/*
 * Builds the links window and the about box on ToolWindow. Link labels call openUrl with the web
 * address or a mailto address, and an Ok button closes the window. The about box's picture comes
 * from AboutArtwork, which paints it with QPainter on every paint event and loads no image.
 */
#include "shell/info_windows.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/tool_windows.hpp"

namespace shell {

namespace {

QPushButton* okButton(ToolWindow* window) {
    // Made the default button so Enter in the window presses Ok.
    QPushButton* ok = window->closeButton(QStringLiteral("Ok"), QStringLiteral("Command1"));
    ok->setDefault(true);
    return ok;
}

// The address constants are Latin-1 byte strings, hence fromLatin1.
QString webAddress() { return QString::fromLatin1(kMakerWebAddress); }
QString emailAddress() { return QString::fromLatin1(kMakerEmailAddress); }

} // namespace

LinksWindow::LinksWindow(QWidget* parent) : ToolWindow(QStringLiteral("frmLinks"), QStringLiteral("Web Links"), parent) {
    // The address is read again when the label is clicked, not captured here.
    link_ = new LinkLabel(QStringLiteral("Label1"), webAddress(), [] { openUrl(QUrl(webAddress())); }, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(link_);
    layout->addWidget(okButton(this), 0, Qt::AlignRight);
}

AboutArtwork::AboutArtwork(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    // The minimum equals the 360x200 hint, the size the drawing's fixed coordinates assume, so the
    // board is never clipped.
    setMinimumSize(sizeHint());
}

void AboutArtwork::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();

    // Background: a deep blue fading to teal.
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, QColor(16, 40, 96));
    sky.setColorAt(1, QColor(0, 118, 128));
    p.fillRect(area, sky);

    // The controller board, slightly tilted.
    p.save();
    // The board's origin sits 36% across and 55% down, tilted 6 degrees. All board coordinates up
    // to the restore are relative to that centre.
    p.translate(area.width() * 0.36, area.height() * 0.55);
    p.rotate(-6);
    // 240 by 140 centred on the origin: x from -120 to 120, y from -70 to 70.
    const QRectF board(-120, -70, 240, 140);
    p.setPen(QPen(QColor(10, 60, 20), 2));
    p.setBrush(QColor(28, 120, 56));
    p.drawRoundedRect(board, 10, 10);
    // Its two-line display.
    const QRectF display(-95, -52, 150, 44);
    p.setBrush(QColor(150, 200, 90));
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(display);
    p.setPen(QColor(20, 50, 20));
    QFont mono(QStringLiteral("Monospace"), 9, QFont::Bold);
    mono.setStyleHint(QFont::TypeWriter);
    p.setFont(mono);
    // The 44-pixel display is split in two rows: this one covers y -50 to -30 and the next -30 to
    // -8.
    p.drawText(display.adjusted(6, 2, 0, -22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("OLA MUNDO!"));
    p.drawText(display.adjusted(6, 22, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("A%=42"));
    // Two LEDs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 60, 40));
    p.drawEllipse(QPointF(80, -40), 7, 7);
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QPointF(80, -18), 7, 7);
    // The chip and the terminal row.
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(-60, 10, 70, 34));
    p.setBrush(QColor(200, 200, 200));
    // Twelve terminals 17 apart run from x -100 to 97, inside the board's ±120.
    for (int i = 0; i < 12; ++i) p.drawRect(QRectF(-100 + i * 17, 52, 10, 10));
    for (int i = 0; i < 6; ++i) {
        // Six pins on each long side of the chip, which spans y 10 to 44: one row at 4 to 10, the
        // other at 44 to 50.
        p.drawRect(QRectF(-56 + i * 11, 4, 4, 6));
        p.drawRect(QRectF(-56 + i * 11, 44, 4, 6));
    }
    // The wave and the title below are drawn in the widget's own, untilted coordinates.
    p.restore();

    // A signal wave running to the right edge: the link to the computer.
    QPainterPath wave;
    wave.moveTo(area.width() * 0.70, area.height() * 0.5);
    for (int i = 1; i <= 8; ++i) {
        // Eight steps of 3.5% take the wave from 70% to 98% of the width, zigzagging between 38%
        // (odd steps) and 62% of the height.
        const double x = area.width() * 0.70 + i * area.width() * 0.035;
        wave.lineTo(x, area.height() * (i % 2 ? 0.38 : 0.62));
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);

    p.setPen(Qt::white);
    QFont title(QStringLiteral("Sans Serif"), 16, QFont::Bold);
    p.setFont(title);
    p.drawText(area.adjusted(12, 8, -12, 0), Qt::AlignTop | Qt::AlignLeft, QStringLiteral("Orvane IDE"));
}

AboutWindow::AboutWindow(QWidget* parent) : ToolWindow(QStringLiteral("frmSobre"), QStringLiteral("Sobre"), parent) {
    site_ = new LinkLabel(QStringLiteral("Label5"), QStringLiteral("site: ") + webAddress(),
                          [] { openUrl(QUrl(webAddress())); }, this);
    site_->setToolTip(QString::fromUtf8("Visite nossa página na Internet e saiba mais sobre a Quelm!"));
    email_ = new LinkLabel(QStringLiteral("Label4"), QStringLiteral("e-mail: ") + emailAddress(),
                           [] { openUrl(QUrl(QStringLiteral("mailto:") + emailAddress())); }, this);
    email_->setToolTip(QStringLiteral("Clique Aqui para nos enviar um e-mail!"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new AboutArtwork(this));
    layout->addWidget(site_);
    layout->addWidget(email_);
    layout->addWidget(okButton(this), 0, Qt::AlignRight);
}

} // namespace shell
