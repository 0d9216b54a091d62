// The printer choice every print command passes through: the user picks the
// printer (which becomes the default printer at once), may open its page
// set-up, sees where it is connected and its paper and orientation, and
// chooses the preview and the Excel copy. Callers make the window (its load
// step), may hide the Excel box, show it modally through the UI services,
// read flag and go on only when it is not 0. OK sets gPreview and
// gExcelSave; cancel and the close box leave flag 0.
#pragma once

#include "platform/ui/PlainKeysDialog.h"

#include <cstdint>

class QCheckBox;
class QComboBox;

class QLabel;
class QPushButton;

namespace kadrelo {
class Session;
}

namespace kadrelo::print {
class Printers;
}

namespace kadrelo::ui {
class CaptionFrame;
class UiServices;
} // namespace kadrelo::ui

namespace kadrelo::output {

class Prt_frm : public ui::PlainKeysDialog {
    Q_OBJECT

public:
    // The load step: every printer in the list, the default printer shown,
    // flag and gExcelSave 0, "プレビュー" as gPreview says.
    Prt_frm(Session& session, ui::UiServices& ui, print::Printers& printers,
            QWidget* parent = nullptr);

    // -1 after OK; 0 after cancel, the close box and every load.
    std::int16_t flag = 0;

    QComboBox& cbox() const { return *m_cbox; }
    QPushButton& cmdPropaty() const { return *m_cmdPropaty; }
    QLabel& sPrtName() const { return *m_sPrtName; }
    QLabel& sPort() const { return *m_sPort; }
    QLabel& sPaperSize() const { return *m_sPaperSize; }
    QLabel& sOrientation() const { return *m_sOrientation; }
    QCheckBox& chkExcel() const { return *m_chkExcel; }
    QCheckBox& chkPreview() const { return *m_chkPreview; }
    QPushButton& cmsOK() const { return *m_cmsOK; }
    QPushButton& cmdCancel() const { return *m_cmdCancel; }

private:
    void layOut();
    void ShowPrinterInfo();
    void pickPrinter();
    void showProperties();
    void ok();
    void cancel();

    Session& m_session;
    ui::UiServices& m_ui;
    print::Printers& m_printers;
    ui::CaptionFrame* m_printerFrame = nullptr;
    ui::CaptionFrame* m_paperFrame = nullptr;
    QComboBox* m_cbox = nullptr;
    QPushButton* m_cmdPropaty = nullptr;
    QLabel* m_sPrtName = nullptr;
    QLabel* m_sPort = nullptr;
    QLabel* m_sPaperSize = nullptr;
    QLabel* m_sOrientation = nullptr;
    QCheckBox* m_chkExcel = nullptr;
    QCheckBox* m_chkPreview = nullptr;
    QPushButton* m_cmsOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

} // namespace kadrelo::output
