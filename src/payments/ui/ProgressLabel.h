// A running count "3/17" in a window's message label while a long step
// goes on: the text follows every line, but the label is repainted at most
// every 100 ms, so showing the count never costs more than the work.
#pragma once

#include <QElapsedTimer>

class QLabel;

namespace kadrelo::payments {

class ProgressLabel {
public:
    explicit ProgressLabel(QLabel& label) : m_label(label) {}

    void show(int done, int count);

private:
    QLabel& m_label;
    QElapsedTimer m_sinceRepaint;
};

} // namespace kadrelo::payments
