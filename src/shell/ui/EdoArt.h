// The Edo-style pictures: shop curtains for the groups, wooden tablets with
// a red seal for the jobs, a hand scroll for the title, washi paper, a dark
// wooden frame and a band of waves for the background.
#pragma once

#include "shell/ui/ArtPainters.h"

namespace kadrelo::shell {

const ArtPainters& edoArtPainters();

} // namespace kadrelo::shell
