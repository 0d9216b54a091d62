// The order of readings (a client's kana and the like) as a Japanese
// dictionary has it. Comparing code points would put ｦ and the small kana
// before ｱ and split one name into three places by how it was typed.
//
// Readings are compared in three steps:
// 1. by letter: hiragana, full-width and half-width katakana are one
//    alphabet in the gojūon order (ｱ ｲ ｳ … ﾜ ｦ ﾝ); small and voiced kana
//    count as their plain letter, and the prolonged mark ｰ as the vowel
//    before it (ｶｰ as ｶｱ). Before the kana come blanks, then signs, then
//    digits, then Latin letters (full-width folded, case ignored); after
//    them everything else (kanji) by code point. A shorter reading that
//    begins another comes first.
// 2. on equal letters, by the first kana that differs in its mark: plain,
//    small, voiced, semi-voiced, prolonged (ﾂ < ｯ < ﾂﾞ, ﾊ < ﾊﾞ < ﾊﾟ).
// 3. on a further tie, by the code units of the texts (hiragana, then
//    full-width, then half-width; upper before lower case), so only equal
//    texts compare equal and a sort comes out the same on every run.
#pragma once

#include <QStringView>

namespace kadrelo {

// Negative, zero or positive as a sorts before, with or after b.
int compareReadings(QStringView a, QStringView b);

} // namespace kadrelo
