/*
 * Holds the word lists that generated names, addresses and notes are drawn from. Each public
 * function builds its vector on the first call and returns a span over it; the vector is static
 * and const, so the span stays valid and later calls build nothing. Random::pick draws an index
 * from a list's length, so adding, removing or moving an entry changes what a given seed produces.
 * An empty list would make that draw throw, since Random::below refuses a bound of 0.
 */
#include "genoffice/NamePools.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace kadrelo::genoffice {

namespace {

// Takes raw pointers rather than Words because the elements of an initializer list can only be
// copied out, so each QString would be built and then copied. fromUtf16 without a length reads up
// to the terminating zero of the literal.
std::vector<Word> words(std::initializer_list<std::pair<const char16_t*, const char16_t*>> list) {
    std::vector<Word> result;
    for (const auto& [text, reading] : list)
        result.push_back({QString::fromUtf16(text), QString::fromUtf16(reading)});
    return result;
}

// The same conversion as words(), for entries that carry no reading.
std::vector<QString> texts(std::initializer_list<const char16_t*> list) {
    std::vector<QString> result;
    for (const char16_t* text : list)
        result.push_back(QString::fromUtf16(text));
    return result;
}

} // namespace

// The 60 surnames and 39 given names make 2340 different pairs. A reading does not identify a
// surname: 渡辺 and 渡部 are both ワタナベ.
std::span<const Word> surnames() {
    static const std::vector<Word> list = words({
        {u"佐藤", u"サトウ"},   {u"鈴木", u"スズキ"},   {u"高橋", u"タカハシ"},
        {u"田中", u"タナカ"},   {u"伊藤", u"イトウ"},   {u"渡辺", u"ワタナベ"},
        {u"山本", u"ヤマモト"}, {u"中村", u"ナカムラ"}, {u"小林", u"コバヤシ"},
        {u"加藤", u"カトウ"},   {u"吉田", u"ヨシダ"},   {u"山田", u"ヤマダ"},
        {u"佐々木", u"ササキ"}, {u"山口", u"ヤマグチ"}, {u"松本", u"マツモト"},
        {u"井上", u"イノウエ"}, {u"木村", u"キムラ"},   {u"林", u"ハヤシ"},
        {u"斎藤", u"サイトウ"}, {u"清水", u"シミズ"},   {u"山崎", u"ヤマザキ"},
        {u"森", u"モリ"},       {u"池田", u"イケダ"},   {u"橋本", u"ハシモト"},
        {u"阿部", u"アベ"},     {u"石川", u"イシカワ"}, {u"山下", u"ヤマシタ"},
        {u"中島", u"ナカジマ"}, {u"石井", u"イシイ"},   {u"小川", u"オガワ"},
        {u"前田", u"マエダ"},   {u"岡田", u"オカダ"},   {u"長谷川", u"ハセガワ"},
        {u"藤田", u"フジタ"},   {u"後藤", u"ゴトウ"},   {u"近藤", u"コンドウ"},
        {u"村上", u"ムラカミ"}, {u"遠藤", u"エンドウ"}, {u"青木", u"アオキ"},
        {u"坂本", u"サカモト"}, {u"福田", u"フクダ"},   {u"太田", u"オオタ"},
        {u"西村", u"ニシムラ"}, {u"藤井", u"フジイ"},   {u"金子", u"カネコ"},
        {u"岡本", u"オカモト"}, {u"藤原", u"フジワラ"}, {u"中野", u"ナカノ"},
        {u"三浦", u"ミウラ"},   {u"原田", u"ハラダ"},   {u"松田", u"マツダ"},
        {u"竹内", u"タケウチ"}, {u"小野", u"オノ"},     {u"田村", u"タムラ"},
        {u"中山", u"ナカヤマ"}, {u"和田", u"ワダ"},     {u"石田", u"イシダ"},
        {u"上田", u"ウエダ"},   {u"森田", u"モリタ"},   {u"渡部", u"ワタナベ"},
    });
    return list;
}

