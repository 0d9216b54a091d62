// The fonts printed documents use. Layouts name Windows fonts (ＭＳ 明朝,
// ＭＳ Ｐゴシック, …); on paper they become the two Japanese families the
// program installs: 明朝 (serif) names Noto Serif CJK JP, ゴシック (sans)
// names and every other name Noto Sans CJK JP. The spreadsheet templates
// name only these two families.
#pragma once

#include <QString>
#include <QStringList>

namespace kadrelo::print {

inline constexpr char16_t SerifFamily[] = u"Noto Serif CJK JP";
inline constexpr char16_t SansFamily[] = u"Noto Sans CJK JP";

// The family a requested font name prints in.
QString printFontFamily(const QString& requested);
// The families printFontFamily gives.
inline QStringList printFontFamilies() {
    return {QString::fromUtf16(SerifFamily), QString::fromUtf16(SansFamily)};
}

} // namespace kadrelo::print
