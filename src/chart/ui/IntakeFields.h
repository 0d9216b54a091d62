// The intake tab's fields of the chart and the rules the user meets while
// moving through them: the staff, category and content lists, the typing
// choice of the combos, what choosing a content fills in, the tax on
// entering the tax box, totals on Enter, the validity end and the "/" aid,
// where Enter, Up, Left, Delete and Backspace lead, and the checks on
// getting and leaving each field. The focus moves and checks are the
// window's one focus guard's, given here per field; the figures come from
// the chart's core.
#pragma once

#include "chart/core/IntakeEntry.h"
#include "chart/core/IntakeLists.h"
#include "chart/ui/CarteScreen.h"
#include "platform/ui/FocusGuard.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;

namespace kadrelo {
class Session;
}

namespace kadrelo::ui {
class FocusGuard;
class UiServices;
} // namespace kadrelo::ui

namespace kadrelo::chart {

class IntakeFields : public QObject {
    Q_OBJECT

public:
    // What the fields ask of their window.
    struct Hooks {
        std::function<std::int32_t()> client; // the client shown; 0 for none
        std::function<bool()> stored;         // the intake was loaded from its row
        std::function<void()> changed;        // a field was left with another text
        std::function<void()> abandon;        // "終了" to a leaving question
        std::function<void(QWidget&)> up;     // the window's Up in the field
    };

    IntakeFields(const CarteScreen& screen, Session& session, ui::UiServices& ui,
                 ui::FocusGuard& guard, Hooks hooks, QObject* parent = nullptr);

    IntakeEntry entry() const;
    // The fields as the entry gives them; the content list is filled for
    // the entry's category.
    void show(const IntakeEntry& entry);

    // The staff list the combo holds, refilled when another is asked for.
    StaffList staffList() const { return m_staffList; }
    void useStaffList(StaffList list);
    // The first staff item chosen (ClearEntry), or the item numbered 1 when
    // there is one (the full clear).
    void chooseFirstStaff();
    void chooseStaff(std::int32_t code);
    void fillCategories();

    // Enter and Left (Up, in an empty box) in an intake field, and the keys
    // the fields take themselves; false when the field is not one of them
    // or leaves the key to the window.
    bool enter(QWidget& field);
    bool key(QWidget& field, const QKeyEvent& event);

    // The box of an amount of the entry.
    QWidget* boxOf(IntakeAmount amount) const;

private:
    void setRules();
    ui::FieldRule refusingLetters(IntakeBox box, ui::FieldRule rule);
    static std::optional<IntakeAmount> amountOfBox(IntakeBox box);
    QWidget* firstToFill(int position) const;
    bool comboChosen(IntakeCombo combo) const;
    bool dateBoxesHoldDate() const;
    bool amountFits(IntakeBox box) const;
    void comboEntered(IntakeCombo combo);
    void contentLeft();
    void comboTyped(IntakeCombo combo, const QString& typed);
    void validityTyped(IntakeBox box, const QString& text);
    void fillContents(std::int32_t bcode, ContentOrder order);
    void yearEntered();
    bool askToStay(const QString& message);

    const CarteScreen& m_screen;
    Session& m_session;
    ui::UiServices& m_ui;
    ui::FocusGuard& m_guard;
    Hooks m_hooks;
    StaffList m_staffList = StaffList::New;
    // The content shown when the content combo got the focus: choosing it
    // again fills nothing.
    ContentKey m_contentOnEntry;
};

} // namespace kadrelo::chart
