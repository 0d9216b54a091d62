// The postal-code picker "さがす" over the dictionary table Zip: rows found
// by the beginning of a postal code or by text in the city and town names,
// one of which the user picks; it hands back the postal code with its
// hyphen, the prefecture, the city and the town. The client register opens
// it empty with F6 in its postal-code box; the postal lookup opens it with
// a code already searched when the dictionary has several rows for it.
//
// Unlike the other pickers it keeps its place and size: an activation
// neither moves it nor puts the cursor back on the first row, and Up on the
// first row leaves the list for the postal-code box.
#pragma once

#include "pickers/core/ZipSearch.h"
#include "pickers/ui/PickerDialog.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kadrelo {

class HelpYubin_frm : public pickers::PickerDialog {
    Q_OBJECT

public:
    explicit HelpYubin_frm(AppContext& app, QWidget* parent = nullptr);

    static QString windowClassName();

    // The picked row's values, trimmed: the postal code as listed ("100-0001"),
    // the prefecture, the city and the town. Empty when the last opening
    // ended without a pick (Esc or the close box).
    QString receiveValue1() const { return pickedValue(0); }
    QString receiveValue2() const { return pickedValue(1); }
    QString receiveValue3() const { return pickedValue(2); }
    QString receiveValue4() const { return pickedValue(3); }

    // Empty search boxes and a list with its header only; the last result
    // stays until the window is left again.
    void init();
    // さがす: the postal-code search when its box is not blank, else the
    // city and town search; then the cursor on the first found row.
    void Btn_Click();

    QLineEdit& Yubinkensaku() const { return *m_yubin; }
    QLineEdit& kensaku() const { return *m_city; }
    QLineEdit& machikensaku() const { return *m_town; }
    QPushButton& Btn() const { return *m_searchButton; }
    QLabel& ClrBtn() const { return *m_clearLabel; }

protected:
    QWidget* upTarget() const override;
    void takePick(int row, bool byClick) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString pickedValue(int index) const;
    void SetZipHeader();
    void fill(const std::vector<pickers::ZipRow>& rows);
    void clearBoxes();
    bool boxKey(QObject* watched, const QKeyEvent& key);

    QLineEdit* m_yubin = nullptr;
    QLineEdit* m_city = nullptr;
    QLineEdit* m_town = nullptr;
    QPushButton* m_searchButton = nullptr;
    QLabel* m_clearLabel = nullptr;
    std::array<QString, 4> m_picked;
};

} // namespace kadrelo
