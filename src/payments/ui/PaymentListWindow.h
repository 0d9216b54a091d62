// What the three payment lists (unpaid lines, balances, billing and
// payments of a client) share: "表示", "画面ｸﾘｱ(F1)", the close button,
// "Excel出力(F8)" and, where there is one, the print button (F9); the help
// image; the client picker, whose pick lands in the client code box and is
// taken as if typed; Enter over the window's array of boxes, each box
// with its own rule; and the list's read, run beside the window while the
// window keeps answering (its first screen under "検索中です。"): a clear,
// a close or another "表示" stops it, and an export, a print or a copy
// waits for it under "検索中です。".
#pragma once

#include "platform/db/BackgroundRead.h"
#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

class QPushButton;

namespace kadrelo::ui {
class ClickableImage;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::payments {

class PaymentListWindow : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    // "表示": the list for the boxes as they stand.
    virtual void showList() = 0;
    // The list's read is still running.
    bool reading() const { return m_read.running(); }

protected:
    PaymentListWindow(AppContext& app, int helpContextId, QWidget* parent);

    struct Commands {
        QPushButton* show = nullptr;
        QPushButton* clear = nullptr;
        QPushButton* close = nullptr;
        QPushButton* exportList = nullptr;
        QPushButton* print = nullptr; // none: F9 does nothing
        ui::ClickableImage* help = nullptr;
        ui::ClickableImage* clientPicker = nullptr;
        ui::ShiftJisLineEdit* clientBox = nullptr;
        bool f6Picks = true; // F6 in the client box opens the picker
    };
    // Connects the buttons and images once the screen is built.
    void useCommands(const Commands& commands);

    // Runs `read` on a connection of its own under "検索中です。", then
    // `show` (which puts what it read in the grids) through the window's
    // error boundary, where a failed read is reported. A list whose first
    // screen reads apart gives the rest as `rest`, read once the first
    // screen is shown, with nothing waited on, and shown by `showRest`.
    void readList(db::BackgroundRead::Work read, std::function<void()> show,
                  db::BackgroundRead::Work rest = {}, std::function<void()> showRest = {});

    virtual void clearScreen() = 0;
    // Stops the list's read, then clears the screen: "画面ｸﾘｱ(F1)", and
    // the window prepared anew.
    void clear();
    virtual void exportList() = 0;
    virtual void printList() {}
    // The client code box was left with Enter or filled by the picker.
    virtual void clientEntered() = 0;
    // Enter in the box of that index in the window's array of boxes.
    virtual void enterBox(int index) = 0;

    void onF1() override;
    void onF6() override;
    void onF8() override;
    void onF9() override;
    void onEnter(QWidget& field) override;
    // Waits for a read still running, so a command sees the whole list.
    void completeGrids() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pickClient();
    void stopReading();
    // What a read ended with shown: false when it failed or `show` did.
    bool showRead(const std::function<void()>& show);

    Commands m_commands;
    db::BackgroundRead m_read;
};

} // namespace kadrelo::payments
