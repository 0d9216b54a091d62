// The chart window on the chart's test data (see ChartFixture.h), loaded as
// a work window of the registry and shown active, so its focus steps run
// as they do for the user; scripted answers and a recording opener.
// settle() lets the moves the chart queues to the event loop run.
#pragma once

#include "chart/core/ChartFixture.h"
#include "chart/core/IntakeHistory.h"
#include "chart/ui/Carte_frm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/HeadedTabs.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"
#include "support/PickerTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kadrelo::chart::testing {

using Call = ui::ScriptedUiServices::CallKind;

class CarteTest : public ::testing::Test, protected fixtures::AppOnFolder, protected ChartRows {
protected:
    CarteTest() { seedChartData(session); }

    db::Database& chartDb() override { return session.db(); }

    // The chart as the menus open it: loaded, shown active, prepared.
    Carte_frm& open() {
        chart = new Carte_frm(app);
        windows.addShared(chart, u"Carte_frm"_s, ui::WindowKind::Work);
        kadrelo::testing::showActive(*chart);
        chart->init();
        settle();
        return *chart;
    }

    static void settle() {
        for (int round = 0; round < 6; ++round)
            QCoreApplication::processEvents();
    }

    ui::ShiftJisLineEdit& box(IntakeBox index) const { return *chart->screen().uebox[index]; }
    QComboBox& combo(IntakeCombo index) const { return *chart->screen().ucbox[index]; }
    ui::ShiftJisLineEdit& code() const { return *chart->screen().code; }
    ui::Grid& history() const { return *chart->screen().history; }
    static QWidget* focused() { return QApplication::focusWidget(); }

    void press(QWidget& field, Qt::Key key) {
        QTest::keyClick(&field, key);
        settle();
    }
    // The field takes the focus as a click gives it.
    void clickInto(QWidget& field) {
        field.setFocus(Qt::MouseFocusReason);
        settle();
    }
    void clickCell(int row, int col) {
        QTest::mouseClick(history().viewport(), Qt::LeftButton, {},
                          history().cellRect(row, col).center());
        settle();
    }
    // The code typed into the code box and entered.
    void enterClient(std::int32_t torCode) {
        clickInto(code());
        code().setText(QString::number(torCode));
        press(code(), Qt::Key_Return);
    }
    // Typed into a combo through the input method, as Japanese is typed,
    // the list closed first.
    void typeInto(QComboBox& box, const QString& text) {
        box.hidePopup();
        settle();
        QInputMethodEvent typing;
        typing.setCommitString(text);
        QApplication::sendEvent(box.lineEdit(), &typing);
        settle();
    }
    // A new intake of client 7 typed in up to the years box: the dates as
    // proposed, the first staff, 建設業 and 建設業許可 新規.
    void typeNewIntake() {
        enterClient(Client);
        press(box(YearBox), Qt::Key_Return);
        press(box(MonthBox), Qt::Key_Return);
        press(box(DayBox), Qt::Key_Return);
        press(combo(StaffCombo), Qt::Key_Return);
        typeInto(combo(CategoryCombo), u"建設"_s);
        press(combo(CategoryCombo), Qt::Key_Return);
        typeInto(combo(ContentCombo), u"新規"_s);
        press(combo(ContentCombo), Qt::Key_Return);
    }

    QStringList asked(Call kind) const {
        QStringList texts;
        for (const auto& call : services.callsOf(kind))
            texts << call.texts.value(0);
        return texts;
    }

    QPointer<Carte_frm> chart;
};

} // namespace kadrelo::chart::testing
