// The guard's group hold on a real window: a wrong field in the group keeps
// the focus once it has left the group, clicks elsewhere do not act, the
// free control and moves inside the group are not held, and the hold ends
// once nothing is wrong.
#include "platform/ui/FocusGuard.h"

#include "support/WidgetTestApp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo::ui;

namespace {

// Passes every event of the window's controls through the guard, as the
// entry windows do.
class HoldFilter : public QObject {
public:
    explicit HoldFilter(FocusGuard& guard) : m_guard(guard) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return m_guard.holds(watched, event) || QObject::eventFilter(watched, event);
    }

private:
    FocusGuard& m_guard;
};

class FocusGuardHoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        window = std::make_unique<QWidget>();
        year = new QLineEdit(window.get());
        month = new QLineEdit(window.get());
        other = new QLineEdit(window.get());
        action = new QPushButton(u"登録"_s, window.get());
        close = new QPushButton(u"終了"_s, window.get());
        QObject::connect(action, &QPushButton::clicked, [this] { ++actions; });
        QObject::connect(close, &QPushButton::clicked, [this] { ++closes; });
        guard = new FocusGuard(*window);
        guard->holdGroup({year, month}, {close}, [this]() -> QWidget* {
            return month->text() == u"13"_s ? month : nullptr;
        });
        filter = std::make_unique<HoldFilter>(*guard);
        for (QWidget* control : window->findChildren<QWidget*>())
            control->installEventFilter(filter.get());

        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override {
        filter.reset();
        window.reset();
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<HoldFilter> filter;
    FocusGuard* guard = nullptr;
    QLineEdit* year = nullptr;
    QLineEdit* month = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* action = nullptr;
    QPushButton* close = nullptr;
    int actions = 0;
    int closes = 0;
};

TEST_F(FocusGuardHoldTest, AWrongFieldHoldsTheFocusAndSwallowsClicks) {
    month->setFocus();
    month->setText(u"13"_s);
    // Moving inside the group is free.
    year->setFocus();
    EXPECT_EQ(focused(), year);

    other->setFocus();
    EXPECT_EQ(focused(), month);
    EXPECT_EQ(month->selectedText(), u"13"_s);
    QTest::mouseClick(action, Qt::LeftButton);
    EXPECT_EQ(focused(), month);
    EXPECT_EQ(actions, 0);

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(closes, 1);
}

TEST_F(FocusGuardHoldTest, NothingIsHeldWhileRightOrOnceMended) {
    month->setFocus();
    month->setText(u"12"_s);
    QTest::mouseClick(action, Qt::LeftButton);
    EXPECT_EQ(actions, 1);

    month->setFocus();
    month->setText(u"13"_s);
    other->setFocus();
    ASSERT_EQ(focused(), month);
    month->setText(u"1"_s);
    other->setFocus();
    EXPECT_EQ(focused(), other);
    QTest::mouseClick(action, Qt::LeftButton);
    EXPECT_EQ(actions, 2);
}

} // namespace
