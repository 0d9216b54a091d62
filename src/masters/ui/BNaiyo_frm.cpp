/*
 * Runs the window that edits one content under a category: its name, the fee of each kind and the
 * default advance lines. Entering a category sets the kind checks and a snapshot of them in
 * m_kindFlag; entering, walking to or picking a content reloads the kind grid and the tabs from
 * the store. m_noBunrui bars the content box until a category is found, m_kindTab names the tab
 * whose totals and editor are served, and m_shown tells a save which stored content is on screen.
 * Work that can fail runs inside runStep, whose false result means the step did not finish.
 */
#include "masters/ui/BNaiyo_frm.h"

#include "masters/core/CodeNameSearch.h"
#include "masters/core/MasterMessages.h"
#include "masters/core/MasterStore.h"
#include "masters/ui/AdvanceTabs.h"
#include "masters/ui/ContentKindGrid.h"
#include "pickers/ui/PickCode.h"
#include "platform/text/Blanks.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/DialogLook.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowControls.h"
#include "startup/core/Conversions.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/Numbering.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr int CategoryBox = masters::ContentScreen::CategoryBox;
constexpr int ContentBox = masters::ContentScreen::ContentBox;
constexpr int NameBox = masters::ContentScreen::NameBox;

// Built at the first call and then shared, since the columns are set again at each clear and each
// search.
const std::vector<ui::GridColumn>& itemListColumns() {
    static const std::vector<ui::GridColumn> columns{
        {800, ui::GridAlignment::Right, u"コード"_s},
        {3500, ui::GridAlignment::Left, u"立替内容"_s},
    };
    return columns;
}

} // namespace

// When the item lookup does not finish, the name stays empty, and the tabs treat that like a code
// that names no item.
BNaiyo_frm::BNaiyo_frm(AppContext& app, QWidget* parent)
    : MasterWindow(app, 10025, parent), m_store(app.session.db()),
      m_screen(masters::buildContentScreen(*this, app.session.gScale, [this](const QString& typed) {
          QString name;
          runStep([&] { name = m_store.itemName(typed); });
          return name;
      })) {
    setObjectName(u"BNaiyo_frm"_s);
    setWindowTitle(u"業務内容"_s);
    connectControls();
}

void BNaiyo_frm::connectControls() {
    connect(m_screen.help, &ui::ClickableImage::clicked, this, &BNaiyo_frm::onF12);
    connect(m_screen.pickers[0], &ui::ClickableImage::clicked, this, &BNaiyo_frm::pickCategory);
    // The picker lists the contents of one category, so a category number is needed first.
    connect(m_screen.pickers[1], &ui::ClickableImage::clicked, this, [this] {
        if (ValNum(m_screen.ebox[CategoryBox]->text()) != 0)
            pickContent();
    });
    connect(m_screen.previous[0], &QPushButton::clicked, this, [this] { walkCategory(false); });
    connect(m_screen.next[0], &QPushButton::clicked, this, [this] { walkCategory(true); });
    connect(m_screen.previous[1], &QPushButton::clicked, this, [this] { walkContent(false); });
    connect(m_screen.next[1], &QPushButton::clicked, this, [this] { walkContent(true); });
    // Kind 0 counts as open whatever is ticked, so the loop starts at 1.
    for (int k = 1; k < masters::KindCount; ++k)
        connect(m_screen.kindChecks[static_cast<std::size_t>(k)], &QCheckBox::toggled, this,
                [this, k] { kindChecked(k); });
    // Grid row 1 is kind 0, so row 2 belongs to check 1. The mark goes through the check box,
    // whose toggled signal then updates the grid and the tabs; a check that already has the value
    // signals nothing, which ends the exchange.
    connect(m_screen.kindGrid, &masters::ContentKindGrid::markToggled, this,
            [this](int row, bool used) {
                if (row >= 2)
                    m_screen.kindChecks[static_cast<std::size_t>(row - 1)]->setChecked(used);
            });
    connect(m_screen.kindGrid, &masters::ContentKindGrid::totalsDue, this,
            &BNaiyo_frm::ShowTabTotal);
    // After the last fee the entry goes on with the advances of kind 0. No tab change announces
    // this, so m_kindTab is set here.
    connect(m_screen.kindGrid, &masters::ContentKindGrid::lastFeeEntered, this, [this] {
        m_kindTab = 0;
        StartAdvanceEdit();
    });
    connect(m_screen.tabs, &QTabWidget::currentChanged, this, &BNaiyo_frm::tabChanged);
    connect(m_screen.tabs, &masters::AdvanceTabs::cellClicked, this,
            &BNaiyo_frm::advanceCellClicked);
    connect(m_screen.tabs, &masters::AdvanceTabs::totalsDue, this, &BNaiyo_frm::ShowTabTotal);
    connect(m_screen.itemSearchButton, &QPushButton::clicked, this, &BNaiyo_frm::searchItems);
    connect(m_screen.commands[0], &QPushButton::clicked, this, &BNaiyo_frm::closeWindow);
    connect(m_screen.commands[1], &QPushButton::clicked, this, &BNaiyo_frm::ClearScreen);
    connect(m_screen.commands[2], &QPushButton::clicked, this, &BNaiyo_frm::onF2);
    connect(m_screen.commands[3], &QPushButton::clicked, this, &BNaiyo_frm::onF10);
}

