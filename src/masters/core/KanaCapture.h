// The client register's capture of the name's reading. While it is on,
// every change of the name box hands in the reading of what the input
// method last committed there; readings not yet gathered are appended, and
// the gathered text becomes the kana box's text. A reading that the user
// fixes (Enter in a non-empty kana box) or that a shown client brings turns
// the capture off, so a kana typed or stored is never overwritten.
#pragma once

#include <QString>

#include <optional>

namespace kadrelo::masters {

class KanaCapture {
public:
    bool isOn() const { return m_fixed.isEmpty(); }

    // The kana box now holds `kana` as the client's reading, and nothing is
    // gathered; an empty kana turns the capture on.
    void settle(const QString& kana);
    // On again, keeping what was gathered (the kana box got the focus while
    // the name and the kana were both empty).
    void reopen() { m_fixed.clear(); }

    // The name box changed; `reading` is the input method's reading of the
    // last committed composition. The text the kana box takes, or nothing
    // when the capture is off or there is no reading.
    std::optional<QString> nameChanged(const QString& reading);

private:
    QString m_fixed;
    QString m_gathered;
};

} // namespace kadrelo::masters
