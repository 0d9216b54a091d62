// The pictures of the two menu screens, drawn at the size they are shown
// so they stay sharp at every scale: the backgrounds, the modern screen's
// group panel, the group images, the job images and the title of the shown
// group (each in an off and an on form where the screens switch them), and
// the two link images. The Edo style takes a traditional Japanese look
// (shop curtains, wooden tablets, a scroll, waves); the modern one is flat.
#pragma once

#include "shell/core/MenuPageState.h"

class QPainter;
class QRectF;

namespace kadrelo::shell {

enum class ArtPiece {
    Background,
    GroupPanel,
    Group,
    Job,
    Title,
    AssociationLink,
    MakerLink,
};

struct Art {
    ArtPiece piece = ArtPiece::Background;
    int group = 0;
    int cell = 0;
    bool on = false;

    friend bool operator==(const Art&, const Art&) = default;
};

void paintArt(QPainter& painter, const QRectF& area, MenuStyle style, const Art& art);

} // namespace kadrelo::shell
