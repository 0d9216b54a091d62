/*
 * Keeps the database layout as data and turns it into SQLite statements. makeTables fills a list
 * of TableDef entries the first time tables() is called, and the name lookups and CREATE TABLE
 * statements work from that one list. createStatement joins the text columnDefinition gives for
 * each field with the key, and a table's scratch flag decides whether it belongs to the stored or
 * the per-connection statements. indexes() keeps a second list, whose names are built from the
 * table and column text. Statements come out in list order, so the order of the entries is part of
 * the result.
 */
#include "startup/core/Catalog.h"

#include "platform/db/DbError.h"

using namespace Qt::StringLiterals;

namespace kadrelo::schema {

namespace {

// Text fields the entry windows do not limit take the engine's usual width.
constexpr int DefaultTextSize = 255;

FieldDef i16(const QString& name) {
    return {name, FieldType::Int16};
}
FieldDef i32(const QString& name) {
    return {name, FieldType::Int32};
}
FieldDef cur(const QString& name) {
    return {name, FieldType::Currency};
}
FieldDef date(const QString& name) {
    return {name, FieldType::Date};
}
// The size is kept in the catalog only: columnDefinition writes no length check from it, so a text
// column gets the same SQL with size 4 as with 255.
FieldDef txt(const QString& name, int size = DefaultTextSize) {
    return {name, FieldType::Text, size};
}

std::vector<FieldDef> operator+(std::vector<FieldDef> a, const std::vector<FieldDef>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Code is both the key and an Int16, so such a table holds one row per code, from -32768 to 32767.
TableDef codeNameTable(const QString& name, int nameSize = DefaultTextSize) {
    return {name, {i16(u"Code"_s), txt(u"Namae"_s, nameSize)}, {u"Code"_s}};
}

TableDef settingsTable(const QString& name) {
    return {name, {i16(u"Code"_s), txt(u"contents"_s)}, {u"Code"_s}};
}

// Fields that estimate and commission lines share.
std::vector<FieldDef> caseLineFields() {
    return {i32(u"Dno"_s),     i16(u"DEda"_s),      i32(u"UDno"_s),     i16(u"UEda"_s),
            i32(u"TorCode"_s), date(u"Hizuke"_s),   i16(u"Sikaku"_s),   i16(u"BCode"_s),
            i16(u"Code"_s),    i16(u"Kubun"_s),     cur(u"Hosyuu"_s),   cur(u"Zei"_s),
            cur(u"Tatekae"_s), cur(u"Keihi"_s),     cur(u"KZei"_s),     cur(u"NZKeihi"_s),
            cur(u"Nebiki"_s),  cur(u"NebikiZei"_s), cur(u"IraiGaku"_s), cur(u"Gensen"_s),
            i16(u"KosinN"_s),  i16(u"KosinT"_s)};
}

// MTatekae, JTatekae and TempJTatekae all take this list, so a field added here reaches the three
// of them together and their columns stay in the same order. Only the key of the scratch table
// differs.
std::vector<FieldDef> advanceLineFields() {
    return {i32(u"Dno"_s),   i16(u"DEda"_s),   i16(u"BCode"_s),       i16(u"Code"_s),
            i16(u"Kubun"_s), i16(u"Eda"_s),    i16(u"TatekaeCode"_s), txt(u"Namae"_s, 30),
            cur(u"Gaku"_s),  i16(u"ZeiFlag"_s)};
}

// Shared by MKeihi, JKeihi and TempJKeihi, which also have the same key.
std::vector<FieldDef> expenseLineFields() {
    return {i32(u"Dno"_s),       i16(u"DEda"_s), i16(u"Eda"_s), i16(u"KeihiCode"_s),
            txt(u"Namae"_s, 30), cur(u"Gaku"_s), cur(u"Zei"_s), i16(u"ZeiFlag"_s)};
}

// Shared by the stored UketukeBiko and the scratch TempBiko, so the two stay alike column for
// column.
std::vector<FieldDef> intakeNoteFields() {
    return {i32(u"Dno"_s),     i16(u"Eda"_s),     i16(u"MEda"_s),
            i32(u"TorCode"_s), date(u"Hizuke"_s), txt(u"Biko"_s, 250)};
}

// Shared by UketukeSiryo and TempSiryo in the same way as intakeNoteFields.
std::vector<FieldDef> intakeDocumentFields() {
    return {i32(u"Dno"_s), i16(u"Eda"_s), i16(u"MEda"_s), i32(u"TorCode"_s), txt(u"Siryo"_s, 250)};
}

// Works on its own copy of the field and returns it, so it can wrap a helper call inside a field
// list. The resulting DEFAULT 0 applies when an INSERT leaves the column out; an explicit NULL is
// still stored as NULL.
FieldDef zeroDefault(FieldDef field) {
    field.zeroByDefault = true;
    return field;
}

// The order of the names is the column order of the primary key, and so the order in which its
// index can be searched: Dno, Eda serves a search by Dno alone, but not one by Eda alone. Each
// name must be spelled exactly as its field, because createStatement compares them with regard to
// case.
QStringList keyOf(std::initializer_list<const char16_t*> names) {
    QStringList key;
    for (const char16_t* name : names)
        key << QString::fromUtf16(name);
    return key;
}

// The position of an entry matters as well as its content: storedTableStatements creates the
// stored tables in the order they are pushed here, so moving or inserting one changes the creation
// order of those after it. Scratch tables are filtered out there and do not affect that order.
std::vector<TableDef> makeTables() {
    const QStringList dnoEda = keyOf({u"Dno", u"Eda"});
    const QStringList dnoDEda = keyOf({u"Dno", u"DEda"});
    const QStringList dnoDEdaEda = keyOf({u"Dno", u"DEda", u"Eda"});
    const QStringList dnoEdaMEda = keyOf({u"Dno", u"Eda", u"MEda"});
    std::vector<TableDef> t;

    // Clients, masters and settings.
    t.push_back(
        {u"Tor"_s,
         {i32(u"Code"_s),       txt(u"Kana"_s, 20),   txt(u"Namae"_s, 50),    txt(u"Ryaku"_s, 50),
          i16(u"KubunCode"_s),  txt(u"Kaisya"_s, 20), i16(u"KabuFlag"_s),     txt(u"Yagou"_s, 30),
          txt(u"Keisyou"_s, 4), txt(u"Tanto"_s, 14),  txt(u"Katagaki"_s, 50), txt(u"TKeisyou"_s, 4),
          txt(u"Yubin"_s, 8),   txt(u"Addr1"_s, 20),  txt(u"Addr2"_s, 50),    txt(u"Addr3"_s, 50),
          txt(u"Tel0"_s, 4),    txt(u"Tel1"_s, 4),    txt(u"Tel2"_s, 4),      txt(u"Fax"_s, 12),
          txt(u"keitai"_s, 13), txt(u"eMail"_s, 50),  i16(u"Sime"_s),         txt(u"Syokai"_s, 14),
          txt(u"Rank"_s, 2),    txt(u"barcode"_s, 20)},
         {u"Code"_s}});
    // Eda in the key lets one client have several rows, told apart by their number.
    t.push_back({u"TorBikou"_s,
                 {i32(u"TorCode"_s), i16(u"Eda"_s), txt(u"Komoku"_s), txt(u"Namae"_s)},
                 keyOf({u"TorCode", u"Eda"})});
    t.push_back(codeNameTable(u"Kubun"_s));
    t.push_back(codeNameTable(u"Keisyou"_s, 10));
    t.push_back(codeNameTable(u"Kaisya"_s));
    t.push_back(codeNameTable(u"SiyouKubun"_s));
    t.push_back(codeNameTable(u"BNaiyoKubun"_s));
    t.push_back(codeNameTable(u"Syubetu"_s));
    t.push_back(codeNameTable(u"NyukinKubun"_s));
    t.push_back(codeNameTable(u"Katagaki"_s, 50));
    t.push_back(
        {u"Bunrui"_s,
         {i16(u"Code"_s), txt(u"Namae"_s), i16(u"KosinN"_s), i16(u"SinkiF"_s), i16(u"KosinF"_s),
          i16(u"TuikaF"_s), i16(u"ItenF"_s), i16(u"MasyoF"_s), i16(u"Disp"_s)},
         {u"Code"_s}});
    t.push_back({u"BNaiyo"_s,
                 {i16(u"BCode"_s), i16(u"Code"_s), i16(u"Kubun"_s), txt(u"Namae"_s), cur(u"Gaku"_s),
                  i16(u"Disp"_s), i16(u"Hindo"_s), i16(u"KosinN"_s), i16(u"KosinT"_s)},
                 keyOf({u"BCode", u"Code", u"Kubun"})});
    // The key is that of BNaiyo with Eda added, so one BNaiyo row can have several rows here.
    t.push_back({u"BTatekae"_s,
                 {i16(u"BCode"_s), i16(u"Code"_s), i16(u"Kubun"_s), i16(u"Eda"_s),
                  i16(u"TatekaeCode"_s), txt(u"Namae"_s, 30), cur(u"Gaku"_s)},
                 keyOf({u"BCode", u"Code", u"Kubun", u"Eda"})});
    t.push_back(codeNameTable(u"Tatekae"_s));
    t.push_back(codeNameTable(u"Keihi"_s));
    t.push_back({u"Tantou"_s, {i16(u"Code"_s), txt(u"Namae"_s), i16(u"Kubun"_s)}, {u"Code"_s}});
    t.push_back(codeNameTable(u"GensenKubun"_s));
    // Without a key the same Yubin may stand in several rows, and the Yubin index from indexes()
    // is not unique either.
    t.push_back(
        {u"Zip"_s, {txt(u"Yubin"_s, 7), txt(u"Ken"_s), txt(u"KuSiGun"_s), txt(u"Machi"_s)}, {}});
    t.push_back(
        {u"Com"_s,
         {txt(u"Kaisya"_s),      txt(u"Daihyo"_s),     txt(u"Yubin"_s, 8),   txt(u"Addr1"_s),
          txt(u"Addr2"_s),       txt(u"Syozoku"_s),    txt(u"TEL"_s),        txt(u"Fax"_s),
          i16(u"StTuki"_s),      i16(u"StHi"_s),       i16(u"EdTuki"_s),     i16(u"EdHi"_s),
          i16(u"Zeiritu"_s),     i16(u"ZenZeiritu"_s), date(u"ZeiHizuke"_s), i16(u"ZeiKubun"_s),
          i16(u"NyukinKubun"_s), txt(u"Meigi"_s),      txt(u"Bk1"_s),        txt(u"Bk2"_s),
          txt(u"Bk3"_s),         txt(u"Stn1"_s),       txt(u"Stn2"_s),       txt(u"Stn3"_s),
          i32(u"S1"_s),          i32(u"S2"_s),         i32(u"S3"_s),         txt(u"Koza1"_s),
          txt(u"Koza2"_s),       txt(u"Koza3"_s),      txt(u"MacAdr"_s)},
         {}});
    t.push_back(settingsTable(u"zSysFunc"_s));
    t.push_back(settingsTable(u"UserOP"_s));
    // The layout values are kept as typed ("12mm" stays "12mm").
    t.push_back({u"DMinf"_s,
                 {i16(u"Code"_s), txt(u"size"_s), txt(u"Biko"_s), txt(u"Retu"_s), txt(u"Gyou"_s),
                  txt(u"spX"_s), txt(u"spY"_s), txt(u"x"_s), txt(u"y"_s), txt(u"xx"_s),
                  txt(u"yy"_s), i16(u"flag"_s)},
                 {u"Code"_s}});

    // Cases, slips and counters.
    t.push_back(
        {u"Uketuke"_s,
         {i32(u"Dno"_s), i16(u"Eda"_s), i32(u"TorCode"_s), date(u"Hizuke"_s), i16(u"Sikaku"_s),
          i16(u"BCode"_s), i16(u"Code"_s), i16(u"Kubun"_s), cur(u"Hosyuu"_s), cur(u"Zei"_s),
          cur(u"Tatekae"_s), cur(u"IraiGaku"_s), cur(u"Nyukin"_s), i16(u"NyukinKubun"_s),
          i16(u"KosinN"_s), i16(u"KosinT"_s), date(u"KosinYoteiBi"_s), date(u"EKosinYoteiBi"_s)},
         dnoEda});
    // The key extends that of Uketuke by MEda, so one intake line can have several notes;
    // UketukeSiryo is keyed alike.
    t.push_back({u"UketukeBiko"_s, intakeNoteFields(), dnoEdaMEda});
    t.push_back({u"UketukeSiryo"_s, intakeDocumentFields(), dnoEdaMEda});
    t.push_back({u"Carte"_s, {i32(u"Dno"_s), i32(u"TorCode"_s), date(u"Hizuke"_s)}, {u"Dno"_s}});
    // The extra fields are appended after the shared ones, so Mitumori and Jutaku begin with the
    // same columns in the same order and differ only in what follows.
    t.push_back(
        {u"Mitumori"_s,
         caseLineFields() + std::vector<FieldDef>{i32(u"JDno"_s), i16(u"JEda"_s), i16(u"MitPrt"_s),
                                                  date(u"MitumoriHizuke"_s)},
         dnoDEda});
    t.push_back({u"Jutaku"_s,
                 caseLineFields() +
                     std::vector<FieldDef>{i32(u"MDno"_s), i16(u"MEda"_s), date(u"KosinYoteiBi"_s),
                                           date(u"EKosinYoteiBi"_s), i16(u"SeiPrt"_s),
                                           date(u"SeikyuHizuke"_s), i16(u"Nen"_s), i16(u"Getudo"_s),
                                           date(u"SinseiHizuke"_s), date(u"NinkaHizuke"_s),
                                           txt(u"NinkaNo"_s), date(u"KosinHizuke"_s),
                                           i16(u"KosinFlag"_s), zeroDefault(i16(u"DelF"_s))},
                 dnoDEda});
    // Eda numbers the rows below one Dno and DEda, the key of the line tables Mitumori and Jutaku.
    t.push_back({u"MTatekae"_s, advanceLineFields(), dnoDEdaEda});
    t.push_back({u"JTatekae"_s, advanceLineFields(), dnoDEdaEda});
    t.push_back({u"MKeihi"_s, expenseLineFields(), dnoDEdaEda});
    t.push_back({u"JKeihi"_s, expenseLineFields(), dnoDEdaEda});
    t.push_back({u"Dny"_s,
                 {i32(u"Dno"_s), i16(u"Eda"_s), i32(u"TorCode"_s), date(u"Hizuke"_s),
                  cur(u"Gaku"_s), txt(u"Naiyo"_s), i16(u"Kubun"_s), i16(u"Sime"_s), i32(u"UDno"_s),
                  i16(u"DEda"_s), zeroDefault(i16(u"DelF"_s))},
                 dnoEda});
    // One balance row per code, year and month. Sime is an ordinary column, so a second row that
    // differs only in Sime is refused.
    t.push_back({u"Zan"_s,
                 {i32(u"Code"_s), i16(u"Nen"_s), i16(u"Getudo"_s), i16(u"Sime"_s), cur(u"Gaku"_s)},
                 keyOf({u"Code", u"Nen", u"Getudo"})});
    t.push_back({u"JutakuSuu"_s, {i32(u"Dno"_s), i16(u"DEda"_s), i16(u"Suu"_s)}, dnoDEda});
    t.push_back({u"SeiDno"_s, {i32(u"Dno"_s)}, {u"Dno"_s}});
    t.push_back({u"MitDno"_s, {i32(u"Dno"_s)}, {u"Dno"_s}});

    // Scratch tables: one set per connection, so two running copies never
    // overwrite each other's hand-offs.
    t.push_back({u"TempDno"_s,
                 {i32(u"Dno"_s), i16(u"Eda"_s), date(u"Hizuke"_s), i16(u"Patarn"_s)},
                 {},
                 true});
    t.push_back({u"TempAllDno"_s,
                 {i32(u"CDno"_s), i32(u"UDno"_s), i32(u"JDno"_s), i32(u"MDno"_s), i32(u"NDno"_s),
                  i16(u"UEda"_s), i16(u"JEda"_s), i16(u"MEda"_s), i16(u"NEda"_s)},
                 {},
                 true});
    t.push_back(
        {u"TempDM"_s,
         {i32(u"Code"_s), txt(u"Kana"_s, 20), txt(u"Namae"_s, 80), txt(u"Yubin"_s, 8),
          txt(u"Addr1"_s, 50), txt(u"Addr2"_s, 50), txt(u"Addr3"_s, 50), txt(u"barcode"_s, 20)},
         {},
         true});
    t.push_back({u"TempBiko"_s, intakeNoteFields(), dnoEdaMEda, true});
    t.push_back({u"TempSiryo"_s, intakeDocumentFields(), dnoEdaMEda, true});
    // Wider than the key of JTatekae: rows with the same Dno, DEda and Eda can stand side by side
    // here as long as BCode, Code or Kubun differ, while JTatekae would refuse the second one.
    t.push_back({u"TempJTatekae"_s, advanceLineFields(),
                 keyOf({u"Dno", u"DEda", u"BCode", u"Code", u"Kubun", u"Eda"}), true});
    t.push_back({u"TempJKeihi"_s, expenseLineFields(), dnoDEdaEda, true});
    return t;
}

// Builds the column text in the order type, check, NOT NULL, DEFAULT. SQLite column types only
// suggest a conversion, so the CHECK clauses are what enforces the ranges. A CHECK that evaluates
// to NULL counts as passed, so a column outside the key still accepts NULL under each of these
// conditions; Currency names 'null' because typeof returns a text and not NULL.
QString columnDefinition(const FieldDef& field, bool inKey) {
    QString sql = field.name;
    const QString& n = field.name;
    switch (field.type) {
    case FieldType::Int16:
        sql += u" INTEGER CHECK (%1 BETWEEN -32768 AND 32767)"_s.arg(n);
        break;
    case FieldType::Int32:
        sql += u" INTEGER CHECK (%1 BETWEEN -2147483648 AND 2147483647)"_s.arg(n);
        break;
    case FieldType::Boolean:
        sql += u" INTEGER CHECK (%1 IN (-1, 0, 1))"_s.arg(n);
        break;
    // INTEGER affinity turns 2.0 into the integer 2 before the check, but leaves 1.5 a real
    // number, which typeof then reports as 'real' and the check refuses. An amount of 1.5 yen must
    // therefore arrive as 15000.
    case FieldType::Currency:
        // Ten-thousandths of a yen, always a whole number: never a double.
        sql += u" INTEGER CHECK (typeof(%1) IN ('integer', 'null'))"_s.arg(n);
        break;
    case FieldType::Double:
        sql += u" REAL"_s;
        break;
    // GLOB must match the whole text, so '2024-05-01' passes while '2024-5-1' or a date followed
    // by a time is refused. The fixed width with leading zeros makes text order the same as date
    // order, which the indexes on date columns rely on for sorting and ranges.
    case FieldType::Date:
        sql += u" TEXT CHECK (%1 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]')"_s.arg(n);
        break;
    case FieldType::Text:
    case FieldType::Memo:
        // Jet compared text without regard to case; so do the lookups here.
        sql += u" TEXT COLLATE NOCASE"_s;
        break;
    }
    // SQLite, unlike the SQL standard, lets NULL into the columns of an ordinary primary key and
    // treats such rows as different from each other, so NOT NULL has to be written out for the key
    // to be a real one.
    if (inKey)
        sql += u" NOT NULL"_s;
    if (field.zeroByDefault)
        sql += u" DEFAULT 0"_s;
    return sql;
}

// The prefix and the name are separate so that the same body serves stored tables, TEMP tables and
// a table built under another name. SeiDno, for example, gives one column line for Dno with its
// range check and NOT NULL, then the line PRIMARY KEY (Dno). Names are written without quotes, so
// they must be plain identifiers.
QString createStatement(const TableDef& table, const QString& prefix, const QString& name) {
    QStringList parts;
    for (const FieldDef& field : table.fields)
        parts << columnDefinition(field, table.key.contains(field.name));
    // A table without a key gets no PRIMARY KEY clause at all, as an empty column list would be a
    // syntax error. Where the key is a single INTEGER column, as in Tor or Carte, SQLite makes
    // that column the rowid itself and creates no separate index for it.
    if (!table.key.isEmpty())
        parts << u"PRIMARY KEY (%1)"_s.arg(table.key.join(u", "_s));
    return u"%1 %2 (\n  %3\n)"_s.arg(prefix, name, parts.join(u",\n  "_s));
}

} // namespace

// The pointer leads into this TableDef's own field list, so it is valid only while the TableDef
// lives and its fields are not changed. For entries of tables() that is until the program ends.
const FieldDef* TableDef::field(QStringView fieldName) const {
    for (const FieldDef& f : fields) {
        if (QStringView(f.name).compare(fieldName, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

// Built once, on the first call, which C++ guarantees even when several threads arrive together.
// The list is const afterwards, so the pointers findTable and findField hand out stay valid.
const std::vector<TableDef>& tables() {
    static const std::vector<TableDef> all = makeTables();
    return all;
}

const TableDef* findTable(QStringView name) {
    for (const TableDef& table : tables()) {
        if (QStringView(table.name).compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

// nullptr stands for an unknown table as well as for an unknown field; a caller that has to tell
// them apart must ask findTable first.
const FieldDef* findField(QStringView table, QStringView field) {
    const TableDef* def = findTable(table);
    return def ? def->field(field) : nullptr;
}

// The table must be one of the catalog's. The names come back in field order and in the catalog's
// spelling: for Dny with Dno, Eda and TorCode written, the result is Gaku, Kubun, Sime, UDno, DEda
// and DelF.
QStringList numericFieldsExcept(QStringView table, const QStringList& written) {
    QStringList fields;
    for (const FieldDef& field : findTable(table)->fields) {
        const bool numeric = field.type == FieldType::Int16 || field.type == FieldType::Int32 ||
                             field.type == FieldType::Currency;
        if (numeric && !written.contains(field.name, Qt::CaseInsensitive))
            fields << field.name;
    }
    return fields;
}

// SQL parameters can stand for values but not for table names, so a name has to be put into the
// statement as text. Returning def->name and not the caller's text means that only spellings from
// the catalog get there: "uketuke" gives "Uketuke".
QString tableName(QStringView requested) {
    const TableDef* def = findTable(requested);
    if (!def)
        throw db::DbError(db::ErrorNo::Other, u"テーブルがありません: "_s + requested.toString());
    return def->name;
}

// These are plain CREATE TABLE statements without IF NOT EXISTS, so they fail on a database that
// already has one of the tables.
QStringList storedTableStatements() {
    QStringList statements;
    for (const TableDef& table : tables()) {
        if (!table.scratch)
            statements << createStatement(table, u"CREATE TABLE"_s, table.name);
    }
    return statements;
}

// createAs goes into the statement unchanged. The checks and the key name columns only, never the
// table, so the body is equally valid under the temporary name and after a rename.
QString storedTableStatement(QStringView table, const QString& createAs) {
    const TableDef* def = findTable(table);
    if (!def)
        throw db::DbError(db::ErrorNo::Other, u"テーブルがありません: "_s + table.toString());
    return createStatement(*def, u"CREATE TABLE"_s, createAs);
}

// IF NOT EXISTS lets the statements run again on the same connection; tables already there keep
// their rows. The index comes last because it needs TempAllDno, and its temp. prefix places it in
// the same schema as that table.
QStringList scratchTableStatements() {
    QStringList statements;
    for (const TableDef& table : tables()) {
        if (table.scratch)
            statements << createStatement(table, u"CREATE TEMP TABLE IF NOT EXISTS"_s, table.name);
    }
    // The search joins its commission-side hits to intake lines by them.
    statements << u"CREATE INDEX IF NOT EXISTS temp.ix_TempAllDno_JDno_JEda"
                  u" ON TempAllDno (JDno, JEda)"_s;
    return statements;
}

const std::vector<IndexDef>& indexes() {
    // Each list reads its rows in an index's order where one can give it:
    // the case ledger by date, business and client (all lines, or one
    // client's), the client list by reading. The intake list reads the first estimate, commission
    // and slip of a line by the back-link, line and number; the paid-to-date
    // of a billed line is summed from an index alone.
    static const std::vector<IndexDef> all = [] {
        // KANA_READING is not one of SQLite's built-in collations, so it must be registered on a
        // connection before the index using it is created there, and also before rows of Tor are
        // written. The other Kana index follows the column's own NOCASE order. In each entry the
        // column order counts: a later column helps a search or sort only once the ones before it
        // are fixed or sorted on.
        static const char16_t* const columns[][2] = {
            {u"Tor", u"Kana, Code"},
            {u"Tor", u"Kana COLLATE KANA_READING, Code"},
            {u"Zip", u"Yubin"},
            {u"Uketuke", u"TorCode"},
            {u"Uketuke", u"Hizuke, Dno, Eda"},
            {u"Mitumori", u"TorCode"},
            {u"Mitumori", u"Hizuke"},
            {u"Mitumori", u"UDno, UEda"},
            {u"Mitumori", u"UDno, DEda, Dno"},
            {u"Mitumori", u"JDno, JEda"},
            {u"Jutaku", u"TorCode, Hizuke, BCode, Code, Kubun, Dno, DEda"},
            {u"Jutaku", u"Hizuke, BCode, Code, Kubun, TorCode, Dno, DEda"},
            {u"Jutaku", u"UDno, UEda"},
            {u"Jutaku", u"UDno, DEda, Dno"},
            {u"Jutaku", u"MDno, MEda"},
            {u"Jutaku", u"SeikyuHizuke"},
            {u"Jutaku", u"SinseiHizuke"},
            {u"Jutaku", u"NinkaHizuke"},
            {u"Jutaku", u"KosinHizuke"},
            {u"Jutaku", u"EKosinYoteiBi"},
            {u"Dny", u"TorCode"},
            {u"Dny", u"Hizuke"},
            {u"Dny", u"UDno, DEda, Hizuke"},
            {u"Dny", u"UDno, DEda, Dno, Eda"},
            {u"Dny", u"UDno, TorCode, DelF, Gaku"},
        };
        std::vector<IndexDef> defs;
        for (const auto& [table, fields] : columns) {
            IndexDef def{{}, QString::fromUtf16(table), QString::fromUtf16(fields)};
            QString nameColumns = def.columns;
            // Shortened before the blanks are removed, since the pattern itself contains blanks.
            // "Kana COLLATE KANA_READING, Code" becomes ix_Tor_KanaReading_Code, distinct from the
            // plain ix_Tor_Kana_Code.
            nameColumns.replace(u" COLLATE KANA_READING"_s, u"Reading"_s);
            def.name = u"ix_"_s + def.table + u'_' + nameColumns;
            def.name.remove(u' ').replace(u',', u'_');
            defs.push_back(def);
        }
        return defs;
    }();
    return all;
}

// Index names follow their columns, so extending an index gives it a new name and leaves the old
// one behind in existing files. Each name here covers the leading columns of a current index:
// ix_Uketuke_Hizuke, for instance, is contained in ix_Uketuke_Hizuke_Dno_Eda. A name that
// indexes() still produces must not be listed.
QStringList retiredIndexNames() {
    return {u"ix_Uketuke_Hizuke"_s,   u"ix_Dny_UDno_DEda"_s,  u"ix_Mitumori_UDno_DEda"_s,
            u"ix_Jutaku_UDno_DEda"_s, u"ix_Jutaku_TorCode"_s, u"ix_Jutaku_Hizuke"_s};
}

// IF NOT EXISTS looks at the name only and not at the columns. Changed columns still take effect
// because indexes() derives the name from them.
QStringList indexStatements() {
    QStringList statements;
    for (const IndexDef& index : indexes())
        statements << u"CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)"_s.arg(index.name, index.table,
                                                                        index.columns);
    return statements;
}

// The tables have to come first, because CREATE INDEX fails when its table does not exist yet.
QStringList storedSchemaStatements() {
    return storedTableStatements() + indexStatements();
}

} // namespace kadrelo::schema
