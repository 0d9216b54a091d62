/*
 * Lists the clients of a query the caller supplies and hands back the code of the picked one. init
 * clears the grid and passes the query to FillList, which runs it and puts the rows below the
 * header. Row 0 is the header, so emptying the list means setRows(1), and the first client is row
 * 1.
 */
#include "pickers/ui/HelpTorList_frm.h"

#include "pickers/core/PhoneClientList.h"
#include "platform/ui/DialogLook.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/ui/WindowControls.h"
#include "startup/ui/AppContext.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace kadrelo {

HelpTorList_frm::HelpTorList_frm(AppContext& app, QWidget* parent)
    : PickerDialog(app, pickers::referenceListSettings(pickers::CloseBoxRule::ResetFlagOnly),
                   parent),
      m_sKubun(new QLabel(this)) {
    setObjectName(windowClassName());
    setWindowTitle(u"登録リスト"_s);
    m_sKubun->setObjectName(u"sKubun"_s);
    m_sKubun->setAlignment(Qt::AlignCenter);
    m_sKubun->setFrameShape(QFrame::Box);
    m_sKubun->setFont(ui::designFont(9.75));
    message().setStyleSheet(u"color: #404040"_s);
    list().setFocusPolicy(Qt::StrongFocus);
    ui::setTabIndexes({&list()});

    // Never scaled: the window keeps its design size; the list's columns
    // follow the screen scale.
    resize(ui::designRect(0, 0, 6780, 3990).size());
    m_sKubun->setGeometry(ui::designRect(120, 120, 6540, 330));
    list().setGeometry(ui::designRect(120, 540, 6540, 2970));
    message().setGeometry(ui::designRect(120, 3600, 4000, 270));
    SetListHeader();
}

QString HelpTorList_frm::windowClassName() {
    return u"HelpTorList_frm"_s;
}

void HelpTorList_frm::init(const QString& sql, const db::Params& params) {
    list().setRows(1);
    SetListHeader();
    FillList(sql, params);
}

// Does not call the base class: the code is column 0 for a click and for Enter alike. The sub
// value is emptied so that none from an earlier pick goes out with this code.
void HelpTorList_frm::takePick(int row, bool) {
    setReceiveValue(list().textMatrix(row, 0));
    setReceiveValueSub(QString());
}

// Reads gScale at each call, so every opening lays the columns out at the session's present scale.
void HelpTorList_frm::SetListHeader() {
    using ui::GridAlignment;
    list().setColumns({{600, GridAlignment::Right, u"ｺｰﾄﾞ"_s},
                       {1300, GridAlignment::Left, u"名前"_s},
                       {1200, GridAlignment::Left, u"電話"_s},
                       {3500, GridAlignment::Left, u"住所"_s}},
                      app().session.gScale);
}

// If the query finds nothing, only the header row remains and no cell is made current.
void HelpTorList_frm::FillList(const QString& sql, const db::Params& params) {
    list().setRows(1);
    SetListHeader();
    std::vector<QStringList> rows = pickers::phoneListRows(app().session.db(), sql, params);
    if (rows.empty())
        return;
    list().setDataRows(std::move(rows));
    // The first client is current, so Enter on the list picks a client
    // even before the user moves.
    list().setCurrentCell(1, 0);
}

} // namespace kadrelo
