/*
 * Keeps one table from class name to how a window is made, where it stands, which title bar
 * buttons it has and how an entry reaches it. createTaskWindow stores the class name as the
 * window's object name, and enterTaskWindow finds the row again by that name, so the name must not
 * change while the window is in use. The default runner passes the entry on to TaskWindow, while
 * rows built by master accept only an init and call it directly.
 */
#include "shell/ui/TaskWindowTable.h"

#include "chart/ui/Carte_frm.h"
#include "commission/ui/newJutaku_frm.h"
#include "deadlines/ui/SetKosinBi_frm.h"
#include "deadlines/ui/SetNinkaBi_frm.h"
#include "deadlines/ui/SetSeikyuBi_frm.h"
#include "deadlines/ui/SetSinseiBi_frm.h"
#include "estimate/ui/newMitumori_frm.h"
#include "lists/ui/JikenList_frm.h"
#include "lists/ui/JutakuList_frm.h"
#include "lists/ui/Kensaku_frm.h"
#include "lists/ui/TorList_frm.h"
#include "lists/ui/UketukeList_frm.h"
#include "masters/ui/BNaiyo_frm.h"
#include "masters/ui/Katagaki_frm.h"
#include "masters/ui/KeihiKubun_frm.h"
#include "masters/ui/TatekaeKubun_frm.h"
#include "masters/ui/Tor_frm.h"
#include "masters/ui/newBunrui_frm.h"
#include "output/ui/DMLabelSet_frm.h"
#include "output/ui/DMPublish_frm.h"
#include "output/ui/PrtStateSet_frm.h"
#include "payments/ui/Dny_frm.h"
#include "payments/ui/JikenDny_frm.h"
#include "payments/ui/Minyu_frm.h"
#include "payments/ui/UriNyukinList_frm.h"
#include "payments/ui/ZanList_frm.h"
#include "pickers/ui/PickClient.h"
#include "setup/ui/Backup_frm.h"
#include "setup/ui/Color_frm.h"
#include "setup/ui/Kaisya_frm.h"
#include "setup/ui/PassSet_frm.h"
#include "setup/ui/ScreenSize_frm.h"
#include "setup/ui/Tantou_frm.h"
#include "setup/ui/ZipUpdate_frm.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/TaskWindow.h"

#include <functional>
#include <map>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

using Creator = std::function<QWidget*(AppContext&)>;
using EntryRunner = std::function<void(QWidget&, const TaskEntry&)>;

// Never returns, so callers can go on as if their check had passed. The message names the window
// by its object name, which is its class name.
[[noreturn]] void noSuchEntry(const QWidget& window, const TaskEntry& entry) {
    throw std::logic_error("the window " + window.objectName().toStdString() + " offers no " +
                           entryName(entry).toStdString());
}

// Windows made as task windows take every entry through TaskWindow.
void enterThroughTaskWindow(QWidget& window, const TaskEntry& entry) {
    // A cast across from the QWidget base to the TaskWindow base, which only dynamic_cast can do;
    // it gives null for a window that does not derive from TaskWindow.
    auto* task = dynamic_cast<TaskWindow*>(&window);
    if (!task)
        noSuchEntry(window, entry);
    task->enter(entry);
}

// One row of the table. The defaults suit a child window with minimise and maximise buttons that
// derives from TaskWindow, so such a row gives only its creator, as Carte_frm's does. Rows are
// filled by position, so a member added anywhere but at the end shifts the values of the longer
// rows.
struct Entry {
    Creator create;
    WindowPlacement placement = WindowPlacement::InMainWindow;
    EntryRunner enter = enterThroughTaskWindow;
    FrameButtons buttons = FrameButtons::MinimiseMaximise;
};

template <typename Window>
Creator made() {
    // Made without a parent; the caller puts it into a frame or keeps it as a top-level window.
    return [](AppContext& app) -> QWidget* { return new Window(app); };
}

// A master window whose only entry is an `init` without argument. The
// master windows have no minimise or maximise button.
template <typename Window>
Entry master() {
    const EntryRunner enter = [](QWidget& window, const TaskEntry& entry) {
        // Checks only the kind of entry: an argument carried by the Init is dropped, since the
        // window's own init takes none.
        if (!std::holds_alternative<entries::Init>(entry))
            noSuchEntry(window, entry);
        // The unchecked cast holds because this runner shares a row with the creator of the same
        // Window type, and the row is found by the name given at creation.
        static_cast<Window&>(window).init();
    };
    return {made<Window>(), WindowPlacement::InMainWindow, enter, FrameButtons::CloseOnly};
}

