// Kana and width conversions as the ledger's entry boxes need them: the
// kana of a client is kept in half-width katakana, whatever the user typed
// or the input method read. Hiragana become katakana; full-width katakana,
// Latin letters, digits, signs and the ideographic space become half-width
// (a voiced kana gives its base and a separate voiced mark), and back.
// Characters with no counterpart in the other width stay as they are.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace kadrelo {

// Hiragana to katakana (あ → ア, ゝ → ヽ); every other character unchanged.
QString toKatakana(QStringView text);

// Full-width to half-width: katakana (ガ → ｶﾞ, パ → ﾊﾟ, ヴ → ｳﾞ), the
// Japanese punctuation that has a half-width form (。「」、・ー゛゜), the
// full-width forms of ASCII (Ａ１！ → A1!) and the ideographic space.
// Hiragana and kanji stay full-width.
QString toHalfWidth(QStringView text);

// Half-width to full-width, the reverse of toHalfWidth: a half-width kana
// followed by a voiced mark it can take becomes one voiced kana (ｶﾞ → ガ).
QString toFullWidth(QStringView text);

// The kana with the voiced mark (か → が, つ → づ, ウ → ヴ) or the
// semi-voiced mark (は → ぱ, ホ → ポ), hiragana or full-width katakana;
// nothing for a character that takes no such mark.
std::optional<QChar> voicedKana(QChar kana);
std::optional<QChar> semiVoicedKana(QChar kana);

} // namespace kadrelo
