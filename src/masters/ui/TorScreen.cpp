#include "masters/ui/TorScreen.h"

#include "platform/ui/ClickableImage.h"
#include "platform/ui/DialogLook.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

constexpr double FieldTop = 660;
constexpr double RowStep = 420;
constexpr double BoxHeight = 330;
constexpr double ButtonHeight = 390;
constexpr double LabelLeft = 240;
constexpr double LabelWidth = 1000;
constexpr double FieldLeft = 1320;

double rowTop(int row) {
    return FieldTop + RowStep * row;
}

// The design of one entry box: its row and place, its limit, and whether
// it is a box of numbers, codes or addresses that takes no input method.
struct BoxDesign {
    int row;
    double left;
    double width;
    int maxBytes;
    bool imeOff;
    QString toolTip;
};

struct LabelDesign {
    QString text;
    int row;
    double left;
    double width;
};

class ScreenBuilder {
public:
    explicit ScreenBuilder(QWidget& window)
        : m_window(window), m_layout(new ui::FormLayout(window, {8865, 9705})) {}

    ui::ShiftJisLineEdit* box(const BoxDesign& d) {
        auto* box = new ui::ShiftJisLineEdit(&m_window);
        box->setMaxBytes(d.maxBytes);
        box->setToolTip(d.toolTip);
        if (d.imeOff)
            box->setAttribute(Qt::WA_InputMethodEnabled, false);
        place(*box, d.row, d.left, d.width);
        return box;
    }

    QComboBox* list(int row, double left, double width, bool listOnly) {
        auto* combo = new QComboBox(&m_window);
        combo->setEditable(!listOnly);
        if (!listOnly)
            combo->setInsertPolicy(QComboBox::NoInsert);
        place(*combo, row, left, width);
        return combo;
    }

    QLabel* label(const LabelDesign& d) {
        auto* label = new QLabel(d.text, &m_window);
        place(*label, d.row, d.left, d.width);
        return label;
    }

    QPushButton* button(const QString& caption, const ui::TwipsRect& design, bool tabStop) {
        auto* button = new QPushButton(caption, &m_window);
        button->setAutoDefault(false);
        button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        m_layout->add(*button, design);
        return button;
    }

    ui::ClickableImage* image(ui::ClickableImage::Picture picture, const QString& toolTip,
                              const ui::TwipsRect& design) {
        auto* image = new ui::ClickableImage(picture, toolTip, &m_window);
        m_layout->add(*image, design);
        return image;
    }

    void place(QWidget& control, int row, double left, double width) {
        m_layout->add(control, {left, rowTop(row), width, BoxHeight});
    }

    ui::FormLayout& layout() { return *m_layout; }

private:
    QWidget& m_window;
    ui::FormLayout* m_layout;
};

} // namespace

