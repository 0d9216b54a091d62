/*
 * Lists the payments made against one commission line and leads from a row to its slip. A caller
 * gets the window from load, fills it through init and then shows it. init cuts the grid back to
 * its header before it reads the rows inside runStep. A mouse click and the Enter key both end in
 * openSlip, which takes the slip number from the row and hides the window instead of closing it.
 */
#include "payments/ui/HelpNyukin_frm.h"

#include "payments/core/CaseLinePayments.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TwipsGeometry.h"
#include "startup/core/Conversions.h"
#include "startup/ui/AppContext.h"

#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// openSlip reads the slip number from column 0, so 入伝No has to stay first, and the cells from
// caseLinePaymentCells have to come in this same order.
const std::vector<ui::GridColumn>& listColumns() {
    static const std::vector<ui::GridColumn> columns{
        {800, ui::GridAlignment::Right, u"入伝No"_s}, {1300, ui::GridAlignment::Centre, u"日付"_s},
        {1200, ui::GridAlignment::Right, u"金額"_s},  {800, ui::GridAlignment::Right, u"受伝No"_s},
        {600, ui::GridAlignment::Right, u"枝"_s},
    };
    return columns;
}

constexpr int DesignWidthTwips = 6855;
constexpr int DesignHeightTwips = 4005;

} // namespace

HelpNyukin_frm& HelpNyukin_frm::load(AppContext& app) {
    // qobject_cast passes a null pointer through, so when no list is loaded the code falls on to
    // creating one.
    if (auto* loaded = qobject_cast<HelpNyukin_frm*>(app.windows.sharedInstance(windowClassName())))
        return *loaded;
    auto* window = new HelpNyukin_frm(app);
    // It lives on hidden after a slip is opened, yet Esc and the close box
    // unload it.
    app.windows.addShared(window, windowClassName(), ui::WindowKind::Picker);
    // With this attribute close() deletes the window, so a reference from load must not be kept
    // past that point; hide() leaves it alive for the next load.
    window->setAttribute(Qt::WA_DeleteOnClose);
    return *window;
}

HelpNyukin_frm::HelpNyukin_frm(AppContext& app)
    : AppWindow(app, 0), m_sKubun(new QLabel(this)), m_list(new ui::Grid(this)) {
    setWindowFlag(Qt::Window);
    setWindowTitle(u"入金リスト"_s);
    setObjectName(windowClassName());
    resize(ui::twipsToPixels(DesignWidthTwips), ui::twipsToPixels(DesignHeightTwips));

    m_sKubun->setObjectName(u"sKubun"_s);
    m_sKubun->setFrameShape(QFrame::Box);
    m_sKubun->setAlignment(Qt::AlignCenter);
    m_list->setObjectName(u"List"_s);
    m_list->setFixedRows(1);
    auto* message = new QLabel(u"伝票Noをクリックすれば入金伝票に飛びます。"_s, this);
    message->setObjectName(u"message"_s);

    // The grid takes what the window grows by; the message keeps its place
    // under it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_sKubun);
    layout->addWidget(m_list, 1);
    layout->addWidget(message);

    connect(m_list, &ui::Grid::cellClicked, this, [this](int row, int) { openSlip(row, true); });
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
}

void HelpNyukin_frm::setHeader() {
    // Dropping the old rows before the query means a failed read leaves an empty list, not the
    // payments of the line shown before.
    m_list->setRows(1);
    m_list->setColumns(listColumns(), app().session.gScale);
}

void HelpNyukin_frm::init(std::int32_t aUDno, std::int16_t aUDEda, std::int32_t aTorCode) {
    setHeader();
    runStep([&] {
        m_list->setDataRows(payments::caseLinePaymentCells(db(), aUDno, aUDEda, aTorCode));
    });
}

void HelpNyukin_frm::openSlip(int row, bool checkNumber) {
    // A click passes checkNumber as true, so a row whose number is not above zero is ignored.
    // Enter passes false and goes on with whatever number was read.
    const auto dno = static_cast<std::int32_t>(ValNum(m_list->textMatrix(row, 0)));
    if (checkNumber && dno <= 0)
        return;
    hide();
    app().windowOpener().open(u"Dny_frm"_s, entries::ExecSlip{dno});
}

QList<ui::Grid*> HelpNyukin_frm::gridsToCopy() const {
    return {m_list};
}

bool HelpNyukin_frm::eventFilter(QObject* watched, QEvent* event) {
    // Enter opens the current row's slip, the header row's on an empty list.
    if (event->type() == QEvent::KeyPress && watched == m_list) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openSlip(m_list->row(), false);
            // Reporting the key as handled keeps it from the grid and from the base class filter.
            return true;
        }
    }
    return AppWindow::eventFilter(watched, event);
}

bool HelpNyukin_frm::event(QEvent* event) {
    // It comes back to the left edge of the screen whenever it is activated.
    if (event->type() == QEvent::WindowActivate)
        move(0, y());
    return AppWindow::event(event);
}

} // namespace kadrelo
