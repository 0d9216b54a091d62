// What the message, question and wait windows share: the font they were
// designed with, their icon picture, their frame, and the growing of a
// window whose text needs more room than its design gives.
#pragma once

#include "platform/ui/TwipsGeometry.h"

#include <QFont>
#include <QList>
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

// Grows a window laid out in twips by the pixels at its present scale:
// the growing controls take the extra size, the moving ones move by it, and
// the window keeps its centre. The growth becomes part of the design, so
// later scalings keep it.
void growDesign(QWidget& window, QSize extraPixels, const QList<QWidget*>& growing,
                const QList<QWidget*>& moving);

} // namespace kadrelo::ui
