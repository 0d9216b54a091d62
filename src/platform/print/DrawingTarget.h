// A page the print script draws on: the printer's page, the preview's page
// picture, or a recording for tests. Positions and sizes are twips (1/1440
// inch) from the top-left corner of the drawable area; a picture's own size
// is counted in screen pixels of 15 twips. Fonts are named as the script
// names them ("ＭＳ Ｐ明朝"); each target finds its face for the name.
//
// Header only, with Qt Core types alone, so the cores that write and run
// scripts drive a target without linking a printing or window library.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>

namespace kadrelo::print {

// A step the target cannot carry out, with the error number the script's
// caller reports and a text for the message window.
class DrawingError : public std::runtime_error {
public:
    DrawingError(int number, QString description)
        : std::runtime_error(description.toStdString()), m_number(number),
          m_description(std::move(description)) {}

    int number() const { return m_number; }
    const QString& description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

// The numbers a target reports its refusals with.
namespace DrawingErrorNo {
inline constexpr int InvalidPropertyValue = 380; // paper, orientation
inline constexpr int InvalidPicture = 481;
inline constexpr int PrinterError = 482; // the page did not reach the printer
} // namespace DrawingErrorNo

struct TargetFont {
    QString name; // empty: the target's own default face
    int points = 10;
};

class DrawingTarget {
public:
    virtual ~DrawingTarget() = default;

    // Starts a page: one print job, or one sheet of the preview.
    virtual void beginPage() = 0;
    // Ends the page begun: the printer's job is sent, the preview shown
    // until the user closes it. Throws DrawingError when it cannot be; the
    // page is dropped then.
    virtual void endPage() = 0;
    // Drops the page begun: nothing of it is printed or shown.
    virtual void discardPage() noexcept = 0;

    // Width of the drawable area.
    virtual int scaleWidth() const = 0;
    // A Windows paper number and orientation (1 portrait, 2 landscape) for
    // the page, before anything is drawn on it. Throws DrawingError for a
    // paper or orientation the target does not take.
    virtual void setPaper(int paperCode, int orientation) = 0;

    // Width and height of the text, whole twips.
    virtual QSize textSize(const TargetFont& font, const QString& text) const = 0;
    // The text with its top-left corner at the position.
    virtual void drawText(const TargetFont& font, QPoint topLeft, const QString& text) = 0;
    // A black line.
    virtual void drawLine(QPoint from, QPoint to) = 0;
    // The picture's size in pixels; nothing when the file holds no
    // picture the target can load.
    virtual std::optional<QSize> pictureSize(const QString& file) const = 0;
    // The picture stretched over the area; a file that holds no picture
    // throws DrawingError.
    virtual void drawPicture(const QString& file, const QRect& area) = 0;
};

} // namespace kadrelo::print
