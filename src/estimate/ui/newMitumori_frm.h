// The estimate window "見積入力": the estimate configuration of the
// line-entry window. Besides `init` it opens on an estimate of an intake
// (`MExec`) and creates the estimates of the intake lines the client
// chart's transfer chose (`Exec`). Unlike the commission window its combos
// are lists the user chooses from: a content choice fills the standard fee,
// its tax and the default advances, and "変更" stores the chosen business
// and staff with the amounts. A line of several is opened from the line
// list, and deleted or put back by its mark there: the deleted line is held
// here, whole with its rows, while the mark stands.
#pragma once

#include "commission/core/LineHolding.h"
#include "commission/ui/LineEntryWindow.h"

#include <map>
#include <utility>

namespace kadrelo {

class newMitumori_frm : public commission::LineEntryWindow {
    Q_OBJECT

public:
    explicit newMitumori_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10018;

    using LineEntryWindow::init;
    void MExec(std::int32_t aTorCode, std::int32_t aUDno, std::int32_t aMDno);

    void enter(const TaskEntry& entry) override;

protected:
    void showLineStatus(const commission::StoredLine& line) override;
    std::vector<ui::GridColumn> lineListPlan() const override;
    void fillComboLists() override;
    void fillCombos(const commission::StoredLine& line) override;
    bool lineTakesEdits() const override;
    void applyLineChoice(std::int16_t deda) override;

private:
    void MList_Click(int row, int col);
    void DeleteLine(int row);
    void RestoreLine(int row);
    // The first list row of the line; 0 when none.
    int listRowOf(std::int16_t deda) const;
    bool isMarked(int row) const;
    void setMark(int row, bool marked);
    std::int16_t dedaOf(int row) const;
    void dropUnmarkedHolds();

    bool lineOpen() const;
    void staffChosen();
    void categoryChosen();
    void contentChosen();

    // The lines deleted by their mark, by number and line.
    std::map<std::pair<std::int32_t, std::int16_t>, commission::HeldLine> m_held;
    // The category the content list holds, so that choosing it again keeps
    // the content chosen.
    std::int32_t m_contentListCategory = 0;
};

} // namespace kadrelo
