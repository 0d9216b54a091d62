// The base of the date-window tests: the window on a small office folder
// and the moves and reads every test of it makes.
#pragma once

#include "output/ui/Prt_frm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

namespace kadrelo::fixtures {

template <class Window>
class DateWindowFixture : public ::testing::Test {
protected:
    // The texts of a column's rows under the header.
    QStringList column(int col) const {
        QStringList texts;
        for (int row = 1; row < window.list().rows(); ++row)
            texts << window.list().textMatrix(row, col);
        return texts;
    }

    // The date boxes at the top right.
    void setTop(const QString& y, const QString& m, const QString& d) {
        window.screen().today[0]->setText(y);
        window.screen().today[1]->setText(m);
        window.screen().today[2]->setText(d);
    }

    void click(int row, int col) { Q_EMIT window.list().cellClicked(row, col); }
    void show() { window.screen().show->click(); }
    void save() { window.screen().save->click(); }

    // An empty print template in the office's Prt folder.
    void addPrintTemplate(const QString& name) {
        QDir(app.folder.path()).mkpath(QStringLiteral("Prt"));
        QFile file(app.folder.path() + QStringLiteral("/Prt/") + name + QStringLiteral(".xls"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The print button, answered with OK in the print dialog.
    void printWithOk() {
        app.services.queueModal([](QDialog& dialog) {
            static_cast<output::Prt_frm&>(dialog).cmsOK().click();
            return 1;
        });
        window.screen().print->click();
    }

    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : app.services.callsOf(ui::ScriptedUiServices::CallKind::ShowAlert))
            texts << call.texts.value(0);
        return texts;
    }

    AppOnFolder app;
    Window window{app.app};
};

} // namespace kadrelo::fixtures
