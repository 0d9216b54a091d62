/*
 * Carries out a page's lines one after another against a drawing target, turning each key into a
 * member-function step through a table. PbPrint lends the target to the steps through m_target for
 * the length of one run. The steps share the position, offsets, area, line height, alignment and
 * font, so the order of the lines decides the result. Every text ends in PbPrintText, which places
 * it, advances m_x and raises the line height by which "CL" later moves down. A script or drawing
 * error raised by a line leaves PbRun as a PrintScriptError with the line's number and text.
 */
#include "output/core/PB.h"

#include "output/core/PrintDate.h"
#include "output/core/PrintScriptError.h"
#include "output/core/PrintScriptLine.h"
#include "startup/core/Conversions.h"

#include <QFileInfo>
#include <QHash>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

// The line step while no line height is known.
constexpr int DefaultLineStep = 285;
// The frame "PAINT" sets a smaller picture against, in pixels of 15 twips.
constexpr int FrameWidthPixels = 162;
constexpr int FrameHeightPixels = 100;
constexpr int TwipsPerPixel = 15;
// Font sizes a printer takes, in points.
constexpr int SmallestFontSize = 1;
constexpr int LargestFontSize = 2160;

// The cast drops any fraction, so callers that want rounding call nearbyint first. The condition
// is a negated "in range" so that NaN, which fails both comparisons, is refused as well.
std::int16_t int16Of(double value) {
    if (!(value >= std::numeric_limits<std::int16_t>::min() &&
          value <= std::numeric_limits<std::int16_t>::max()))
        throw PrintScriptError(PbErrorNo::Overflow);
    return static_cast<std::int16_t>(value);
}

// Half-width blanks only, as VB's Trim.
QString trimmedBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

// A step of the target outside any line, its refusal reported as the
// script's error.
template <typename Step>
void targetStep(Step&& step) {
    // No line is at hand here, so the number and description pass on without the context PbRun
    // adds.
    try {
        step();
    } catch (const print::DrawingError& error) {
        throw PrintScriptError(error.number(), error.description());
    }
}

QString lineContext(int lineNumber, const QString& line) {
    return u"（%1 行目: %2）"_s.arg(lineNumber).arg(line);
}

// A picture's area on the target. The rectangle works its far corner out
// as start + extent - 1, and every step of that must stay within an int.
QRect pictureArea(int x, int y, std::int32_t width, std::int32_t height) {
    // Both values are widened to 64 bits, so the sums themselves cannot overflow. The two tests
    // guard opposite ends: 100 + 2147483548 fails the first, while -1 - 2147483647 passes it and
    // fails the second.
    const auto fits = [](std::int64_t start, std::int64_t extent) {
        const auto inRange = [](std::int64_t value) {
            return value >= std::numeric_limits<int>::min() &&
                   value <= std::numeric_limits<int>::max();
        };
        return inRange(start + extent) && inRange(start + extent - 1);
    };
    if (!fits(x, width) || !fits(y, height))
        throw PrintScriptError(PbErrorNo::Overflow);
    return QRect(x, y, width, height);
}

// A file the picture keys pass over in silence when it cannot be reached.
bool fileReachable(const QString& file) {
    return QFileInfo(file).isFile();
}

} // namespace

// The session is held by reference and must outlive this object; PbDate reads it during each run.
PB::PB(const Session& session) : m_session(session) {}

void PB::PbInit() {
    m_lines.clear();
    m_x = m_y = 0;
    m_xOffset = m_yOffset = 0;
    m_dataOrigin = {};
    m_pageNumber = 1;
    m_alignment = Alignment::Left;
}

void PB::PbAddLine(const QString& line) {
    if (m_lines.size() >= MaxLines) {
        const PrintScriptError full(PbErrorNo::SubscriptOutOfRange);
        throw PrintScriptError(full.number(), full.description() + lineContext(MaxLines + 1, line));
    }
    m_lines << line;
}

void PB::PbPrint(print::DrawingTarget& target) {
    // This stands outside the try block, so a page that failed to begin is not discarded. Once it
    // has begun, either discardPage or endPage follows.
    targetStep([&] { target.beginPage(); });
    m_target = &target;
    try {
        PbRun();
    } catch (...) {
        target.discardPage();
        m_target = nullptr;
        throw;
    }
    m_target = nullptr;
    targetStep([&] { target.endPage(); });
    // Reached only when endPage succeeds; after a failure the position stays where the run
    // stopped, until PbInit or a key moves it.
    m_x = m_y = 0;
}

