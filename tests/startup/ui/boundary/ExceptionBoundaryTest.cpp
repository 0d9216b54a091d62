// The exception boundary of the program's application object: an exception
// from a button's click, a focus handler or a queued call ends that handling
// only; the message window tells it once under the caption of the window it
// happened in, and the program goes on. A program of its own, because the
// application object must be the program's own before any widget exists.
#include "platform/db/DbError.h"
#include "platform/ui/ScriptedUiServices.h"
#include "startup/core/Conversions.h"
#include "startup/ui/ProgramApplication.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo {
namespace {

ProgramApplication& programApplication() {
    static int argc = 1;
    static char name[] = "kadrelo-boundary-tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed, as the widget tests' application.
    static auto* application = new ProgramApplication(argc, argv);
    return *application;
}

// A box whose focus handler fails every time it takes the focus.
class FailingFocusBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        throw std::runtime_error("focus step failed");
    }
};

// A work window captioned "受託入力" in a main window.
class ExceptionBoundaryTest : public ::testing::Test {
protected:
    ExceptionBoundaryTest() {
        application.setUiServices(&services);
        main.setWindowTitle(u"VelmoaKadrelo"_s);
        auto* area = new QMdiArea;
        main.setCentralWidget(area);
        window = new QWidget;
        window->setWindowTitle(u"受託入力"_s);
        window->resize(300, 200);
        area->addSubWindow(window)->show();
        main.show();
        QApplication::setActiveWindow(&main);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    ~ExceptionBoundaryTest() override { application.setUiServices(nullptr); }

    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : services.callsOf(ui::ScriptedUiServices::CallKind::ShowAlert))
            texts << call.texts;
        return texts;
    }

    // First: no widget may exist before the application object.
    ProgramApplication& application = programApplication();
    ui::ScriptedUiServices services;
    QMainWindow main;
    QWidget* window = nullptr;
};

TEST_F(ExceptionBoundaryTest, ButtonClick) {
    auto* button = new QPushButton(u"保存"_s, window);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] {
        if (++clicks == 1)
            throw db::DbError(db::ErrorNo::Locked, u"database is locked"_s);
    });

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(alerts(), QStringList{u"受託入力\nエラー番号 3260\ndatabase is locked"_s});

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2) << "the button still answers";
    EXPECT_EQ(alerts().size(), 1);
}

TEST_F(ExceptionBoundaryTest, FocusHandler) {
    auto* first = new QLineEdit(window);
    auto* failing = new FailingFocusBox(window);
    first->show();
    failing->show();
    first->setFocus();

    failing->setFocus();
    EXPECT_EQ(alerts(),
              QStringList{u"受託入力\n予期しないエラーが発生しました。\nfocus step failed"_s});
    EXPECT_EQ(QApplication::focusWidget(), failing) << "the focus moved all the same";

    first->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST_F(ExceptionBoundaryTest, QueuedCallAndTimer) {
    bool laterRan = false;
    QMetaObject::invokeMethod(
        window, [] { throw ConversionError(u"数値に変換できません。"_s); }, Qt::QueuedConnection);
    QTimer::singleShot(0, window, [] { throw 42; });
    QMetaObject::invokeMethod(
        window, [&laterRan] { laterRan = true; }, Qt::QueuedConnection);
    QTest::qWait(20);

    EXPECT_EQ(alerts(), (QStringList{u"受託入力\n数値に変換できません。"_s,
                                     u"受託入力\n予期しないエラーが発生しました。"_s}));
    EXPECT_TRUE(laterRan) << "the event loop went on";
}

} // namespace
} // namespace kadrelo
