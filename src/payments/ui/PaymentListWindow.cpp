#include "payments/ui/PaymentListWindow.h"

#include "pickers/ui/PickClient.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QPushButton>

namespace kadrelo::payments {

PaymentListWindow::PaymentListWindow(AppContext& app, int helpContextId, QWidget* parent)
    : AppWindow(app, helpContextId, parent) {}

void PaymentListWindow::useCommands(const Commands& commands) {
    m_commands = commands;
    connect(commands.show, &QPushButton::clicked, this, [this] { showList(); });
    connect(commands.clear, &QPushButton::clicked, this, [this] { clearScreen(); });
    connect(commands.close, &QPushButton::clicked, this, &PaymentListWindow::closeWindow);
    connect(commands.exportList, &QPushButton::clicked, this, [this] { exportList(); });
    if (commands.print)
        connect(commands.print, &QPushButton::clicked, this, [this] { printList(); });
    connect(commands.help, &ui::ClickableImage::clicked, this, &PaymentListWindow::onF12);
    connect(commands.clientPicker, &ui::ClickableImage::clicked, this,
            &PaymentListWindow::pickClient);
}

void PaymentListWindow::pickClient() {
    if (const std::optional<QString> code = pickers::pickClient(app())) {
        m_commands.clientBox->setText(*code);
        clientEntered();
    }
}

void PaymentListWindow::onF1() {
    clearScreen();
}

void PaymentListWindow::onF6() {
    if (m_commands.f6Picks && focusWidget() == m_commands.clientBox)
        pickClient();
}

void PaymentListWindow::onF8() {
    exportList();
}

void PaymentListWindow::onF9() {
    if (m_commands.print)
        printList();
}

void PaymentListWindow::onEnter(QWidget& field) {
    if (const std::optional<int> index = ui::controlArrayIndex(field)) {
        enterBox(*index);
        return;
    }
    AppWindow::onEnter(field);
}

} // namespace kadrelo::payments
