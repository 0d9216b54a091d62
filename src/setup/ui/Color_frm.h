// The colour window "区分": the seventeen entry-screen colours in a grid. A
// click on a row marks it "○"; a click on one of the 24 palette boxes then
// gives the marked row that colour and uses the mark up. F10 stores all
// seventeen and leaves the window open; "保存(F10)" stores and closes; Esc
// and "閉じる" close without storing.
#pragma once

#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

#include <array>
#include <cstdint>

class QPushButton;

namespace kadrelo {

namespace ui {
class Grid;
}

class Color_frm : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit Color_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10058;
    static constexpr int PaletteCount = 24;

    // Fills the grid with the stored colours; a second call refills it.
    void init();
    void init(const TaskArgument& argument) override;

    ui::Grid& list() const { return *m_list; }
    QPushButton& paletteBox(int index) const { return *m_palette.at(index); }
    QPushButton& closeButton() const { return *m_close; }
    QPushButton& saveButton() const { return *m_save; }

protected:
    void onF10() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ColorFill();
    void markRow(int row);
    void paletteClicked(int index);
    void showColour(int row, std::uint32_t colour, const QString& number);
    bool ColorSave();

    ui::Grid* m_list = nullptr;
    std::array<QPushButton*, PaletteCount> m_palette{};
    QPushButton* m_close = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace kadrelo
