/*
 * Swallows one mouse release through an event filter on the whole application, which removes
 * itself afterwards.
 */
#include "platform/ui/ClickCancel.h"

#include <QApplication>
#include <QEvent>

namespace kadrelo::ui {

namespace {

class ReleaseEater : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease)
            return QObject::eventFilter(watched, event);
        qApp->removeEventFilter(this);
        // The filter is still running its own method here, so it can't be deleted at once.
        deleteLater();
        return true;
    }
};

} // namespace

void cancelClickUnderWay() {
    if (QApplication::mouseButtons() == Qt::NoButton)
        return;
    qApp->installEventFilter(new ReleaseEater(qApp));
}

} // namespace kadrelo::ui
