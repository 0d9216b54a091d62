// Fills a list's grid from its source a slice at a time: the first rows
// (more than a screen) at once, the rest from the event loop in slices
// short enough that the window keeps painting and answering. The source's
// query is read beside the window, on a connection and in a thread of its
// own, while the rows already read are built here. The rows built go to
// the grid a few times a second, not after every slice: each hand-over
// repaints the window, which would otherwise cost as much as the building.
// Stopping drops the source, so its read ends and the file is released.
#pragma once

#include "lists/core/ListSource.h"
#include "platform/db/BackgroundRead.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace kadrelo::ui {
class Grid;
class UiServices;
} // namespace kadrelo::ui

namespace kadrelo::lists {

class ListFill : public QObject {
    Q_OBJECT

public:
    // Runs each read through `step`, the window's error boundary, which
    // returns false when the read failed; a failed read ends the fill.
    using Step = std::function<bool(const std::function<void()>&)>;

    ListFill(ui::Grid& grid, Step step, QObject* parent = nullptr);

    // Adds the source's rows after those shown: the first rows now, the
    // rest while the event loop runs.
    void start(ListSource source);
    // Reads what is left now.
    void complete();
    // As complete, under the wait window "検索中です。" when rows are left:
    // what works on the whole list waits for it.
    void completeWaiting(ui::UiServices& ui);
    // Stops reading; the rows shown stay.
    void stop();
    bool running() const { return m_running; }

private:
    void readSlice();
    // Reads rows until `enough` or the end; false at the end or when the
    // read failed, the rows read then shown.
    bool readRows(const std::function<bool()>& enough);
    // Hands the rows read so far to the grid.
    void showRead();

    ui::Grid& m_grid;
    Step m_step;
    // Reads the source's query beside the window; the source, whose read
    // it runs, goes first.
    db::BackgroundRead m_reading;
    ListSource m_source;
    ListRows m_read;
    QElapsedTimer m_sinceShown;
    QTimer m_timer;
    bool m_running = false;
};

} // namespace kadrelo::lists
