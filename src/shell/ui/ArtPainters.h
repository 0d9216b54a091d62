// The drawing of one menu style, piece by piece. Each style fills in one
// set; the menu pictures choose from it the painter of the piece asked for.
#pragma once

#include "shell/ui/MenuArt.h"

namespace kadrelo::shell {

struct ArtPainters {
    using OfArea = void (*)(QPainter& painter, const QRectF& area);
    using OfArt = void (*)(QPainter& painter, const QRectF& area, const Art& art);

    OfArea background;
    OfArea groupPanel;
    OfArt group;
    OfArt job;
    OfArt title;
    OfArea associationLink;
    OfArea makerLink;
};

} // namespace kadrelo::shell
