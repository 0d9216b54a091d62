// The current printer is always the default printer, so the fields show the
// default printer's set-up; a pick makes the picked printer the default
// before anything else, and neither OK nor cancel undoes it. The page
// set-up is Qt's, on a printer made for the picked one; what the user sets
// there becomes that printer's paper and orientation for later jobs. The
// window is shown where the window system puts it and never scaled.
#include "output/ui/Prt_frm.h"

#include "output/core/PaperNames.h"
#include "output/ui/PrinterProcedures.h"
#include "platform/print/Printers.h"
#include "platform/ui/CaptionFrame.h"
#include "platform/ui/DialogLook.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/ui/UiServices.h"
#include "startup/core/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

// The value flag takes on OK; callers go on when flag is not 0.
constexpr std::int16_t Chosen = -1;
// The numbers OrientationName is given. Qt's own orientation values start at 0, so they are
// translated to these and not passed on directly.
constexpr int PortraitCode = 1;
constexpr int LandscapeCode = 2;

// A label dressed as a sunken white text box. The background is filled automatically because a
// label otherwise leaves its Window colour unpainted, and the text is plain so that a printer name
// containing markup characters shows as it is.
QLabel* readOnlyField(const QString& name, QWidget* parent) {
    auto* field = new QLabel(parent);
    field->setObjectName(name);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setAutoFillBackground(true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Window, Qt::white);
    field->setPalette(palette);
    field->setTextFormat(Qt::PlainText);
    return field;
}

// Both scale factors are 1, so the design size is kept whatever the program's scale. Places count
// from the parent's corner: a control in a frame is placed relative to that frame.
void place(QWidget& control, const ui::TwipsRect& design) {
    control.setGeometry(design.toPixels(1, 1));
}

void caption(const QString& text, const ui::TwipsRect& design, QWidget* parent) {
    place(*new QLabel(text, parent), design);
}

} // namespace

// The members are initialised in the order the class declares them, which puts the two frames
// before the controls that take them as parents. A reordering in the class must keep that.
Prt_frm::Prt_frm(Session& session, ui::UiServices& ui, print::Printers& printers, QWidget* parent)
    : PlainKeysDialog(parent), m_session(session), m_ui(ui), m_printers(printers),
      m_printerFrame(new ui::CaptionFrame(u"プリンタ"_s, this)),
      m_paperFrame(new ui::CaptionFrame(u"用紙"_s, this)), m_cbox(new QComboBox(m_printerFrame)),
      m_cmdPropaty(new QPushButton(u"ﾌﾟﾛﾊﾟﾃｨ"_s, m_printerFrame)),
      m_sPrtName(readOnlyField(u"sPrtName"_s, m_printerFrame)),
      m_sPort(readOnlyField(u"sPort"_s, m_printerFrame)),
      m_sPaperSize(readOnlyField(u"sPaperSize"_s, m_paperFrame)),
      m_sOrientation(readOnlyField(u"sOrientation"_s, m_paperFrame)),
      m_chkExcel(new QCheckBox(u"Excel保存"_s, this)),
      m_chkPreview(new QCheckBox(u"プレビュー"_s, this)), m_cmsOK(new QPushButton(u"OK"_s, this)),
      m_cmdCancel(new QPushButton(u"ｷｬﾝｾﾙ"_s, this)) {
    setObjectName(u"Prt_frm"_s);
    setWindowTitle(u"印刷"_s);
    ui::useCloseOnlyFrame(*this);
    layOut();

    // activated fires for the user's picks only, so filling the list and setting its index below
    // do not change the default printer.
    connect(m_cbox, &QComboBox::activated, this, &Prt_frm::pickPrinter);
    connect(m_cmdPropaty, &QPushButton::clicked, this, &Prt_frm::showProperties);
    connect(m_cmsOK, &QPushButton::clicked, this, &Prt_frm::ok);
    connect(m_cmdCancel, &QPushButton::clicked, this, &Prt_frm::cancel);

    m_cbox->addItems(m_printers.printerNames());
    // findText gives -1 when the default printer is not in the list or there is none; the box then
    // shows no choice.
    m_cbox->setCurrentIndex(m_cbox->findText(m_printers.defaultPrinter()));
    ShowPrinterInfo();
    flag = 0;
    // Cleared at load, so a cancelled window leaves no Excel copy asked for. gPreview is only read
    // here and keeps its value unless OK is pressed.
    m_session.gExcelSave = 0;
    m_chkExcel->setChecked(false);
    m_chkPreview->setChecked(m_session.gPreview);
}

