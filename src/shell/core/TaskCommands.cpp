/*
 * Describes the menu-bar commands as data and derives from a row what is needed to open its
 * window. A row found by name supplies the arguments for targetWindowClass, which names the
 * window, and for initEntry, which builds the argument of its `init`. The rows themselves are
 * fixed; only the payment mode and the session's preview setting change the answers.
 */
#include "shell/core/TaskCommands.h"

#include "startup/core/Session.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

// Any other mode, 0 and 2 included, leads targetWindowClass to the per-case window.
constexpr std::int16_t SlipPaymentMode = 1;

} // namespace

QString barMenuCaption(BarMenu menu) {
    // Indexed by the number of the BarMenu value, so the order must follow the enum: Kigen is 2
    // and gives the third caption. `at` throws std::out_of_range for a number above 9.
    static const std::array<QString, 10> captions{
        u"入力処理"_s,   u"一覧処理"_s,   u"期限処理"_s, u"マスター処理"_s, u"データ処理"_s,
        u"導入時処理"_s, u"ウィンドウ"_s, u"操作説明"_s, u"メニュー切替"_s, u"その他"_s,
    };
    return captions.at(static_cast<std::size_t>(menu));
}

// An empty optional means that `init` is not called at all, while NoArgument still gives an entry,
// an Init that carries no value.
std::optional<TaskEntry> initEntry(InitCall call, const Session& session) {
    switch (call) {
    case InitCall::None:
        return std::nullopt;
    case InitCall::NoArgument:
        return entries::Init{};
    case InitCall::Zero:
        // The cast makes the argument 16 bits wide, the same type as in the Preview case.
        return entries::Init{std::int16_t(0)};
    case InitCall::EmptyText:
        return entries::Init{QString()};
    case InitCall::Preview:
        // A yes/no setting handed on as a 16-bit value: -1 for yes.
        return entries::Init{std::int16_t(session.gPreview ? -1 : 0)};
    }
    // Reached only by a number that is no InitCall enumerator, since each enumerator returns
    // above.
    return std::nullopt;
}

