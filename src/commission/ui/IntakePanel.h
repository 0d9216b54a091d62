// The base of the panels that show and change the rows hanging off one
// intake line (its notes, its documents) inside another window: the client
// chart, the commission window and the estimate window. The window says,
// through a source it gives once, which intake line it shows right now, or
// none. The panel reads its rows again whenever it is shown or told to,
// and before it writes anything it asks the source again: when the window
// has moved on (another line, or none after a clear), the panel only reads
// again and writes nothing, so no row ever goes under intake 0 or under a
// line the window no longer shows.
#pragma once

#include "commission/core/IntakeNotes.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::commission {

using IntakeSource = std::function<std::optional<IntakeLine>()>;

class IntakePanel : public QWidget {
    Q_OBJECT

public:
    // The rows of the line the source names now (none: an empty grid that
    // takes no entry).
    void reload();
    // The line the rows on show belong to.
    const std::optional<IntakeLine>& shownIntake() const { return m_shown; }

protected:
    IntakePanel(AppContext& app, IntakeSource source, QWidget* parent);

    AppContext& app() const { return m_app; }
    // The shown line when the source still names it; otherwise the panel
    // reads again and there is nothing to write to.
    std::optional<IntakeLine> intakeForEntry();
    // The grid refilled for the shown line (or emptied).
    virtual void fill() = 0;
    bool refilling() const { return m_refilling; }

    void showEvent(QShowEvent* event) override;

private:
    AppContext& m_app;
    IntakeSource m_source;
    std::optional<IntakeLine> m_shown;
    bool m_refilling = false;
};

} // namespace kadrelo::commission
