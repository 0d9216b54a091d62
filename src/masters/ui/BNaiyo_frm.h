// The business contents master "業務内容": per business category its
// contents, each with a name, and per kind of case (新規, 更新, 追加, 移転,
// 抹消) a standard fee, a use mark and its default advance lines. These are
// what the chart, estimate and commission windows offer and copy when a
// case line is made.
//
// The window shows the category (its name and the kinds it knows, which
// preset the kind check boxes), the content's kind grid and one tab of
// advance lines per kind, and offers a search of the advance items by
// name. The grids are filled again from the tables whenever the screen
// moves to another content; what was typed and not saved is then gone.
#pragma once

#include "masters/core/ContentKinds.h"
#include "masters/core/ContentStore.h"
#include "masters/ui/ContentScreen.h"
#include "masters/ui/MasterWindow.h"

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kadrelo::ui {
class Grid;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo {

class BNaiyo_frm : public masters::MasterWindow {
    Q_OBJECT

public:
    explicit BNaiyo_frm(AppContext& app, QWidget* parent = nullptr);

    // Prepares the shown window: a full clear, the next free category code
    // offered.
    Q_INVOKABLE void init();
    // Deletes the shown content, all its kinds and their default advance
    // lines, after the in-use guard and the user's confirmation.
    bool Delete();

    // ebox(0) category code, (1) content code, (2) content name.
    ui::ShiftJisLineEdit& ebox(int index) const;
    QLabel& categoryName() const { return *m_screen.categoryName; }
    // Chk(1) to Chk(4); there is no box for 新規.
    QCheckBox& kindCheck(int kind) const;
    masters::ContentKindGrid& kindGrid() const { return *m_screen.kindGrid; }
    masters::AdvanceTabs& advanceTabs() const { return *m_screen.tabs; }
    ui::ShiftJisLineEdit& itemSearchBox() const { return *m_screen.itemSearch; }
    QPushButton& itemSearchButton() const { return *m_screen.itemSearchButton; }
    ui::Grid& itemList() const { return *m_screen.itemList; }
    // Command(0) close, (1) clear, (2) delete, (10) save.
    QPushButton& command(int index) const;
    // cmdLeft(i) and cmdRight(i): 0 the category walk, 1 the content walk.
    QPushButton& previousButton(int index) const;
    QPushButton& nextButton(int index) const;
    ui::ClickableImage& pickerImage(int index) const;
    int kindTab() const { return m_kindTab; }

protected:
    void onF1() override;
    void onF2() override;
    void onF6() override;
    void onF10() override;
    void onEnter(QWidget& field) override;
    void onUp(QWidget& field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();

    void ClearScreen();
    void ClearForNextContent();
    void ClearContent();
    void ShowBunrui();
    void ShowKindTabs();
    void FillKindGrid();
    void FillAdvanceTabs();
    void ShowTabTotal();
    bool SaveContent();
    void StartAdvanceEdit();
    void setItemListHeader();
    void resetGrids();

    void kindChecked(int kind);
    void categoryEntered();
    void contentEntered();
    void nameEntered();
    void categoryLeft();
    bool contentFocused();
    void pickCategory();
    void pickContent();
    void walkCategory(bool forward);
    void walkContent(bool forward);
    void searchItems();
    void tabChanged(int tab);
    void advanceCellClicked(int k, int row, int col);
    bool codesGiven() const;
    bool kindOpen(int kind) const;

    masters::ContentStore m_store;
    masters::ContentScreen m_screen;

    // The stored content the grids were last filled from; none for a new one.
    std::optional<masters::ContentKey> m_shown;
    bool m_noBunrui = true;
    masters::KindFlags m_kindFlag{};
    int m_kindTab = 0;
    // Set while a step moves the focus itself and runs the focus steps
    // after it, in the order the window's design expects.
    bool m_focusStepsHeld = false;
};

} // namespace kadrelo