// The client register: F6 in its code box opens the client picker, F9 the
// client list in the register's place.
Entry clientRegister() {
    // The hooks are set before the window is handed out, so they are in place before its first
    // entry. Both keep a reference to app, which must therefore outlive the window.
    const Creator create = [](AppContext& app) -> QWidget* {
        auto* window = new Tor_frm(app);
        window->setClientPicker([&app] { return pickers::pickClient(app); });
        window->setClientListOpener(
            [&app] { app.windowOpener().open(u"TorList_frm"_s, entries::Init{}); });
        return window;
    };
    return {create, WindowPlacement::InMainWindow, enterThroughTaskWindow, FrameButtons::CloseOnly};
}

const Entry& entryOf(const QString& className) {
    // Built on the first call and kept until the program ends, so the references returned stay
    // valid.
    static const std::map<QString, Entry> entries{
        {u"Carte_frm"_s, {made<Carte_frm>()}},
        {u"newMitumori_frm"_s, {made<newMitumori_frm>()}},
        {u"newJutaku_frm"_s, {made<newJutaku_frm>()}},
        {u"Dny_frm"_s, {made<Dny_frm>()}},
        {u"JikenDny_frm"_s, {made<JikenDny_frm>()}},
        {u"UketukeList_frm"_s, {made<UketukeList_frm>()}},
        {u"JikenList_frm"_s, {made<JikenList_frm>()}},
        // Opened by class name only: no menu command or icon leads to it.
        {u"JutakuList_frm"_s, {made<JutakuList_frm>()}},
        {u"ZanList_frm"_s, {made<ZanList_frm>()}},
        {u"UriNyukinList_frm"_s, {made<UriNyukinList_frm>()}},
        {u"SetSeikyuBi_frm"_s, {made<SetSeikyuBi_frm>()}},
        {u"Minyu_frm"_s, {made<Minyu_frm>()}},
        {u"TorList_frm"_s, {made<TorList_frm>()}},
        {u"SetSinseiBi_frm"_s, {made<SetSinseiBi_frm>()}},
        {u"SetNinkaBi_frm"_s, {made<SetNinkaBi_frm>()}},
        {u"SetKosinBi_frm"_s, {made<SetKosinBi_frm>()}},
        {u"newBunrui_frm"_s, master<newBunrui_frm>()},
        {u"BNaiyo_frm"_s, master<BNaiyo_frm>()},
        {u"TatekaeKubun_frm"_s, master<TatekaeKubun_frm>()},
        {u"KeihiKubun_frm"_s, master<KeihiKubun_frm>()},
        {u"Katagaki_frm"_s, master<Katagaki_frm>()},
        {u"Tor_frm"_s, clientRegister()},
        {u"Kensaku_frm"_s, {made<Kensaku_frm>()}},
        {u"Backup_frm"_s,
         {made<Backup_frm>(), WindowPlacement::InMainWindow, enterThroughTaskWindow,
          FrameButtons::CloseOnly}},
        {u"Kaisya_frm"_s, {made<Kaisya_frm>()}},
        {u"Tantou_frm"_s, master<Tantou_frm>()},
        {u"Color_frm"_s, {made<Color_frm>()}},
        {u"DMLabelSet_frm"_s, {made<output::DMLabelSet_frm>()}},
        {u"DMPublish_frm"_s, {made<output::DMPublish_frm>()}},
        {u"PrtStateSet_frm"_s,
         {made<output::PrtStateSet_frm>(), WindowPlacement::InMainWindow, enterThroughTaskWindow,
          FrameButtons::CloseOnly}},
        {u"PassSet_frm"_s, {made<PassSet_frm>()}},
        {u"ScreenSize_frm"_s, {made<ScreenSize_frm>()}},
        {u"ZipUpdate_frm"_s, {made<ZipUpdate_frm>(), WindowPlacement::OwnWindow}},
    };
    const auto found = entries.find(className);
    if (found == entries.end())
        throw std::logic_error("no task window " + className.toStdString());
    return found->second;
}

} // namespace

QWidget* createTaskWindow(AppContext& app, const QString& className) {
    QWidget* window = entryOf(className).create(app);
    // enterTaskWindow and the message of noSuchEntry both depend on this name.
    window->setObjectName(className);
    return window;
}

WindowPlacement taskWindowPlacement(const QString& className) {
    return entryOf(className).placement;
}

FrameButtons taskWindowButtons(const QString& className) {
    return entryOf(className).buttons;
}

// Meant for windows from createTaskWindow: one whose object name is not in the table makes entryOf
// throw.
void enterTaskWindow(QWidget& window, const TaskEntry& entry) {
    entryOf(window.objectName()).enter(window, entry);
}

} // namespace kadrelo::shell