// Names of men and women share one list, and Word has no field that tells them apart.
std::span<const Word> givenNames() {
    static const std::vector<Word> list = words({
        {u"太郎", u"タロウ"},   {u"一郎", u"イチロウ"}, {u"健一", u"ケンイチ"},
        {u"誠", u"マコト"},     {u"浩", u"ヒロシ"},     {u"隆", u"タカシ"},
        {u"修", u"オサム"},     {u"大輔", u"ダイスケ"}, {u"翔太", u"ショウタ"},
        {u"拓也", u"タクヤ"},   {u"和也", u"カズヤ"},   {u"直樹", u"ナオキ"},
        {u"健太", u"ケンタ"},   {u"亮", u"リョウ"},     {u"剛", u"ツヨシ"},
        {u"茂", u"シゲル"},     {u"勇", u"イサム"},     {u"清", u"キヨシ"},
        {u"進", u"ススム"},     {u"花子", u"ハナコ"},   {u"陽子", u"ヨウコ"},
        {u"恵子", u"ケイコ"},   {u"京子", u"キョウコ"}, {u"幸子", u"サチコ"},
        {u"美穂", u"ミホ"},     {u"由美", u"ユミ"},     {u"真由美", u"マユミ"},
        {u"智子", u"トモコ"},   {u"裕子", u"ユウコ"},   {u"直美", u"ナオミ"},
        {u"明美", u"アケミ"},   {u"久美子", u"クミコ"}, {u"美香", u"ミカ"},
        {u"愛", u"アイ"},       {u"彩", u"アヤ"},       {u"舞", u"マイ"},
        {u"さくら", u"サクラ"}, {u"恵", u"メグミ"},     {u"大和", u"ヤマト"},
    });
    return list;
}

// 20 stems and 20 trades give 400 combinations, so more than 400 company names made of one of each
// must contain repeats.
std::span<const Word> companyStems() {
    static const std::vector<Word> list = words({
        {u"東和", u"トウワ"},     {u"大和", u"ヤマト"},   {u"日本", u"ニホン"},
        {u"中央", u"チュウオウ"}, {u"三和", u"サンワ"},   {u"新光", u"シンコウ"},
        {u"富士", u"フジ"},       {u"旭", u"アサヒ"},     {u"昭和", u"ショウワ"},
        {u"平和", u"ヘイワ"},     {u"太陽", u"タイヨウ"}, {u"北斗", u"ホクト"},
        {u"東洋", u"トウヨウ"},   {u"丸山", u"マルヤマ"}, {u"協和", u"キョウワ"},
        {u"三協", u"サンキョウ"}, {u"第一", u"ダイイチ"}, {u"明星", u"ミョウジョウ"},
        {u"光和", u"コウワ"},     {u"栄光", u"エイコウ"},
    });
    return list;
}

// 工業 and 興業 share the reading コウギョウ, so two companies with the same stem can differ in text and
// still have the same kana.
std::span<const Word> trades() {
    static const std::vector<Word> list = words({
        {u"建設", u"ケンセツ"},   {u"工業", u"コウギョウ"},   {u"商事", u"ショウジ"},
        {u"運輸", u"ウンユ"},     {u"不動産", u"フドウサン"}, {u"産業", u"サンギョウ"},
        {u"電気", u"デンキ"},     {u"設備", u"セツビ"},       {u"興業", u"コウギョウ"},
        {u"物産", u"ブッサン"},   {u"工務店", u"コウムテン"}, {u"土木", u"ドボク"},
        {u"開発", u"カイハツ"},   {u"商会", u"ショウカイ"},   {u"技研", u"ギケン"},
        {u"環境", u"カンキョウ"}, {u"食品", u"ショクヒン"},   {u"運送", u"ウンソウ"},
        {u"住宅", u"ジュウタク"}, {u"サービス", u"サービス"},
    });
    return list;
}

