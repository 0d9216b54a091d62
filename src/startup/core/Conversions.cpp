/*
 * Turns entry text into numbers and amounts, and numbers back into text. There are two readings: a
 * lenient one, where NumText drops stray characters and leadingNumber takes the number in front of
 * what is left, and a strict one in readInteger, which refuses leftover characters. ValCur, ValInt
 * and ValLng ask the lenient reading first and return 0 when it finds 0, so their ConversionError
 * can only come from a text that reads as non-zero. Nothing is kept between calls.
 */
#include "startup/core/Conversions.h"

#include "platform/text/Blanks.h"
#include "platform/text/ShiftJis.h"

#include <QLocale>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QString quoted(QStringView text) {
    return u"'%1'"_s.arg(text);
}

// The whole-number reading of ValInt and ValLng. The value is rounded on its
// decimal digits, so "2.5000000001" goes up although "2.5" stays at 2.
qint64 readInteger(QStringView text, qint64 lowest, qint64 highest) {
    // Beyond this the value is out of every range asked for; stop growing it.
    constexpr qint64 Saturated = 1'000'000'000'000;

    const QString t = trimBlanks(text);

    qsizetype i = 0;
    const bool negative = !t.isEmpty() && t[0] == u'-';
    if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+'))
        ++i;
    // A comma counts only between two digits, and the size of the groups is not checked: "1,23"
    // reads as 123, while "1,,2" stops at the first comma and is refused below.
    const auto isGroupSeparator = [&t](qsizetype at) {
        return t[at] == u',' && at > 0 && isAsciiDigit(t[at - 1]) && at + 1 < t.size() &&
               isAsciiDigit(t[at + 1]);
    };
    qint64 magnitude = 0;
    qsizetype digits = 0;
    for (; i < t.size() && (isAsciiDigit(t[i]) || isGroupSeparator(i)); ++i) {
        if (isAsciiDigit(t[i])) {
            // Capping at every step keeps the next multiplication by ten far inside 64 bits,
            // however many digits were typed.
            magnitude = std::min(magnitude * 10 + (t[i].unicode() - u'0'), Saturated);
            ++digits;
        }
    }
    if (i < t.size() && t[i] == u'.') {
        int firstDecimal = -1;
        bool restNonZero = false;
        // Decimals count as digits too, so ".5" is accepted without a whole part.
        for (++i; i < t.size() && isAsciiDigit(t[i]); ++i, ++digits) {
            const int d = t[i].unicode() - u'0';
            if (firstDecimal < 0)
                firstDecimal = d;
            else if (d != 0)
                restNonZero = true;
        }
        // An exact half goes to the even neighbour: "3.5" has the odd magnitude 3 and becomes 4.
        // Any later non-zero decimal makes it more than a half.
        if (firstDecimal > 5 || (firstDecimal == 5 && (restNonZero || magnitude % 2 != 0)))
            ++magnitude;
    }
    // Something must have been read and nothing may be left over: "12円" stops at index 2 of 3 and
    // throws.
    if (digits == 0 || i != t.size())
        throw ConversionError(u"数値に変換できません: "_s + quoted(text));
    // The sign and the range come after rounding. For qint16, "-32768.5" rounds to -32768 and
    // fits, but "32767.5" rounds to 32768 and throws.
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < lowest || value > highest)
        throw ConversionError(u"数値が範囲外です (%1～%2): "_s.arg(lowest).arg(highest) +
                              quoted(text));
    return value;
}

} // namespace

// The base class gets the message as UTF-8 for what(); the QString is kept for display.
ConversionError::ConversionError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

bool HasValue(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c != u' '; });
}

QString NumText(QStringView text) {
    QString kept;
    for (const QChar c : text) {
        // The "-" and "." are kept wherever they stand, so the result need not be a number: "12-3"
        // stays "12-3". Commas and full-width digits are dropped.
        if (isAsciiDigit(c) || c == u'.' || c == u'-')
            kept += c;
    }
    return kept;
}

QString NumText0(QStringView text) {
    const QString kept = NumText(text);
    return kept.isEmpty() ? u"0"_s : kept;
}

QString DigitText0(QStringView text) {
    QString kept;
    for (const QChar c : text) {
        if (isAsciiDigit(c))
            kept += c;
    }
    return kept.isEmpty() ? u"0"_s : kept;
}

