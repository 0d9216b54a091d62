// A frame with its caption on its top line, as the ledger's windows draw
// one: the line runs through the middle of the caption's characters, a
// little in from the left, and the caption stands on the frame's ground.
// The caption is measured by the font's em, not its line spacing: the
// Japanese faces of Linux space their lines far wider than the faces the
// windows were designed with, and a frame drawn under such a caption would
// cut through the controls the design puts just inside its top.
#pragma once

#include <QGroupBox>

namespace kadrelo::ui {

class CaptionFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit CaptionFrame(const QString& caption, QWidget* parent = nullptr);

    // Where the caption is drawn.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kadrelo::ui
