// The client picker's road to the client register, for its "新規登録".
// The register belongs to the client and business masters, whose windows
// are built on the pickers, so the picker cannot name it: the program
// lays the road once for the run on its window registry, where the picker
// finds it whenever it is loaded. Without a road "新規登録" only hides the
// picker.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace kadrelo::ui {
class WindowRegistry;
}

namespace kadrelo::pickers {

// Called by the register with the code of the client it saved.
using ClientHandBack = std::function<void(const QString& code)>;
// Loads and scales the client register, prepares it for a new client
// entered from the picker (its init with "HelpTor_frm"), shows it as a
// work window, and makes it call the hand-back when it saves the client.
using ClientRegisterOpener = std::function<void(ClientHandBack handBack)>;

class ClientRegisterLink : public QObject {
    Q_OBJECT

public:
    // Replaces any road laid before.
    static void lay(ui::WindowRegistry& windows, ClientRegisterOpener opener);
    // Opens the register by the road; false when none is laid.
    static bool open(const ui::WindowRegistry& windows, ClientHandBack handBack);

private:
    explicit ClientRegisterLink(ui::WindowRegistry& windows);

    ClientRegisterOpener m_opener;
};

} // namespace kadrelo::pickers
