/*
 * Plays composed edit steps into one box as Qt events. A commit step becomes an input method event
 * carrying only a commit string, any other step a key press followed by its release. The events
 * are sent, not posted, so the box has finished handling one step before the next begins.
 */
#include "pickers/ui/QtKeyDelivery.h"

#include "pickers/core/KanaComposer.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace kadrelo::pickers {

namespace {

struct QtKey {
    Qt::Key key;
    QString text;
};

// The space carries its text because Qt's text boxes insert what the event's text holds; a code
// not listed becomes an unknown key without text.
QtKey qtKeyOf(int vk) {
    switch (vk) {
    case vk::Back:
        return {Qt::Key_Backspace, {}};
    case vk::Return:
        return {Qt::Key_Return, u"\r"_s};
    case vk::Convert:
        return {Qt::Key_Henkan, {}};
    case vk::Space:
        return {Qt::Key_Space, u" "_s};
    case vk::Left:
        return {Qt::Key_Left, {}};
    case vk::Right:
        return {Qt::Key_Right, {}};
    case vk::Delete:
        return {Qt::Key_Delete, {}};
    default:
        return {Qt::Key_unknown, {}};
    }
}

void commit(QWidget& box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&box, &event);
}

void pressAndRelease(QWidget& box, int vk) {
    const QtKey key = qtKeyOf(vk);
    QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier, key.text);
    QCoreApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key, Qt::NoModifier, key.text);
    QCoreApplication::sendEvent(&box, &release);
}

} // namespace

void QtKeyDelivery::deliver(QWidget& box, const KeyStrokes& strokes, KanaInput input) {
    // A key's own handling may move the focus or even close the window.
    const QPointer<QWidget> target(&box);
    for (const EditStep& step : composeKeyStrokes(strokes, input)) {
        // Asked again before each step: once the box is destroyed, the strokes left are dropped.
        if (!target)
            return;
        if (step.kind == EditStep::Kind::Commit)
            commit(*target, step.text);
        else
            pressAndRelease(*target, step.vk);
    }
}

} // namespace kadrelo::pickers
