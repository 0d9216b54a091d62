/*
 * Draws the pictures of the Edo menu screen as plain shapes and text, at whatever size it is
 * handed. edoArtPainters gives out one shared table of painters, and a caller picks the entry for
 * the piece it wants; the painters themselves stay private to this unit. The background places its
 * parts in design twips through designPlace, while the other pictures take their proportions from
 * fractions of their own rectangle. Words come from the JobArt lookups and are fitted by the
 * ArtText functions. Apart from the waves, the painters leave their pen and brush set, so a step
 * has to choose its own before it draws a shape.
 */
#include "shell/ui/EdoArt.h"

#include "shell/ui/ArtText.h"
#include "shell/ui/JobArt.h"
#include "shell/ui/MenuScreenDesign.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

const QColor Washi(0xee, 0xe4, 0xcc);
const QColor WashiFibre(0xd8, 0xc9, 0xa8);
const QColor DarkWood(0x4a, 0x33, 0x23);
const QColor Ink(0x2b, 0x1d, 0x12);
const QColor Indigo(0x24, 0x40, 0x6e);
const QColor Vermilion(0xb7, 0x32, 0x2c);
const QColor Gold(0xe0, 0xb2, 0x4a);
const QColor Cream(0xfb, 0xf3, 0xde);
const QColor Lacquer(0x8e, 0x2b, 0x20);

// The fibres of the paper: the same every time, from a fixed seed.
void paintWashi(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, Washi);
    painter.setPen(QPen(WashiFibre, 1));
    std::uint32_t seed = 20240601;
    const auto next = [&seed] {
        // The 32-bit product wraps around, which unsigned arithmetic defines, so the sequence
        // doesn't depend on the platform.
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, so the result runs from 0 up to but not including 1.
        // The low bits are the ones that repeat soonest in a generator of this kind.
        return (seed >> 8) / double(1u << 24);
    };
    // The number of fibres is fixed, so they lie further apart on a larger area.
    for (int i = 0; i < 140; ++i) {
        const QPointF start(area.left() + next() * area.width(),
                            area.top() + next() * area.height());
        QPainterPath fibre(start);
        // Along each axis the control point lies within 7 units of the start and the end within
        // 12, which gives short, slightly bent strokes. These are painter units, not twips, so a
        // fibre keeps its length when the screen grows.
        fibre.quadTo(start + QPointF(next() * 14 - 7, next() * 14 - 7),
                     start + QPointF(next() * 24 - 12, next() * 24 - 12));
        // drawPath also fills with the brush in force. paintBackground calls this before it sets a
        // brush, so the fibres stay bare lines.
        painter.drawPath(fibre);
    }
}

// Overlapping rows of concentric arcs, the wave pattern of blue cloth.
void paintWaves(QPainter& painter, const QRectF& band) {
    // The clip set next would otherwise cut off later drawing; restoring also brings back the pen
    // and brush.
    painter.save();
    painter.setClipRect(band);
    painter.fillRect(band, QColor(0xdf, 0xe6, 0xef));
    // For a band 140 pixels high the radius is 43.75 and the rows stand 21.875 apart, which makes
    // nine rows.
    const qreal radius = band.height() / 3.2;
    const QColor rings[]{Indigo, QColor(0xdf, 0xe6, 0xef), Indigo, QColor(0xdf, 0xe6, 0xef)};
    int row = 0;
    // Rows go from top to bottom so that a later one covers the lower part of the one before and
    // leaves its upper arcs showing. The loop runs a radius past the bottom because circles
    // centred there still reach into the band.
    for (qreal y = band.top(); y < band.bottom() + radius; y += radius / 2, ++row) {
        // Odd rows move by half the spacing of the circles, which puts them between those of the
        // row above.
        const qreal offset = row % 2 ? radius : 0;
        for (qreal x = band.left() - radius + offset; x < band.right() + radius; x += 2 * radius) {
            // The discs are filled, so the largest has to come first: 1.0, 0.78, 0.56 and 0.34 of
            // the radius, blue and pale in turn, leave rings.
            for (int ring = 0; ring < 4; ++ring) {
                const qreal r = radius * (1.0 - ring * 0.22);
                painter.setPen(Qt::NoPen);
                painter.setBrush(rings[ring]);
                painter.drawEllipse(QPointF(x, y), r, r);
            }
        }
    }
    painter.restore();
}

