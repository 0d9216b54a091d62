#include "platform/ui/ImeReadingTracker.h"

#include "platform/text/Kana.h"

#include <QInputMethodEvent>
#include <QWidget>

#include <algorithm>

namespace kadrelo::ui {

namespace {

// Kana of either width, and the blanks a reading may hold.
bool isKanaCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3041 && u <= 0x309F) || (u >= 0x30A0 && u <= 0x30FF) ||
           (u >= 0xFF61 && u <= 0xFF9F) || u == u' ' || u == 0x3000;
}

bool isKana(const QString& text) {
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), isKanaCharacter);
}

// The reading as the kana field keeps it: half-width katakana, with no
// blank or NUL left in it.
QString readingForm(const QString& kana) {
    QString reading = toHalfWidth(toKatakana(kana));
    reading.removeIf([](QChar c) { return c == QChar(u' ') || c.isNull(); });
    return reading;
}

} // namespace

ImeReadingTracker& ImeReadingTracker::attach(QWidget& box) {
    if (auto* existing = box.findChild<ImeReadingTracker*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    auto* tracker = new ImeReadingTracker(&box);
    box.installEventFilter(tracker);
    return *tracker;
}

const ImeReadingTracker* ImeReadingTracker::of(const QWidget& box) {
    return box.findChild<ImeReadingTracker*>(QString(), Qt::FindDirectChildrenOnly);
}

ImeReadingTracker::ImeReadingTracker(QObject* parent) : QObject(parent) {}

void ImeReadingTracker::observe(const QInputMethodEvent& event) {
    const QString preedit = event.preeditString();
    const QString commit = event.commitString();
    if (commit.isEmpty()) {
        // Kana typed so far is the reading; once converted to kanji the
        // pre-edit no longer is, and the kana seen last is kept.
        if (preedit.isEmpty())
            m_pendingKana.clear();
        else if (isKana(preedit))
            m_pendingKana = preedit;
        return;
    }
    QString source = m_pendingKana;
    const bool restStaysInComposition = isKana(preedit) && source.endsWith(preedit);
    if (restStaysInComposition)
        source.chop(preedit.size());
    if (source.isEmpty() && isKana(commit))
        source = commit;
    m_reading = readingForm(source);
    m_pendingKana = isKana(preedit) ? preedit : QString();
}

bool ImeReadingTracker::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::InputMethod)
        observe(static_cast<const QInputMethodEvent&>(*event));
    return false;
}

QString ImeReading(const QWidget& box) {
    const ImeReadingTracker* tracker = ImeReadingTracker::of(box);
    return tracker ? tracker->reading() : QString();
}

} // namespace kadrelo::ui