ui::ShiftJisLineEdit& BNaiyo_frm::ebox(int index) const {
    return *m_screen.ebox.at(static_cast<std::size_t>(index));
}

QCheckBox& BNaiyo_frm::kindCheck(int kind) const {
    return *m_screen.kindChecks.at(static_cast<std::size_t>(kind));
}

// The save button answers to its key number 10 but sits in slot 3; the other buttons are asked for
// by their slot.
QPushButton& BNaiyo_frm::command(int index) const {
    return *m_screen.commands.at(index == 10 ? 3 : static_cast<std::size_t>(index));
}

QPushButton& BNaiyo_frm::previousButton(int index) const {
    return *m_screen.previous.at(static_cast<std::size_t>(index));
}

QPushButton& BNaiyo_frm::nextButton(int index) const {
    return *m_screen.next.at(static_cast<std::size_t>(index));
}

ui::ClickableImage& BNaiyo_frm::pickerImage(int index) const {
    return *m_screen.pickers.at(static_cast<std::size_t>(index));
}

void BNaiyo_frm::init() {
    ClearScreen();
}

// ---- clears -------------------------------------------------------------

void BNaiyo_frm::resetGrids() {
    // Forgetting the shown content makes a save count as a new record until FillKindGrid finds a
    // stored one again.
    m_shown.reset();
    m_screen.kindGrid->setHeader();
    for (int k = 0; k < masters::KindCount; ++k) {
        m_screen.tabs->setHeader(k);
        m_screen.tabs->clearTotals(k);
    }
    setItemListHeader();
}

void BNaiyo_frm::setItemListHeader() {
    // One row is the header alone, so this also drops the results of the last search.
    m_screen.itemList->setRows(1);
    m_screen.itemList->setColumns(itemListColumns(), app().session.gScale);
}

void BNaiyo_frm::ClearScreen() {
    ui::FormClear(*this);
    m_screen.categoryName->clear();
    resetGrids();
    // The code offered below is a free one with no stored category behind it, so the content box
    // stays barred.
    m_noBunrui = true;
    runStep([this] {
        m_screen.ebox[CategoryBox]->setText(QString::number(NextCode(db(), u"Bunrui")));
    });
    // This stands outside the step, so the category box gets the focus even when the next code
    // could not be read.
    ui::FocusSelect(*m_screen.ebox[CategoryBox]);
}

void BNaiyo_frm::ClearForNextContent() {
    // Clearing the form empties the category box too, so its text is carried over for the next
    // content of the same category.
    const QString category = m_screen.ebox[CategoryBox]->text();
    ui::FormClear(*this);
    m_screen.ebox[CategoryBox]->setText(category);
    resetGrids();
    m_screen.ebox[ContentBox]->setText(QString::number(m_store.nextFreeCode()));
    ui::FocusSelect(*m_screen.ebox[ContentBox]);
}

void BNaiyo_frm::ClearContent() {
    // Emptied first, so that a failed lookup of the free code leaves an empty box and not the old
    // content's code.
    m_screen.ebox[ContentBox]->clear();
    m_screen.ebox[NameBox]->clear();
    m_screen.ebox[ContentBox]->setText(QString::number(m_store.nextFreeCode()));
    FillKindGrid();
    FillAdvanceTabs();
}

// ---- category, kinds and tabs ---------------------------------------------

