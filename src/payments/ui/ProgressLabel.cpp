/*
 * Puts the count in the label on each call; the first call also repaints at once, because the
 * timer is not yet valid.
 */
#include "payments/ui/ProgressLabel.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

constexpr qint64 RepaintIntervalMs = 100;

} // namespace

void ProgressLabel::show(int done, int count) {
    m_label.setText(u"%1/%2"_s.arg(done).arg(count));
    if (m_sinceRepaint.isValid() && m_sinceRepaint.elapsed() < RepaintIntervalMs)
        return;
    m_label.repaint();
    m_sinceRepaint.restart();
}

} // namespace kadrelo::payments
