/*
 * Creates the widgets of the client register in one pass and returns them as plain pointers, which
 * callers reach through the TorBox and TorList indexes. A FormBuilder places the controls, mostly
 * by row number through b.at and otherwise by twips coordinates. Boxes, lists and options are
 * registered as control arrays as soon as each group is complete, and the tab order is set last
 * because it needs the finished controls. No signal is connected here, and apart from the first
 * option no value is filled in.
 */
#include "masters/ui/TorScreen.h"

#include "platform/ui/ClickableImage.h"
#include "platform/ui/DialogLook.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

// Top of row 0, distance from row to row and height of a control. Row 15 starts at 660 + 420 * 15
// = 6960, and 420 - 330 leaves a gap of 90 between rows.
constexpr ui::FormRows Rows{660, 420, 330};
// 60 more than the height of a row, so that a button placed 30 above the row's top also ends 30
// below the fields beside it.
constexpr double ButtonHeight = 390;
constexpr double LabelLeft = 240;
constexpr double LabelWidth = 1000;
constexpr double FieldLeft = 1320;

// For controls placed by bare coordinates instead of b.at; rowTop(8) is 660 + 420 * 8 = 4020.
double rowTop(int row) {
    return Rows.top + Rows.step * row;
}

} // namespace

TorScreen buildTorScreen(QWidget& window) {
    using ui::ImeMode;
    ui::FormBuilder b(window, {8865, 9705}, Rows);
    TorScreen s;

    s.title = b.label(u"得意先登録"_s, {LabelLeft, 120, 3000, 420}, 14.25);
    s.helpImage = b.image(ui::ClickableImage::Picture::Help,
                          u"得意先登録のヘルプを表示します　(F12)"_s, {8160, 120, 480, 480});

    // Row 10 has no label because the third address box continues the address labelled on row 9.
    // Row 11 has two, since the fax and mobile numbers share it.
    b.labels({
        {u"電話"_s, b.at(0, LabelLeft, LabelWidth)},
        {u"コード"_s, b.at(1, LabelLeft, LabelWidth)},
        {u"区分"_s, b.at(2, LabelLeft, LabelWidth)},
        {u"得意先名"_s, b.at(3, LabelLeft, LabelWidth)},
        {u"ﾌﾘｶﾞﾅ"_s, b.at(4, LabelLeft, LabelWidth)},
        {u"屋号"_s, b.at(5, LabelLeft, LabelWidth)},
        {u"会社"_s, b.at(6, LabelLeft, LabelWidth)},
        {u"担当者"_s, b.at(7, LabelLeft, LabelWidth)},
        {u"〒"_s, b.at(8, LabelLeft, LabelWidth)},
        {u"住所"_s, b.at(9, LabelLeft, LabelWidth)},
        {u"FAX"_s, b.at(11, LabelLeft, LabelWidth)},
        {u"携帯電話"_s, b.at(11, 3360, LabelWidth)},
        {u"E-Mail"_s, b.at(12, LabelLeft, LabelWidth)},
        {u"締日"_s, b.at(13, LabelLeft, LabelWidth)},
        {u"( 末締は　31 )"_s, b.at(13, 1920, 1600)},
        {u"紹介者"_s, b.at(14, LabelLeft, LabelWidth)},
        {u"ランク"_s, b.at(14, 3960, 800)},
        {u"備考"_s, b.at(15, LabelLeft, 700)},
    });

    // The limit counts Shift-JIS bytes, and a full-width character takes two: 50 bytes hold 25
    // characters and 14 hold 7, which is what the tooltips tell the user. A limit and its tooltip
    // have to change together.
    const auto box = [&b](int row, double left, double width, int maxBytes, ImeMode ime,
                          const QString& toolTip = {}) {
        return b.box({b.at(row, left, width), maxBytes, ime, toolTip});
    };
    auto& e = s.ebox;
    e[Tel0Box] = box(0, FieldLeft, 600, 4, ImeMode::Off);
    e[Tel1Box] = box(0, 2040, 600, 4, ImeMode::Off);
    e[Tel2Box] = box(0, 2760, 600, 4, ImeMode::Off);
    // Made without the helper above, which has no parameter for the fifth value set here.
    e[CodeBox] = b.box({b.at(1, FieldLeft, 900), 5, ImeMode::Off, {}, true});
    e[NameBox] = box(3, FieldLeft, 4800, 50, ImeMode::Hiragana, u"全角で２５文字まで"_s);
    e[KanaBox] = box(4, FieldLeft, 3000, 20, ImeMode::HalfKatakana);
    e[YagouBox] = box(5, FieldLeft, 4800, 30, ImeMode::Hiragana);
    e[TantoBox] = box(7, 3240, 2400, 14, ImeMode::Hiragana, u"全角で７文字まで"_s);
    e[YubinBox] = box(8, FieldLeft, 1200, 8, ImeMode::Off);
    e[Addr1Box] = box(9, FieldLeft, 1800, 20, ImeMode::Hiragana, u"県名"_s);
    e[Addr2Box] = box(9, 3240, 5300, 50, ImeMode::Hiragana, u"市、郡、町、村"_s);
    e[Addr3Box] = box(10, FieldLeft, 7220, 50, ImeMode::Hiragana, u"番地"_s);
    e[FaxBox] = box(11, FieldLeft, 1800, 12, ImeMode::Off);
    e[KeitaiBox] = box(11, 4440, 1900, 13, ImeMode::Off);
    e[MailBox] = box(12, FieldLeft, 5000, 50, ImeMode::Off);
    e[SimeBox] = box(13, FieldLeft, 500, 2, ImeMode::Off);
    e[SyokaiBox] = box(14, FieldLeft, 2400, 14, ImeMode::Hiragana, u"全角で７文字まで"_s);
    e[RankBox] = box(14, 4800, 500, 2, ImeMode::Off);
    // A box's position here is its TorBox value. Tor_frm::enter picks the Enter rule by this index
    // together with the name "ebox", so neither the name nor the order can change alone.
    ui::setControlArray(u"ebox"_s, {e.begin(), e.end()});

    auto& c = s.cbox;
    // The category is read back by its code, so it can only be picked. The other four lists are
    // read back as text and therefore also take words that are not in their tables.
    c[KubunList] = b.list(b.at(2, FieldLeft, 2000), ui::ListEntry::ListOnly);
    c[KeisyouList] = b.list(b.at(3, 6240, 1200), ui::ListEntry::TypedToo);
    c[KaisyaList] = b.list(b.at(6, FieldLeft, 1800), ui::ListEntry::TypedToo);
    c[KatagakiList] = b.list(b.at(7, FieldLeft, 1800), ui::ListEntry::TypedToo);
    c[TKeisyouList] = b.list(b.at(7, 5760, 1200), ui::ListEntry::TypedToo);
    ui::setControlArray(u"cbox"_s, {c.begin(), c.end()});

    const QString options[] = {u"組織名不要"_s, u"前に組織名"_s, u"後に組織名"_s};
    // The buttons start at 3240, 4800 and 6360, leaving 60 between them. The index is the value
    // kept as kabuFlag, so the order of the texts carries meaning.
    for (int i = 0; i < 3; ++i)
        s.option[i] = b.option(options[i], b.at(6, 3240 + 1560 * i, 1500));
    // One option has to be checked from the start, because entryOnScreen takes the flag from the
    // first checked one.
    s.option[0]->setChecked(true);
    ui::setControlArray(u"Option1"_s, {s.option.begin(), s.option.end()});

    s.clientPickerImage =
        b.image(ui::ClickableImage::Picture::Picker, u"登録されている得意先を表示します。( F6 )"_s,
                {2280, rowTop(1), Rows.height, Rows.height});
    s.zipPickerImage =
        b.image(ui::ClickableImage::Picture::Picker, u"郵便番号辞書を表示します( F6 )"_s,
                {2580, rowTop(8), Rows.height, Rows.height});
    // Row 1 covers 1080 to 1410, so these buttons cover 1050 to 1440.
    const double walkTop = rowTop(1) - 30;
    s.cmdLeft = b.button(u"←　前へ"_s, {2760, walkTop, 1000, ButtonHeight}, ui::TabStop::No);
    s.cmdRight = b.button(u"次へ →"_s, {3840, walkTop, 1000, ButtonHeight}, ui::TabStop::No);
    s.cmdSinki =
        b.button(u"新規得意先として登録"_s, {4920, walkTop, 2400, ButtonHeight}, ui::TabStop::No);
    s.cmdSinki->setToolTip(u"同居している方"_s);
    s.cmdmail =
        b.button(u"メール起動"_s, {6480, rowTop(13) - 30, 1500, ButtonHeight}, ui::TabStop::No);

    // The grid covers 6960 to 8640, the message below it 8700 to 9000, and the command buttons
    // start at 9120. A taller grid means moving both.
    s.notes = b.add(new ui::EntryGrid(&window), {1000, rowTop(15), 7830, 1680});
    s.notes->setObjectName(u"TorList"_s);
    s.message = b.label(u"Ｅｎｔｅｒキーで次の項目に進む"_s, {1000, rowTop(15) + 1740, 5000, 300});

    const double buttonTop = 9120;
    s.closeButton =
        b.button(u"得意先登録を閉じる"_s, {240, buttonTop, 1900, 450}, ui::TabStop::Yes);
    s.clearButton = b.button(u"画面ｸﾘｱ(F1)"_s, {2220, buttonTop, 1500, 450}, ui::TabStop::Yes);
    s.deleteButton = b.button(u"削除(F2)"_s, {3800, buttonTop, 1400, 450}, ui::TabStop::No);
    s.listButton = b.button(u"得意先一覧(F9)"_s, {5280, buttonTop, 1900, 450}, ui::TabStop::Yes);
    s.saveButton = b.button(u"保存(F10)"_s, {7260, buttonTop, 1400, 450}, ui::TabStop::Yes);

    ui::setTabIndexes(
        {e[Tel0Box],      e[Tel1Box],     e[Tel2Box],      e[CodeBox],    c[KubunList],
         e[NameBox],      c[KeisyouList], e[KanaBox],      e[YagouBox],   c[KaisyaList],
         c[KatagakiList], e[TantoBox],    c[TKeisyouList], e[YubinBox],   e[Addr1Box],
         e[Addr2Box],     e[Addr3Box],    e[FaxBox],       e[KeitaiBox],  e[MailBox],
         e[SimeBox],      e[SyokaiBox],   e[RankBox],      s.saveButton,  s.listButton,
         s.clearButton,   s.closeButton,  s.notes,         s.deleteButton});
    return s;
}

} // namespace kadrelo::masters
