/*
 * Replays key events one by one and returns what reaches the box, as committed texts and plain
 * keys. Letters wait in m_letters until they spell a kana or can no longer begin one, and finished
 * kana wait in m_text. A key without text flushes both into a Commit step before its own Key step,
 * which keeps the steps in typing order. The romaji table is derived from the keys that kanaKey
 * returns, so a spelling is changed there and not here.
 */
#include "pickers/core/KanaComposer.h"

#include "pickers/core/KanaKeys.h"
#include "platform/text/Kana.h"

#include <QHash>

#include <optional>

namespace kadrelo::pickers {

namespace {

// Romaji spellings of the keys' kana and of their voiced forms (G, Z, D,
// B and P for the か, さ, た and は rows).
QHash<QString, QChar> makeRomajiTable() {
    QHash<QString, QChar> table;
    for (int index = 0; index < KanaKeyCount; ++index) {
        const KanaKey& key = kanaKey(index);
        if (key.kind != KanaKeyKind::Kana)
            continue;
        const QChar kana = key.caption.front();
        table.insert(key.romaji, kana);
        // The last letter of a spelling is its vowel, which the voiced forms reuse: は gives HA, BA
        // and PA. The dereferences below rely on every index accepted by the two tests having a
        // marked kana.
        const QChar vowel = key.romaji.back();
        if (takesVoicedMark(index))
            table.insert(QString(voicedConsonant(index)) + vowel, *voicedKana(kana));
        if (takesSemiVoicedMark(index))
            table.insert(QString(QChar(u'P')) + vowel, *semiVoicedKana(kana));
    }
    return table;
}

const QHash<QString, QChar>& romajiTable() {
    static const QHash<QString, QChar> table = makeRomajiTable();
    return table;
}

// The kana of a key of the kana keyboard, with or without Shift.
std::optional<QChar> kanaOfKey(int vk, bool shifted) {
    // Shift has to match as well as the key: Z gives つ and Shift+Z っ, while Shift+T finds nothing.
    for (int index = 0; index < KanaKeyCount; ++index) {
        const KanaKey& key = kanaKey(index);
        if (key.kind == KanaKeyKind::Kana && key.kanaKeyVk == vk && key.kanaKeyShifted == shifted)
            return key.caption.front();
    }
    return std::nullopt;
}

bool isTextlessKey(int vk) {
    switch (vk) {
    case vk::Back:
    case vk::Return:
    case vk::Convert:
    case vk::Space:
    case vk::Left:
    case vk::Right:
    case vk::Delete:
        return true;
    default:
        return false;
    }
}

// Serves one run of strokes. Text in m_text was typed before the letters in m_letters, so pending
// letters always go behind it.
class Composer {
public:
    explicit Composer(KanaInput input) : m_input(input) {}

    void press(int vk) {
        if (vk == vk::Shift) {
            m_shifted = true;
        } else if (isTextlessKey(vk)) {
            flush();
            m_steps.push_back({EditStep::Kind::Key, {}, vk});
        } else if (vk >= vk::Numpad0 && vk <= vk::Numpad0 + 9) {
            // Number pad digits are taken before the input mode is looked at, because in kana mode
            // the digit keys of the main row type kana, such as あ on 3.
            addText(QChar(u'0' + (vk - vk::Numpad0)));
        } else if (m_input == KanaInput::Romaji) {
            pressRomaji(vk);
        } else {
            pressKanaKey(vk);
        }
    }

    void release(int vk) {
        if (vk == vk::Shift)
            m_shifted = false;
    }

    std::vector<EditStep> finish() {
        flush();
        // Moves the steps out, so this is called once, after the last event.
        return std::move(m_steps);
    }

private:
    void pressRomaji(int vk) {
        if (vk >= 'A' && vk <= 'Z') {
            m_letters += QChar(vk);
            spellLetters();
        } else if (vk >= '0' && vk <= '9') {
            addText(QChar(vk));
        } else if (vk == vk::OemMinus) {
            addText(u'ー');
        }
    }

    void pressKanaKey(int vk) {
        if (const std::optional<QChar> kana = kanaOfKey(vk, m_shifted)) {
            m_text += *kana;
        } else if (vk == vk::Oem3 || vk == vk::Oem4) {
            // Oem4 is the ゜ key and Oem3 the ゛ key.
            voiceLast(vk == vk::Oem4);
        } else if (vk == vk::Oem5) {
            m_text += u'ー';
        }
    }

    // Turns the letters typed so far into kana as soon as they spell one;
    // a letter that can begin no spelling goes through as it is.
    void spellLetters() {
        const QHash<QString, QChar>& table = romajiTable();
        while (!m_letters.isEmpty()) {
            // Taking the first match works because no spelling in the table is the start of a
            // longer one; a new spelling has to keep that.
            if (const auto found = table.constFind(m_letters); found != table.constEnd()) {
                m_text += *found;
                m_letters.clear();
                return;
            }
            if (beginsSpelling(m_letters))
                return;
            // Drops one letter and tries the rest again. K, K, A: "KK" begins no spelling, so "k"
            // goes through and K waits; A then completes "KA", and the text is "kか".
            m_text += m_letters.front().toLower();
            m_letters.remove(0, 1);
        }
    }

    static bool beginsSpelling(const QString& letters) {
        const QHash<QString, QChar>& table = romajiTable();
        for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
            if (it.key().startsWith(letters))
                return true;
        }
        return false;
    }

    void voiceLast(bool semiVoiced) {
        const QChar mark = semiVoiced ? u'゜' : u'゛';
        // Changes the pending kana in place, か with ゛ becoming が. With no pending text, or a last
        // character that has no such form, the mark is added as a character of its own.
        if (!m_text.isEmpty()) {
            const QChar last = m_text.back();
            if (const std::optional<QChar> marked =
                    semiVoiced ? semiVoicedKana(last) : voicedKana(last)) {
                m_text.back() = *marked;
                return;
            }
        }
        m_text += mark;
    }

    void addText(QChar c) {
        flushLetters();
        m_text += c;
    }

    void flushLetters() {
        m_text += m_letters.toLower();
        m_letters.clear();
    }

    void flush() {
        // Leftover letters have to join the text before it is tested and committed; with nothing
        // pending, no Commit step is made.
        flushLetters();
        if (!m_text.isEmpty())
            m_steps.push_back({EditStep::Kind::Commit, m_text});
        m_text.clear();
    }

    KanaInput m_input;
    bool m_shifted = false;
    QString m_letters;
    QString m_text;
    std::vector<EditStep> m_steps;
};

} // namespace

std::vector<EditStep> composeKeyStrokes(const KeyStrokes& strokes, KanaInput input) {
    Composer composer(input);
    for (const KeyEvent& event : strokes) {
        // Of the releases only Shift's has an effect; other keys act when pressed.
        if (event.up)
            composer.release(event.vk);
        else
            composer.press(event.vk);
    }
    return composer.finish();
}

} // namespace kadrelo::pickers
