// Keeps every batch of keystrokes with the box it was meant for, and
// delivers nothing: the sequences a test compares.
#pragma once

#include "pickers/ui/KeyDelivery.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace kadrelo::pickers {

class RecordingKeyDelivery : public KeyDelivery {
public:
    struct Batch {
        QPointer<QWidget> box;
        KeyStrokes strokes;
        KanaInput input;
    };

    void deliver(QWidget& box, const KeyStrokes& strokes, KanaInput input) override {
        m_batches.push_back({&box, strokes, input});
    }

    const std::vector<Batch>& batches() const { return m_batches; }
    void clear() { m_batches.clear(); }

private:
    std::vector<Batch> m_batches;
};

} // namespace kadrelo::pickers
