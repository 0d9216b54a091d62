#include "setup/ui/KaisyaScreen.h"

#include "platform/ui/ClickableImage.h"
#include "platform/ui/DialogLook.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::setup {

namespace {

constexpr ui::TwipsSize DesignSize{8055, 9300};
constexpr double FieldTop = 780;
constexpr double RowStep = 450;
constexpr double BoxHeight = 330;
constexpr double LabelLeft = 240;
constexpr double LabelWidth = 1200;
constexpr double FieldLeft = 1560;
constexpr double NumberWidth = 400;

double rowTop(int row) {
    return FieldTop + RowStep * row;
}

// One entry box of the array: its row and place, and its limit in typed
// characters and in Shift-JIS bytes (0: none).
struct BoxDesign {
    OfficeBox box;
    int row;
    double left;
    double width;
    int limit;
    bool rightAligned;
};

struct LabelDesign {
    QString text;
    int row;
    double left;
    double width;
};

// The three account rows: bank, branch, type list and account number.
struct AccountDesign {
    OfficeBox bank;
    OfficeBox branch;
    OfficeBox number;
};

constexpr double BankLeft = LabelLeft;
constexpr double BranchLeft = 2520;
constexpr double TypeLeft = 4800;
constexpr double NumberLeft = 6080;
constexpr int AccountHeadRow = 11;

class ScreenBuilder {
public:
    explicit ScreenBuilder(QWidget& window)
        : m_window(window), m_layout(new ui::FormLayout(window, DesignSize)) {}

    ui::ShiftJisLineEdit* box(const BoxDesign& d) {
        auto* box = new ui::ShiftJisLineEdit(&m_window);
        if (d.limit > 0) {
            box->setMaxLength(d.limit);
            box->setMaxBytes(d.limit);
        }
        if (d.rightAligned)
            box->setAlignment(Qt::AlignRight);
        place(*box, d.row, d.left, d.width);
        return box;
    }

    // The change date and the previous rate limit typed characters only.
    QLineEdit* sideBox(const QString& name, double left, double width, int limit,
                       const QString& toolTip) {
        auto* box = new QLineEdit(&m_window);
        box->setObjectName(name);
        box->setMaxLength(limit);
        box->setAlignment(Qt::AlignRight);
        box->setToolTip(toolTip);
        place(*box, 8, left, width);
        return box;
    }

    QComboBox* list(int row) {
        auto* combo = new QComboBox(&m_window);
        combo->setEditable(false);
        place(*combo, row, TypeLeft, 1200);
        return combo;
    }

    QLabel* label(const LabelDesign& d) {
        auto* label = new QLabel(d.text, &m_window);
        place(*label, d.row, d.left, d.width);
        return label;
    }

    QPushButton* button(const QString& caption, double left) {
        auto* button = new QPushButton(caption, &m_window);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        m_layout->add(*button, {left, rowTop(16), 1500, 450});
        return button;
    }

    void add(QWidget& control, const ui::TwipsRect& design) { m_layout->add(control, design); }

    void place(QWidget& control, int row, double left, double width) {
        m_layout->add(control, {left, rowTop(row), width, BoxHeight});
    }

private:
    QWidget& m_window;
    ui::FormLayout* m_layout;
};

} // namespace

