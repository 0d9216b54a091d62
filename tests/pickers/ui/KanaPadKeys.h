// The kana pad's keys as the tests of its windows name them: a key by its
// caption, and the keystrokes of keys pressed and released one after another.
#pragma once

#include "pickers/core/KanaKeys.h"
#include "pickers/core/KeyStrokes.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

namespace kadrelo::testing {

inline pickers::KeyStrokes pressed(std::initializer_list<int> keys) {
    pickers::KeyStrokes strokes;
    for (const int key : keys)
        strokes.insert(strokes.end(), {{key, false}, {key, true}});
    return strokes;
}

inline int keyOf(const QString& caption) {
    for (int index = 0; index < pickers::KanaKeyCount; ++index) {
        if (pickers::kanaKey(index).caption == caption)
            return index;
    }
    ADD_FAILURE() << "no key " << caption.toStdString();
    return 0;
}

} // namespace kadrelo::testing
