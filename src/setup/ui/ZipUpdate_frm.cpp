/*
 * Builds the postal dictionary update window and runs its two actions. The path label and the
 * check box hold the user's choice: ZipBrowse reads both and writes the path, and ZipStart hands
 * both to setup::updatePostalDictionary together with the database. The buttons and the header's
 * F1 and F10 handlers reach the same two methods.
 */
#include "setup/ui/ZipUpdate_frm.h"

#include "platform/ui/FormBuilder.h"
#include "setup/core/PostalDictionary.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// Width and height in twips, the unit of the rectangles below too: the heading starts at 120, is
// 8280 wide and so ends at 8400 of 8535.
constexpr ui::TwipsSize DesignSize{8535, 2235};

} // namespace

ZipUpdate_frm::ZipUpdate_frm(AppContext& app, QWidget* parent) : AppWindow(app, 0, parent) {
    keepSystemBackground();
    setWindowTitle(u"郵便番号辞書更新"_s);
    ui::FormBuilder b(*this, DesignSize);
    QLabel* heading = b.label(u" 郵便番号辞書の更新を行います。"_s, {120, 120, 8280, 360});
    heading->setObjectName(u"Label1"_s);
    heading->setStyleSheet(u"color: white; background-color: blue;"_s);
    b.label(u"新郵便番号"_s, {120, 660, 1200, 300})->setObjectName(u"iCaption1"_s);
    m_sNewZip = b.valueLabel({1380, 630, 5880, 330}, Qt::AlignLeft | Qt::AlignVCenter);
    m_sNewZip->setObjectName(u"sNewZip"_s);
    m_sNewZip->setStyleSheet(u"background-color: #E0E0E0;"_s);
    m_browse = b.button(u"参照"_s, {7380, 600, 1035, 390}, ui::TabStop::Yes);
    m_browse->setObjectName(u"Command2"_s);
    // A check box rather than a lone option button, so the choice can be
    // taken back without reopening the window.
    m_optKaitou = b.check(u"解凍済ファイル読込"_s, {1380, 1080, 2400, 300}, 0);
    m_optKaitou->setObjectName(u"optKaitou"_s);
    m_start = b.button(u"開始"_s, {4620, 1560, 1440, 420}, ui::TabStop::Yes);
    m_start->setObjectName(u"Command1"_s);
    QPushButton* back =
        b.button(u"メニューに戻る(Esc)"_s, {6180, 1560, 2235, 420}, ui::TabStop::Yes);
    back->setObjectName(u"Command0"_s);
    connect(m_browse, &QPushButton::clicked, this, &ZipUpdate_frm::ZipBrowse);
    connect(m_start, &QPushButton::clicked, this, &ZipUpdate_frm::ZipStart);
    connect(back, &QPushButton::clicked, this, &ZipUpdate_frm::closeWindow);
}

void ZipUpdate_frm::keyPressEvent(QKeyEvent* event) {
    // Escape is used up here and is not passed on to AppWindow; other keys are.
    if (event->key() == Qt::Key_Escape) {
        closeWindow();
        return;
    }
    AppWindow::keyPressEvent(event);
}

void ZipUpdate_frm::ZipBrowse() {
    const bool extracted = m_optKaitou->isChecked();
    const QString filter = extracted ? u"郵便番号(*.mdb)|*.mdb|すべてのファイル (*.*)|*.*"_s
                                     : u"郵便番号(*.lzh)|*.lzh|すべてのファイル (*.*)|*.*"_s;
    const QString current = m_sNewZip->text().trimmed();
    // The dialog opens where the last chosen file lies, or in the home folder when nothing is
    // chosen yet.
    const QString folder = current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath();
    const QString chosen = ui().openFileName(this, windowTitle(), folder, filter);
    // An empty result leaves the earlier path in place.
    if (!chosen.isEmpty())
        m_sNewZip->setText(chosen);
}

void ZipUpdate_frm::ZipStart() {
    if (m_sNewZip->text().trimmed().isEmpty())
        return;
    setup::PostalUpdate update;
    ShowWait(ui(), u"郵便番号辞書を更新しています…"_s);
    // The lambda fills `update` by reference, so its message is read only when runStep returns
    // true. HideWait comes first in either case, so the wait notice is taken down before the
    // alert.
    const bool ran = runStep([&] {
        update = setup::updatePostalDictionary(db(), m_sNewZip->text(), m_optKaitou->isChecked());
    });
    HideWait(ui());
    if (ran)
        ShowAlert(ui(), update.message());
}

} // namespace kadrelo
