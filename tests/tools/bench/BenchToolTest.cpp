// The benchmark's measuring code on a tiny generated office under --quick:
// every group gives its figures, none fails, and the table has a line for
// each. Nothing is timed against a limit; this only catches a broken
// benchmark. The README keeps its text around the table it is given.
#include "bench/FigureTable.h"
#include "bench/Measure.h"
#include "bench/ReadmeTable.h"
#include "genoffice/GenerateOffice.h"
#include "support/WidgetTestApp.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::bench;

namespace {

QString tinyOffice(const QTemporaryDir& root, const QString& name, int years) {
    genoffice::GenOptions options;
    options.folder = root.filePath(name);
    options.clients = 80;
    options.years = years;
    genoffice::generateOffice(options);
    return options.folder;
}

TEST(BenchToolTest, QuickRunOnTwoTinyOfficesGivesATableWithEveryFigure) {
    kadrelo::testing::widgetTestApp();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QString plans;
    const MeasureOptions quick{true, {}, &plans};
    std::vector<OfficeFigures> offices{measureOffice(tinyOffice(root, u"1y"_s, 1), quick),
                                       measureOffice(tinyOffice(root, u"3y"_s, 3), quick)};
    // Every figure beside a bare query shows the plans of its statements.
    EXPECT_TRUE(plans.contains(u"## list windows: intake list window, no condition\nSELECT"_s));
    EXPECT_TRUE(plans.contains(u"SCAN u USING INDEX ix_Uketuke_Hizuke_Dno_Eda"_s));

    for (const OfficeFigures& office : offices) {
        std::set<QString> groups;
        for (const Figure& figure : office.figures) {
            groups.insert(figure.group);
            EXPECT_NE(figure.what, u"failed"_s) << qPrintable(figure.group + u": "_s + figure.note);
            // A figure is measured, or says why it was not.
            EXPECT_TRUE(!figure.oursMs.empty() || !figure.note.isEmpty())
                << qPrintable(figure.what);
            if (!figure.bareMs.empty()) {
                EXPECT_EQ(figure.bareMs.size(), figure.oursMs.size()) << qPrintable(figure.what);
            }
        }
        EXPECT_FALSE(office.failed);
        EXPECT_EQ(groups, (std::set<QString>{u"start-up"_s, u"list windows"_s, u"lists"_s,
                                             u"date lists"_s, u"date windows"_s, u"payments"_s,
                                             u"payment windows"_s, u"windows"_s, u"postal update"_s,
                                             u"repair"_s, u"documents"_s, u"list output"_s}));
    }
    ASSERT_EQ(offices[0].figures.size(), offices[1].figures.size());

    const QString table = figureTable(offices);
    const QStringList lines = table.split(u'\n', Qt::SkipEmptyParts);
    const qsizetype tableLines = std::count_if(
        lines.begin(), lines.end(), [](const QString& l) { return l.startsWith(u"| "_s); });
    EXPECT_EQ(tableLines, static_cast<qsizetype>(offices[1].figures.size()) + 1); // + header
    for (const Figure& figure : offices[1].figures)
        EXPECT_TRUE(table.contains(u"| "_s + figure.what)) << qPrintable(figure.what);
    // The growth columns: the smaller office's time, and the cost per row of both.
    EXPECT_TRUE(table.contains(u"1y: ms (rows)"_s));
    EXPECT_TRUE(table.contains(u"ms per 1 000 rows, 1y → 3y"_s));
}

TEST(BenchToolTest, TheTableReplacesOnlyWhatLiesBetweenTheMarkers) {
    const QString readme = u"# Kadrelo\n\n## Performance\n\nProse.\n\n"_s + TableStart +
                           u"\nold table\n"_s + TableEnd + u"\n\n## Next\n"_s;
    const std::optional<QString> once = withTable(readme, u"| new |\n"_s);
    ASSERT_TRUE(once);
    EXPECT_EQ(*once, u"# Kadrelo\n\n## Performance\n\nProse.\n\n"_s + TableStart +
                         u"\n| new |\n\n"_s + TableEnd + u"\n\n## Next\n"_s);
    EXPECT_EQ(withTable(*once, u"| new |\n"_s), once) << "a second run changes nothing";

    EXPECT_FALSE(withTable(u"no markers"_s, u"| new |\n"_s));
    EXPECT_FALSE(withTable(TableEnd + u"\n"_s + TableStart, u"| new |\n"_s));
}

} // namespace
