/*
 * Converts kana and ASCII between widths, and hiragana to katakana, by table lookup and by fixed
 * distances between Unicode ranges. One table serves both directions: toFullWidth indexes it and
 * toHalfWidth searches it through halfSpelling. The marks follow two rules, voicedOf and
 * semiVoicedOf, which are written for full-width katakana only; hiragana reach them through
 * withMark, and toHalfWidth runs them backwards to split a marked kana into base and mark.
 */
#include "platform/text/Kana.h"

#include <array>

namespace kadrelo {

namespace {

constexpr char16_t HalfFirst = 0xFF61;
constexpr char16_t HalfLast = 0xFF9F;
constexpr char16_t HalfVoicedMark = 0xFF9E;
constexpr char16_t HalfSemiVoicedMark = 0xFF9F;

// The full-width counterpart of each half-width character U+FF61-U+FF9F.
constexpr std::array<char16_t, HalfLast - HalfFirst + 1> FullOfHalf = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ',
    u'ョ', u'ッ', u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ',
    u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ',
    u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ',
    u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'゛', u'゜'};

// Full-width ASCII forms U+FF01-U+FF5E are ASCII U+0021-U+007E moved up.
constexpr char16_t FullAsciiOffset = 0xFF01 - 0x21;

// The place in the table is the distance from U+FF61: カ stands at 21, which gives U+FF76 (ｶ). A
// result of 0 means there is no half-width form.
char16_t halfOf(char16_t full) {
    for (std::size_t i = 0; i < FullOfHalf.size(); ++i) {
        if (FullOfHalf[i] == full)
            return char16_t(HalfFirst + i);
    }
    return 0;
}

// The voiced (゛) form of a full-width katakana, or 0 when it has none.
char16_t voicedOf(char16_t base) {
    // Plain and voiced kana alternate here, so a plain one lies at an even distance: カ 0, ガ 1, キ
    // 2.
    if (base >= u'カ' && base <= u'チ')
        return (base - u'カ') % 2 == 0 ? char16_t(base + 1) : 0;
    // The small ッ before ツ breaks the alternation, so the count starts again at ツ.
    if (base >= u'ツ' && base <= u'ト')
        return (base - u'ツ') % 2 == 0 ? char16_t(base + 1) : 0;
    // This row runs in threes, plain, voiced, semi-voiced (ハ, バ, パ), so each third character is a
    // base.
    if (base >= u'ハ' && base <= u'ホ')
        return (base - u'ハ') % 3 == 0 ? char16_t(base + 1) : 0;
    switch (base) {
    case u'ウ':
        return u'ヴ';
    case u'ワ':
        return u'ヷ';
    case u'ヲ':
        return u'ヺ';
    default:
        return 0;
    }
}

// The semi-voiced (゜) form of a full-width katakana, or 0 when it has none.
char16_t semiVoicedOf(char16_t base) {
    return base >= u'ハ' && base <= u'ホ' && (base - u'ハ') % 3 == 0 ? char16_t(base + 2) : 0;
}

// The half-width characters that spell one full-width character: one, two
// (base and mark) or none when it has no half-width form.
QString halfSpelling(char16_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E)
        return QString(QChar(char16_t(c - FullAsciiOffset)));
    if (c == u'　')
        return QString(QChar(u' '));
    if (const char16_t half = halfOf(c))
        return QString(QChar(half));
    // Tries each katakana as a base until one of its marked forms is the character: ガ is met at カ
    // and gives ｶ and the mark.
    for (char16_t base = u'ア'; base <= u'ヺ'; ++base) {
        if (voicedOf(base) == c)
            return QString(QChar(halfOf(base))) + QChar(HalfVoicedMark);
        if (semiVoicedOf(base) == c)
            return QString(QChar(halfOf(base))) + QChar(HalfSemiVoicedMark);
    }
    return {};
}

constexpr char16_t HiraganaFirst = u'ぁ';
constexpr char16_t HiraganaLast = u'ゖ';
// Both kana blocks have the same order, so one distance (0x60) leads from any hiragana up to ゖ to
// its katakana.
constexpr char16_t KatakanaOffset = u'ア' - u'あ';

// A katakana rule applied to a hiragana through its katakana twin; a
// katakana result without a hiragana twin (ヷ, ヺ) gives nothing.
std::optional<QChar> withMark(QChar kana, char16_t (*rule)(char16_t)) {
    const char16_t c = kana.unicode();
    if (c >= HiraganaFirst && c <= HiraganaLast) {
        const char16_t result = rule(char16_t(c + KatakanaOffset));
        // ワ gives ヷ (U+30F7), whose place among the hiragana would be U+3097, just past ゖ, so わ
        // gets nothing.
        if (result == 0 || result - KatakanaOffset > HiraganaLast)
            return std::nullopt;
        return QChar(char16_t(result - KatakanaOffset));
    }
    if (const char16_t result = rule(c))
        return QChar(result);
    return std::nullopt;
}

} // namespace

std::optional<QChar> voicedKana(QChar kana) {
    return withMark(kana, voicedOf);
}

std::optional<QChar> semiVoicedKana(QChar kana) {
    return withMark(kana, semiVoicedOf);
}

QString toKatakana(QStringView text) {
    QString result = text.toString();
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        // The iteration marks lie beyond ゖ and are named one by one, because the voiced marks in
        // between must not be shifted.
        if ((u >= HiraganaFirst && u <= HiraganaLast) || u == u'ゝ' || u == u'ゞ')
            c = QChar(char16_t(u + KatakanaOffset));
    }
    return result;
}

QString toHalfWidth(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const QString half = halfSpelling(c.unicode());
        // An empty spelling means no half-width form, so the character is kept.
        if (half.isEmpty())
            result += c;
        else
            result += half;
    }
    return result;
}

QString toFullWidth(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // The blank has its own case below, since U+3000 does not lie at this offset from it.
        if (c >= 0x21 && c <= 0x7E) {
            result += QChar(char16_t(c + FullAsciiOffset));
        } else if (c == u' ') {
            result += QChar(u'　');
        } else if (c >= HalfFirst && c <= HalfLast) {
            const char16_t full = FullOfHalf[c - HalfFirst];
            const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
            // A mark the kana cannot take gives 0 and stays a character of its own: ｱﾞ becomes ア゛.
            const char16_t marked = next == HalfVoicedMark       ? voicedOf(full)
                                    : next == HalfSemiVoicedMark ? semiVoicedOf(full)
                                                                 : 0;
            result += QChar(marked ? marked : full);
            // The mark is already part of the kana written, so it is skipped; otherwise ｶﾞ would
            // come out as ガ゛.
            if (marked)
                ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace kadrelo
