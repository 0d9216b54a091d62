// The modern pictures: flat tiles in one colour per group, round emblems on
// white cards for the jobs, a coloured bar for the title.
#pragma once

#include "shell/ui/MenuArt.h"

namespace kadrelo::shell {

void paintModernArt(QPainter& painter, const QRectF& area, const Art& art);

} // namespace kadrelo::shell
