// The phone-number client list "登録リスト": the clients a phone search
// found, listed under a heading the caller sets, one of which the user
// picks with a click or Enter. The list itself takes the focus and moves
// with the grid's own keys; Esc closes the window without a pick, and
// Ctrl+Shift+E copies the list with the wait window shown.
#pragma once

#include "pickers/ui/PickerDialog.h"
#include "platform/db/Database.h"

class QLabel;

namespace kadrelo {

class HelpTorList_frm : public pickers::PickerDialog {
    Q_OBJECT

public:
    explicit HelpTorList_frm(AppContext& app, QWidget* parent = nullptr);

    static QString windowClassName();

    // The heading above the list.
    QLabel& sKubun() const { return *m_sKubun; }

    // Lists the clients of the query (which yields Code, Namae, Tel0 to
    // Tel2 and Addr1 to Addr3 of Tor) with its bound values. An earlier
    // pick's result stays until the window is left again.
    void init(const QString& sql, const db::Params& params);

protected:
    void takePick(int row, bool byClick) override;

private:
    void SetListHeader();
    void FillList(const QString& sql, const db::Params& params);

    QLabel* m_sKubun = nullptr;
};

} // namespace kadrelo