// Lays the paper first and the rest over it, since later fills cover earlier ones. Drawn at 850 by
// 600 pixels, 15 twips make a pixel, so the 900-twip band takes the top 60 pixels.
void paintBackground(QPainter& painter, const QRectF& area) {
    paintWashi(painter, area);
    const QRectF band = designPlace(area, 0, 0, MenuScreenSize.width, 900);
    painter.fillRect(band, DarkWood);
    drawFittedLines(painter, designPlace(area, 600, 120, 3600, 660), {u"Kadrelo"_s},
                    {MenuStyle::Edo, Cream, true, 40});
    // The strip starts 20 twips above the lower edge of the wood, so no paper shows between them.
    painter.fillRect(designPlace(area, 0, 880, MenuScreenSize.width, 40), Gold);

    // The tray of the groups and the wooden frame around the jobs.
    painter.setPen(QPen(Lacquer, 4));
    painter.setBrush(QColor(0xf6, 0xed, 0xdc));
    painter.drawRoundedRect(designPlace(area, 1350, 2400, 4800, 3800), 6, 6);
    painter.setPen(QPen(DarkWood, 6));
    painter.setBrush(QColor(0xfb, 0xf6, 0xea));
    painter.drawRect(designPlace(area, 6250, 1050, 4450, 5800));

    // 7600 and 1400 add up to the design height of 9000, so the waves end at the bottom edge.
    paintWaves(painter, designPlace(area, 0, 7600, MenuScreenSize.width, 1400));
}

// The Edo screen's groups stand on its background.
void paintNoGroupPanel(QPainter&, const QRectF&) {}

// A shop curtain hanging from its rod, the group's name on the cloth.
void paintGroup(QPainter& painter, const QRectF& r, const Art& art) {
    // The margins are 6% on both sides, and the cloth runs from 5% to 98% of the height.
    const QRectF cloth(r.left() + r.width() * 0.06, r.top() + r.height() * 0.05, r.width() * 0.88,
                       r.height() * 0.93);
    painter.setPen(art.on ? QPen(Gold, 2) : Qt::NoPen);
    painter.setBrush(art.on ? Vermilion : Indigo);
    painter.drawRect(cloth);
    // The band sewn along the top of the cloth.
    painter.setPen(Qt::NoPen);
    painter.setBrush(art.on ? Gold : QColor(0x3a, 0x5a, 0x8c));
    painter.drawRect(QRectF(cloth.left(), cloth.top(), cloth.width(), cloth.height() * 0.06));
    // Drawn after the cloth: the rod reaches down to 7% of the height and the cloth begins at 5%,
    // so the cloth seems to hang from behind it.
    painter.setBrush(DarkWood);
    painter.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.07), 2, 2);

    // The writing starts 10% down the cloth, clear of the sewn band, which takes the top 6%.
    const QRectF text(cloth.left() + 2, cloth.top() + cloth.height() * 0.1, cloth.width() - 4,
                      cloth.height() * 0.84);
    drawVerticalColumns(painter, text, groupPictureText(art.group).label,
                        {MenuStyle::Edo, Qt::white, true, 18});
}

// A wooden tablet with a pointed top, a red seal and the job's name.
void paintJob(QPainter& painter, const QRectF& r, const Art& art) {
    // A cell without a job gives an empty emblem and label; the tablet is drawn all the same.
    const PictureText text = jobPictureText(art.group, art.cell);
    QPainterPath tablet;
    // The path keeps one unit inside the rectangle because half the width of the outline falls
    // outside the path.
    tablet.moveTo(r.left() + 1, r.top() + r.height() * 0.10);
    tablet.lineTo(r.center().x(), r.top() + 1);
    tablet.lineTo(r.right() - 1, r.top() + r.height() * 0.10);
    tablet.lineTo(r.right() - 1, r.bottom() - 1);
    tablet.lineTo(r.left() + 1, r.bottom() - 1);
    tablet.closeSubpath();
    // Both ends share the same height, so the shade changes from left to right only.
    QLinearGradient wood(r.topLeft(), r.topRight());
    wood.setColorAt(0, art.on ? QColor(0xf6, 0xe2, 0xb8) : QColor(0xdc, 0xbd, 0x8e));
    wood.setColorAt(1, art.on ? QColor(0xea, 0xc9, 0x8f) : QColor(0xc6, 0xa1, 0x6c));
    painter.setBrush(wood);
    painter.setPen(art.on ? QPen(Vermilion, 2.5) : QPen(QColor(0x5b, 0x3a, 0x1f), 1.5));
    painter.drawPath(tablet);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.08), r.width() * 0.05,
                        r.width() * 0.05);
    // The radius follows the width and the centre follows the height. On a tablet 60 by 200 the
    // seal has radius 16.8 around 54, so it ends at 70.8, above the label that starts at 92.
    const qreal sealRadius = r.width() * 0.28;
    const QPointF sealCentre(r.center().x(), r.top() + r.height() * 0.27);
    painter.setBrush(art.on ? QColor(0xd9, 0x41, 0x2f) : QColor(0xa8, 0x3a, 0x2e));
    painter.drawEllipse(sealCentre, sealRadius, sealRadius);
    // A square of 1.5 radii a side is slightly larger than the one that fits inside the circle
    // (about 1.41), so the emblem fills the seal.
    const QRectF sealText(sealCentre.x() - sealRadius * 0.75, sealCentre.y() - sealRadius * 0.75,
                          sealRadius * 1.5, sealRadius * 1.5);
    drawFittedLines(painter, sealText, {text.emblem}, {MenuStyle::Edo, Qt::white, true, 20});

    const QRectF label(r.left() + r.width() * 0.06, r.top() + r.height() * 0.46, r.width() * 0.88,
                       r.height() * 0.51);
    drawVerticalColumns(painter, label, text.label, {MenuStyle::Edo, Ink, true, 16});
}

