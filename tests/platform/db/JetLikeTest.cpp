// Jet Like patterns, and typed text that must match only itself.
#include "platform/db/JetLike.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::db;

namespace {

TEST(JetLikeTest, PatternsMatchAsJetDoes) {
    // A pattern must cover the whole text: ﾀﾔﾏ fails ﾔﾏ* because nothing in the pattern takes up
    // the leading ﾀ, and x fails the empty pattern. Letters match without regard to case, so A?C
    // takes abc, and * may stand for no characters at all.
    struct Case {
        const char16_t* text;
        const char16_t* pattern;
        bool match;
    };
    const Case cases[] = {
        {u"ﾔﾏﾀﾞ", u"ﾔﾏ*", true},      {u"ﾀﾔﾏ", u"ﾔﾏ*", false},    {u"ﾀﾔﾏ", u"*ﾔﾏ*", true},
        {u"abc", u"A?C", true},       {u"abbc", u"a?c", false},   {u"a1c", u"a#c", true},
        {u"abc", u"a#c", false},      {u"b", u"[a-c]", true},     {u"d", u"[!a-c]", true},
        {u"b", u"[!a-c]", false},     {u"", u"*", true},          {u"x", u"", false},
        {u"田中商店", u"*商*", true}, {u"aXbXc", u"a*b*c", true}, {u"aXbXd", u"a*b*c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jetLikeMatch(QStringView(c.text), QStringView(c.pattern)), c.match)
            << QString::fromUtf16(c.text).toStdString() << " like "
            << QString::fromUtf16(c.pattern).toStdString();
}

TEST(JetLikeTest, TypedTextMatchesOnlyItself) {
    for (const QString& typed : {u"50%*"_s, u"a?b"_s, u"#1"_s, u"[x]"_s, u"O'Brien%"_s}) {
        // The star is added after the escaping, so it is the one wildcard in the pattern; every
        // sign inside the typed text has to stand for itself.
        const QString pattern = jetLikeLiteral(typed) + u'*';
        EXPECT_TRUE(jetLikeMatch(typed + u"tail"_s, pattern)) << typed.toStdString();
        QString other = typed;
        other[0] = u'z';
        EXPECT_FALSE(jetLikeMatch(u"Zzzz"_s, pattern)) << typed.toStdString();
    }
    // Without the escaping, a? would match ab, since ? takes any one character.
    EXPECT_FALSE(jetLikeMatch(u"ab"_s, jetLikeLiteral(u"a?"_s)));
}

TEST(JetLikeTest, AvailableInSqlWithTheTextBound) {
    QTemporaryDir dir;
    auto db = Database::create(dir.filePath(u"t.db"_s));
    // Codes 1 and 2 begin with ﾔﾏ; code 4 checks that a NULL reading is no match.
    db->executeScript(u"CREATE TABLE Tor (Code INTEGER, Kana TEXT);"
                      u"INSERT INTO Tor VALUES (1, 'ﾔﾏﾀﾞ'), (2, 'ﾔﾏﾓﾄ'), (3, 'ｻﾄｳ'), (4, NULL);"_s);
    Recordset rs = db->query(u"SELECT Code FROM Tor WHERE JETLIKE(Kana, ?) ORDER BY Code"_s,
                             {jetLikeLiteral(u"ﾔﾏ") + u'*'});
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.field(0).toLong(), 1);
    // The apostrophe arrives as a bound value, so it cannot end a string in the SQL.
    EXPECT_EQ(db->query(u"SELECT Code FROM Tor WHERE JETLIKE(Kana, ?)"_s,
                        {jetLikeLiteral(u"O'Brien%") + u'*'})
                  .recordCount(),
              0);
}

} // namespace