void Prt_frm::layOut() {
    place(*m_printerFrame, {120, 60, 5760, 1680});
    caption(u"ﾌﾟﾘﾝﾀ名"_s, {180, 330, 900, 300}, m_printerFrame);
    m_cbox->setObjectName(u"cbox"_s);
    place(*m_cbox, {1140, 300, 3360, 330});
    m_cmdPropaty->setObjectName(u"cmdPropaty"_s);
    place(*m_cmdPropaty, {4620, 270, 1020, 390});
    caption(u"種  類"_s, {180, 810, 900, 300}, m_printerFrame);
    place(*m_sPrtName, {1140, 780, 4500, 300});
    caption(u"場  所"_s, {180, 1230, 900, 300}, m_printerFrame);
    place(*m_sPort, {1140, 1200, 4500, 300});

    place(*m_paperFrame, {120, 1800, 5760, 1080});
    caption(u"サイズ"_s, {180, 330, 900, 300}, m_paperFrame);
    place(*m_sPaperSize, {1140, 300, 4500, 300});
    caption(u"向  き"_s, {180, 690, 900, 300}, m_paperFrame);
    place(*m_sOrientation, {1140, 660, 1200, 300});

    m_chkExcel->setObjectName(u"chkExcel"_s);
    place(*m_chkExcel, {240, 3030, 1500, 330});
    m_chkPreview->setObjectName(u"chkPreview"_s);
    place(*m_chkPreview, {1860, 3030, 1500, 330});
    m_cmsOK->setObjectName(u"cmsOK"_s);
    place(*m_cmsOK, {3420, 2990, 1140, 390});
    m_cmdCancel->setObjectName(u"cmdCancel"_s);
    place(*m_cmdCancel, {4740, 2990, 1140, 390});
    // Push buttons in a Qt dialog are auto-default and would answer Enter; this turns that off for
    // all three.
    for (QPushButton* button : {m_cmdPropaty, m_cmsOK, m_cmdCancel})
        button->setAutoDefault(false);
    // The size is fixed just beyond the outermost controls: the cancel button ends at 4740 + 1140
    // = 5880 across and 2990 + 390 = 3380 down.
    setFixedSize(ui::TwipsSize{6000, 3500}.toPixels(1, 1));
}

void Prt_frm::ShowPrinterInfo() {
    // Reads the default printer, not the list's choice, so after a refused pick the fields show
    // the printer still in force.
    const QString printer = m_printers.defaultPrinter();
    if (printer.isEmpty()) {
        for (QLabel* field : {m_sPrtName, m_sPort, m_sPaperSize, m_sOrientation})
            field->clear();
        return;
    }
    const print::PrinterSetup setup = m_printers.setup(printer);
    m_sPrtName->setText(printer);
    m_sPort->setText(setup.port);
    // A set-up without a valid page size is named by 0; otherwise the Windows paper number is
    // used, 9 for A4.
    m_sPaperSize->setText(PaperSizeName(setup.pageSize.isValid() ? setup.pageSize.windowsId() : 0));
    m_sOrientation->setText(
        OrientationName(setup.orientation == QPageLayout::Portrait ? PortraitCode : LandscapeCode));
}

void Prt_frm::pickPrinter() {
    SetDefPrinter(m_printers, m_ui, m_cbox->currentText());
    // Runs after a refusal too, since SetDefPrinter reports the failure itself and returns
    // nothing.
    ShowPrinterInfo();
}

void Prt_frm::showProperties() {
    const QString name = m_cbox->currentText();
    if (name.isEmpty())
        return;
    const print::PrinterSetup setup = m_printers.setup(name);
    // Declared before the dialog, which works on it through a pointer. It is loaded with the
    // printer's present paper and orientation so that the dialog opens on them, and after
    // acceptance it holds the user's changes.
    QPrinter printer;
    printer.setPrinterName(name);
    if (setup.pageSize.isValid())
        printer.setPageSize(setup.pageSize);
    printer.setPageOrientation(setup.orientation);
    QPageSetupDialog dialog(&printer, this);
    if (m_ui.execModal(dialog) == QDialog::Accepted) {
        const QPageLayout chosen = printer.pageLayout();
        // A refused change shows in the fields, which keep the old values.
        m_printers.setPageDefaults(name, chosen.pageSize(), chosen.orientation());
    }
    ShowPrinterInfo();
}

void Prt_frm::ok() {
    // The session values and flag are set before accept ends the modal run, so the caller finds
    // them ready when it returns.
    m_session.gExcelSave = m_chkExcel->isChecked() ? 1 : 0;
    m_session.gPreview = m_chkPreview->isChecked();
    flag = Chosen;
    accept();
}

void Prt_frm::cancel() {
    flag = 0;
    reject();
}

} // namespace kadrelo::output
