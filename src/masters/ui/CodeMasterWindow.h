// The master window shell: one row of a master table at a time, chosen by
// its whole-number code. A code box and a name box, the walk to the
// previous and next code, the picker on F6 and on the picture beside the
// code box, help on F12, and close, clear (F1), delete (F2) and save (F10).
// The window is in new mode while its code box holds a code whose row is
// not shown (the next free code, or a typed code that has no row), and in
// edit mode while it shows a stored row; a save in edit mode writes only
// that row.
//
// The titles, advance-item and expense-item masters are this shell with
// their texts and layout (CodeMasterConfig); the business categories master
// adds its fields through the protected hooks.
#pragma once

#include "masters/core/MasterStore.h"
#include "masters/ui/MasterWindow.h"
#include "platform/ui/TwipsGeometry.h"

#include <QString>

#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace kadrelo::ui {
class ClickableImage;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::masters {

// Places in twips of the shell's controls, before scaling.
struct CodeMasterLayout {
    ui::TwipsSize client;
    ui::TwipsRect title, codeCaption, codeBox, picker, previous, next, nameCaption, nameBox,
        message, close, clear, erase, save, help;
};

struct CodeMasterConfig {
    QString className; // the window's class name, also its object name
    QString table;
    QString pickerKind; // the kind HelpKanji_frm lists
    QString caption;
    QString title;
    QString closeCaption;
    QString helpToolTip;
    QString pickerToolTip;
    QString hint;
    int helpContextId = 0;
    // A blank name refused with this message; without one, refused silently
    // with the focus left where it was.
    std::optional<QString> blankNameMessage;
    // Enter in the name box goes to the save button even when it is blank.
    bool blankNameEntersSave = false;
    bool unloadsPickerOnClose = true;
    // A delete of a code without a row says so.
    bool reportsMissingOnDelete = false;
    // A new record saved under the next free code, because its typed code
    // is taken, says nothing: the cleared screen shows the next code anyway.
    bool renumbersSilently = false;
    std::vector<InUseGuard> guards;
    CodeMasterLayout layout;
};

class CodeMasterWindow : public MasterWindow {
    Q_OBJECT

public:
    CodeMasterWindow(AppContext& app, CodeMasterConfig config, QWidget* parent = nullptr);

    // Prepares the shown window: a new record with the next free code.
    Q_INVOKABLE virtual void init();
    // Saves the screen; true when a row was written.
    bool Register();
    // Shows the row of the code box, or new mode when there is none.
    void Display();
    // Deletes the row of the code box after the user confirms; true when
    // deleted.
    bool Delete();

    bool newFlg() const { return !m_shown; }
    ui::ShiftJisLineEdit& codeBox() const { return *m_codeBox; }
    ui::ShiftJisLineEdit& nameBox() const { return *m_nameBox; }
    // Command(0) close, (1) clear, (2) delete, (3) save.
    QPushButton& command(int index) const;
    QPushButton& previousButton() const { return *m_previous; }
    QPushButton& nextButton() const { return *m_next; }
    ui::ClickableImage& pickerImage() const { return *m_picker; }
    ui::ClickableImage& helpImage() const { return *m_help; }

protected:
    const CodeMasterConfig& config() const { return m_config; }
    MasterStore& store() { return m_store; }

    // The new record's defaults of the fields a member adds.
    virtual void setNewRecordDefaults() {}
    // Shows a row read from the table.
    virtual void showRow(const db::Recordset& row);
    // The fields a save writes besides Code.
    virtual FieldValues fieldsToSave() const;
    // Enter in the name box, the name not blank.
    virtual void nameEntered();
    // Checks the fields a member adds, after the name; true when the save is
    // refused, the member having said why.
    virtual bool refuseEntry() { return false; }

    void ClearScreen();
    // Enter in the code box (also after a pick).
    void codeEntered();

    void onF1() override;
    void onF2() override;
    void onF6() override;
    void onF10() override;
    void onEnter(QWidget& field) override;

private:
    void openPicker();
    void walk(const WalkStep& step);
    // Shows a stored row and enters edit mode on it.
    void showStored(const db::Recordset& row);
    bool refuseBlankName();

    CodeMasterConfig m_config;
    MasterStore m_store;
    // The code of the stored row on the screen; none in new mode.
    ShownCode m_shown;
    QLabel* m_title = nullptr;
    ui::ShiftJisLineEdit* m_codeBox = nullptr;
    ui::ShiftJisLineEdit* m_nameBox = nullptr;
    ui::ClickableImage* m_picker = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_message = nullptr;
    std::array<QPushButton*, 4> m_commands;
    ui::ClickableImage* m_help = nullptr;
};

} // namespace kadrelo::masters
