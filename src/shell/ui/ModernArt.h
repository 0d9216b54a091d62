// The modern pictures: flat tiles in one colour per group, round emblems on
// white cards for the jobs, a coloured bar for the title.
#pragma once

#include "shell/ui/ArtPainters.h"

namespace kadrelo::shell {

const ArtPainters& modernArtPainters();

} // namespace kadrelo::shell