namespace {

// The number ValNum reads, as its text: "" when there is none.
QString leadingNumber(QStringView text) {
    // Stray characters go first, so a number behind them is still found: "約5" gives "5". Reading
    // then stops at the first character that cannot continue the number: "1.2.3" gives "1.2" and
    // "12-3" gives "12".
    const QString kept = NumText(text);
    qsizetype i = kept.startsWith(u'-') ? 1 : 0;
    qsizetype digits = 0;
    const auto readDigits = [&] {
        for (; i < kept.size() && isAsciiDigit(kept[i]); ++i)
            ++digits;
    };
    readDigits();
    if (i < kept.size() && kept[i] == u'.') {
        ++i;
        readDigits();
    }
    // A lone "-" or "." has no digit and counts as no number.
    return digits == 0 ? QString() : kept.left(i);
}

} // namespace

double ValNum(QStringView text) {
    const QString number = leadingNumber(text);
    return number.isEmpty() ? 0.0 : number.toDouble();
}

Currency ValNumCur(QStringView text) {
    const QString number = leadingNumber(text);
    if (number.isEmpty())
        return {};
    if (const auto amount = Currency::parse(number))
        return *amount;
    throw ConversionError(u"金額が大きすぎます: "_s + quoted(text));
}

std::optional<QString> TypedNumber(QStringView text) {
    QString plain;
    for (const QChar c : text) {
        if (c == u',' || c == u' ' || c == u'\u3000')
            continue;
        // Only the digits are converted, for example U+FF13 to "3". A full-width point or minus
        // sign stays as it is and is refused by the loop below.
        plain += (c >= u'\uFF10' && c <= u'\uFF19') ? QChar(u'0' + (c.unicode() - 0xFF10)) : c;
    }
    qsizetype i = plain.startsWith(u'-') ? 1 : 0;
    qsizetype digits = 0;
    bool point = false;
    for (; i < plain.size(); ++i) {
        if (isAsciiDigit(plain[i]))
            ++digits;
        else if (plain[i] == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    // An empty box passes as "", but "-" or "." alone is refused.
    if (!plain.isEmpty() && digits == 0)
        return std::nullopt;
    return plain;
}

Currency TypedAmount(QStringView text) {
    // A refused text is replaced by "", which ValNumCur reads as 0. A caller that must tell the
    // two apart has to ask TypedNumber itself.
    return ValNumCur(TypedNumber(text).value_or(QString()));
}

QString amountRefusal(QStringView caption) {
    return caption.toString() + u"を正しく入れて下さい。"_s;
}

Currency ValCur(QStringView text) {
    // This lenient test decides first, so "0-5" gives 0 without an error, while "12-3" reads as 12
    // here and goes on to the parse of all kept characters.
    if (ValNum(text) == 0)
        return {};
    if (const auto amount = Currency::parse(NumText0(text)))
        return *amount;
    throw ConversionError(u"金額に変換できません: "_s + quoted(text));
}

qint16 ValInt(QStringView text) {
    // Text without a number gives 0 instead of an error. Thus "0円" gives 0, but "12円" reaches
    // readInteger with its "円" and throws.
    if (ValNum(text) == 0)
        return 0;
    return static_cast<qint16>(
        readInteger(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

qint32 ValLng(QStringView text) {
    if (ValNum(text) == 0)
        return 0;
    // The cast loses nothing, since readInteger has already checked the range.
    return static_cast<qint32>(
        readInteger(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

QString TrimStr(double value) {
    // Writes the fewest digits that read back as the same double, and never an exponent.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString TrimStr(QStringView digits) {
    // The text passes through a double, so a number of more than about 15 digits may come out
    // changed.
    return TrimStr(ValNum(digits));
}

QString LeftBytes(QStringView text, int bytes) {
    return leftShiftJisBytes(text, bytes);
}

QString alignToPattern(const QString& formatted, QStringView pattern) {
    // The 20 blanks fill any pattern of up to 20 characters. With "##0", "5" gives "  5" and
    // "1234" gives "234".
    return (QString(20, u' ') + formatted).right(pattern.size());
}

} // namespace kadrelo