TorScreen buildTorScreen(QWidget& window) {
    ScreenBuilder b(window);
    TorScreen s;

    s.title = new QLabel(u"得意先登録"_s, &window);
    s.title->setFont(ui::designFont(14.25));
    b.layout().add(*s.title, {LabelLeft, 120, 3000, 420});
    s.helpImage = b.image(ui::ClickableImage::Picture::Help,
                          u"得意先登録のヘルプを表示します　(F12)"_s, {8160, 120, 480, 480});

    const LabelDesign labels[] = {
        {u"電話"_s, 0, LabelLeft, LabelWidth},
        {u"コード"_s, 1, LabelLeft, LabelWidth},
        {u"区分"_s, 2, LabelLeft, LabelWidth},
        {u"得意先名"_s, 3, LabelLeft, LabelWidth},
        {u"ﾌﾘｶﾞﾅ"_s, 4, LabelLeft, LabelWidth},
        {u"屋号"_s, 5, LabelLeft, LabelWidth},
        {u"会社"_s, 6, LabelLeft, LabelWidth},
        {u"担当者"_s, 7, LabelLeft, LabelWidth},
        {u"〒"_s, 8, LabelLeft, LabelWidth},
        {u"住所"_s, 9, LabelLeft, LabelWidth},
        {u"FAX"_s, 11, LabelLeft, LabelWidth},
        {u"携帯電話"_s, 11, 3360, LabelWidth},
        {u"E-Mail"_s, 12, LabelLeft, LabelWidth},
        {u"締日"_s, 13, LabelLeft, LabelWidth},
        {u"( 末締は　31 )"_s, 13, 1920, 1600},
        {u"紹介者"_s, 14, LabelLeft, LabelWidth},
        {u"ランク"_s, 14, 3960, 800},
        {u"備考"_s, 15, LabelLeft, 700},
    };
    for (const LabelDesign& design : labels)
        b.label(design);

    auto& e = s.ebox;
    e[Tel0Box] = b.box({0, FieldLeft, 600, 4, true, {}});
    e[Tel1Box] = b.box({0, 2040, 600, 4, true, {}});
    e[Tel2Box] = b.box({0, 2760, 600, 4, true, {}});
    e[CodeBox] = b.box({1, FieldLeft, 900, 5, true, {}});
    e[CodeBox]->setAlignment(Qt::AlignRight);
    e[NameBox] = b.box({3, FieldLeft, 4800, 50, false, u"全角で２５文字まで"_s});
    e[KanaBox] = b.box({4, FieldLeft, 3000, 20, false, {}});
    e[YagouBox] = b.box({5, FieldLeft, 4800, 30, false, {}});
    e[TantoBox] = b.box({7, 3240, 2400, 14, false, u"全角で７文字まで"_s});
    e[YubinBox] = b.box({8, FieldLeft, 1200, 8, true, {}});
    e[Addr1Box] = b.box({9, FieldLeft, 1800, 20, false, u"県名"_s});
    e[Addr2Box] = b.box({9, 3240, 5300, 50, false, u"市、郡、町、村"_s});
    e[Addr3Box] = b.box({10, FieldLeft, 7220, 50, false, u"番地"_s});
    e[FaxBox] = b.box({11, FieldLeft, 1800, 12, true, {}});
    e[KeitaiBox] = b.box({11, 4440, 1900, 13, true, {}});
    e[MailBox] = b.box({12, FieldLeft, 5000, 50, true, {}});
    e[SimeBox] = b.box({13, FieldLeft, 500, 2, true, {}});
    e[SyokaiBox] = b.box({14, FieldLeft, 2400, 14, false, u"全角で７文字まで"_s});
    e[RankBox] = b.box({14, 4800, 500, 2, true, {}});
    ui::setControlArray(u"ebox"_s, {e.begin(), e.end()});

    auto& c = s.cbox;
    c[KubunList] = b.list(2, FieldLeft, 2000, true);
    c[KeisyouList] = b.list(3, 6240, 1200, false);
    c[KaisyaList] = b.list(6, FieldLeft, 1800, false);
    c[KatagakiList] = b.list(7, FieldLeft, 1800, false);
    c[TKeisyouList] = b.list(7, 5760, 1200, false);
    ui::setControlArray(u"cbox"_s, {c.begin(), c.end()});

    const QString options[] = {u"組織名不要"_s, u"前に組織名"_s, u"後に組織名"_s};
    for (int i = 0; i < 3; ++i) {
        s.option[i] = new QRadioButton(options[i], &window);
        s.option[i]->setFocusPolicy(Qt::ClickFocus);
        b.place(*s.option[i], 6, 3240 + 1560 * i, 1500);
    }
    s.option[0]->setChecked(true);
    ui::setControlArray(u"Option1"_s, {s.option.begin(), s.option.end()});

    s.clientPickerImage =
        b.image(ui::ClickableImage::Picture::Picker, u"登録されている得意先を表示します。( F6 )"_s,
                {2280, rowTop(1), BoxHeight, BoxHeight});
    s.zipPickerImage =
        b.image(ui::ClickableImage::Picture::Picker, u"郵便番号辞書を表示します( F6 )"_s,
                {2580, rowTop(8), BoxHeight, BoxHeight});
    const double walkTop = rowTop(1) - 30;
    s.cmdLeft = b.button(u"←　前へ"_s, {2760, walkTop, 1000, ButtonHeight}, false);
    s.cmdRight = b.button(u"次へ →"_s, {3840, walkTop, 1000, ButtonHeight}, false);
    s.cmdSinki = b.button(u"新規得意先として登録"_s, {4920, walkTop, 2400, ButtonHeight}, false);
    s.cmdSinki->setToolTip(u"同居している方"_s);
    s.cmdmail = b.button(u"メール起動"_s, {6480, rowTop(13) - 30, 1500, ButtonHeight}, false);

    s.notes = new ui::Grid(&window);
    s.notes->setObjectName(u"TorList"_s);
    b.layout().add(*s.notes, {1000, rowTop(15), 7830, 1680});
    s.message = new QLabel(u"Ｅｎｔｅｒキーで次の項目に進む"_s, &window);
    b.layout().add(*s.message, {1000, rowTop(15) + 1740, 5000, 300});

    const double buttonTop = 9120;
    s.closeButton = b.button(u"得意先登録を閉じる"_s, {240, buttonTop, 1900, 450}, true);
    s.clearButton = b.button(u"画面ｸﾘｱ(F1)"_s, {2220, buttonTop, 1500, 450}, true);
    s.deleteButton = b.button(u"削除(F2)"_s, {3800, buttonTop, 1400, 450}, false);
    s.listButton = b.button(u"得意先一覧(F9)"_s, {5280, buttonTop, 1900, 450}, true);
    s.saveButton = b.button(u"保存(F10)"_s, {7260, buttonTop, 1400, 450}, true);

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
