// The search window "検索": intake lines of all clients by client (code,
// phone, mobile number, reading, name), business and seven date ranges.
// "検索" fills the scratch tables through the search core and lists its
// result lines; with "追加表示" they are added after the rows shown. A
// click on a number opens the chart, client, estimate, commission or slip.
#pragma once

#include "lists/ui/ListWindow.h"

#include <array>
#include <memory>

class QCheckBox;

namespace kadrelo::lists {
struct SearchCriteria;
}

namespace kadrelo {

class Kensaku_frm : public lists::ListWindow {
    Q_OBJECT

public:
    explicit Kensaku_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10038;

    // ebox(0) … ebox(49), without ebox(7), and the check box "追加表示".
    struct Boxes {
        std::array<ui::ShiftJisLineEdit*, 50> ebox{};
        QCheckBox* Check1 = nullptr;
        ui::ClickableImage* pickClient = nullptr; // F6(0)
    };
    const Boxes& boxes() const { return *m_boxes; }

    // The picker from the image beside the code box.
    void pickClient();

protected:
    lists::ListSource query(const lists::CaseFilter& filter) override;
    void rowClicked(int row, int col) override;
    void ExportList() override;
    bool keepsShownRows() const override;
    void onUp(QWidget& field) override;

private:
    Kensaku_frm(AppContext& app, std::shared_ptr<Boxes> boxes, QWidget* parent);
    lists::SearchCriteria criteriaOnScreen() const;

    std::shared_ptr<Boxes> m_boxes;
};

} // namespace kadrelo
