/*
 * Gathers readings until one is fixed, a non-empty fixed text being the whole off switch.
 */
#include "masters/core/KanaCapture.h"

namespace kadrelo::masters {

void KanaCapture::settle(const QString& kana) {
    m_fixed = kana;
    m_gathered.clear();
}

std::optional<QString> KanaCapture::nameChanged(const QString& reading) {
    if (!isOn() || reading.isEmpty())
        return std::nullopt;
    // With "ヤマダ" gathered, "ヤマ" adds nothing and "タロウ" gives "ヤマダタロウ".
    if (!m_gathered.contains(reading))
        m_gathered += reading;
    return m_gathered;
}

} // namespace kadrelo::masters
