/*
 * Holds the fixed table that ties icon cells to menu-bar commands, and finds a job in it by
 * position. The table is built on the first call and then lives until the program ends, so
 * pointers given out by menuJobAt stay valid.
 */
#include "shell/core/MenuJobs.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

const std::vector<MenuJob>& menuJobs() {
    using C = InitCall;
    // A cell without a row is a gap on its page: group 0 fills only 1, 3, 5 and 7. Command names
    // must match those in taskCommands letter for letter, including lower-case ones such as minyu.
    // The row at group 5, cell 0 must agree with OfficeGroup and OfficeCell.
    static const std::vector<MenuJob> table{
        {0, 1, u"Carte"_s, C::NoArgument, u"見積、受託、入金の元になる情報を入力します。"_s},
        {0, 3, u"Mitumori"_s, C::Zero, u"見積の修正、見積書を印刷します。"_s},
        {0, 5, u"Jutaku"_s, C::Zero, u"受託の修正、請求書を印刷します。"_s},
        {0, 7, u"Nyukin"_s, C::NoArgument, u"Kadrelo毎の入金、領収書を印刷します。"_s},
        {1, 0, u"UketukeList"_s, C::NoArgument, u"受託の一覧表を表示、印刷します。"_s},
        {1, 2, u"JikenList"_s, C::NoArgument, u"Kadreloの一覧表を表示、印刷します。"_s},
        {1, 3, u"ZanList"_s, C::NoArgument, u"得意先の残高一覧表を表示、印刷します。"_s},
        {1, 4, u"KobetuTorList"_s, C::NoArgument, u"得意先毎のの売上、入金情報を表示します。"_s},
        {1, 5, u"SeikyuList"_s, C::NoArgument, u"得意先請求、未請求の一覧表を表示、印刷します。"_s},
        {1, 6, u"minyu"_s, C::NoArgument, u"得意先の未入金一覧表を表示、印刷します。"_s},
        {1, 8, u"TorList"_s, C::NoArgument, u"得意先の一覧表を表示、印刷します。"_s},
        {2, 3, u"SinseiBi"_s, C::NoArgument, u"事件毎の申請日の設定、一覧表を表示、印刷します。"_s},
        {2, 4, u"NinkaBi"_s, C::NoArgument, u"事件毎の認可日の設定、一覧表を表示、印刷します。"_s},
        {2, 5, u"KosinBi"_s, C::NoArgument, u"事件毎の更新の設定、更新をします。"_s},
        {3, 0, u"Bcode"_s, C::NoArgument, u"業務分類の登録します。"_s},
        {3, 1, u"Naiyo"_s, C::NoArgument,
         u"業務分類の登録の後で報酬額、立替内容等を登録します。"_s},
        {3, 3, u"Tatekae"_s, C::NoArgument, u"業務内容の登録をする前に、立替内容を登録します。"_s},
        {3, 4, u"Keihi"_s, C::NoArgument, u"受託入力で使用する交通費等を登録します。"_s},
        {3, 6, u"Katagaki"_s, C::NoArgument, u"得意先の登録をする前に登録します。"_s},
        {3, 7, u"Tor"_s, C::EmptyText, u"得意先の情報を入力します。"_s},
        {4, 3, u"kensaku"_s, C::NoArgument,
         u"受付日、受託日、入金日等から該当する事件を表示します。"_s},
        {4, 5, u"backup"_s, C::None, u"データのバックアップをします。"_s},
        {5, 0, u"Com"_s, C::NoArgument, u"事務所情報を入力します。"_s},
        {5, 1, u"Tantou"_s, C::NoArgument, u"資格情報を入力します。"_s},
        {5, 3, u"color"_s, C::NoArgument, u"入力画面の色の設定をします。"_s},
        {5, 4, u"dmform"_s, C::NoArgument, u"使用するDMシールのサイズを設定をします。"_s},
        {5, 5, u"prtstate"_s, C::None,
         u"印刷する場合、直接印刷するか、画面表示するかを設定します。"_s},
        {5, 6, u"Pass"_s, C::Zero, u"パスワードを変更します。"_s},
    };
    return table;
}

const MenuJob* menuJobAt(int group, int cell) {
    const std::vector<MenuJob>& jobs = menuJobs();
    // The first match wins, so a pair of group and cell may appear only once. No range check is
    // needed, since a cell of -1 equals no row: (4, 5) gives backup, (4, 4) gives nullptr.
    const auto found = std::find_if(jobs.begin(), jobs.end(), [&](const MenuJob& job) {
        return job.group == group && job.cell == cell;
    });
    return found != jobs.end() ? &*found : nullptr;
}

} // namespace kadrelo::shell
