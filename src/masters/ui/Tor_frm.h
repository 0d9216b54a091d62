// The client register "得意先": one client of table Tor at a time with its
// note lines. The phone number comes first: a complete phone number finds
// a known client (through the phone-number list); otherwise the user types
// a new client under the offered code. Enter moves through the fields and
// helps on the way (the postal code written with its hyphen and the address
// filled from the dictionary, the reading captured from the input method
// while the name is typed or converted on Enter, the honorifics preset by
// the category); F1 clears, F2 deletes, F6 opens the picker of the code or
// the postal-code box, F9 the client list, F10 saves, F12 the help.
//
// The client picker and the client list belong to other parts of the
// program; the register reaches them through the links set below.
#pragma once

#include "masters/core/ClientStore.h"
#include "masters/core/KanaCapture.h"
#include "masters/ui/MasterWindow.h"
#include "masters/ui/TorScreen.h"
#include "startup/ui/TaskWindow.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kadrelo {

namespace masters {
class TorNotesGrid;
}

class Tor_frm : public masters::MasterWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit Tor_frm(AppContext& app, QWidget* parent = nullptr);

    static QString windowClassName();
    static constexpr int HelpContextId = 10026;

    // Prepares the window for a new client. `sFNamae` names the window that
    // opened it: empty from the menus and from Exec, "HelpTor_frm" from the
    // client picker's 新規登録, whose saved client goes back to the picker.
    void init(const QString& sFNamae);
    // Prepares the window and shows the client (new mode with that code
    // when it has no row); nothing is shown when the preparing failed.
    void Exec(std::int32_t aTorCode);

    // The menus' `init` with the opener's name, and `Exec` for the windows
    // that open the register on a client.
    void init(const TaskArgument& argument) override;
    void enter(const TaskEntry& entry) override;

    // The client picker HelpTor_frm, prepared and shown modally: the picked
    // client's code, or nothing. Without it F6 in the code box does nothing.
    using ClientPicker = std::function<std::optional<QString>()>;
    void setClientPicker(ClientPicker picker) { m_clientPicker = std::move(picker); }
    // Hands a saved client's code back to the client picker that opened the
    // register (its receiveFlg and receiveValue).
    using PickerHandBack = std::function<void(const QString& code)>;
    void setPickerHandBack(PickerHandBack handBack) { m_pickerHandBack = std::move(handBack); }
    // Opens the client list TorList_frm, which takes the register's place:
    // the register closes first. Without it F9 does nothing.
    void setClientListOpener(std::function<void()> open) { m_openClientList = std::move(open); }

    const masters::TorScreen& screen() const { return m_screen; }
    bool isNewClient() const { return !m_shown; }
    // The client code the last phone lookup showed; 0 once another client
    // or none is shown.
    std::int32_t phoneLookupCode() const { return m_pCode; }

protected:
    void onF1() override;
    void onF2() override;
    void onF6() override;
    void onF9() override;
    void onF10() override;
    void onEnter(QWidget& field) override;
    QList<ui::Grid*> gridsToCopy() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool prepare(const QString& sFNamae);
    void connectControls();
    void fillLists();
    void ComboFillBlank(QStringView table, QComboBox& combo);

    void ClearScreen();
    void ShowClient();
    bool SaveClient();
    bool DeleteClient();

    void enter(QWidget& field);
    void next(QWidget& box);
    void stay(QWidget& box);
    void phoneLookup();
    void codeEntered();
    void kanaEntered();
    void yubinEntered();
    void rankEntered();
    void nameEdited();
    void kanaFocus(bool gained);
    void categoryPresets();

    void openClientPicker();
    void openZipPicker();
    void walkBack();
    void walkOn();
    void walk(bool forward);
    void household();
    void openMail();
    void saveButton();
    void openClientList();

    ui::ShiftJisLineEdit& box(masters::TorBox index) const { return *m_screen.ebox[index]; }
    QComboBox& list(masters::TorList index) const { return *m_screen.cbox[index]; }
    void setCode(std::int32_t code);

    masters::TorScreen m_screen;
    masters::TorNotesGrid* m_notes = nullptr;
    masters::ClientStore m_store;
    masters::KanaCapture m_kana;
    QString m_sFNamae;
    // The code of the stored client on the screen; none for a new client.
    masters::ShownCode m_shown;
    std::int32_t m_pCode = 0;
    // The name box's last change came from an input-method commit.
    bool m_nameCommitted = false;
    ClientPicker m_clientPicker;
    PickerHandBack m_pickerHandBack;
    std::function<void()> m_openClientList;
};

} // namespace kadrelo