const std::vector<TaskCommand>& taskCommands() {
    using M = BarMenu;
    using C = InitCall;
    // The columns follow the member order of TaskCommand, and besideMenu is given only in the last
    // row. Nyukin has no window class here because targetWindowClass supplies it. Where an Edo
    // page is stored it equals the number of the row's menu, as with 3 for Master; std::nullopt
    // stores none. The shortcut letters in use are all different and must stay so for each to name
    // one command.
    static const std::vector<TaskCommand> table{
        {u"Carte"_s, M::Nyuryoku, u"カルテ入力"_s, 'C', u"Carte_frm"_s, C::NoArgument, 0,
         u"カルテ入力 "_s},
        {u"Mitumori"_s, M::Nyuryoku, u"見積入力"_s, 'M', u"newMitumori_frm"_s, C::Zero, 0,
         u"見積入力 "_s},
        {u"Jutaku"_s, M::Nyuryoku, u"受託入力"_s, 'J', u"newJutaku_frm"_s, C::Zero, 0,
         u"受託入力 "_s},
        {u"Nyukin"_s, M::Nyuryoku, u"入金入力"_s, 'N', QString(), C::NoArgument, 0, QString()},
        {u"UketukeList"_s, M::Ichiran, u"受付一覧表"_s, 0, u"UketukeList_frm"_s, C::NoArgument, 1,
         u"受付一覧 "_s},
        {u"JikenList"_s, M::Ichiran, u"Kadrelo一覧表"_s, 0, u"JikenList_frm"_s, C::NoArgument, 1,
         u"Kadrelo一覧 "_s},
        {u"ZanList"_s, M::Ichiran, u"残高一覧表"_s, 0, u"ZanList_frm"_s, C::NoArgument, 1,
         u"残高一覧表 "_s},
        {u"KobetuTorList"_s, M::Ichiran, u"得意先別売上入金一覧"_s, 0, u"UriNyukinList_frm"_s,
         C::NoArgument, 1, u"請求・入金一覧表 "_s},
        {u"SeikyuList"_s, M::Ichiran, u"請求日一覧表"_s, 0, u"SetSeikyuBi_frm"_s, C::NoArgument, 1,
         u"請求日一覧表 "_s},
        {u"minyu"_s, M::Ichiran, u"未入金Kadrelo一覧"_s, 0, u"Minyu_frm"_s, C::NoArgument, 1,
         u"未入金Kadrelo "_s},
        {u"TorList"_s, M::Ichiran, u"得意先一覧"_s, 0, u"TorList_frm"_s, C::NoArgument, 1,
         QString()},
        {u"SinseiBi"_s, M::Kigen, u"申請日設定"_s, 0, u"SetSinseiBi_frm"_s, C::NoArgument, 2,
         QString()},
        {u"NinkaBi"_s, M::Kigen, u"認可日設定"_s, 0, u"SetNinkaBi_frm"_s, C::NoArgument, 2,
         u"認可日設定 "_s},
        {u"KosinBi"_s, M::Kigen, u"更新日設定"_s, 0, u"SetKosinBi_frm"_s, C::NoArgument, 2,
         u"更新日設定 "_s},
        {u"Bcode"_s, M::Master, u"業務分類"_s, 0, u"newBunrui_frm"_s, C::NoArgument, 3, QString()},
        {u"Naiyo"_s, M::Master, u"業務内容"_s, 0, u"BNaiyo_frm"_s, C::NoArgument, 3, QString()},
        {u"Tatekae"_s, M::Master, u"立替金内容"_s, 0, u"TatekaeKubun_frm"_s, C::NoArgument, 3,
         QString()},
        {u"Keihi"_s, M::Master, u"経費内容"_s, 0, u"KeihiKubun_frm"_s, C::NoArgument, 3, QString()},
        {u"Katagaki"_s, M::Master, u"肩書登録"_s, 0, u"Katagaki_frm"_s, C::NoArgument, 3,
         QString()},
        {u"Tor"_s, M::Master, u"得意先登録"_s, 'T', u"Tor_frm"_s, C::EmptyText, 3, QString()},
        {u"kensaku"_s, M::Data, u"検索"_s, 'K', u"Kensaku_frm"_s, C::NoArgument, std::nullopt,
         QString()},
        {u"backup"_s, M::Data, u"バックアップ"_s, 'B', u"Backup_frm"_s, C::None, std::nullopt,
         QString()},
        {u"Com"_s, M::Donyu, u"事務所情報"_s, 0, u"Kaisya_frm"_s, C::NoArgument, 5, QString()},
        {u"Tantou"_s, M::Donyu, u"業務資格"_s, 0, u"Tantou_frm"_s, C::NoArgument, 5, QString()},
        {u"color"_s, M::Donyu, u"入力画面(色設定)"_s, 0, u"Color_frm"_s, C::NoArgument,
         std::nullopt, QString()},
        {u"dmform"_s, M::Donyu, u"DM用紙設定"_s, 0, u"DMLabelSet_frm"_s, C::NoArgument,
         std::nullopt, QString()},
        {u"prtstate"_s, M::Donyu, u"印刷設定"_s, 0, u"PrtStateSet_frm"_s, C::Preview, std::nullopt,
         QString()},
        {u"Pass"_s, M::Donyu, u"パスワード"_s, 0, u"PassSet_frm"_s, C::Zero, 5, QString()},
        {u"screensize"_s, M::Other, u"画面サイズ"_s, 0, u"ScreenSize_frm"_s, C::None, std::nullopt,
         QString(), true},
    };
    return table;
}

// The comparison is exact and case-sensitive: "minyu" is found, "Minyu" gives nullptr. The pointer
// leads into the static table and stays valid until the program ends.
const TaskCommand* findTaskCommand(const QString& name) {
    const std::vector<TaskCommand>& commands = taskCommands();
    const auto found =
        std::find_if(commands.begin(), commands.end(),
                     [&](const TaskCommand& command) { return command.name == name; });
    return found != commands.end() ? &*found : nullptr;
}

QString targetWindowClass(const TaskCommand& command, std::int16_t nyukinKubun) {
    // Checked before windowClass is used, because the Nyukin row leaves that field empty.
    if (command.name == u"Nyukin"_s)
        return nyukinKubun == SlipPaymentMode ? u"Dny_frm"_s : u"JikenDny_frm"_s;
    return command.windowClass;
}

} // namespace kadrelo::shell
