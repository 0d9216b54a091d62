// What the message, question and wait windows share: the font they were
// designed with, their icon picture and their frame.
#pragma once

#include <QFont>
#include <QRect>

class QIcon;
class QLabel;
class QWidget;

namespace kadrelo::ui {

// "ＭＳ Ｐ明朝" where it is installed, else a Japanese serif font of Linux.
QFont designFont(qreal points);

// The icon picture of a message window, at its designed place.
QLabel* addIconImage(QWidget& window, const QIcon& icon, QRect place);

// A window with a close box but no maximise or minimise button.
void useCloseOnlyFrame(QWidget& window);

} // namespace kadrelo::ui
