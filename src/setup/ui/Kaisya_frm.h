// The office-information window "事務所情報": the office record with its
// address, association, accounting period, consumption-tax settings and
// three bank accounts. Enter moves down the boxes and helps on the way (the
// office name and representative cannot be left blank, the postal code
// fills the address, a valid start of the period offers its end); the
// change date and previous rate beside the rate are reached with the mouse.
// F10 and "保存(F10)" save and close the window; "閉じる" closes it without
// a question; F12 opens the help. The menu screen opens this window by
// itself while no office record exists.
#pragma once

#include "setup/core/OfficeRecord.h"
#include "setup/ui/KaisyaScreen.h"
#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

namespace kadrelo {

class Kaisya_frm : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit Kaisya_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10063;

    // Prepares the shown window: an empty screen, the account types listed,
    // the stored record shown, the focus in the office name. Throws
    // db::DbError when the tables cannot be read.
    void init();
    void init(const TaskArgument& argument) override;
    // Shows the stored record; the screen stays as it is while there is none.
    void Display();

    const setup::KaisyaScreen& screen() const { return m_screen; }

protected:
    void onF10() override;
    void onEnter(QWidget& field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KaisyaClear();
    bool KaisyaSave();
    setup::OfficeEntry entryOnScreen() const;
    void showEntry(const setup::OfficeEntry& entry);
    QWidget& boxOf(setup::OfficeBox box) const;

    void enterBox(int index);
    void yubinEntered();
    void zeiHizukeEntered();
    bool handleKey(QObject* watched, int key);
    void saveAndClose();

    setup::KaisyaScreen m_screen;
    setup::OfficeRecord m_record;
};

} // namespace kadrelo
