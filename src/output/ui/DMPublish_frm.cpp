/*
 * Runs address-label printing from a small dialog: the two start boxes go as raw text to a
 * DMPublish run, which calls back through WindowSteps for the printer choice and the wait window.
 * The choice puts a preview or printer target into the window's m_target and gives the run a plain
 * pointer to it, so the target must outlive the run. Once the run has ended, the target is dropped
 * and then its message, if there is one, is shown.
 */
#include "output/ui/DMPublish_frm.h"

#include "output/core/DMPublish.h"
#include "output/ui/PreviewTarget.h"
#include "output/ui/Prt_frm.h"
#include "platform/print/PrinterTarget.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr ui::TwipsSize DesignSize{6090, 4290};

// The window's part of a run: the printer choice, which makes the target
// of the sheets, and the wait window.
class WindowSteps : public DMPublishSteps {
public:
    WindowSteps(AppContext& app, QWidget& window, std::unique_ptr<print::DrawingTarget>& target)
        : m_app(app), m_window(window), m_target(target) {}

    // Ends with no destination when the choice window closes with flag 0; m_target is then left
    // untouched.
    std::optional<DMDestination> choosePrinter() override {
        print::Printers& printers = m_app.output.printers;
        Prt_frm choice(m_app.session, m_app.ui, printers, &m_window);
        choice.chkExcel().hide();
        m_app.ui.execModal(choice);
        if (choice.flag == 0)
            return std::nullopt;
        // The choice made its printer the default: the sheets go there, and
        // the margins count from that printer's printable area.
        const QString printer = printers.defaultPrinter();
        const print::PrinterSetup setup = printers.setup(printer);
        // Read after the choice window has closed, since that window is handed the same session
        // and the value at this moment decides the target.
        if (m_app.session.gPreview)
            m_target = std::make_unique<PreviewTarget>(m_app.ui, setup, screenDpi());
        else
            m_target = std::make_unique<print::PrinterTarget>(printers, printer);
        // The pointer is only lent: m_target keeps ownership until printLabels resets it. The
        // margins are passed on in millimetres, left before top.
        return DMDestination{m_target.get(),
                             {setup.printableMarginsMm.left(), setup.printableMarginsMm.top()}};
    }
    void showWait(const QString& text) override { m_app.ui.showWait(text); }
    void hideWait() override { m_app.ui.hideWait(); }

private:
    // Pixels per inch of the screen the window stands on, or 96 without a screen. The preview
    // scales by it: at 96, 1440 twips become 96 pixels.
    qreal screenDpi() const {
        const QScreen* screen = m_window.screen();
        return screen ? screen->logicalDotsPerInch() : 96;
    }

    AppContext& m_app;
    QWidget& m_window;
    // A reference to the window's own pointer, because this object is a local of printLabels while
    // the target is released there separately.
    std::unique_ptr<print::DrawingTarget>& m_target;
};

// Both boxes start at 1, so an untouched window begins at the first label of the sheet.
ui::ShiftJisLineEdit* startBox(ui::FormBuilder& b, double top) {
    ui::ShiftJisLineEdit* box = b.box({{1560, top, 600, 360}, 2, ui::ImeMode::Off, {}, false, 2});
    box->setAlignment(Qt::AlignCenter);
    box->setText(u"1"_s);
    return box;
}

} // namespace

DMPublish_frm::DMPublish_frm(AppContext& app, QWidget* parent)
    : AppWindow(app, 0, parent), m_pb(app.session) {
    setWindowTitle(u"DM"_s);
    ui::FormBuilder b(*this, DesignSize);
    b.label(u"DM発行"_s, {240, 120, 3000, 420}, 14.25)->setObjectName(u"Title"_s);
    b.label(u"印刷位置"_s, {240, 840, 1200, 300})->setObjectName(u"iCaption"_s);
    m_startRow = startBox(b, 1320);
    m_startColumn = startBox(b, 1860);
    ui::setControlArray(u"ebox"_s, {m_startRow, m_startColumn});
    b.labels({
        {u"行目"_s, {2280, 1350, 600, 300}},
        {u"（上から）"_s, {2940, 1350, 1500, 300}},
        {u"列目"_s, {2280, 1890, 600, 300}},
        {u"（左から）"_s, {2940, 1890, 1500, 300}},
    });
    b.label(u"印刷時用紙サイズを指定して下さい。"_s, {240, 2520, 5600, 300})
        ->setObjectName(u"Info"_s);
    m_print = b.button(u"印刷"_s, {1560, 3180, 1400, 450}, ui::TabStop::Yes);
    m_cancel = b.button(u"キャンセル"_s, {3240, 3180, 1400, 450}, ui::TabStop::Yes);
    ui::setControlArray(u"Command"_s, {m_print, m_cancel});
    ui::setTabIndexes({m_startRow, m_startColumn, m_print, m_cancel});
    connect(m_print, &QPushButton::clicked, this, &DMPublish_frm::printLabels);
    connect(m_cancel, &QPushButton::clicked, this, &DMPublish_frm::closeWindow);
}

DMPublish_frm::~DMPublish_frm() = default;

void DMPublish_frm::init(const TaskArgument&) {}

void DMPublish_frm::printLabels() {
    WindowSteps steps(app(), *this, m_target);
    DMPublishResult result;
    runStep([&] {
        // The run lives only inside this step, so it is gone before the target it draws on is
        // reset below.
        DMPublish run(app().session, m_pb, steps);
        result = run.print(m_startRow->text(), m_startColumn->text());
    });
    m_target.reset();
    if (!result.message.isEmpty())
        ShowAlert(app().ui, result.message);
}

} // namespace kadrelo::output
