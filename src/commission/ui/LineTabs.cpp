#include "commission/ui/LineTabs.h"

#include "commission/ui/IntakeDocumentsPanel.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"

#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

LineTabs::LineTabs(AppContext& app, QWidget& window, Design design)
    : ui::HeadedTabs(&window), m_window(window), m_design(std::move(design)),
      m_notes(new IntakeNotesPanel(app, m_design.intake, m_design.firstNoteDate)),
      m_documents(new IntakeDocumentsPanel(app, m_design.intake)) {
    setObjectName(u"SSTab1"_s);
    setFocusPolicy(Qt::NoFocus);
    // The tabs lie under the page, clear of the line fields at its top.
    setTabPosition(QTabWidget::South);
    addTab(new QWidget, m_design.lineCaption);
    addTab(m_notes, u"備考"_s);
    addTab(m_documents, u"資料"_s);
    // The path box is reached by a click; so is the notes grid unless the
    // window makes it a tab stop.
    m_documents->pathBox().setFocusPolicy(Qt::ClickFocus);
    if (!m_design.notesTabStop)
        m_notes->grid().setFocusPolicy(Qt::ClickFocus);
    // The line fields stand on top of the tabs.
    lower();
    connect(this, &QTabWidget::currentChanged, this, &LineTabs::pageChosen);
}

void LineTabs::pageChosen(int page) {
    // A pending edit that cannot be applied keeps the page, and the focus
    // in the box to be mended.
    if (m_design.beforePageChange && !m_design.beforePageChange()) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(m_page);
        return;
    }
    if (m_page == LinePage && page != LinePage) {
        m_hiddenFields = lineFields();
        for (QWidget* field : m_hiddenFields)
            field->hide();
    } else if (page == LinePage) {
        for (QWidget* field : m_hiddenFields)
            field->show();
        m_hiddenFields.clear();
    }
    m_page = page;
    if (page == NotesPage)
        m_notes->grid().setFocus();
    else if (page == DocumentsPage)
        m_documents->pathBox().setFocus();
    else if (m_design.lineFocus)
        ui::FocusSelect(*m_design.lineFocus);
}

std::vector<QWidget*> LineTabs::lineFields() const {
    std::vector<QWidget*> fields;
    for (QWidget* child : m_window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != this && !child->isHidden() && geometry().contains(child->geometry()))
            fields.push_back(child);
    }
    return fields;
}

} // namespace kadrelo::commission
