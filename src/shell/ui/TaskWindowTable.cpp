#include "shell/ui/TaskWindowTable.h"

#include "commission/ui/newJutaku_frm.h"
#include "lists/ui/JikenList_frm.h"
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
#include "pickers/ui/PickClient.h"
#include "setup/ui/Backup_frm.h"
#include "setup/ui/Color_frm.h"
#include "setup/ui/Kaisya_frm.h"
#include "setup/ui/PassSet_frm.h"
#include "setup/ui/ScreenSize_frm.h"
#include "setup/ui/Tantou_frm.h"
#include "shell/ui/PlaceholderWindow.h"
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

[[noreturn]] void noSuchEntry(const QWidget& window, const TaskEntry& entry) {
    throw std::logic_error("the window " + window.objectName().toStdString() + " offers no " +
                           entryName(entry).toStdString());
}

// Windows made as task windows take every entry through TaskWindow.
void enterThroughTaskWindow(QWidget& window, const TaskEntry& entry) {
    auto* task = dynamic_cast<TaskWindow*>(&window);
    if (!task)
        noSuchEntry(window, entry);
    task->enter(entry);
}

struct Entry {
    Creator create;
    WindowPlacement placement = WindowPlacement::InMainWindow;
    EntryRunner enter = enterThroughTaskWindow;
    FrameButtons buttons = FrameButtons::MinimiseMaximise;
};

Creator placeholder(const QString& caption, ui::TwipsSize design) {
    return
        [=](AppContext& app) -> QWidget* { return new PlaceholderWindow(app.ui, caption, design); };
}

template <typename Window>
Creator made() {
    return [](AppContext& app) -> QWidget* { return new Window(app); };
}

// A master window whose only entry is an `init` without argument. The
// master windows have no minimise or maximise button.
template <typename Window>
Entry master() {
    const EntryRunner enter = [](QWidget& window, const TaskEntry& entry) {
        if (!std::holds_alternative<entries::Init>(entry))
            noSuchEntry(window, entry);
        static_cast<Window&>(window).init();
    };
    return {made<Window>(), WindowPlacement::InMainWindow, enter, FrameButtons::CloseOnly};
}

// The client register: F6 in its code box opens the client picker, F9 the
// client list in the register's place.
Entry clientRegister() {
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
    static const std::map<QString, Entry> entries{
        {u"Carte_frm"_s, {placeholder(u"カルテ入力"_s, {15060, 9810})}},
        {u"newMitumori_frm"_s, {placeholder(u"見積入力"_s, {15525, 8100})}},
        {u"newJutaku_frm"_s, {made<newJutaku_frm>()}},
        {u"Dny_frm"_s, {made<Dny_frm>()}},
        {u"JikenDny_frm"_s, {placeholder(u"入金(Kadrelo)"_s, {13935, 8490})}},
        {u"UketukeList_frm"_s, {made<UketukeList_frm>()}},
        {u"JikenList_frm"_s, {made<JikenList_frm>()}},
        {u"ZanList_frm"_s, {placeholder(u"残高一覧表"_s, {13290, 8340})}},
        {u"UriNyukinList_frm"_s, {placeholder(u"請求・入金一覧"_s, {10770, 7425})}},
        {u"SetSeikyuBi_frm"_s, {placeholder(u"請求日一覧表"_s, {15420, 9705})}},
        {u"Minyu_frm"_s, {placeholder(u"未入金Kadrelo"_s, {13740, 8490})}},
        {u"TorList_frm"_s, {placeholder(u"得意先一覧"_s, {12225, 8115})}},
        {u"SetSinseiBi_frm"_s, {placeholder(u"申請日設定"_s, {15330, 9510})}},
        {u"SetNinkaBi_frm"_s, {placeholder(u"認可日設定"_s, {15330, 9495})}},
        {u"SetKosinBi_frm"_s, {placeholder(u"更新日設定"_s, {15495, 9120})}},
        {u"newBunrui_frm"_s, master<newBunrui_frm>()},
        {u"BNaiyo_frm"_s, master<BNaiyo_frm>()},
        {u"TatekaeKubun_frm"_s, master<TatekaeKubun_frm>()},
        {u"KeihiKubun_frm"_s, master<KeihiKubun_frm>()},
        {u"Katagaki_frm"_s, master<Katagaki_frm>()},
        {u"Tor_frm"_s, clientRegister()},
        {u"Kensaku_frm"_s, {placeholder(u"検索"_s, {15075, 10050})}},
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
        {u"ZipUpdate_frm"_s,
         {placeholder(u"郵便番号辞書更新"_s, {8535, 2235}), WindowPlacement::OwnWindow}},
    };
    const auto found = entries.find(className);
    if (found == entries.end())
        throw std::logic_error("no task window " + className.toStdString());
    return found->second;
}

} // namespace

QWidget* createTaskWindow(AppContext& app, const QString& className) {
    QWidget* window = entryOf(className).create(app);
    window->setObjectName(className);
    return window;
}

WindowPlacement taskWindowPlacement(const QString& className) {
    return entryOf(className).placement;
}

FrameButtons taskWindowButtons(const QString& className) {
    return entryOf(className).buttons;
}

void enterTaskWindow(QWidget& window, const TaskEntry& entry) {
    entryOf(window.objectName()).enter(window, entry);
}

} // namespace kadrelo::shell
