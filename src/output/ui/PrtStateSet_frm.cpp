/*
 * Builds the print-settings window, fills it from the stored settings and writes the three choices
 * back on saving. The constructor ends by showing the stored values; init, when called afterwards,
 * overrides the print mode and leaves the two check boxes alone. Reading and saving both go
 * through runStep.
 */
#include "output/ui/PrtStateSet_frm.h"

#include "output/core/PrintSettings.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/WindowControls.h"
#include "startup/ui/AppContext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr ui::TwipsSize DesignSize{4800, 3765};
constexpr double Left = 360;

} // namespace

PrtStateSet_frm::PrtStateSet_frm(AppContext& app, QWidget* parent)
    : AppWindow(app, HelpContextId, parent) {
    setWindowTitle(u"印刷設定"_s);
    ui::FormBuilder b(*this, DesignSize);
    m_option1 = b.option(u"プレビュー後印刷"_s, {Left, 240, 3000, 300});
    m_option2 = b.option(u"直接印刷"_s, {Left, 660, 3000, 300});
    // The group ties the two modes together so that checking one clears the other; the window is
    // its parent and deletes it.
    auto* mode = new QButtonGroup(this);
    mode->addButton(m_option1);
    mode->addButton(m_option2);
    m_check1 = b.check(u"請求書に窓あき封筒を使う"_s, {Left, 1260, 4200, 300}, 0);
    m_check2 = b.check(u"請求書、見積印刷時に新規、更新等を印刷する"_s, {Left, 1680, 4200, 300}, 0);
    m_check1->setObjectName(u"Check1"_s);
    m_check2->setObjectName(u"Check2"_s);
    ui::ClickableImage* help =
        b.image(ui::ClickableImage::Picture::Help, u"印刷設定のヘルプを表示します　(F12)"_s,
                {Left, 2520, 480, 480});
    help->setObjectName(u"Image1"_s);
    m_close = b.button(u"閉じる"_s, {1320, 2580, 1400, 450}, ui::TabStop::Yes);
    m_save = b.button(u"設定"_s, {2880, 2580, 1400, 450}, ui::TabStop::Yes);
    ui::setControlArray(u"Command"_s, {m_close, m_save});
    connect(m_close, &QPushButton::clicked, this, &PrtStateSet_frm::closeWindow);
    connect(m_save, &QPushButton::clicked, this, &PrtStateSet_frm::saveAndClose);
    connect(help, &ui::ClickableImage::clicked, this, &PrtStateSet_frm::onF12);
    // Comes last because it sets the option buttons and check boxes made above.
    showStored();
}

void PrtStateSet_frm::init(const TaskArgument& argument) {
    // An argument of another type changes nothing, so the stored mode stays. Any value but 0 means
    // preview, -1 as well as 1.
    if (const auto* aState = std::get_if<std::int16_t>(&argument))
        (*aState != 0 ? m_option1 : m_option2)->setChecked(true);
}

void PrtStateSet_frm::showStored() {
    // Starts with the defaults of PrintSettings, which the controls show if the step ends without
    // assigning it.
    PrintSettings stored;
    runStep([&] { stored = StoredPrintSettings(db()); });
    (stored.preview ? m_option1 : m_option2)->setChecked(true);
    m_check1->setChecked(stored.windowEnvelopes);
    m_check2->setChecked(stored.businessKind);
}

void PrtStateSet_frm::saveAndClose() {
    // The values go in by position, so they must keep the order PrintSettings takes: preview,
    // window envelopes, business kind.
    const PrintSettings chosen{m_option1->isChecked(), m_check1->isChecked(),
                               m_check2->isChecked()};
    // The window closes only after a successful save; otherwise it stays open with the user's
    // choices still in it.
    if (runStep([&] { SavePrintSettings(app().session, chosen); }, u"保存できませんでした。"_s))
        closeWindow();
}

} // namespace kadrelo::output
