/*
 * Lets the user pick an advance or expense item and keeps its code and name as the picker's
 * result. init chooses the kind and lists all its items, search lists the matching ones, and both
 * go through fill, which replaces the rows. The kind is not kept in a field: the text of the kind
 * label is the only record of it, so init has to come before search.
 */
#include "masters/ui/HelpKeihi_frm.h"

#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/ui/WindowControls.h"
#include "startup/ui/AppContext.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

const std::vector<ui::GridColumn>& itemColumns() {
    // Built on the first call and shared by every window of this class afterwards.
    static const std::vector<ui::GridColumn> columns{
        {600, ui::GridAlignment::Right, u"ｺｰﾄﾞ"_s},
        {3500, ui::GridAlignment::Left, u"名称"_s},
    };
    return columns;
}

} // namespace

HelpKeihi_frm::HelpKeihi_frm(AppContext& app, QWidget* parent)
    : PickerDialog(app,
                   // The close box has no handler of its own: receiveFlg is
                   // still 0 from init, since a pick hides the window.
                   pickers::referenceListSettings(pickers::CloseBoxRule::KeepResults), parent),
      m_kindLabel(new QLabel(this)), m_searchCaption(new QLabel(u"立替内容"_s, this)),
      m_searchBox(new ui::ShiftJisLineEdit(this)),
      m_searchButton(new QPushButton(u"検索"_s, this)) {
    setObjectName(windowClassName());
    m_kindLabel->setObjectName(u"sKUbunName"_s);
    m_kindLabel->setFrameShape(QFrame::Box);
    m_kindLabel->setAlignment(Qt::AlignCenter);
    m_searchCaption->setObjectName(u"iCaption"_s);
    m_searchBox->setObjectName(u"eKensaku"_s);
    m_searchButton->setObjectName(u"cmdTSearch"_s);
    // In a dialog an auto-default button can be pressed by Enter, which here belongs to the grid.
    m_searchButton->setAutoDefault(false);
    list().setFocusPolicy(Qt::StrongFocus);
    // The grid comes first, so it has the focus when the window opens.
    ui::setTabIndexes({&list(), m_searchBox, m_searchButton});

    resize(ui::designRect(0, 0, 6735, 4485).size());
    m_kindLabel->setGeometry(ui::designRect(120, 120, 1500, 330));
    m_searchCaption->setGeometry(ui::designRect(1800, 150, 900, 300));
    m_searchBox->setGeometry(ui::designRect(2700, 120, 2500, 330));
    m_searchButton->setGeometry(ui::designRect(5300, 90, 1000, 390));
    list().setGeometry(ui::designRect(120, 600, 6375, 3000));
    message().setGeometry(ui::designRect(120, 3700, 4000, 300));

    list().setColumns(itemColumns(), app.session.gScale);
    connect(m_searchButton, &QPushButton::clicked, this, &HelpKeihi_frm::search);
}

QString HelpKeihi_frm::windowClassName() {
    return u"HelpKeihi_frm"_s;
}

// A text that names no kind gives an empty list and leaves the title and the kind label as they
// were.
void HelpKeihi_frm::init(const QString& sKubun) {
    const std::optional<masters::ItemKind> kind = masters::itemKindOf(sKubun);
    if (kind) {
        setWindowTitle(masters::itemCaption(*kind));
        m_kindLabel->setText(masters::itemCaption(*kind));
    }
    resetForInit();
    fill(kind ? masters::allCodeNames(app().session.db(), masters::itemTable(*kind))
              : std::vector<masters::CodeName>{});
}

// The caption is turned back into a kind, so a label text that itemKindOfCaption does not know
// would break the search.
void HelpKeihi_frm::search() {
    const masters::ItemKind kind = masters::itemKindOfCaption(m_kindLabel->text());
    fill(masters::searchCodeNames(app().session.db(), masters::itemTable(kind),
                                  m_searchBox->text()));
}

// The columns follow itemColumns: 0 is the code, 1 the name. A click and Enter give the same
// result, so the second argument is not used.
void HelpKeihi_frm::takePick(int row, bool) {
    setReceiveValue(list().textMatrix(row, 0));
    setReceiveValueSub(list().textMatrix(row, 1));
}

void HelpKeihi_frm::fill(const std::vector<masters::CodeName>& items) {
    std::vector<QStringList> rows;
    rows.reserve(items.size());
    for (const masters::CodeName& item : items)
        rows.push_back({item.code, item.name});
    list().setColumns(itemColumns(), app().session.gScale);
    list().setDataRows(std::move(rows));
    // Row 0 is the header, so the first item is in row 1. With no items there is no such row, and
    // no cell is chosen.
    if (list().hasDataRows())
        list().setCurrentCell(1, 0);
}

} // namespace kadrelo