void BNaiyo_frm::ShowBunrui() {
    const std::optional<masters::CategoryShown> category =
        m_store.category(m_screen.ebox[CategoryBox]->text());
    m_screen.categoryName->setText(category ? category->name : QString());
    // The category's list has no entry for kind 0, so check 1 reads element 0. A category that was
    // not found unticks them all.
    for (int k = 1; k < masters::KindCount; ++k)
        m_screen.kindChecks[static_cast<std::size_t>(k)]->setChecked(
            category && category->kinds[static_cast<std::size_t>(k - 1)]);
    // This keeps what the category allows. A content's own kinds may change the checks later, but
    // FillKindGrid still starts from these flags.
    m_kindFlag[0] = true;
    for (int k = 1; k < masters::KindCount; ++k)
        m_kindFlag[static_cast<std::size_t>(k)] = kindOpen(k);
    // Needed even though a changed check updates the tabs by itself: when no check changed, no
    // signal was sent.
    ShowKindTabs();
}

// Setting the header also removes a grid's lines, so FillAdvanceTabs has to follow. ShowBunrui
// leaves that to its callers.
void BNaiyo_frm::ShowKindTabs() {
    for (int k = 0; k < masters::KindCount; ++k) {
        m_screen.tabs->setHeader(k);
        m_screen.tabs->showKind(k, kindOpen(k) ? masters::kindName(k) : QString(), kindOpen(k));
    }
}

void BNaiyo_frm::kindChecked(int kind) {
    // The grid's first row below the header is kind 0, so kind 1 is row 2.
    m_screen.kindGrid->setUsed(kind + 1, kindOpen(kind));
    ShowKindTabs();
    // ShowKindTabs has just emptied the grids, so the lines of the open kinds are read from the
    // store again.
    runStep([this] { FillAdvanceTabs(); });
}

void BNaiyo_frm::FillKindGrid() {
    const QString category = m_screen.ebox[CategoryBox]->text();
    const QString code = m_screen.ebox[ContentBox]->text();
    const auto lines = masters::kindLines(m_kindFlag, m_store.kinds(category, code));
    // Read together with the grid's lines, so that m_shown matches what the user sees; SaveContent
    // hands it to the store.
    m_shown = m_store.storedContent(category, code);
    m_screen.kindGrid->fill(lines);
    // Each check that changes here runs kindChecked, which refills the tabs. The codes are already
    // in their boxes by then, so that refill reads the right content.
    for (int k = 1; k < masters::KindCount; ++k)
        m_screen.kindChecks[static_cast<std::size_t>(k)]->setChecked(
            lines[static_cast<std::size_t>(k)].used);
}

void BNaiyo_frm::FillAdvanceTabs() {
    ShowKindTabs();
    for (int k = 0; k < masters::KindCount; ++k) {
        // A closed kind keeps the bare header that ShowKindTabs gave it.
        if (kindOpen(k))
            m_screen.tabs->fill(k, m_store.advances(m_screen.ebox[CategoryBox]->text(),
                                                    m_screen.ebox[ContentBox]->text(), k));
    }
    // An ordinary tab change would run tabChanged, which starts the cell editor and would pull the
    // focus out of the entry boxes.
    m_screen.tabs->showTabQuietly(0);
}

void BNaiyo_frm::ShowTabTotal() {
    // The fee is read from the kind grid, so without its rows there is nothing to add the advances
    // to.
    if (!codesGiven() || m_screen.kindGrid->kindRows() == 0)
        return;
    runStep([this] {
        const masters::TabTotals totals = masters::tabTotals(m_screen.kindGrid->feeText(m_kindTab),
                                                             m_screen.tabs->lines(m_kindTab));
        m_screen.tabs->setTotals(m_kindTab, masters::totalText(totals.advances),
                                 masters::totalText(totals.total));
    });
}

void BNaiyo_frm::StartAdvanceEdit() {
    if (codesGiven())
        m_screen.tabs->startEdit(m_kindTab);
}

void BNaiyo_frm::tabChanged(int tab) {
    // A tab of a closed kind can still be selected; m_kindTab then stays on the last open one.
    if (!kindOpen(tab))
        return;
    // Set before the two calls, as both work on m_kindTab.
    m_kindTab = tab;
    ShowTabTotal();
    StartAdvanceEdit();
}

// The grids leave clicks to this window, so a click on a closed kind's tab ends here. The kind
// sent along is not used, because the clicked grid is on the current tab.
void BNaiyo_frm::advanceCellClicked(int, int row, int col) {
    const int tab = m_screen.tabs->currentIndex();
    if (!kindOpen(tab))
        return;
    m_kindTab = tab;
    m_screen.tabs->clickCell(tab, row, col);
}

