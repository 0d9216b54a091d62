/*
 * Looks up the words and colours that the menu pictures show for a group or a job. Groups are
 * found by index in fixed arrays, jobs by the command of the entry that menuJobAt gives for a
 * group and cell. The tables are built on first use and callers get copies. What isn't found gives
 * empty text, or grey for a colour, so the painters need no range checks.
 */
#include "shell/ui/JobArt.h"

#include "shell/core/MenuJobs.h"

#include <map>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

PictureText groupPictureText(int group) {
    // The position is the group number, so the order here has to match the groups of the menu and
    // the colours in groupColour.
    static const PictureText groups[MenuGroupCount]{
        {u"入"_s, {u"入力"_s, u"処理"_s}},   {u"覧"_s, {u"一覧"_s, u"処理"_s}},
        {u"期"_s, {u"期限"_s, u"処理"_s}},   {u"登"_s, {u"マスター"_s, u"処理"_s}},
        {u"デ"_s, {u"データ"_s, u"処理"_s}}, {u"導"_s, {u"導入時"_s, u"処理"_s}},
    };
    if (group < 0 || group >= MenuGroupCount)
        return {};
    return groups[group];
}

PictureText jobPictureText(int group, int cell) {
    // Keyed by command and not by position, so a job keeps its picture when it moves to another
    // cell. The comparison minds upper and lower case: a key has to be spelt just as the job's
    // command is.
    static const std::map<QString, PictureText> jobs{
        {u"Carte"_s, {u"録"_s, {u"カルテ"_s, u"入力"_s}}},
        {u"Mitumori"_s, {u"見"_s, {u"見積"_s, u"入力"_s}}},
        {u"Jutaku"_s, {u"託"_s, {u"受託"_s, u"入力"_s}}},
        {u"Nyukin"_s, {u"金"_s, {u"入金"_s, u"入力"_s}}},
        {u"UketukeList"_s, {u"受"_s, {u"受付"_s, u"一覧"_s}}},
        {u"JikenList"_s, {u"件"_s, {u"Kadrelo"_s, u"一覧"_s}}},
        {u"ZanList"_s, {u"残"_s, {u"残高"_s, u"一覧"_s}}},
        {u"KobetuTorList"_s, {u"売"_s, {u"売上"_s, u"入金"_s}}},
        {u"SeikyuList"_s, {u"請"_s, {u"請求日"_s, u"一覧"_s}}},
        {u"minyu"_s, {u"未"_s, {u"未入金"_s, u"一覧"_s}}},
        {u"TorList"_s, {u"客"_s, {u"得意先"_s, u"一覧"_s}}},
        {u"SinseiBi"_s, {u"申"_s, {u"申請日"_s, u"設定"_s}}},
        {u"NinkaBi"_s, {u"認"_s, {u"認可日"_s, u"設定"_s}}},
        {u"KosinBi"_s, {u"更"_s, {u"更新日"_s, u"設定"_s}}},
        {u"Bcode"_s, {u"類"_s, {u"業務"_s, u"分類"_s}}},
        {u"Naiyo"_s, {u"務"_s, {u"業務"_s, u"内容"_s}}},
        {u"Tatekae"_s, {u"立"_s, {u"立替金"_s, u"内容"_s}}},
        {u"Keihi"_s, {u"経"_s, {u"経費"_s, u"内容"_s}}},
        {u"Katagaki"_s, {u"肩"_s, {u"肩書"_s, u"登録"_s}}},
        {u"Tor"_s, {u"得"_s, {u"得意先"_s, u"登録"_s}}},
        {u"kensaku"_s, {u"検"_s, {u"検索"_s}}},
        {u"backup"_s, {u"保"_s, {u"バック"_s, u"アップ"_s}}},
        {u"Com"_s, {u"所"_s, {u"事務所"_s, u"情報"_s}}},
        {u"Tantou"_s, {u"資"_s, {u"業務"_s, u"資格"_s}}},
        {u"color"_s, {u"色"_s, {u"画面"_s, u"色設定"_s}}},
        {u"dmform"_s, {u"DM"_s, {u"DM"_s, u"用紙"_s}}},
        {u"prtstate"_s, {u"印"_s, {u"印刷"_s, u"設定"_s}}},
        {u"Pass"_s, {u"鍵"_s, {u"パス"_s, u"ワード"_s}}},
    };
    const MenuJob* job = menuJobAt(group, cell);
    if (!job)
        return {};
    // find leaves the shared table as it is, where operator[] would add an entry for an unknown
    // command.
    const auto found = jobs.find(job->command);
    return found != jobs.end() ? found->second : PictureText{};
}

QColor groupColour(int group) {
    static const QColor colours[MenuGroupCount]{
        QColor(0x2f, 0x80, 0xc0), QColor(0x2a, 0x9d, 0x8f), QColor(0xd9, 0x73, 0x2a),
        QColor(0x7b, 0x5e, 0xa7), QColor(0x4f, 0x8a, 0x3c), QColor(0xb0, 0x4a, 0x5a),
    };
    if (group < 0 || group >= MenuGroupCount)
        return Qt::gray;
    return colours[group];
}

} // namespace kadrelo::shell
