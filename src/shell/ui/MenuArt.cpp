#include "shell/ui/MenuArt.h"

#include "shell/ui/EdoArt.h"
#include "shell/ui/ModernArt.h"

namespace kadrelo::shell {

void paintArt(QPainter& painter, const QRectF& area, MenuStyle style, const Art& art) {
    if (style == MenuStyle::Edo)
        paintEdoArt(painter, area, art);
    else
        paintModernArt(painter, area, art);
}

} // namespace kadrelo::shell