// Both codes must be numbers other than 0; totals and advance editing wait for that.
bool BNaiyo_frm::codesGiven() const {
    return ValNum(m_screen.ebox[CategoryBox]->text()) != 0 &&
           ValNum(m_screen.ebox[ContentBox]->text()) != 0;
}

bool BNaiyo_frm::kindOpen(int kind) const {
    // The range is tested before the check is read, since a tab widget without a current tab
    // reports index -1.
    return kind == 0 || (kind > 0 && kind < masters::KindCount &&
                         m_screen.kindChecks[static_cast<std::size_t>(kind)]->isChecked());
}

// ---- the entry boxes -------------------------------------------------------

bool BNaiyo_frm::eventFilter(QObject* watched, QEvent* event) {
    const bool focusIn = event->type() == QEvent::FocusIn;
    // categoryEntered holds these steps back while it moves the focus itself.
    if ((focusIn || event->type() == QEvent::FocusOut) && !m_focusStepsHeld) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window taking or giving back the activation (a picker,
        // a message) moves the focus between no boxes of this window.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Returning true keeps the event from the content box; by then contentFocused has sent
            // the focus back to the category box.
            if (focusIn && watched == m_screen.ebox[ContentBox] && !contentFocused())
                return true;
            // This loads the content even when its box was left without Enter, by Tab or by a
            // click.
            if (focusIn && watched == m_screen.ebox[NameBox] && !m_noBunrui)
                runStep([this] {
                    FillKindGrid();
                    FillAdvanceTabs();
                });
            if (!focusIn && watched == m_screen.ebox[CategoryBox])
                categoryLeft();
        }
    }
    return MasterWindow::eventFilter(watched, event);
}

// False means the box must not take the focus. If the step fails, the answer stays true and the
// focus is allowed.
bool BNaiyo_frm::contentFocused() {
    bool taken = true;
    runStep([&] {
        if (m_noBunrui) {
            m_screen.ebox[ContentBox]->setText(QString::number(m_store.nextFreeCode()));
            ui::FocusSelect(*m_screen.ebox[CategoryBox]);
            taken = false;
        } else if (ValNum(m_screen.ebox[ContentBox]->text()) == 0) {
            // An empty box or a 0 gets the next free code, and a number already there is kept.
            m_screen.ebox[ContentBox]->setText(QString::number(m_store.nextFreeCode()));
        }
    });
    // The message waits until the step is over and the focus is back on the category box.
    if (!taken)
        ShowAlert(app().ui, u"分類が選択されていません。"_s);
    return taken;
}

void BNaiyo_frm::categoryLeft() {
    // The same content code under another category is another content, so both grids are read
    // again.
    runStep([this] {
        FillKindGrid();
        FillAdvanceTabs();
    });
    ShowTabTotal();
}

void BNaiyo_frm::onEnter(QWidget& field) {
    if (&field == m_screen.ebox[CategoryBox]) {
        categoryEntered();
    } else if (&field == m_screen.ebox[ContentBox]) {
        contentEntered();
    } else if (&field == m_screen.ebox[NameBox]) {
        nameEntered();
    } else if (&field == m_screen.itemSearch) {
        // Enter trims the search text and moves on to the button; the search itself waits for the
        // button.
        m_screen.itemSearch->setText(trimBlanks(m_screen.itemSearch->text()));
        m_screen.itemSearchButton->setFocus();
    } else {
        MasterWindow::onEnter(field);
    }
}

void BNaiyo_frm::onUp(QWidget&) {
    // The boxes of this window take no Up of their own.
}

void BNaiyo_frm::categoryEntered() {
    // Noted now because the focus-out step is held back below and has to be made up for
    // afterwards.
    const bool hadFocus = m_screen.ebox[CategoryBox]->hasFocus();
    runStep([&] {
        const std::optional<masters::CategoryShown> category =
            m_store.category(m_screen.ebox[CategoryBox]->text());
        // A stored category with an empty name is treated like a missing one: the focus stays here
        // and the content boxes start afresh.
        if (!category || category->name.isEmpty()) {
            m_noBunrui = true;
            m_screen.categoryName->clear();
            ui::FocusSelect(*m_screen.ebox[CategoryBox]);
            ClearContent();
            return;
        }
        // The steps below move the focus to the content box; its own steps
        // run after them, with the category shown.
        m_focusStepsHeld = true;
        m_noBunrui = false;
        // This wipes the grids but keeps the category code, so it must come before ShowBunrui,
        // which reads that code and sets the checks.
        ClearForNextContent();
        ShowBunrui();
        FillAdvanceTabs();
        ui::CutMaxLen(*m_screen.ebox[CategoryBox]);
        ui::FocusNext(*this, CategoryBox);
        m_focusStepsHeld = false;
        // Does what the held focus-out would have done, provided the focus really left the box.
        // After a pick made with the focus elsewhere, it is skipped.
        if (hadFocus && !m_screen.ebox[CategoryBox]->hasFocus())
            categoryLeft();
    });
    // Repeated outside the step: if the step stops halfway, the reset inside it is not reached and
    // the focus steps would stay off for good.
    m_focusStepsHeld = false;
}

