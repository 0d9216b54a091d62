// The small pictures that act on a click: the help picture of a window
// (F12) and the picker picture beside a code box (F6). Both are drawn
// here, at the size the picture is given.
#pragma once

#include <QLabel>

namespace kadrelo::ui {

class ClickableImage : public QLabel {
    Q_OBJECT

public:
    enum class Picture { Help, Picker };

    ClickableImage(Picture picture, const QString& toolTip, QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void draw();

    Picture m_picture;
};

} // namespace kadrelo::ui
