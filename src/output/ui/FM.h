// The print preview "printTest": one sheet of the print script at its true
// size on the screen, in a maximised window that scrolls over the page. It
// has no print button: with the preview chosen, the preview takes the place
// of printing, and the next sheet follows once this one is closed.
#pragma once

#include <QDialog>
#include <QImage>

class QScrollArea;

namespace kadrelo::output {

class FM : public QDialog {
    Q_OBJECT

public:
    explicit FM(const QImage& page, QWidget* parent = nullptr);

    // The sheet as drawn.
    const QImage& page() const { return m_page; }

private:
    QImage m_page;
    QScrollArea* m_scroll = nullptr;
};

} // namespace kadrelo::output
