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
// before the window paints (a busy office's month of intakes is over a
// thousand), with no second hand-over and repaint to wait for.
constexpr std::size_t FirstReadRows = 2000;
// How often the rows read are shown while the fill runs.
constexpr qint64 ShowEveryMs = 300;

} // namespace

ListFill::ListFill(ui::Grid& grid, Step step, QObject* parent)
    : QObject(parent), m_grid(grid), m_step(std::move(step)) {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ListFill::readSlice);
}

void ListFill::start(ListSource source) {
    stop();
    m_source = std::move(source);
    m_source.readBeside(m_reading);
    m_running = true;
    // At the end of the list the read has shown its rows already.
    if (readRows([&] { return m_read.size() >= FirstReadRows; })) {
        showRead();
        m_timer.start();
    }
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
    m_read = ListRows();
    m_running = false;
}

void ListFill::readSlice() {
    // Showing the rows takes a turn of its own, so its cost and the
    // repaint that follows never add to a slice of reading.
    if (m_sinceShown.elapsed() >= ShowEveryMs) {
        showRead();
        return;
    }
    QElapsedTimer slice;
    slice.start();
    if (!readRows([&] { return slice.elapsed() >= SliceMs; }))
        m_timer.stop();
}

bool ListFill::readRows(const std::function<bool()>& enough) {
    bool more = false;
    const bool read = m_step([&] { more = m_source.read(m_read, enough); });
    if (read && more)
        return true;
    showRead();
    stop();
    return false;
}

void ListFill::showRead() {
    m_grid.appendDataRows(std::move(m_read.rows));
    m_read = ListRows();
    m_sinceShown.start();
}

} // namespace kadrelo::lists
