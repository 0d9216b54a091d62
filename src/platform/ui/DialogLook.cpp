// The windows were designed with a proportional Mincho face; on Linux the
// Noto CJK faces stand in for it.
#include "platform/ui/DialogLook.h"

#include <QIcon>
#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

namespace {

constexpr int IconPixels = 32;

} // namespace

QFont designFont(qreal points) {
    QFont font;
    font.setFamilies({u"ＭＳ Ｐ明朝"_s, u"Noto Serif CJK JP"_s, u"Noto Sans CJK JP"_s});
    font.setPointSizeF(points);
    return font;
}

QLabel* addIconImage(QWidget& window, const QIcon& icon, QRect place) {
    auto* image = new QLabel(&window);
    image->setObjectName(u"Image"_s);
    image->setGeometry(place);
    image->setPixmap(icon.pixmap(IconPixels, IconPixels));
    return image;
}

void useCloseOnlyFrame(QWidget& window) {
    window.setWindowFlags(window.windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    window.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

} // namespace kadrelo::ui