void PB::PbRun() {
    for (int index = 0; index < m_lines.size(); ++index) {
        const QString& line = m_lines.at(index);
        try {
            carryOut(line);
        } catch (const PrintScriptError& error) {
            throw PrintScriptError(error.number(),
                                   error.description() + lineContext(index + 1, line));
        } catch (const print::DrawingError& error) {
            throw PrintScriptError(error.number(),
                                   error.description() + lineContext(index + 1, line));
        }
    }
}

void PB::carryOut(const QString& line) {
    const ScriptLine parsed = parseScriptLine(line);
    // A line without a key goes whole to PbText. One with an unknown key gets there through
    // stepOf, but with its argument alone: "<ABC>xyz" places "xyz".
    const KeyStep step = parsed.key ? stepOf(*parsed.key) : &PB::PbText;
    (this->*step)(parsed.argument);
}

PB::KeyStep PB::stepOf(const QString& key) {
    // Built once, on the first call, and looked up exactly: "<size>10" finds no entry and places
    // "10" as text.
    static const QHash<QString, KeyStep> steps{
        {u"PSIZE"_s, &PB::PbPaperSize},   {u"AREA"_s, &PB::PbArea},
        {u"CL"_s, &PB::PbNewLine},        {u"LINE"_s, &PB::PbLine},
        {u"BKGRD"_s, &PB::PbBackground},  {u"RIGHT"_s, &PB::PbRight},
        {u"CENTER"_s, &PB::PbCenter},     {u"LEFT"_s, &PB::PbLeft},
        {u"FOOTER"_s, &PB::PbFooter},     {u"DTPOS"_s, &PB::PbDataPos},
        {u"PAGE"_s, &PB::PbPageNo},       {u"DATE"_s, &PB::PbDate},
        {u"FONT"_s, &PB::PbFont},         {u"SIZE"_s, &PB::PbSize},
        {u"FREE"_s, &PB::PbFree},         {u"FREETOP"_s, &PB::PbFreeTop},
        {u"XOFFSET"_s, &PB::PbXOffset},   {u"YOFFSET"_s, &PB::PbYOffset},
        {u"LOCATE"_s, &PB::PbLocate},     {u"PAINT"_s, &PB::PbPaint},
        {u"PAINTLG"_s, &PB::PbPaintLg},   {u"ZOUBUN"_s, &PB::PbLineHeight},
        {u"DTCNT"_s, &PB::PbRowsPerPage},
    };
    return steps.value(key, &PB::PbText);
}

int PB::lineStep() const {
    return m_lineHeight != 0 ? m_lineHeight : DefaultLineStep;
}

void PB::PbPaperSize(const QString& argument) {
    const QStringList items = splitArguments(argument, 2);
    m_target->setPaper(scriptInt16(items[0]), scriptInt16(items[1]));
}

// A width of 0 makes PbPrintText take the target's own width at the next text.
void PB::PbArea(const QString& argument) {
    const QStringList items = splitArguments(argument, 2);
    m_areaWidth = scriptInt16(items[0]);
    m_areaHeight = scriptInt16(items[1]);
}

void PB::PbNewLine(const QString&) {
    // The step must be taken before the height is cleared below. After text 240 high, "CL" moves
    // m_y from 0 to 240; a second "CL" finds the height 0 and moves it by 285 to 525.
    m_y = int16Of(m_y + lineStep());
    m_x = 0;
    m_lineHeight = 0;
}

void PB::PbLine(const QString&) {
    const std::int16_t y = int16Of(m_yOffset + m_y);
    m_target->drawLine({m_xOffset, y}, {m_areaWidth, y});
    m_y = int16Of(m_y + 100);
}

void PB::PbBackground(const QString&) {
    // The background belongs to the data-table mode's data source, which
    // nothing in the program supplies.
}

void PB::PbRight(const QString&) {
    m_alignment = Alignment::Right;
}

void PB::PbCenter(const QString&) {
    m_alignment = Alignment::Center;
}

void PB::PbLeft(const QString&) {
    // Left-aligned text continues at m_x, so it is brought back to the edge here; the other
    // alignments work m_x out for each text.
    m_x = 0;
    m_alignment = Alignment::Left;
}

void PB::PbFooter(const QString& argument) {
    // Counts lines up from the bottom of the area. With a height of 15000 and no line height yet,
    // "2" gives 15000 - 2 * 285 = 14430; fractions of a line are allowed.
    m_y = int16Of(std::nearbyint(m_areaHeight - ValNum(argument) * lineStep()));
}

void PB::PbDataPos(const QString&) {
    m_dataOrigin = {m_x, m_y};
}

void PB::PbPageNo(const QString&) {
    PbPrintText(u"ページ "_s + QString::number(m_pageNumber));
}

void PB::PbDate(const QString& argument) {
    PbPrintText(PbDateText(m_session.today(), scriptInt16(argument), m_session.gWareki));
}

void PB::PbFont(const QString& argument) {
    m_font.name = argument;
}

