// The shared conversions of entry text: numbers read out of what the user
// typed, integers and amounts for storage, digits for query texts and cuts
// to a size in Shift-JIS bytes. Every window reads its boxes through these,
// so their behaviour on stray characters (blanks, "円", "△", commas, several
// points or minus signs) is the one the whole ledger relies on.
#pragma once

#include "platform/db/Currency.h"
#include "startup/core/DisplayFormat.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <stdexcept>

namespace kadrelo {

// A text that cannot become the value asked for. The message, in Japanese,
// names the text, so the caller can show it as it stands.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// True when the text holds anything but half-width blanks.
bool HasValue(QStringView text);

// The ASCII digits, "." and "-" of the text, in their order; "" when none.
QString NumText(QStringView text);
// As NumText, but "0" when nothing remains.
QString NumText0(QStringView text);
// The ASCII digits alone; "0" when none.
QString DigitText0(QStringView text);

// The longest leading number formed by the characters NumText keeps: an
// optional "-" first, digits, at most one "." and more digits. 0 when there
// is none. Never fails.
double ValNum(QStringView text);
// ValNum's reading as an exact amount, never through a double: the same
// leading number, rounded half to even at four decimals. Throws
// ConversionError when it is beyond what an amount holds.
Currency ValNumCur(QStringView text);

// What the user typed into a number box, as a plain number text: "," and
// blanks (half- and full-width) removed, full-width digits made half-width.
// "" for an empty box; nullopt when what is left is not a number (digits,
// at most one ".", an optional leading "-"), so a box holding letters is
// refused instead of being read as 0.
std::optional<QString> TypedNumber(QStringView text);
// The amount a number box holds once TypedNumber has accepted it; 0 for an
// empty box or one TypedNumber refuses.
Currency TypedAmount(QStringView text);
// What a window tells of an amount box that TypedNumber refuses:
// "<caption>を正しく入れて下さい。"
QString amountRefusal(QStringView caption);

// 0 when ValNum reads 0; otherwise the NumText0 form read as a decimal and
// rounded half to even at four decimals. Throws ConversionError when those
// characters are not one number ("1.2.3", "12-3") or do not fit.
Currency ValCur(QStringView text);

// 0 when ValNum reads 0; otherwise the text as typed, read as the Japanese
// locale reads a number: blanks around it, a leading sign and "," between
// the digits of the whole part; a fraction is rounded half to even. Throws
// ConversionError for any other text ("12円", "8%", "12-") and for a value
// outside the type's range.
qint16 ValInt(QStringView text);
qint32 ValLng(QStringView text);

// The number in decimal digits, "-" in front when negative, no blanks.
QString TrimStr(double value);
// A text of digits is read by ValNum first, so "0012" gives "12".
QString TrimStr(QStringView digits);

// The longest leading part of the text that fits in `bytes` Shift-JIS bytes,
// never half a character; 0 bytes give "". Also what a box's cut to its
// maximum length uses.
QString LeftBytes(QStringView text, int bytes);

// The formatted text right-aligned in as many characters as the pattern
// has; a longer text loses its leftmost characters.
QString alignToPattern(const QString& formatted, QStringView pattern);

// The value formatted by the display pattern, right-aligned in its width,
// as the columns of the print script's data tables are laid out.
template <typename T>
QString FmtRight(const T& value, QStringView pattern) {
    return alignToPattern(formatDisplay(value, pattern), pattern);
}

} // namespace kadrelo