// A hand scroll between its two rollers, the group's name on the paper.
void paintTitle(QPainter& painter, const QRectF& r, const Art& art) {
    const qreal roller = r.width() * 0.07;
    // The paper goes a fifth of a roller's width under the rollers, which are drawn after it and
    // hide its ends.
    const QRectF paper(r.left() + roller * 0.8, r.top() + r.height() * 0.1,
                       r.width() - roller * 1.6, r.height() * 0.8);
    painter.setPen(QPen(QColor(0xb8, 0x9a, 0x6a), 1));
    painter.setBrush(Cream);
    painter.drawRect(paper);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DarkWood);
    painter.drawRoundedRect(QRectF(r.left(), r.top(), roller, r.height()), 2, 2);
    painter.drawRoundedRect(QRectF(r.right() - roller, r.top(), roller, r.height()), 2, 2);
    // The columns are joined into one line, so 入力 and 処理 read 入力処理.
    const QString name = groupPictureText(art.group).label.join(QString());
    drawFittedLines(painter, paper.adjusted(2, 1, -2, -1), {name},
                    {MenuStyle::Edo, Ink, true, r.height() * 0.62});
}

// Draws the words with no plate behind them, so what lies beneath shows through. The height is
// just the upper limit of the size; the width may force smaller letters.
void paintAssociationLink(QPainter& painter, const QRectF& r) {
    drawFittedLines(painter, r, {u"協力団体のホームページ"_s},
                    {MenuStyle::Edo, DarkWood, true, r.height()});
}

// The maker's mark on a paper plate: a square seal and the name beside it.
void paintMakerLink(QPainter& painter, const QRectF& r) {
    painter.setPen(QPen(DarkWood, 1));
    painter.setBrush(Cream);
    // The half-unit inset keeps the one-unit outline within the rectangle.
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    const qreal side = r.height() * 0.8;
    const QRectF seal(r.left() + r.height() * 0.1, r.top() + r.height() * 0.1, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Vermilion);
    painter.drawRoundedRect(seal, 3, 3);
    drawFittedLines(painter, seal.adjusted(3, 3, -3, -3), {u"Z"_s},
                    {MenuStyle::Edo, Cream, true, side});
    // At a height of 40 the seal spans 4 to 36 and the name starts at 44; the adjustment below
    // keeps another 8 free on the right.
    const QRectF name(seal.right() + r.height() * 0.2, r.top(),
                      r.right() - seal.right() - r.height() * 0.2, r.height());
    drawFittedLines(painter, name.adjusted(0, 0, -r.height() * 0.2, 0), {u"Zuq Computer"_s},
                    {MenuStyle::Edo, Ink, true, side * 0.6, Qt::AlignLeft | Qt::AlignVCenter});
}

} // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. The group panel has an entry that draws nothing, which lets paintArt call through the
// table without a test.
const ArtPainters& edoArtPainters() {
    static const ArtPainters painters{
        .background = paintBackground,
        .groupPanel = paintNoGroupPanel,
        .group = paintGroup,
        .job = paintJob,
        .title = paintTitle,
        .associationLink = paintAssociationLink,
        .makerLink = paintMakerLink,
    };
    return painters;
}

} // namespace kadrelo::shell
