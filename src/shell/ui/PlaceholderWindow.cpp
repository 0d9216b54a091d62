/*
 * Shows a centred notice and logs entries instead of running them: init and enter append to one
 * list, m_entries, which calls hands out whole and initCalls filters.
 */
#include "shell/ui/PlaceholderWindow.h"

#include "platform/ui/DialogLook.h"
#include "platform/ui/FormLayout.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

constexpr qreal NoticePoints = 14.25;

} // namespace

PlaceholderWindow::PlaceholderWindow(ui::UiServices& ui, const QString& caption,
                                     ui::TwipsSize design)
    : ui::WorkWindow(ui) {
    setWindowTitle(caption);
    auto* layout = new ui::FormLayout(*this, design);
    auto* notice = new QLabel(u"準備中"_s, this);
    notice->setObjectName(u"message"_s);
    notice->setAlignment(Qt::AlignCenter);
    notice->setFont(ui::designFont(NoticePoints));
    // The label spans the whole design area, so the centred text sits in the middle of the window.
    layout->add(*notice, {0, 0, design.width, design.height});
}

void PlaceholderWindow::init(const TaskArgument& argument) {
    // Wrapped as an entry so that init calls keep their place in order among the others.
    m_entries.push_back(entries::Init{argument});
}

void PlaceholderWindow::enter(const TaskEntry& entry) {
    m_entries.push_back(entry);
}

std::vector<TaskArgument> PlaceholderWindow::initCalls() const {
    std::vector<TaskArgument> arguments;
    for (const TaskEntry& entry : m_entries) {
        if (const auto* call = std::get_if<entries::Init>(&entry))
            arguments.push_back(call->argument);
    }
    return arguments;
}

} // namespace kadrelo::shell