// A town is one row so that its parts agree: drawn apart, an Osaka city could end up with area
// code 03. The codes are text because a leading zero counts, as in 060 for Sapporo. Area codes run
// from two digits (03) to four (0565), so in a ten-digit phone number eight digits follow the
// first and six the second.
std::span<const Town> towns() {
    static const std::vector<Town> list = [] {
        // All five fields have the same type, so a row with two columns swapped still compiles;
        // the area code comes before the postal prefix here and in Town.
        struct Row {
            const char16_t *prefecture, *city, *town, *areaCode, *postal;
        };
        static const Row rows[] = {
            {u"東京都", u"新宿区", u"西新宿", u"03", u"160"},
            {u"東京都", u"新宿区", u"高田馬場", u"03", u"169"},
            {u"東京都", u"世田谷区", u"三軒茶屋", u"03", u"154"},
            {u"東京都", u"世田谷区", u"成城", u"03", u"157"},
            {u"東京都", u"八王子市", u"明神町", u"042", u"192"},
            {u"神奈川県", u"横浜市中区", u"山下町", u"045", u"231"},
            {u"神奈川県", u"川崎市中原区", u"小杉町", u"044", u"211"},
            {u"神奈川県", u"相模原市南区", u"相模大野", u"042", u"252"},
            {u"埼玉県", u"さいたま市大宮区", u"桜木町", u"048", u"330"},
            {u"埼玉県", u"川越市", u"脇田町", u"049", u"350"},
            {u"千葉県", u"千葉市中央区", u"富士見", u"043", u"260"},
            {u"千葉県", u"船橋市", u"本町", u"047", u"273"},
            {u"大阪府", u"大阪市北区", u"梅田", u"06", u"530"},
            {u"大阪府", u"堺市堺区", u"南瓦町", u"072", u"590"},
            {u"愛知県", u"名古屋市中区", u"栄", u"052", u"460"},
            {u"愛知県", u"豊田市", u"若宮町", u"0565", u"471"},
            {u"福岡県", u"福岡市博多区", u"博多駅前", u"092", u"812"},
            {u"北海道", u"札幌市中央区", u"大通西", u"011", u"060"},
            {u"宮城県", u"仙台市青葉区", u"一番町", u"022", u"980"},
            {u"広島県", u"広島市中区", u"紙屋町", u"082", u"730"},
            {u"静岡県", u"静岡市葵区", u"追手町", u"054", u"420"},
        };
        std::vector<Town> result;
        for (const Row& r : rows)
            result.push_back({QString::fromUtf16(r.prefecture), QString::fromUtf16(r.city),
                              QString::fromUtf16(r.town), QString::fromUtf16(r.areaCode),
                              QString::fromUtf16(r.postal)});
        return result;
    }();
    return list;
}

std::span<const QString> buildings() {
    static const std::vector<QString> list =
        texts({u"第一ビル", u"中央ビル", u"サンライズマンション", u"グリーンハイツ", u"駅前ビル",
               u"コーポ若葉", u"メゾン桜", u"ビジネスセンター"});
    return list;
}

std::span<const QString> introducers() {
    static const std::vector<QString> list =
        texts({u"商工会", u"税理士 山田", u"銀行 支店長", u"既存顧客", u"ホームページ",
               u"建設業協会", u"知人"});
    return list;
}

// The label is repeated in each row, so an even draw over the rows favours labels with more texts:
// 備考 has four of the nine.
std::span<const Note> clientNotes() {
    static const std::vector<Note> list = [] {
        static const std::pair<const char16_t*, const char16_t*> rows[] = {
            {u"連絡方法", u"FAX希望"},
            {u"連絡方法", u"携帯電話に連絡"},
            {u"支払条件", u"月末締め翌月末払い"},
            {u"支払条件", u"請求書到着後振込"},
            {u"担当者", u"経理担当 に連絡のこと"},
            {u"備考", u"決算期 3月"},
            {u"備考", u"決算期 9月"},
            {u"備考", u"書類は郵送で受領"},
            {u"備考", u"来所時は事前に電話"},
        };
        std::vector<Note> result;
        for (const auto& [label, text] : rows)
            result.push_back({QString::fromUtf16(label), QString::fromUtf16(text)});
        return result;
    }();
    return list;
}

// Some texts fit only a late stage of a case, such as 原本を返却, but the list carries no stage, so a
// caller that draws at random can get them in any order.
std::span<const QString> intakeNotes() {
    static const std::vector<QString> list =
        texts({u"書類一式受領", u"本人確認済み", u"見積書を送付", u"申請書を提出",
               u"補正指示あり、対応済み", u"許可通知を受領", u"請求書を送付", u"電話で進捗を報告",
               u"追加書類を依頼", u"原本を返却"});
    return list;
}

// Bare file names without a folder; no files are created here.
std::span<const QString> documentNames() {
    static const std::vector<QString> list =
        texts({u"申請書控.pdf", u"委任状.pdf", u"登記事項証明書.pdf", u"決算書.pdf", u"図面.pdf"});
    return list;
}

} // namespace kadrelo::genoffice
