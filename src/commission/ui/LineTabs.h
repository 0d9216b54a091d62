// The tab control `SSTab1` of the line-entry windows: page 0 the shown
// line, page 1 "備考" the intake's notes, page 2 "資料" its documents. The
// line fields are the window's own controls standing where the pages lie,
// so page 0 is empty and those controls are hidden while another page is
// chosen. Before the page changes the window applies its pending edit; one
// it refuses keeps the page.
#pragma once

#include "commission/ui/IntakeNotesPanel.h"
#include "platform/ui/HeadedTabs.h"

#include <functional>
#include <vector>

namespace kadrelo::commission {

class IntakeDocumentsPanel;

class LineTabs : public ui::HeadedTabs {
    Q_OBJECT

public:
    struct Design {
        QString lineCaption; // "受託" / "見積"
        IntakeSource intake;
        IntakeNotesPanel::DateProposal firstNoteDate;
        // Applies the window's pending edit; false keeps the page.
        std::function<bool()> beforePageChange;
        QWidget* lineFocus = nullptr; // takes the focus when page 0 is chosen
        bool notesTabStop = false;    // the notes grid is a tab stop
    };

    enum Page { LinePage = 0, NotesPage = 1, DocumentsPage = 2 };
    // The room the row of tabs takes under the page, in twips.
    static constexpr double TabRowTwips = 255;

    // Made on `window`; place it over the line fields.
    LineTabs(AppContext& app, QWidget& window, Design design);

    IntakeNotesPanel& notes() const { return *m_notes; }
    IntakeDocumentsPanel& documents() const { return *m_documents; }

private:
    void pageChosen(int page);
    // The window's controls lying on the pages' area.
    std::vector<QWidget*> lineFields() const;

    QWidget& m_window;
    Design m_design;
    IntakeNotesPanel* m_notes = nullptr;
    IntakeDocumentsPanel* m_documents = nullptr;
    std::vector<QWidget*> m_hiddenFields;
    int m_page = LinePage;
};

} // namespace kadrelo::commission
