// The label-sheet layout window "DMシール設定": labels across and down, the
// margins, the label size and the gaps in millimetres, with the layout's
// number, a sheet-size text and a remark. It opens on the layout in use;
// "検索" or a number typed into "No" brings back a saved layout; F1 clears
// the boxes for a new one; F10 saves the boxes as the layout in use and
// closes the window. Closing any other way drops the edits.
#pragma once

#include "output/core/LabelLayoutStore.h"
#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

#include <array>

class QPushButton;

namespace kadrelo::ui {
class ShiftJisLineEdit;
}

namespace kadrelo::output {

class DMLabelSet_frm : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit DMLabelSet_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10057;
    static constexpr int LengthBoxCount = 8;

    // Shows the layout in use, over any unsaved entries.
    void init();
    void init(const TaskArgument& argument) override;

    // The eight boxes by their array index: 0 across, 1 down, 2 width,
    // 3 height, 4 top margin, 5 left margin, 6 vertical gap, 7 horizontal gap.
    ui::ShiftJisLineEdit& ebox(int index) const { return *m_ebox[std::size_t(index)]; }
    ui::ShiftJisLineEdit& eCode() const { return *m_eCode; }
    ui::ShiftJisLineEdit& eSize() const { return *m_eSize; }
    ui::ShiftJisLineEdit& eBiko() const { return *m_eBiko; }
    QPushButton& searchButton() const { return *m_search; }
    QPushButton& closeButton() const { return *m_close; }
    QPushButton& clearButton() const { return *m_clear; }
    QPushButton& saveButton() const { return *m_save; }

protected:
    void onF1() override;
    void onF10() override;
    void onEnter(QWidget& field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildScreen();
    void ClearLayout();
    void ShowLayout(const QString& number);
    void SaveLayout();
    void search();
    DMLayoutBoxes boxesOnScreen() const;
    void showBoxes(const DMLayoutBoxes& boxes);
    // The number, size and remark boxes: no focus colour, no Enter path.
    bool isDescriptionBox(const QObject* field) const;

    std::array<ui::ShiftJisLineEdit*, LengthBoxCount> m_ebox{};
    ui::ShiftJisLineEdit* m_eCode = nullptr;
    ui::ShiftJisLineEdit* m_eSize = nullptr;
    ui::ShiftJisLineEdit* m_eBiko = nullptr;
    QPushButton* m_search = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace kadrelo::output
