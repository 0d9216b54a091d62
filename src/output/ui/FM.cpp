#include "output/ui/FM.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

// The scroll bars' steps, in screen pixels.
constexpr int ScrollStep = 30;

} // namespace

FM::FM(const QImage& page, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_page(page),
      m_scroll(new QScrollArea(this)) {
    setObjectName(u"FM"_s);
    setWindowTitle(u"printTest"_s);
    auto* sheet = new QLabel;
    sheet->setObjectName(u"Picture1"_s);
    sheet->setPixmap(QPixmap::fromImage(m_page));
    sheet->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_scroll->setWidget(sheet);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    for (QScrollBar* bar : {m_scroll->horizontalScrollBar(), m_scroll->verticalScrollBar()}) {
        bar->setSingleStep(ScrollStep);
        bar->setPageStep(ScrollStep);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    setWindowState(Qt::WindowMaximized);
}

} // namespace kadrelo::output
