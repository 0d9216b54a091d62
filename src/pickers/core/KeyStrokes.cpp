/*
 * Builds key batches as plain event lists in which each press has its release, so batches can be
 * joined end to end.
 */
#include "pickers/core/KeyStrokes.h"

namespace kadrelo::pickers {

KeyStrokes keyStroke(int vk) {
    return {{vk, false}, {vk, true}};
}

KeyStrokes keyChord(int modifier, int vk) {
    return {{modifier, false}, {vk, false}, {modifier, true}, {vk, true}};
}

void append(KeyStrokes& batch, const KeyStrokes& strokes) {
    batch.insert(batch.end(), strokes.begin(), strokes.end());
}

} // namespace kadrelo::pickers
