#include "platform/text/ReadingOrder.h"

#include "platform/text/Kana.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kadrelo {

namespace {

// Kinds of character, in the order they sort.
enum class Group : std::uint8_t { Blank = 1, Sign, Digit, Latin, Kana, Other };

// What a kana carries besides its letter, in the order that breaks ties.
enum class Mark : std::uint8_t { Plain, Small, Voiced, SemiVoiced, Prolonged };

struct KanaLetter {
    std::uint8_t letter = 0; // place in the gojūon order from 1; 0 for no letter
    std::uint8_t vowel = 0;  // the letter a prolonged mark after this kana repeats
    Mark mark = Mark::Plain;
    bool takesVoiced = false;
    bool takesSemiVoiced = false;
};

constexpr char16_t KanaFirst = u'ぁ';
constexpr char16_t KanaLast = u'ヺ';
// Full-width ASCII, then the half-width kana and signs.
constexpr char16_t FoldedFirst = 0xFF01;
constexpr char16_t HalfWidthFirst = 0xFF61;
constexpr char16_t FoldedLast = 0xFF9F;

// Built once from the kana conversions, so the letters here are the same
// ones the entry boxes store.
class KanaTable {
public:
    KanaTable();

    // Full-width ASCII as ASCII, half-width kana and signs as full-width;
    // every other character as it is.
    char16_t folded(char16_t c) const {
        return c >= FoldedFirst && c <= FoldedLast ? m_folded[c - FoldedFirst] : c;
    }
    // The letter of a folded kana, or null for any other character.
    const KanaLetter* letter(char16_t c) const {
        if (c < KanaFirst || c > KanaLast || m_letters[c - KanaFirst].letter == 0)
            return nullptr;
        return &m_letters[c - KanaFirst];
    }

private:
    KanaLetter& at(char16_t c) { return m_letters[c - KanaFirst]; }

    std::array<KanaLetter, KanaLast - KanaFirst + 1> m_letters{};
    std::array<char16_t, FoldedLast - FoldedFirst + 1> m_folded{};
};

KanaTable::KanaTable() {
    constexpr std::u16string_view Gojuon = u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒ"
                                           u"フヘホマミムメモヤユヨラリルレロワヰヱヲン";
    constexpr std::u16string_view Vowels = u"アイウエオアイウエオアイウエオアイウエオアイウエオアイ"
                                           u"ウエオアイウエオアウオアイウエオアイエオン";
    static_assert(Gojuon.size() == Vowels.size());
    // Each small kana followed by its plain letter.
    constexpr std::u16string_view SmallAndPlain =
        u"ァアィイゥウェエォオッツャヤュユョヨヮワヵカヶケ";

    for (std::size_t i = 0; i < Gojuon.size(); ++i) {
        KanaLetter& plain = at(Gojuon[i]);
        plain.letter = static_cast<std::uint8_t>(i + 1);
        plain.vowel = static_cast<std::uint8_t>(Gojuon.find(Vowels[i]) + 1);
        const KanaLetter base = plain;
        if (const std::optional<QChar> voiced = voicedKana(QChar(Gojuon[i]))) {
            at(voiced->unicode()) = {base.letter, base.vowel, Mark::Voiced};
            plain.takesVoiced = true;
        }
        if (const std::optional<QChar> semiVoiced = semiVoicedKana(QChar(Gojuon[i]))) {
            at(semiVoiced->unicode()) = {base.letter, base.vowel, Mark::SemiVoiced};
            plain.takesSemiVoiced = true;
        }
    }
    for (std::size_t i = 0; i + 1 < SmallAndPlain.size(); i += 2) {
        const KanaLetter& plain = at(SmallAndPlain[i + 1]);
        at(SmallAndPlain[i]) = {plain.letter, plain.vowel, Mark::Small};
    }
    // Hiragana lie below the katakana, so each can copy its twin; the
    // iteration marks' twins (ヽ, ヾ) lie past the table and are no letters.
    for (char16_t c = KanaFirst; c <= KanaLast; ++c) {
        const char16_t katakana = toKatakana(QStringView(&c, 1)).front().unicode();
        if (katakana != c && katakana <= KanaLast)
            at(c) = at(katakana);
    }
    for (char16_t c = FoldedFirst; c <= FoldedLast; ++c) {
        const QStringView one(&c, 1);
        const QString other = c < HalfWidthFirst ? toHalfWidth(one) : toFullWidth(one);
        m_folded[c - FoldedFirst] = other.front().unicode();
    }
}

const KanaTable& kanaTable() {
    static const KanaTable table;
    return table;
}

bool isVoicedMark(char16_t c) {
    return c == u'゛' || c == u'\u3099';
}

bool isSemiVoicedMark(char16_t c) {
    return c == u'゜' || c == u'\u309A';
}

std::uint32_t weight(Group group, std::uint32_t value) {
    return static_cast<std::uint32_t>(group) << 16 | value;
}

// The weight of a folded character that is not a kana letter.
std::uint32_t otherWeight(char16_t c) {
    if (c == u' ' || c == u'　')
        return weight(Group::Blank, 0);
    if (c >= u'0' && c <= u'9')
        return weight(Group::Digit, c - u'0');
    if (c >= u'A' && c <= u'Z')
        return weight(Group::Latin, c - u'A');
    if (c >= u'a' && c <= u'z')
        return weight(Group::Latin, c - u'a');
    const bool sign =
        c < 0x80 || (c >= 0x2000 && c < 0x2070) || (c >= 0x3000 && c < 0x3100) || c >= 0xFF00;
    return weight(sign ? Group::Sign : Group::Other, c);
}

struct Element {
    std::uint32_t primary;
    Mark mark;
};

// Walks a reading as letters: a kana with a separate voiced mark is one
// letter, and a prolonged mark after a kana is the vowel it repeats.
class ElementReader {
public:
    explicit ElementReader(QStringView text) : m_text(text) {}

