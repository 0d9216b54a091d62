/*
 * Runs the commands and the background read that the payment lists share. Buttons and function
 * keys end in the same methods, which settle the read first and then call the derived window's own
 * step: clear() stops it, while export and print wait for it. One BackgroundRead serves both
 * stages of a list, so the second can start only from the first one's finish.
 */
#include "payments/ui/PaymentListWindow.h"

#include "pickers/ui/PickClient.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowControls.h"

#include <QCloseEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

PaymentListWindow::PaymentListWindow(AppContext& app, int helpContextId, QWidget* parent)
    : AppWindow(app, helpContextId, parent) {}

// To be called once per window, since each call connects the buttons again. Only print may be
// null.
void PaymentListWindow::useCommands(const Commands& commands) {
    m_commands = commands;
    connect(commands.show, &QPushButton::clicked, this, [this] { showList(); });
    connect(commands.clear, &QPushButton::clicked, this, &PaymentListWindow::clear);
    connect(commands.close, &QPushButton::clicked, this, &PaymentListWindow::closeWindow);
    connect(commands.exportList, &QPushButton::clicked, this, &PaymentListWindow::onF8);
    if (commands.print)
        connect(commands.print, &QPushButton::clicked, this, &PaymentListWindow::onF9);
    connect(commands.help, &ui::ClickableImage::clicked, this, &PaymentListWindow::onF12);
    connect(commands.clientPicker, &ui::ClickableImage::clicked, this,
            &PaymentListWindow::pickClient);
}

void PaymentListWindow::pickClient() {
    // A cancelled pick gives no code and leaves the box as it was.
    if (const std::optional<QString> code = pickers::pickClient(app())) {
        m_commands.clientBox->setText(*code);
        clientEntered();
    }
}

void PaymentListWindow::readList(db::BackgroundRead::Work read, std::function<void()> show,
                                 db::BackgroundRead::Work rest, std::function<void()> showRest) {
    ui().showWait(u"検索中です。"_s);
    m_read.start(
        db(), std::move(read),
        [this, show = std::move(show), rest = std::move(rest), showRest = std::move(showRest)] {
            ui().hideWait();
            // A first stage that failed, or whose rows could not be shown, ends the list here.
            if (showRead(show) && rest)
                m_read.start(db(), rest, [this, showRest] { showRead(showRest); });
        });
}

bool PaymentListWindow::showRead(const std::function<void()>& show) {
    return runStep([&] {
        // Thrown inside runStep(), so a failed read is reported the same way as an error in
        // show().
        m_read.throwIfFailed();
        show();
    });
}

void PaymentListWindow::stopReading() {
    if (!m_read.running())
        return;
    m_read.stop();
    ui().hideWait();
}

void PaymentListWindow::clear() {
    stopReading();
    clearScreen();
}

void PaymentListWindow::completeGrids() {
    if (!m_read.running())
        return;
    ui().showWait(u"検索中です。"_s);
    // The first screen's read, once shown, starts the rest's.
    while (m_read.running())
        m_read.finish();
    ui().hideWait();
}

void PaymentListWindow::closeEvent(QCloseEvent* event) {
    // The base decides first: a refused close leaves the read running.
    AppWindow::closeEvent(event);
    if (event->isAccepted())
        stopReading();
}

void PaymentListWindow::onF1() {
    clear();
}

void PaymentListWindow::onF6() {
    if (m_commands.f6Picks && focusWidget() == m_commands.clientBox)
        pickClient();
}

void PaymentListWindow::onF8() {
    completeGrids();
    exportList();
}

void PaymentListWindow::onF9() {
    if (!m_commands.print)
        return;
    completeGrids();
    printList();
}

void PaymentListWindow::onEnter(QWidget& field) {
    // Fields outside the box array keep the usual Enter handling.
    if (const std::optional<int> index = ui::controlArrayIndex(field)) {
        enterBox(*index);
        return;
    }
    AppWindow::onEnter(field);
}

} // namespace kadrelo::payments
