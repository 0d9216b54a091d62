// The print preview "printTest": one sheet of the print script at its true
// size on the screen, in a maximised window. The page lies in its frame
// (Picture2), which clips it; the scroll bars along the top and left edges
// move the page inside the frame, 30 twips a step, over 0 to 32767 twips.
// It has no print button: with the preview chosen, the preview takes the
// place of printing, and the next sheet follows once this one is closed,
// by its close box only (Esc does nothing).
#pragma once

#include <QDialog>
#include <QImage>

class QFrame;
class QLabel;
class QScrollBar;

namespace kadrelo::output {

class FM : public QDialog {
    Q_OBJECT

public:
    explicit FM(const QImage& page, QWidget* parent = nullptr);

    // The sheet as drawn.
    const QImage& page() const { return m_page; }

    QScrollBar& hScroll1() const { return *m_hScroll; }
    QScrollBar& vScroll1() const { return *m_vScroll; }
    QFrame& picture2() const { return *m_frame; }
    QLabel& picture1() const { return *m_sheet; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int pixels(int twips) const;
    void layOut();
    void movePage();

    QImage m_page;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QFrame* m_frame = nullptr;
    QLabel* m_sheet = nullptr;
};

} // namespace kadrelo::output
