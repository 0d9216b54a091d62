/*
 * Passes a picture on to the painter that draws it: the style picks the table, the piece picks the
 * entry. A new piece needs a case here and an entry in both tables.
 */
#include "shell/ui/MenuArt.h"

#include "shell/ui/EdoArt.h"
#include "shell/ui/ModernArt.h"

namespace kadrelo::shell {

void paintArt(QPainter& painter, const QRectF& area, MenuStyle style, const Art& art) {
    const ArtPainters& painters = style == MenuStyle::Edo ? edoArtPainters() : modernArtPainters();
    // Without a default label the compiler can warn when a piece has no case.
    switch (art.piece) {
    case ArtPiece::Background:
        return painters.background(painter, area);
    case ArtPiece::GroupPanel:
        return painters.groupPanel(painter, area);
    case ArtPiece::Group:
        return painters.group(painter, area, art);
    case ArtPiece::Job:
        return painters.job(painter, area, art);
    case ArtPiece::Title:
        return painters.title(painter, area, art);
    case ArtPiece::AssociationLink:
        return painters.associationLink(painter, area);
    case ArtPiece::MakerLink:
        return painters.makerLink(painter, area);
    }
}

} // namespace kadrelo::shell
