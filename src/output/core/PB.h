// The print-script interpreter: a caller resets it (PbInit), appends the
// lines of one page (PbAddLine) and draws them on a target (PbPrint): the
// printer, the preview, or a recording. Each line is a key in angle
// brackets and its arguments ("<FONT>ＭＳ Ｐ明朝", "<SIZE>10",
// "<FREE>x,y,text"); a line without a known key places its text. Positions
// are twips from the top-left corner of the target's drawable area.
//
// One object serves one run at a time and keeps its drawing state between
// runs: the area, the line height, the rows per page and the font carry
// into the next page until a key sets them. A run stops at the first line
// it cannot carry out; the page is then dropped, never half printed, and
// the error names the line.
#pragma once

#include "platform/print/DrawingTarget.h"
#include "startup/core/Session.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kadrelo::output {

class PB {
public:
    // Lines a script holds, at places 0 to 1000.
    static constexpr int MaxLines = 1001;

    // The session gives "today" and the calendar mode for "DATE".
    explicit PB(const Session& session);

    // Empties the script and sets the position, the offsets, the data
    // origin, the page number and the alignment back; keeps the area, the
    // line height, the rows per page and the font.
    void PbInit();
    // Throws PrintScriptError (subscript out of range) for a line past the
    // last place; the script keeps its lines then.
    void PbAddLine(const QString& line);
    // Draws the lines as one page on the target and ends the page (printed,
    // or shown until the preview is closed). Throws PrintScriptError when a
    // line or the target fails; the page is dropped then. The script stays,
    // so a second PbPrint draws the same page again.
    void PbPrint(print::DrawingTarget& target);

    const QStringList& lines() const { return m_lines; }

private:
    enum class Alignment { Left = 1, Center = 2, Right = 3 };
    using KeyStep = void (PB::*)(const QString& argument);

    void PbRun();
    void carryOut(const QString& line);
    static KeyStep stepOf(const QString& key);

    void PbPaperSize(const QString& argument);
    void PbArea(const QString& argument);
    void PbNewLine(const QString& argument);
    void PbLine(const QString& argument);
    void PbBackground(const QString& argument);
    void PbRight(const QString& argument);
    void PbCenter(const QString& argument);
    void PbLeft(const QString& argument);
    void PbFooter(const QString& argument);
    void PbDataPos(const QString& argument);
    void PbPageNo(const QString& argument);
    void PbDate(const QString& argument);
    void PbFont(const QString& argument);
    void PbSize(const QString& argument);
    void PbFree(const QString& argument);
    void PbFreeTop(const QString& argument);
    void PbXOffset(const QString& argument);
    void PbYOffset(const QString& argument);
    void PbLocate(const QString& argument);
    void PbPaint(const QString& argument);
    void PbPaintLg(const QString& argument);
    void PbLineHeight(const QString& argument);
    void PbRowsPerPage(const QString& argument);
    void PbText(const QString& argument);

    void PbPrintText(const QString& text);
    // The step of "CL" and the unit of "FOOTER".
    int lineStep() const;

    const Session& m_session;
    QStringList m_lines;
    print::DrawingTarget* m_target = nullptr;

    // 16-bit values, as the script's positions are.
    std::int16_t m_x = 0;
    std::int16_t m_y = 0;
    std::int16_t m_xOffset = 0;
    std::int16_t m_yOffset = 0;
    std::int16_t m_areaWidth = 0;
    std::int16_t m_areaHeight = 0;
    std::int16_t m_lineHeight = 0;
    Alignment m_alignment = Alignment::Left;
    std::int16_t m_pageNumber = 1;
    print::TargetFont m_font;

    // The data-table mode: nothing in the program switches it on, so its
    // keys only store their values.
    QPoint m_dataOrigin;
    std::int16_t m_rowsPerPage = 0;
};

} // namespace kadrelo::output
