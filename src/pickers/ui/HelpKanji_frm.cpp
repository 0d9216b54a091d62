/*
 * Shows one master table as a pick list and narrows it by a part of the name. init fixes the kind
 * and its opening query, SearchList replaces that query with one built from the name box, and both
 * end in fillList, which reads the rows and fills the grid. The kind is optional: while there is
 * none, nothing is queried and the grid has no rows. Kind and sub-kind together select the layout
 * that gives the label, the columns and the code and cursor columns.
 */
#include "pickers/ui/HelpKanji_frm.h"

#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/ui/WindowControls.h"
#include "startup/ui/AppContext.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

HelpKanji_frm::HelpKanji_frm(AppContext& app, QWidget* parent)
    : PickerDialog(app, pickers::cursorBoxPickerSettings(), parent), m_kindLabel(new QLabel(this)),
      m_nameBox(new ui::ShiftJisLineEdit(this)), m_searchButton(new QPushButton(u"さがす"_s, this)),
      m_clearLabel(new QLabel(u"クリア"_s, this)) {
    setObjectName(windowClassName());
    setWindowTitle(u"さがす"_s);
    m_kindLabel->setObjectName(u"iCaption"_s);
    m_nameBox->setObjectName(u"KensakuKanji"_s);
    m_searchButton->setObjectName(u"Btn"_s);
    // A push button in a dialog is auto-default in Qt, so Enter in the name box could otherwise
    // click it.
    m_searchButton->setAutoDefault(false);
    m_clearLabel->setObjectName(u"ClrBtn"_s);
    m_clearLabel->setFrameShape(QFrame::Box);
    m_clearLabel->setAlignment(Qt::AlignCenter);
    m_clearLabel->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; eventFilter turns the mouse release into one.
    m_clearLabel->installEventFilter(this);
    list().setFocusPolicy(Qt::StrongFocus);
    ui::setTabIndexes({m_nameBox, m_searchButton, &list()});

    // The window keeps its design size; only the grid's columns follow the
    // screen scale.
    resize(ui::designRect(0, 0, 9255, 8625).size());
    m_kindLabel->setGeometry(ui::designRect(240, 240, 1200, 330));
    m_nameBox->setGeometry(ui::designRect(1500, 240, 3600, 330));
    m_searchButton->setGeometry(ui::designRect(5280, 210, 1200, 390));
    m_clearLabel->setGeometry(ui::designRect(6600, 210, 900, 390));
    list().setGeometry(ui::designRect(240, 780, 8655, 6960));
    message().setGeometry(ui::designRect(240, 7860, 6000, 300));

    connect(m_searchButton, &QPushButton::clicked, this, &HelpKanji_frm::SearchList);
}

QString HelpKanji_frm::windowClassName() {
    return u"HelpKanji_frm"_s;
}

void HelpKanji_frm::init(const QString& aState, const QString& aSub) {
    m_nameBox->clear();
    resetForInit();
    m_kind = pickers::kanjiKindOf(aState);
    m_aSub = aSub;
    // Reset before the kind is checked, so an unknown aState does not keep the query of the last
    // opening.
    m_query = {};
    list().setRows(0);
    m_kindLabel->clear();
    if (m_kind) {
        m_kindLabel->setText(pickers::kanjiLayout(*m_kind, m_aSub).label);
        m_query = pickers::openingQuery(*m_kind, m_aSub);
    }
    fillList();
}

void HelpKanji_frm::SearchList() {
    if (m_kind)
        m_query = pickers::searchQuery(*m_kind, m_aSub, m_nameBox->text());
    fillList();
    // Has to follow fillList, which hides the cursor box.
    cursorToFirstRow();
}

// The kind and sub-kind stay set, so the next search works without another init.
void HelpKanji_frm::clearSearch() {
    m_nameBox->clear();
    hideCursorBox();
    list().setRows(0);
}

int HelpKanji_frm::codeColumn() const {
    return m_kind ? pickers::kanjiLayout(*m_kind, m_aSub).codeColumn : 0;
}

int HelpKanji_frm::cursorColumn() const {
    return m_kind ? pickers::kanjiLayout(*m_kind, m_aSub).cursorColumn : 0;
}

bool HelpKanji_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && watched == m_clearLabel &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        clearSearch();
        return true;
    }
    return PickerDialog::eventFilter(watched, event);
}

void HelpKanji_frm::fillList() {
    hideCursorBox();
    list().setRows(0);
    if (!m_kind)
        return;
    std::vector<QStringList> rows = pickers::kanjiRows(app().session.db(), *m_kind, m_query);
    if (rows.empty())
        return;
    // Set only once there are rows to show. This grid has no header row, so the first data row is
    // row 0.
    list().setColumns(pickers::kanjiLayout(*m_kind, m_aSub).columns, app().session.gScale);
    list().setDataRows(std::move(rows));
    list().setCurrentCell(0, codeColumn());
}

} // namespace kadrelo
