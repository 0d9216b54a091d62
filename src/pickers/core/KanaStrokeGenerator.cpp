/*
 * Turns a click on a kana key into the key events that make an input method produce that kana. The
 * choice follows the key's kind, then romaji or kana-key input. The one piece of state,
 * m_lastKana, is set on a kana click and read on a later voicing click, so one generator has to
 * see the clicks in order.
 */
#include "pickers/core/KanaStrokeGenerator.h"

#include "pickers/core/KanaKeys.h"

namespace kadrelo::pickers {

namespace {

// Uses each letter's character code as its virtual-key code, which holds only for capitals and
// digits; "KA" gives four events: K down, K up, A down, A up.
KeyStrokes letters(const QString& romaji) {
    KeyStrokes strokes;
    for (const QChar letter : romaji)
        append(strokes, keyStroke(letter.unicode()));
    return strokes;
}

} // namespace

KeyStrokes KanaStrokeGenerator::strokes(int keyIndex, KanaInput input) {
    const KanaKey& key = kanaKey(keyIndex);
    switch (key.kind) {
    case KanaKeyKind::Kana: {
        KeyStrokes sent = kanaStrokes(keyIndex, input);
        // Other kana leave the remembered one in place: after か then ん, a voicing mark still acts
        // on か. Voicing clicks don't change it either, so は can go to ば and then to ぱ.
        if (takesVoicedMark(keyIndex))
            m_lastKana = keyIndex;
        return sent;
    }
    case KanaKeyKind::Voicing:
        return voicingStrokes(keyIndex == kanakey::SemiVoicedMark, input);
    case KanaKeyKind::LongVowel:
    case KanaKeyKind::Digit:
    case KanaKeyKind::Space:
    case KanaKeyKind::Convert:
    case KanaKeyKind::Editing:
        break;
    }
    return keyStroke(input == KanaInput::Romaji ? key.romajiVk : key.kanaVk);
}

QString KanaStrokeGenerator::lastKana() const {
    return m_lastKana ? kanaKey(*m_lastKana).caption : QString();
}

KeyStrokes KanaStrokeGenerator::kanaStrokes(int keyIndex, KanaInput input) const {
    const KanaKey& key = kanaKey(keyIndex);
    if (input == KanaInput::Romaji)
        return letters(key.romaji);
    return key.kanaKeyShifted ? keyChord(vk::Shift, key.kanaKeyVk) : keyStroke(key.kanaKeyVk);
}

KeyStrokes KanaStrokeGenerator::voicingStrokes(bool semiVoiced, KanaInput input) const {
    if (!m_lastKana || (semiVoiced && !takesSemiVoicedMark(*m_lastKana)))
        return {};
    KeyStrokes strokes = keyStroke(vk::Back);
    if (input == KanaInput::Romaji) {
        // Only the consonant changes: か is "KA", so its last letter A follows G and the batch is
        // BS, G, A; は with the semi-voiced mark gives BS, P, A.
        const QChar vowel = kanaKey(*m_lastKana).romaji.back();
        append(strokes,
               letters(QString(semiVoiced ? QChar(u'P') : voicedConsonant(*m_lastKana)) + vowel));
    } else {
        append(strokes, kanaStrokes(*m_lastKana, input));
        append(strokes, keyStroke(semiVoiced ? vk::Oem4 : vk::Oem3));
    }
    return strokes;
}

} // namespace kadrelo::pickers
