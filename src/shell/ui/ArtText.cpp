/*
 * Draws menu texts as large as their area allows, as horizontal lines or as vertical columns
 * running from right to left. Both drawing functions give fittedPixels their own test of width and
 * height, then draw at the size it returns, with the painter's state saved and restored around the
 * work. Test and drawing share the spacing constants and columnLength, so a change to one must be
 * matched in the other.
 */
#include "shell/ui/ArtText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

constexpr qreal SmallestPixels = 6;
constexpr qreal SizeStep = 0.5;
constexpr qreal LineSpacing = 1.15;
constexpr qreal ColumnSpacing = 1.2;

// Marks that vertical writing turns a quarter to the right.
bool turnsInColumn(QChar ch) {
    return u"ー－～()（）"_s.contains(ch);
}

// Small kana sit in the upper right of their square in vertical writing.
bool isSmallKana(QChar ch) {
    return u"ぁぃぅぇぉっゃゅょァィゥェォッャュョ"_s.contains(ch);
}

bool isLatin(const QString& text) {
    // One character outside ASCII makes the whole column upright, square by square.
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
}

// The length of a column in pixels at a size.
qreal columnLength(const QString& column, const QFont& font) {
    if (isLatin(column))
        return QFontMetricsF(font).horizontalAdvance(column);
    // One square per character, matching the steps of drawColumn: 4 characters at 20 pixels take
    // 80.
    return column.size() * font.pixelSize();
}

// The largest size from the look's maximum down for which the test holds.
template <typename Fits>
qreal fittedPixels(const TextLook& look, Fits fits) {
    // From 20 the sizes tried are 20, 19.5, 19 and so on. At SmallestPixels or below the loop ends
    // without a test, so a very long text can still overrun its area.
    qreal pixels = look.maxPixels;
    while (pixels > SmallestPixels && !fits(artFont(look.style, pixels, look.bold)))
        pixels -= SizeStep;
    return pixels;
}

void drawColumn(QPainter& painter, const QString& column, qreal centreX, qreal top,
                const QFont& font) {
    const qreal size = font.pixelSize();
    if (isLatin(column)) {
        painter.save();
        painter.translate(centreX, top);
        // After this turn x runs down the column and y runs to the left, so a rectangle from -size
        // / 2 is centred on centreX.
        painter.rotate(90);
        const qreal length = QFontMetricsF(font).horizontalAdvance(column);
        painter.drawText(QRectF(0, -size / 2, length, size), Qt::AlignCenter, column);
        painter.restore();
        return;
    }
    qreal y = top;
    for (const QChar ch : column) {
        QRectF square(centreX - size / 2, y, size, size);
        if (isSmallKana(ch))
            square.translate(size * 0.12, -size * 0.12);
        if (turnsInColumn(ch)) {
            painter.save();
            // The origin moves to the middle of the square first, so that the mark turns in place.
            painter.translate(square.center());
            painter.rotate(90);
            painter.drawText(QRectF(-size / 2, -size / 2, size, size), Qt::AlignCenter, ch);
            painter.restore();
        } else {
            painter.drawText(square, Qt::AlignCenter, ch);
        }
        y += size;
    }
}

} // namespace

QFont artFont(MenuStyle style, qreal pixelSize, bool bold) {
    QFont font;
    if (style == MenuStyle::Edo)
        font.setFamilies({u"ＭＳ Ｐ明朝"_s, u"Noto Serif CJK JP"_s, u"Noto Sans CJK JP"_s});
    else
        font.setFamilies({u"ＭＳ ゴシック"_s, u"Noto Sans CJK JP"_s, u"Noto Serif CJK JP"_s});
    // QFont takes whole pixel sizes above 0, so 19.5 is cut to 19 and anything below 1 becomes 1.
    font.setPixelSize(std::max(1, int(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void drawFittedLines(QPainter& painter, const QRectF& area, const QStringList& lines,
                     const TextLook& look) {
    if (lines.isEmpty())
        return;
    // Each line must fit the width and the whole block the height: 3 lines at 20 pixels need 3 *
    // 20 * 1.15 = 69.
    const qreal pixels = fittedPixels(look, [&](const QFont& font) {
        const QFontMetricsF metrics(font);
        const bool narrowEnough = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= area.width();
        });
        return narrowEnough && lines.size() * font.pixelSize() * LineSpacing <= area.height();
    });
    const QFont font = artFont(look.style, pixels, look.bold);
    // Taken from the font, not from `pixels`, whose fraction artFont has cut off.
    const qreal lineHeight = font.pixelSize() * LineSpacing;
    painter.save();
    painter.setFont(font);
    painter.setPen(look.colour);
    qreal y = area.center().y() - lines.size() * lineHeight / 2;
    for (const QString& line : lines) {
        painter.drawText(QRectF(area.left(), y, area.width(), lineHeight), look.alignment, line);
        y += lineHeight;
    }
    painter.restore();
}

void drawVerticalColumns(QPainter& painter, const QRectF& area, const QStringList& columns,
                         const TextLook& look) {
    if (columns.isEmpty())
        return;
    const qreal pixels = fittedPixels(look, [&](const QFont& font) {
        const bool shortEnough =
            std::all_of(columns.begin(), columns.end(), [&](const QString& column) {
                return columnLength(column, font) <= area.height();
            });
        return shortEnough && columns.size() * font.pixelSize() * ColumnSpacing <= area.width();
    });
    const QFont font = artFont(look.style, pixels, look.bold);
    const qreal pitch = font.pixelSize() * ColumnSpacing;
    painter.save();
    painter.setFont(font);
    painter.setPen(look.colour);
    // The first column stands on the right; all start at the same top.
    qreal longest = 0;
    for (const QString& column : columns)
        longest = std::max(longest, columnLength(column, font));
    const qreal top = area.center().y() - longest / 2;
    // Centres the group of columns: with 3 columns and a pitch of 24 they stand at +24, 0 and -24
    // from the middle.
    qreal centreX = area.center().x() + (columns.size() - 1) * pitch / 2;
    for (const QString& column : columns) {
        drawColumn(painter, column, centreX, top, font);
        centreX -= pitch;
    }
    painter.restore();
}

} // namespace kadrelo::shell
