/*
 * Decides what a pad key does to a box without Japanese input, from the key's kind and the kind of
 * box. Editing keys are settled first, then appends says whether the box accepts the key's text,
 * and what is left only moves the caret.
 */
#include "pickers/core/KanaTextAction.h"

#include "pickers/core/KanaKeys.h"

namespace kadrelo::pickers {

namespace {

TextAction appendText(const QString& text) {
    return {TextAction::Kind::Append, text};
}

TextAction caretToEnd() {
    return {TextAction::Kind::CaretToEnd, {}};
}

bool appends(KanaKeyKind kind, TextTarget target) {
    switch (target) {
    case TextTarget::Reading:
    case TextTarget::KeyboardHalfWidth:
        return kind == KanaKeyKind::Kana || kind == KanaKeyKind::Voicing ||
               kind == KanaKeyKind::Digit || kind == KanaKeyKind::Space;
    case TextTarget::PhoneDigits:
        return kind == KanaKeyKind::Digit;
    case TextTarget::Plain:
        return kind == KanaKeyKind::Digit || kind == KanaKeyKind::Space;
    }
    return false;
}

} // namespace

TextAction textActionOf(int keyIndex, TextTarget target) {
    const KanaKey& key = kanaKey(keyIndex);
    if (key.kind == KanaKeyKind::Editing)
        return {TextAction::Kind::SendKey, {}, key.romajiVk};
    // ー and 変換 end here for every box, and a kana does for a phone or plain box; the space is
    // refused by phone boxes alone.
    if (!appends(key.kind, target))
        return caretToEnd();
    return appendText(target == TextTarget::KeyboardHalfWidth ? key.keyboardHalfWidth
                                                              : key.halfWidth);
}

} // namespace kadrelo::pickers
