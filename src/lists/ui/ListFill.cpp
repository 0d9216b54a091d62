#include "lists/ui/ListFill.h"

#include "platform/ui/Grid.h"
#include "platform/ui/UiServices.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

// A slice reads for this long before the event loop runs again, so no
// pause the user could feel comes from the fill.
constexpr qint64 SliceMs = 20;
// Rows read before 表示 returns: more than any screen shows, and a few
// milliseconds of reading, so a list of a month or of one client is whole
// before the window paints.
constexpr int FirstReadRows = 1000;

} // namespace

ListFill::ListFill(ui::Grid& grid, Step step, QObject* parent)
    : QObject(parent), m_grid(grid), m_step(std::move(step)) {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ListFill::readSlice);
}

void ListFill::start(ListSource source) {
    stop();
    m_source = std::move(source);
    m_running = true;
    int read = 0;
    if (readRows([&] { return ++read >= FirstReadRows; }))
        m_timer.start();
}

void ListFill::complete() {
    if (!m_running)
        return;
    m_timer.stop();
    readRows([] { return false; });
}

void ListFill::completeWaiting(ui::UiServices& ui) {
    if (!m_running)
        return;
    ui.showWait(u"検索中です。"_s);
    complete();
    ui.hideWait();
}

void ListFill::stop() {
    m_timer.stop();
    m_source = ListSource();
    m_running = false;
}

void ListFill::readSlice() {
    QElapsedTimer slice;
    slice.start();
    if (!readRows([&] { return slice.elapsed() >= SliceMs; }))
        m_timer.stop();
}

bool ListFill::readRows(const std::function<bool()>& enough) {
    ListRows rows;
    bool more = false;
    const bool read = m_step([&] { more = m_source.read(rows, enough); });
    m_grid.appendDataRows(std::move(rows.texts), std::move(rows.dates));
    if (!read || !more)
        stop();
    return read && more;
}

} // namespace kadrelo::lists
