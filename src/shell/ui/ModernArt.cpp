/*
 * Draws the flat pictures of the modern menu screen and gives them out as one shared table through
 * modernArtPainters. The background is placed in design twips, while tiles, cards, title and links
 * are sized from their own rectangle. The colour from groupColour ties a group's tile, the cards
 * of its jobs and the title together. Pen and brush are left as the last step set them, so a
 * painter chooses its own before it draws a shape.
 */
#include "shell/ui/ModernArt.h"

#include "shell/ui/ArtText.h"
#include "shell/ui/JobArt.h"
#include "shell/ui/MenuScreenDesign.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

const QColor Page(0xee, 0xf2, 0xf6);
const QColor Slate(0x2d, 0x3e, 0x50);
const QColor Accent(0x3f, 0xa7, 0xd6);
const QColor Rule(0xd5, 0xdd, 0xe6);
const QColor Text(0x33, 0x3d, 0x47);

// The colour as a light wash on white.
QColor paleOf(const QColor& colour) {
    // Keeps 14% of the distance from white. The blue 2f 80 c0 (47, 128, 192) becomes 225, 237,
    // 246, with fractions cut off; a channel at 255 stays there.
    constexpr double Share = 0.14;
    const auto mix = [](int channel) { return int(255 - (255 - channel) * Share); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

// Goes by the shorter side, so a long tile doesn't get overlarge corners: 100 by 50 gives 6.
qreal cornerOf(const QRectF& r) {
    return std::min(r.width(), r.height()) * 0.12;
}

void paintBackground(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, Page);
    painter.fillRect(designPlace(area, 0, 0, MenuScreenSize.width, 900), Slate);
    // Begins at 900, right where the dark bar ends, and is 45 twips high.
    painter.fillRect(designPlace(area, 0, 900, MenuScreenSize.width, 45), Accent);
    drawFittedLines(painter, designPlace(area, 500, 150, 3000, 600), {u"Kadrelo"_s},
                    {MenuStyle::Modern, Qt::white, true, 34});
    painter.setPen(QPen(Rule, 1));
    painter.setBrush(Qt::white);
    const QRectF jobs = designPlace(area, 6850, 1050, 4950, 5550);
    painter.drawRoundedRect(jobs, 8, 8);
    // fillRect takes its own colour and ignores the pen and the white brush set above. The strip
    // ends at 9000, the bottom of the design.
    painter.fillRect(designPlace(area, 0, 7800, MenuScreenSize.width, 1200),
                     QColor(0xe3, 0xe9, 0xef));
}

void paintGroupPanel(QPainter& painter, const QRectF& r) {
    painter.setPen(QPen(Rule, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

// A flat tile: white with the group's colour, or filled when shown.
void paintGroup(QPainter& painter, const QRectF& r, const Art& art) {
    const QColor colour = groupColour(art.group);
    // The inset leaves room for the outline: half of its 2 units falls outside the path.
    const QRectF tile = r.adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(colour, 2));
    painter.setBrush(art.on ? colour : QColor(Qt::white));
    painter.drawRoundedRect(tile, cornerOf(tile), cornerOf(tile));
    // Letters and fill swap colours between the two forms, so the text stands out in both.
    const QColor ink = art.on ? QColor(Qt::white) : colour;
    const PictureText text = groupPictureText(art.group);
    // The emblem takes 6% to 58% of the tile's height and the name 60% to 94%, so the two can't
    // overlap.
    drawFittedLines(
        painter,
        QRectF(tile.left(), tile.top() + tile.height() * 0.06, tile.width(), tile.height() * 0.52),
        {text.emblem}, {MenuStyle::Modern, ink, true, tile.height() * 0.42});
    drawFittedLines(painter,
                    QRectF(tile.left() + 3, tile.top() + tile.height() * 0.6, tile.width() - 6,
                           tile.height() * 0.34),
                    {text.label.join(QString())}, {MenuStyle::Modern, ink, true, 13});
}

// A card with the job's emblem in a circle of its group's colour.
void paintJob(QPainter& painter, const QRectF& r, const Art& art) {
    const QColor colour = groupColour(art.group);
    const QRectF card = r.adjusted(1.5, 1.5, -1.5, -1.5);
    // The off card has a neutral edge, which leaves the group's colour to the circle; the on card
    // takes it for edge and wash too.
    painter.setPen(art.on ? QPen(colour, 2.5) : QPen(Rule, 1));
    painter.setBrush(art.on ? paleOf(colour) : QColor(Qt::white));
    painter.drawRoundedRect(card, cornerOf(card), cornerOf(card));

    // Around a centre at 33% of the height the circle spans 11% to 55%, above the name, which
    // starts at 60%.
    const qreal radius = card.height() * 0.22;
    const QPointF centre(card.center().x(), card.top() + card.height() * 0.33);
    painter.setPen(Qt::NoPen);
    // darker(115) divides the brightness by 1.15, which sets the circle off from the tinted card.
    painter.setBrush(art.on ? colour.darker(115) : colour);
    painter.drawEllipse(centre, radius, radius);
    const PictureText text = jobPictureText(art.group, art.cell);
    drawFittedLines(painter,
                    QRectF(centre.x() - radius * 0.78, centre.y() - radius * 0.78, radius * 1.56,
                           radius * 1.56),
                    {text.emblem}, {MenuStyle::Modern, Qt::white, true, radius * 1.3});
    // Short names on one line, longer ones on two.
    const QString oneLine = text.label.join(QString());
    // The count is in characters of the joined name: 見積入力 has 4 and バックアップ has 6, so both stay on
    // one line, while a name of 7 or more keeps its separate lines.
    const QStringList lines = oneLine.size() <= 6 ? QStringList{oneLine} : text.label;
    drawFittedLines(painter,
                    QRectF(card.left() + 4, card.top() + card.height() * 0.6, card.width() - 8,
                           card.height() * 0.36),
                    lines, {MenuStyle::Modern, art.on ? colour.darker(140) : Text, true, 14});
}

void paintTitle(QPainter& painter, const QRectF& r, const Art& art) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(groupColour(art.group));
    // Corners of a quarter of the height leave the middle half of the short sides straight.
    painter.drawRoundedRect(r, r.height() * 0.25, r.height() * 0.25);
    drawFittedLines(painter, r.adjusted(4, 1, -4, -1),
                    {groupPictureText(art.group).label.join(QString())},
                    {MenuStyle::Modern, Qt::white, true, r.height() * 0.62});
}

void paintAssociationLink(QPainter& painter, const QRectF& r) {
    // The height is the upper limit of the letter size; the width may call for less.
    drawFittedLines(painter, r, {u"協力団体のホームページ ›"_s},
                    {MenuStyle::Modern, QColor(0x2d, 0x6d, 0xa3), true, r.height()});
}

void paintMakerLink(QPainter& painter, const QRectF& r) {
    const qreal side = r.height() * 0.8;
    const QRectF mark(r.left() + r.height() * 0.1, r.top() + r.height() * 0.1, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Slate);
    // The rectangle is a square, so the ellipse comes out as a circle.
    painter.drawEllipse(mark);
    drawFittedLines(painter, mark.adjusted(3, 3, -3, -3), {u"Z"_s},
                    {MenuStyle::Modern, Qt::white, true, side});
    // At a height of 40 the mark ends at 36 and the name starts 10 further on, at 46, and may run
    // to the right edge in letters of up to 19.2 pixels.
    const QRectF name(mark.right() + r.height() * 0.25, r.top(),
                      r.right() - mark.right() - r.height() * 0.25, r.height());
    drawFittedLines(painter, name, {u"Zuq Computer"_s},
                    {MenuStyle::Modern, Slate, true, side * 0.6, Qt::AlignLeft | Qt::AlignVCenter});
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. The
// entries have to stand in the order in which ArtPainters declares its members, as C++ asks of
// designated initialisers.
const ArtPainters& modernArtPainters() {
    static const ArtPainters painters{
        .background = paintBackground,
        .groupPanel = paintGroupPanel,
        .group = paintGroup,
        .job = paintJob,
        .title = paintTitle,
        .associationLink = paintAssociationLink,
        .makerLink = paintMakerLink,
    };
    return painters;
}

} // namespace kadrelo::shell