KaisyaScreen buildKaisyaScreen(QWidget& window) {
    ScreenBuilder b(window);
    KaisyaScreen s;

    s.title = new QLabel(u"事務所情報"_s, &window);
    s.title->setObjectName(u"Title"_s);
    s.title->setFont(ui::designFont(14.25));
    b.add(*s.title, {LabelLeft, 120, 3000, 420});
    s.helpImage = new ui::ClickableImage(ui::ClickableImage::Picture::Help,
                                         u"事務所情報のヘルプを表示します　(F12)"_s, &window);
    s.helpImage->setObjectName(u"Image1"_s);
    b.add(*s.helpImage, {7320, 120, 480, 480});

    const LabelDesign labels[] = {
        {u"事務所名"_s, 0, LabelLeft, LabelWidth},
        {u"代表者名"_s, 1, LabelLeft, LabelWidth},
        {u"郵便番号"_s, 2, LabelLeft, LabelWidth},
        {u"住所1"_s, 3, LabelLeft, LabelWidth},
        {u"住所2"_s, 4, LabelLeft, LabelWidth},
        {u"所属会"_s, 5, LabelLeft, LabelWidth},
        {u"電話番号"_s, 6, LabelLeft, LabelWidth},
        {u"FAX番号"_s, 6, 3720, 1000},
        {u"会計期間"_s, 7, LabelLeft, LabelWidth},
        {u"月"_s, 7, 2000, 300},
        {u"日～"_s, 7, 2780, 500},
        {u"月"_s, 7, 3760, 300},
        {u"日"_s, 7, 4540, 300},
        {u"消費税率"_s, 8, LabelLeft, LabelWidth},
        {u"％"_s, 8, 2000, 300},
        {u"旧消費税日付"_s, 8, 2640, 1300},
        {u"旧税率"_s, 8, 5520, 800},
        {u"％"_s, 8, 6800, 300},
        {u"税区分"_s, 9, LabelLeft, LabelWidth},
        {u"0 : 印刷時の消費税を印刷する  1 : 印刷時内税とする"_s, 9, 2100, 5700},
        {u"名義人"_s, 10, LabelLeft, LabelWidth},
        {u"振込先銀行"_s, AccountHeadRow, BankLeft, 2200},
        {u"振込先銀行支店"_s, AccountHeadRow, BranchLeft, 2200},
        {u"預金種類"_s, AccountHeadRow, TypeLeft, 1200},
        {u"口座番号"_s, AccountHeadRow, NumberLeft, 1700},
    };
    for (const LabelDesign& design : labels)
        b.label(design);

    const BoxDesign boxes[] = {
        {KaisyaBox, 0, FieldLeft, 5400, 50, false},
        {DaihyoBox, 1, FieldLeft, 3300, 30, false},
        {YubinBox, 2, FieldLeft, 1200, 8, false},
        {Addr1Box, 3, FieldLeft, 6000, 50, false},
        {Addr2Box, 4, FieldLeft, 6000, 50, false},
        {SyozokuBox, 5, FieldLeft, 5400, 50, false},
        {TelBox, 6, FieldLeft, 1800, 12, false},
        {FaxBox, 6, 4800, 1800, 12, false},
        {StTukiBox, 7, FieldLeft, NumberWidth, 2, true},
        {StHiBox, 7, 2340, NumberWidth, 2, true},
        {EdTukiBox, 7, 3320, NumberWidth, 2, true},
        {EdHiBox, 7, 4100, NumberWidth, 2, true},
        {ZeirituBox, 8, FieldLeft, NumberWidth, 2, true},
        {ZeiKubunBox, 9, FieldLeft, NumberWidth, 1, true},
        {MeigiBox, 10, FieldLeft, 5400, 50, false},
    };
    for (const BoxDesign& design : boxes)
        s.ebox[design.box] = b.box(design);
    s.ebox[ZeirituBox]->setToolTip(u"現在の消費税率"_s);

    const AccountDesign accounts[AccountCount] = {
        {Bk1Box, Stn1Box, Koza1Box}, {Bk2Box, Stn2Box, Koza2Box}, {Bk3Box, Stn3Box, Koza3Box}};
    for (int i = 0; i < AccountCount; ++i) {
        const int row = AccountHeadRow + 1 + i;
        const AccountDesign& a = accounts[i];
        s.ebox[a.bank] = b.box({a.bank, row, BankLeft, 2200, 0, false});
        s.ebox[a.branch] = b.box({a.branch, row, BranchLeft, 2200, 0, false});
        s.cbox[i] = b.list(row);
        s.ebox[a.number] = b.box({a.number, row, NumberLeft, 1700, 0, false});
    }
    ui::setControlArray(u"ebox"_s, {s.ebox.begin(), s.ebox.end()});
    ui::setControlArray(u"cbox"_s, {s.cbox.begin(), s.cbox.end()});

    s.zeiHizuke = b.sideBox(u"ZeiHizuke"_s, 3960, 1300, 10, u"消費税率が変更になった日付"_s);
    s.zenZei = b.sideBox(u"ZenZei"_s, 6360, NumberWidth, 2, u"変更前の消費税率"_s);

    s.message = new QLabel(u"Enterキーで次の項目に進む"_s, &window);
    s.message->setObjectName(u"message"_s);
    b.place(*s.message, 15, LabelLeft, 5000);

    s.closeButton = b.button(u"閉じる"_s, LabelLeft);
    s.saveButton = b.button(u"保存(F10)"_s, 6300);
    ui::setControlArray(u"Command"_s, {s.closeButton, s.saveButton});

    const auto& e = s.ebox;
    const auto& c = s.cbox;
    ui::setTabIndexes({e[KaisyaBox],  e[DaihyoBox], e[YubinBox],   e[Addr1Box],    e[Addr2Box],
                       e[SyozokuBox], e[TelBox],    e[FaxBox],     e[StTukiBox],   e[StHiBox],
                       e[EdTukiBox],  e[EdHiBox],   e[ZeirituBox], e[ZeiKubunBox], e[MeigiBox],
                       e[Bk1Box],     e[Stn1Box],   c[0],          e[Koza1Box],    e[Bk2Box],
                       e[Stn2Box],    c[1],         e[Koza2Box],   e[Bk3Box],      e[Stn3Box],
                       c[2],          e[Koza3Box],  s.saveButton,  s.closeButton,  s.zeiHizuke,
                       s.zenZei});
    return s;
}

} // namespace kadrelo::setup
