// The client list "得意先一覧": clients by reading, name, phone, mobile
// number, closing day and rank, each marked for address labels. A click
// on the mark takes it off or puts it back, on the code opens the client
// register; F7 sends the marked clients to address-label printing.
#pragma once

#include "lists/ui/ListWindow.h"

#include <array>
#include <memory>

namespace kadrelo {

class TorList_frm : public lists::ListWindow {
    Q_OBJECT

public:
    explicit TorList_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10051;

    // ebox(0) … ebox(7): reading, name, three phone parts, mobile number,
    // closing day, rank.
    using Boxes = std::array<ui::ShiftJisLineEdit*, 8>;
    const Boxes& ebox() const { return *m_boxes; }

    // F7: the marked clients to TempDM and the label window.
    void MakeDM();

protected:
    lists::ListSource query(const lists::CaseFilter& filter) override;
    void rowClicked(int row, int col) override;
    void ExportList() override;
    void PrintList() override;
    void F7Command() override;
    void onEnter(QWidget& field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TorList_frm(AppContext& app, std::shared_ptr<Boxes> boxes, QWidget* parent);

    std::shared_ptr<Boxes> m_boxes;
};

} // namespace kadrelo
