// One picture of a menu screen: it draws its artwork at its present size and
// reports clicks and the pointer moving over it.
#pragma once

#include "shell/ui/MenuArt.h"

#include <QWidget>

namespace kadrelo::shell {

class PictureCell : public QWidget {
    Q_OBJECT

public:
    PictureCell(MenuStyle style, const Art& art, QWidget* parent);

    const Art& art() const { return m_art; }
    void setArt(const Art& art);

Q_SIGNALS:
    void clicked();
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    MenuStyle m_style;
    Art m_art;
    bool m_pressed = false;
};

} // namespace kadrelo::shell
