// A list window's 表示 measured as the user sees it: the window shown, the
// grid filled to its last row with the event loop turning as the rows come,
// the time to the first screen of rows and the longest the event loop
// waited between two turns, and the process's peak memory from just before
// the window's first 表示.
#pragma once

#include "bench/BenchRun.h"
#include "bench/FigureTable.h"
#include "bench/NumberText.h"
#include "bench/PeakMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace kadrelo::bench {

struct FillTimes {
    std::vector<double> firstScreenMs;
    double longestPauseMs = 0;
};

inline double msSince(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// 表示 and whether the list is still coming, in the spelling of each kind
// of window: the list frames fill a slice at a time, the payment lists read
// beside the window.
template <class Window>
void showListOf(Window& window) {
    if constexpr (requires { window.ShowList(); })
        window.ShowList();
    else
        window.showList();
}
template <class Window>
bool stillFilling(const Window& window) {
    if constexpr (requires { window.filling(); })
        return window.filling();
    else
        return window.reading();
}

// 表示, then the event loop turned until the list is whole. The first
// screen is in once the grid shows a row or the list has ended empty.
template <class Window>
void fillList(Window& window, FillTimes& times) {
    QElapsedTimer timer;
    timer.start();
    showListOf(window);
    bool firstScreen = false;
    const auto noteFirstScreen = [&] {
        if (firstScreen || (!window.list().hasDataRows() && stillFilling(window)))
            return;
        firstScreen = true;
        times.firstScreenMs.push_back(msSince(timer));
    };
    noteFirstScreen();
    while (stillFilling(window)) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents();
        times.longestPauseMs = std::max(times.longestPauseMs, msSince(turn));
        noteFirstScreen();
    }
    noteFirstScreen();
}

// The figure of filling `window`, beside its bare queries, with the fill's
// first screen, longest pause and peak memory in its note.
template <class Window>
Figure fillFigure(BenchRun& run, const QString& group, const QString& what, Window& window) {
    window.show();
    const double before = residentMiB();
    resetPeakResident();
    FillTimes times;
    Figure figure = run.compare(group, what, [&] { fillList(window, times); });
    figure.note =
        QStringLiteral("first screen %1 ms, longest pause %2 ms, peak memory %3 MiB "
                       "(%4 MiB before)")
            .arg(milliseconds(median(times.firstScreenMs)), milliseconds(times.longestPauseMs))
            .arg(peakResidentMiB(), 0, 'f', 0)
            .arg(before, 0, 'f', 0);
    figure.perRow = true;
    return figure;
}

} // namespace kadrelo::bench
