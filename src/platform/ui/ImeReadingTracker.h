// The reading of what the user last committed through the input method in a
// box, as half-width katakana: the client register builds a client's kana
// from it while the name is typed. Qt's input-method events show the
// composition (pre-edit) text, which is kana until the user converts it,
// and then the committed text; the last all-kana pre-edit of a composition
// is its reading. A box gets a tracker with attach; ImeReading asks it.
#pragma once

#include <QObject>
#include <QString>

class QInputMethodEvent;
class QWidget;

namespace kadrelo::ui {

class ImeReadingTracker : public QObject {
    Q_OBJECT

public:
    // The box's tracker, made on the first call; it sees the box's input
    // method events before the box does, so the reading is ready when the
    // box reports its changed text.
    static ImeReadingTracker& attach(QWidget& box);
    static const ImeReadingTracker* of(const QWidget& box);

    explicit ImeReadingTracker(QObject* parent = nullptr);

    void observe(const QInputMethodEvent& event);
    // The reading of the last committed composition; "" before the first.
    QString reading() const { return m_reading; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The kana the composition going on was typed as, before conversion.
    QString m_pendingKana;
    QString m_reading;
};

// The reading of the text last committed through the input method in the
// box, half-width, without blanks; "" when there is none.
QString ImeReading(const QWidget& box);

} // namespace kadrelo::ui
