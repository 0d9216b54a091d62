// The code and name picker "さがす" behind F6 in the code boxes of the
// master windows: it lists one master table by code and name (six kinds,
// chosen by the caller's aState), narrows the list by a part of the name,
// and returns the code of the picked row. The business contents kind lists
// the kind-0 rows of one category (aSub) or of all, and returns the content
// code. The reading, phone and mobile search boxes the window shares with
// the client picker are never shown for these kinds and are left out.
#pragma once

#include "pickers/core/KanjiList.h"
#include "pickers/ui/PickerDialog.h"

#include <optional>

class QLabel;
class QPushButton;

namespace kadrelo::ui {
class ShiftJisLineEdit;
}

namespace kadrelo {

class HelpKanji_frm : public pickers::PickerDialog {
    Q_OBJECT

public:
    explicit HelpKanji_frm(AppContext& app, QWidget* parent = nullptr);

    static QString windowClassName();

    // Prepares the picker for a kind ("Bunrui", "BNaiyo", "Tatekae",
    // "Keihi", "Tantou", "Katagaki") and its sub-kind (for "BNaiyo" the
    // category text, or ""): no pick yet, the search box emptied, the
    // kind's label and its opening list. Any other kind lists nothing.
    void init(const QString& aState, const QString& aSub);

    // さがす: the list by the name box's text, codes above 0 only, then
    // the cursor on the first row.
    void SearchList();
    // クリア: the name box and the list emptied until the next search.
    void clearSearch();

    QLabel& kindLabel() const { return *m_kindLabel; }
    ui::ShiftJisLineEdit& nameBox() const { return *m_nameBox; }
    QPushButton& searchButton() const { return *m_searchButton; }
    QLabel& clearLabel() const { return *m_clearLabel; }

protected:
    int codeColumn() const override;
    int cursorColumn() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();

    QLabel* m_kindLabel = nullptr;
    ui::ShiftJisLineEdit* m_nameBox = nullptr;
    QPushButton* m_searchButton = nullptr;
    QLabel* m_clearLabel = nullptr;
    std::optional<pickers::KanjiKind> m_kind;
    QString m_aSub;
    pickers::ListQuery m_query;
};

} // namespace kadrelo
