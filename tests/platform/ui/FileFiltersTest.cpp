// File dialog filters as the windows write them: each description shown as
// written, and "*.*" listing every file, names without a dot included.
#include "platform/ui/FileFilters.h"

#include "support/WidgetTestApp.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Documents = u"資料ファイル すべてのファイル (*.*)|*.*"_s;
const QString PostalArchives = u"郵便番号(*.lzh)|*.lzh|すべてのファイル (*.*)|*.*"_s;

TEST(FileFiltersTest, EachPairBecomesOneEntryWithItsPatternsLast) {
    EXPECT_EQ(kadrelo::ui::qtNameFilters(Documents),
              QStringList{u"資料ファイル すべてのファイル (*.*) (*)"_s});
    EXPECT_EQ(kadrelo::ui::qtNameFilters(PostalArchives),
              (QStringList{u"郵便番号(*.lzh) (*.lzh)"_s, u"すべてのファイル (*.*) (*)"_s}));
    EXPECT_EQ(kadrelo::ui::qtNameFilters(u"表(*.xls)|*.xls;*.xlsx"_s),
              QStringList{u"表(*.xls) (*.xls *.xlsx)"_s});
    EXPECT_TRUE(kadrelo::ui::qtNameFilters(QString()).isEmpty());
}

// The names the dialog lists in its folder, once it lists `count` of them:
// it reads the folder and applies a filter in the background.
QStringList listedNames(QFileDialog& dialog, qsizetype count) {
    auto* view = dialog.findChild<QAbstractItemView*>(u"listView"_s);
    if (!view)
        return {};
    QStringList names;
    // Not reached in time: the names listed then, for the test to show.
    [[maybe_unused]] const bool reached = QTest::qWaitFor([&] {
        const QModelIndex root = view->rootIndex();
        names.clear();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names << view->model()->index(row, 0, root).data().toString();
        return names.size() == count;
    });
    names.sort();
    return names;
}

TEST(FileFiltersTest, TheDialogShowsTheDescriptionsAndListsWhatTheyMatch) {
    kadrelo::testing::widgetTestApp();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& name : {u"README"_s, u"ken_all.lzh"_s, u"memo.txt"_s}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileDialog dialog(nullptr, QString(), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    kadrelo::ui::applyNameFilters(dialog, PostalArchives);
    dialog.show();

    auto* types = dialog.findChild<QComboBox*>(u"fileTypeCombo"_s);
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), u"郵便番号(*.lzh)"_s);
    EXPECT_EQ(types->itemText(1), u"すべてのファイル (*.*)"_s);
    EXPECT_EQ(listedNames(dialog, 1), QStringList{u"ken_all.lzh"_s});

    dialog.selectNameFilter(dialog.nameFilters().at(1));
    EXPECT_EQ(listedNames(dialog, 3), (QStringList{u"README"_s, u"ken_all.lzh"_s, u"memo.txt"_s}));
}

} // namespace
