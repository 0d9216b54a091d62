#include "commission/ui/IntakePanel.h"

namespace kadrelo::commission {

IntakePanel::IntakePanel(AppContext& app, IntakeSource source, QWidget* parent)
    : QWidget(parent), m_app(app), m_source(std::move(source)) {}

void IntakePanel::reload() {
    m_shown = m_source();
    if (m_shown && m_shown->dno <= 0)
        m_shown.reset();
    // Refilling hides the cell editor; what it held belongs to the rows
    // being replaced and is not written.
    m_refilling = true;
    fill();
    m_refilling = false;
}

std::optional<IntakeLine> IntakePanel::intakeForEntry() {
    const std::optional<IntakeLine> now = m_source();
    if (!m_shown || now != m_shown) {
        reload();
        return std::nullopt;
    }
    return m_shown;
}

void IntakePanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    reload();
}

} // namespace kadrelo::commission
