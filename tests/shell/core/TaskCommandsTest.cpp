// The task commands and the menu screens' jobs: the arguments their windows
// are prepared with, the payment window by the office's payment mode, and
// the pages of the menu screens agreeing with the menu bar.
#include "shell/core/TaskCommands.h"
#include "shell/core/MenuJobs.h"
#include "startup/core/Session.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {
namespace {

TEST(TaskCommandsTest, InitEntries) {
    Session session;
    struct Row {
        InitCall call;
        bool preview;
        std::optional<TaskArgument> argument;
    };
    const Row rows[] = {
        {InitCall::None, false, std::nullopt},
        {InitCall::NoArgument, false, TaskArgument{}},
        {InitCall::Zero, true, TaskArgument{std::int16_t(0)}},
        {InitCall::EmptyText, false, TaskArgument{QString()}},
        {InitCall::Preview, false, TaskArgument{std::int16_t(0)}},
        // The preview setting is a yes/no value: yes is -1.
        {InitCall::Preview, true, TaskArgument{std::int16_t(-1)}},
    };
    for (const Row& row : rows) {
        session.gPreview = row.preview;
        const std::optional<TaskEntry> expected =
            row.argument ? std::optional<TaskEntry>(entries::Init{*row.argument}) : std::nullopt;
        EXPECT_EQ(initEntry(row.call, session), expected) << int(row.call);
    }
}

TEST(TaskCommandsTest, PaymentWindowFollowsThePaymentMode) {
    const TaskCommand* payment = findTaskCommand(u"Nyukin"_s);
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->caption, u"入金入力"_s);
    struct Row {
        std::int16_t mode;
        QString windowClass;
    };
    const Row rows[] = {
        {1, u"Dny_frm"_s}, {0, u"JikenDny_frm"_s}, {2, u"JikenDny_frm"_s}, {-1, u"JikenDny_frm"_s}};
    for (const Row& row : rows)
        EXPECT_EQ(targetWindowClass(*payment, row.mode), row.windowClass) << row.mode;
    const TaskCommand* chart = findTaskCommand(u"Carte"_s);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(targetWindowClass(*chart, 1), u"Carte_frm"_s);
    EXPECT_EQ(findTaskCommand(u"NoSuchCommand"_s), nullptr);
}

TEST(TaskCommandsTest, EveryJobIsACommandOfItsGroupsMenu) {
    for (const MenuJob& job : menuJobs()) {
        SCOPED_TRACE(job.command.toStdString());
        const TaskCommand* command = findTaskCommand(job.command);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(int(command->menu), job.group);
        EXPECT_GE(job.cell, 0);
        EXPECT_LT(job.cell, MenuCellCount);
        EXPECT_EQ(menuJobAt(job.group, job.cell), &job) << "one job per cell";
        // The screens prepare the windows as the menu bar does, except the
        // print settings, which the screens show without a call.
        if (job.command == u"prtstate"_s)
            EXPECT_EQ(job.call, InitCall::None);
        else
            EXPECT_EQ(job.call, command->call);
    }
    EXPECT_EQ(menuJobAt(OfficeGroup, OfficeCell)->command, u"Com"_s);
    EXPECT_EQ(menuJobAt(0, 0), nullptr);
    EXPECT_EQ(menuJobAt(6, 0), nullptr);
    EXPECT_EQ(menuJobAt(-1, 1), nullptr);
}

TEST(TaskCommandsTest, BarMenusInTheirOrder) {
    const QStringList captions{
        u"入力処理"_s,   u"一覧処理"_s,   u"期限処理"_s, u"マスター処理"_s, u"データ処理"_s,
        u"導入時処理"_s, u"ウィンドウ"_s, u"操作説明"_s, u"メニュー切替"_s, u"その他"_s};
    for (int menu = 0; menu < captions.size(); ++menu)
        EXPECT_EQ(barMenuCaption(BarMenu(menu)), captions.at(menu));
}

} // namespace
} // namespace kadrelo::shell
