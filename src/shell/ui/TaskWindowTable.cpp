#include "shell/ui/TaskWindowTable.h"

#include "setup/ui/Kaisya_frm.h"
#include "shell/ui/PlaceholderWindow.h"
#include "startup/ui/AppContext.h"

#include <functional>
#include <map>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

using Creator = std::function<QWidget*(AppContext&)>;

struct Entry {
    Creator create;
    WindowPlacement placement = WindowPlacement::InMainWindow;
};

Creator placeholder(const QString& caption, ui::TwipsSize design) {
    return
        [=](AppContext& app) -> QWidget* { return new PlaceholderWindow(app.ui, caption, design); };
}

const Entry& entryOf(const QString& className) {
    static const std::map<QString, Entry> entries{
        {u"Carte_frm"_s, {placeholder(u"カルテ入力"_s, {15060, 9810})}},
        {u"newMitumori_frm"_s, {placeholder(u"見積入力"_s, {15525, 8100})}},
        {u"newJutaku_frm"_s, {placeholder(u"受託入力"_s, {15450, 8490})}},
        {u"Dny_frm"_s, {placeholder(u"入金入力"_s, {14655, 7125})}},
        {u"JikenDny_frm"_s, {placeholder(u"入金(Kadrelo)"_s, {13935, 8490})}},
        {u"UketukeList_frm"_s, {placeholder(u"受付一覧"_s, {15510, 9690})}},
        {u"JikenList_frm"_s, {placeholder(u"Kadrelo一覧"_s, {13125, 9495})}},
        {u"ZanList_frm"_s, {placeholder(u"残高一覧表"_s, {13290, 8340})}},
        {u"UriNyukinList_frm"_s, {placeholder(u"請求・入金一覧"_s, {10770, 7425})}},
        {u"SetSeikyuBi_frm"_s, {placeholder(u"請求日一覧表"_s, {15420, 9705})}},
        {u"Minyu_frm"_s, {placeholder(u"未入金Kadrelo"_s, {13740, 8490})}},
        {u"TorList_frm"_s, {placeholder(u"得意先一覧"_s, {12225, 8115})}},
        {u"SetSinseiBi_frm"_s, {placeholder(u"申請日設定"_s, {15330, 9510})}},
        {u"SetNinkaBi_frm"_s, {placeholder(u"認可日設定"_s, {15330, 9495})}},
        {u"SetKosinBi_frm"_s, {placeholder(u"更新日設定"_s, {15495, 9120})}},
        {u"newBunrui_frm"_s, {placeholder(u"業務分類"_s, {8025, 5310})}},
        {u"BNaiyo_frm"_s, {placeholder(u"業務内容"_s, {13755, 8835})}},
        {u"TatekaeKubun_frm"_s, {placeholder(u"立替金"_s, {7740, 4200})}},
        {u"KeihiKubun_frm"_s, {placeholder(u"経費内容"_s, {7770, 4170})}},
        {u"Katagaki_frm"_s, {placeholder(u"肩書"_s, {7815, 4170})}},
        {u"Tor_frm"_s, {placeholder(u"得意先"_s, {8985, 10305})}},
        {u"Kensaku_frm"_s, {placeholder(u"検索"_s, {15075, 10050})}},
        {u"Backup_frm"_s, {placeholder(u"BackUp"_s, {6180, 2280})}},
        {u"Kaisya_frm"_s, {[](AppContext& app) -> QWidget* { return new Kaisya_frm(app); }}},
        {u"Tantou_frm"_s, {placeholder(u"業務資格"_s, {7815, 4635})}},
        {u"Color_frm"_s, {placeholder(u"区分"_s, {6825, 8130})}},
        {u"DMLabelSet_frm"_s, {placeholder(u"DMシール設定"_s, {9690, 8640})}},
        {u"PrtStateSet_frm"_s, {placeholder(u"印刷設定"_s, {4800, 3765})}},
        {u"PassSet_frm"_s, {placeholder(u"パスワード"_s, {6540, 2865})}},
        {u"ScreenSize_frm"_s, {placeholder(u"画面サイズ"_s, {6420, 2085})}},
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

} // namespace kadrelo::shell