    std::optional<Element> next() {
        if (m_pos >= m_text.size())
            return std::nullopt;
        const char16_t c = foldedAt(m_pos++);
        if (const KanaLetter* kana = kanaTable().letter(c)) {
            Mark mark = kana->mark;
            const char16_t following = m_pos < m_text.size() ? foldedAt(m_pos) : 0;
            if (kana->takesVoiced && isVoicedMark(following)) {
                mark = Mark::Voiced;
                ++m_pos;
            } else if (kana->takesSemiVoiced && isSemiVoicedMark(following)) {
                mark = Mark::SemiVoiced;
                ++m_pos;
            }
            m_lastVowel = kana->vowel;
            return Element{weight(Group::Kana, kana->letter), mark};
        }
        if (c == u'ー' && m_lastVowel != 0)
            return Element{weight(Group::Kana, m_lastVowel), Mark::Prolonged};
        m_lastVowel = 0;
        return Element{otherWeight(c), Mark::Plain};
    }

private:
    char16_t foldedAt(qsizetype i) const { return kanaTable().folded(m_text[i].unicode()); }

    QStringView m_text;
    qsizetype m_pos = 0;
    std::uint8_t m_lastVowel = 0;
};

} // namespace

int compareReadings(QStringView a, QStringView b) {
    ElementReader left(a);
    ElementReader right(b);
    int markOrder = 0;
    for (;;) {
        const std::optional<Element> l = left.next();
        const std::optional<Element> r = right.next();
        if (!l || !r) {
            if (l || r)
                return l ? 1 : -1;
            break;
        }
        if (l->primary != r->primary)
            return l->primary < r->primary ? -1 : 1;
        if (markOrder == 0 && l->mark != r->mark)
            markOrder = l->mark < r->mark ? -1 : 1;
    }
    if (markOrder != 0)
        return markOrder;
    const int exact = a.compare(b);
    return (exact > 0) - (exact < 0);
}

} // namespace kadrelo