void BNaiyo_frm::contentEntered() {
    runStep([this] {
        const QString category = m_screen.ebox[CategoryBox]->text();
        // A number with a stored name shows that name. A number without one is replaced by the
        // next free code through ClearContent, so a code typed for a new content is not kept. A 0
        // or a negative number empties the box, and the test below then fills in the free code.
        if (ValNum(m_screen.ebox[ContentBox]->text()) > 0) {
            const QString name = m_store.baseName(category, m_screen.ebox[ContentBox]->text());
            if (!name.isEmpty())
                m_screen.ebox[NameBox]->setText(name);
            else
                ClearContent();
        } else {
            m_screen.ebox[ContentBox]->clear();
        }
        if (m_screen.ebox[ContentBox]->text().isEmpty())
            m_screen.ebox[ContentBox]->setText(QString::number(m_store.nextFreeCode()));
        FillKindGrid();
        FillAdvanceTabs();
    });
    // Totals come after the refill, because they add up the lines now in the tab.
    ShowTabTotal();
    ui::CutMaxLen(*m_screen.ebox[ContentBox]);
    ui::FocusNext(*this, ContentBox);
}

void BNaiyo_frm::nameEntered() {
    // A name of blanks alone keeps the focus in its box; the fees can be reached by Enter after a
    // name is given.
    if (trimBlanks(m_screen.ebox[NameBox]->text()).isEmpty())
        ui::FocusSelect(*m_screen.ebox[NameBox]);
    else
        m_screen.kindGrid->startFeeEdit();
}

void BNaiyo_frm::onF6() {
    if (focusWidget() == m_screen.ebox[CategoryBox])
        pickCategory();
    else if (focusWidget() == m_screen.ebox[ContentBox])
        pickContent();
}

void BNaiyo_frm::pickCategory() {
    std::optional<QString> picked;
    // A step that failed and a picker closed without a choice both leave the screen as it was.
    if (!runStep([&] { picked = pickers::pickCode(app(), u"Bunrui"_s); }) || !picked)
        return;
    m_screen.ebox[CategoryBox]->setText(*picked);
    // A picked code takes the same path as one typed and confirmed with Enter.
    categoryEntered();
}

void BNaiyo_frm::pickContent() {
    std::optional<QString> picked;
    if (!runStep([&] {
            // The category's code narrows the picker to the contents of that category.
            picked = pickers::pickCode(app(), u"BNaiyo"_s, m_screen.ebox[CategoryBox]->text());
        }) ||
        !picked)
        return;
    m_screen.ebox[ContentBox]->setText(*picked);
    contentEntered();
}

// ---- walks and search ------------------------------------------------------

void BNaiyo_frm::walkCategory(bool forward) {
    runStep([&] {
        // A content belongs to its category, so its code and name are dropped before the walk.
        m_screen.ebox[ContentBox]->clear();
        m_screen.ebox[NameBox]->clear();
        const masters::MasterStore categories(db(), u"Bunrui"_s);
        const QString from = m_screen.ebox[CategoryBox]->text();
        const masters::WalkStep step = forward ? categories.next(from) : categories.previous(from);
        // found() is also false when the walk stays at the first code, so staying is ruled out
        // separately. What remains is a walk past the last category, which opens a new one.
        if (!step.stays && !step.found()) {
            m_noBunrui = true;
            ClearScreen();
        } else if (step.found()) {
            m_noBunrui = false;
            m_screen.ebox[CategoryBox]->setText(NzStr(step.row.field(u"Code")));
            ShowBunrui();
        }
        // Runs in all three cases, since the content box was emptied or given a new code above.
        FillKindGrid();
        FillAdvanceTabs();
    });
    // Without a category the focus stays where ClearScreen put it. Otherwise the content box takes
    // it, and contentFocused fills in the next free code.
    if (!m_noBunrui)
        ui::FocusSelect(*m_screen.ebox[ContentBox]);
}

