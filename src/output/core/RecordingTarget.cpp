/*
 * Records drawing calls as text lines and counts pages, so a test can compare output without a
 * printer. The calls of all pages share one list with no page marks; beginPage only advances the
 * number that endPage compares with the page set to fail.
 */
#include "output/core/RecordingTarget.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr int TwipsPerPoint = 20;

QString point(QPoint p) {
    return u"%1,%2"_s.arg(p.x()).arg(p.y());
}

} // namespace

RecordingTarget::RecordingTarget(int twipsPerPointAndCharacter, int scaleWidth)
    : m_twipsPerPointAndCharacter(twipsPerPointAndCharacter), m_scaleWidth(scaleWidth) {}

QStringList RecordingTarget::texts() const {
    QStringList texts;
    for (const QString& call : m_calls) {
        if (!call.startsWith(u"text "_s))
            continue;
        // "text <size> <x,y> <text>"
        const QStringList parts = call.split(u' ');
        // Only the first three blanks separate fields, so section() keeps blanks inside the text:
        // "text 10 100,200 a b" gives "10 a b".
        texts << parts[1] + u' ' + call.section(u' ', 3);
    }
    return texts;
}

void RecordingTarget::beginPage() {
    ++m_pagesBegun;
}

void RecordingTarget::endPage() {
    // The failing page counts as dropped and not as ended, and the counter moves before the throw.
    if (m_failingPage && *m_failingPage == m_pagesBegun) {
        ++m_pagesDropped;
        throw print::DrawingError(print::DrawingErrorNo::PrinterError, u"プリンタ エラーです。"_s);
    }
    ++m_pagesEnded;
}

void RecordingTarget::discardPage() noexcept {
    ++m_pagesDropped;
}

void RecordingTarget::setPaper(int paperCode, int orientation) {
    m_calls << u"paper %1 %2"_s.arg(paperCode).arg(orientation);
}

QSize RecordingTarget::textSize(const print::TargetFont& font, const QString& text) const {
    // With the default metric, four characters at 10 points measure 4 * 10 * 20 = 800 wide and 10
    // * 20 = 200 high.
    return {static_cast<int>(text.size()) * font.points * m_twipsPerPointAndCharacter,
            font.points * TwipsPerPoint};
}

void RecordingTarget::drawText(const print::TargetFont& font, QPoint topLeft, const QString& text) {
    // Position and text go in through one arg() call, so a "%1" inside the drawn text stays as it
    // is.
    m_calls << u"text %1 %2 %3"_s.arg(font.points).arg(point(topLeft), text);
}

void RecordingTarget::drawLine(QPoint from, QPoint to) {
    m_calls << u"line %1 %2"_s.arg(point(from), point(to));
}

std::optional<QSize> RecordingTarget::pictureSize(const QString& file) const {
    const auto found = m_pictures.constFind(file);
    if (found == m_pictures.constEnd())
        return std::nullopt;
    return *found;
}

void RecordingTarget::drawPicture(const QString& file, const QRect& area) {
    // A picture must have been added first; an unknown one throws before anything is recorded.
    if (!m_pictures.contains(file))
        throw print::DrawingError(print::DrawingErrorNo::InvalidPicture, u"ピクチャが不正です。"_s);
    m_calls << u"picture %1 %2 %3x%4"_s.arg(file, point(area.topLeft()))
                   .arg(area.width())
                   .arg(area.height());
}

} // namespace kadrelo::output