void PB::PbSize(const QString& argument) {
    const std::int16_t points = scriptInt16(argument);
    // Checked before it is stored, so a refused size leaves the font as it was.
    if (points < SmallestFontSize || points > LargestFontSize)
        throw PrintScriptError(PbErrorNo::InvalidPropertyValue);
    m_font.points = points;
}

void PB::PbFree(const QString& argument) {
    const QStringList items = splitArguments(argument, 3);
    m_x = scriptInt16(items[0]);
    m_y = scriptInt16(items[1]);
    // Under center or right alignment PbPrintText replaces the x set above, and only the y holds.
    PbPrintText(items[2]);
}

void PB::PbFreeTop(const QString& argument) {
    if (m_pageNumber == 1)
        PbFree(argument);
}

void PB::PbXOffset(const QString& argument) {
    m_xOffset = scriptInt16(argument);
}

void PB::PbYOffset(const QString& argument) {
    m_yOffset = scriptInt16(argument);
}

void PB::PbLocate(const QString& argument) {
    const QStringList items = splitArguments(argument, 2);
    m_x = scriptInt16(items[0]);
    m_y = scriptInt16(items[1]);
}

void PB::PbPaint(const QString& argument) {
    const QStringList items = splitArguments(argument, 5);
    const bool alignRight = scriptFlag(items[0]);
    const bool alignBottom = scriptFlag(items[1]);
    m_x = scriptInt16(items[2]);
    m_y = scriptInt16(items[3]);
    const QString file = trimmedBlanks(items[4]);
    // The position has already moved by now, so a picture passed over still shifts what follows.
    if (file.isEmpty() || !fileReachable(file))
        return;
    const std::optional<QSize> pixels = m_target->pictureSize(file);
    if (!pixels)
        return;
    // A picture narrower than the frame is pushed to its right edge: at 100 pixels wide, m_x grows
    // by 62 * 15 = 930 twips. A picture as wide as the frame or wider stays at the given x.
    if (alignRight && pixels->width() < FrameWidthPixels)
        m_x = int16Of(m_x + (FrameWidthPixels - pixels->width()) * TwipsPerPixel);
    if (alignBottom && pixels->height() < FrameHeightPixels)
        m_y = int16Of(m_y + (FrameHeightPixels - pixels->height()) * TwipsPerPixel);
    m_target->drawPicture(
        file, QRect(m_x, m_y, pixels->width() * TwipsPerPixel, pixels->height() * TwipsPerPixel));
}

void PB::PbPaintLg(const QString& argument) {
    const QStringList items = splitArguments(argument, 7);
    // The flags are read for their check alone: a bad one still raises TypeMismatch, but neither
    // moves the picture.
    scriptFlag(items[0]);
    scriptFlag(items[1]);
    m_x = scriptInt16(items[2]);
    m_y = scriptInt16(items[3]);
    const std::int32_t width = scriptInt32(items[4]);
    const std::int32_t height = scriptInt32(items[5]);
    const QString file = trimmedBlanks(items[6]);
    if (file.isEmpty() || !fileReachable(file))
        return;
    m_target->drawPicture(file, pictureArea(m_x, m_y, width, height));
}

void PB::PbLineHeight(const QString& argument) {
    m_lineHeight = scriptInt16(argument);
}

void PB::PbRowsPerPage(const QString& argument) {
    m_rowsPerPage = scriptInt16(argument);
}

void PB::PbText(const QString& argument) {
    PbPrintText(argument);
}

void PB::PbPrintText(const QString& text) {
    // The width taken here stays for later pages too, since PbInit keeps it, until "AREA" sets
    // another.
    if (m_areaWidth == 0)
        m_areaWidth = int16Of(m_target->scaleWidth());
    const QSize size = m_target->textSize(m_font, text);
    // Centering replaces m_x: in an area 10000 wide, a text 2501 wide starts at 7499 / 2.0 =
    // 3749.5, rounded to 3750.
    if (m_alignment == Alignment::Center)
        m_x = int16Of(std::nearbyint((m_areaWidth - size.width()) / 2.0));
    else if (m_alignment == Alignment::Right)
        m_x = int16Of(m_areaWidth - size.width());
    m_target->drawText(m_font, {int16Of(m_xOffset + m_x), int16Of(m_yOffset + m_y)}, text);
    // m_x is kept without the offset, which is added just for drawing, so the next text on the
    // line does not count it twice.
    m_x = int16Of(m_x + size.width());
    // The height only grows here, so the tallest text since the last "CL" decides the next step
    // down, unless "ZOUBUN" sets it anew.
    if (size.height() > m_lineHeight)
        m_lineHeight = int16Of(size.height());
}

} // namespace kadrelo::output