void BNaiyo_frm::walkContent(bool forward) {
    runStep([&] {
        const QString category = m_screen.ebox[CategoryBox]->text();
        const QString from = m_screen.ebox[ContentBox]->text();
        const masters::ContentWalk walk =
            forward ? m_store.next(category, from) : m_store.previous(category, from);
        switch (walk.result) {
        case masters::ContentWalk::Result::Stays:
            break;
        case masters::ContentWalk::Result::None:
            // No neighbour in that direction starts a new content under the next free code.
            ClearContent();
            break;
        case masters::ContentWalk::Result::Found:
            m_screen.ebox[ContentBox]->setText(walk.codeText);
            m_screen.ebox[NameBox]->setText(walk.name);
            break;
        }
        FillKindGrid();
        FillAdvanceTabs();
    });
    ShowTabTotal();
    if (!forward)
        ui::FocusSelect(*m_screen.ebox[NameBox]);
}

void BNaiyo_frm::searchItems() {
    // Done before the search, so a failed one leaves an empty list and not the hits of an earlier
    // text.
    setItemListHeader();
    runStep([this] {
        for (const masters::CodeName& item :
             masters::searchCodeNames(db(), u"Tatekae", m_screen.itemSearch->text()))
            m_screen.itemList->addRow({item.code, item.name});
    });
}

// ---- save, delete and commands ---------------------------------------------

bool BNaiyo_frm::SaveContent() {
    // The whole screen goes into one entry, and the store decides between a new record and a
    // change by the shown code.
    masters::ContentEntry entry;
    entry.shown = m_shown;
    entry.categoryText = m_screen.ebox[CategoryBox]->text();
    entry.codeText = m_screen.ebox[ContentBox]->text();
    entry.name = m_screen.ebox[NameBox]->text();
    entry.kinds = m_screen.kindGrid->lines();
    for (int k = 0; k < masters::KindCount; ++k) {
        // Kind 0 is ticked in any case. The lines of closed kinds go along too, with their tick
        // telling the store that the kind is off.
        entry.ticked[static_cast<std::size_t>(k)] = kindOpen(k);
        entry.advances[static_cast<std::size_t>(k)] = m_screen.tabs->lines(k);
    }
    masters::ContentSaveOutcome outcome;
    // The outcome starts with default values, so it may be read after a finished step and not
    // otherwise.
    if (!runStep([&] { outcome = m_store.save(entry); }))
        return false;
    if (outcome.status != masters::ContentSaveStatus::Saved) {
        ShowAlert(app().ui, masters::contentSaveMessage(outcome.status));
        return false;
    }
    if (outcome.renumbered) {
        // The box takes the code really written before the message names it, so the two agree
        // while the message is open.
        m_screen.ebox[ContentBox]->setText(QString::number(outcome.code));
        ShowAlert(app().ui, masters::registeredUnderMessage(outcome.code));
    }
    return true;
}

bool BNaiyo_frm::Delete() {
    const QString category = m_screen.ebox[CategoryBox]->text();
    const QString code = m_screen.ebox[ContentBox]->text();
    // Starts as Cancelled, so the outcome never claims a delete that did not happen.
    masters::DeleteOutcome outcome{masters::DeleteStatus::Cancelled, {}};
    const bool ran = runStep([&] {
        // The store asks the question itself through this callback. The texts were copied from the
        // boxes before, so the code in the question is the one that gets deleted.
        outcome = m_store.remove(category, code, [&] {
            return app().ui.confirmBox(masters::deleteQuestion(code), masters::deleteTitle(),
                                       ui::BoxIcon::Critical);
        });
    });
    if (!ran)
        return false;
    switch (outcome.status) {
    case masters::DeleteStatus::Deleted:
        return true;
    case masters::DeleteStatus::InUse:
        app().ui.messageBox(outcome.inUseMessage, {}, ui::BoxIcon::None);
        break;
    case masters::DeleteStatus::NotFound:
        app().ui.messageBox(masters::notRegisteredMessage(), {}, ui::BoxIcon::None);
        break;
    case masters::DeleteStatus::Cancelled:
        break;
    }
    return false;
}

void BNaiyo_frm::onF1() {
    ClearScreen();
}

void BNaiyo_frm::onF2() {
    // A cancelled, refused or failed delete keeps the screen, so nothing typed is lost.
    if (Delete())
        ClearScreen();
}

void BNaiyo_frm::onF10() {
    // After a save the category stays and the next content can be typed at once; after a failed
    // one the screen is kept for correction.
    if (SaveContent())
        runStep([this] { ClearForNextContent(); });
}

} // namespace kadrelo
