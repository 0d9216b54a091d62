// The client picker "さがす" behind F6 in every client-code box: the user
// finds a client by the reading of its name, by its name, by the parts of
// its phone number or by its mobile number, and picks one from the list;
// the caller receives the client's code. The list stays empty until the
// first search. Enter moves along the search boxes to the search button;
// leaving the reading box turns its text into half-width katakana, the
// form Tor keeps readings in. "クリア" empties the boxes and the list,
// "新規登録" leaves the picker for the client register.
//
// The kana pad in the top left corner types into the search box used
// last: half-width kana into the reading box, keystrokes of romaji or of
// the kana keyboard into the name box (as the kana lock says), digits into
// the phone boxes.
#pragma once

#include "pickers/core/KanaStrokeGenerator.h"
#include "pickers/core/KanjiList.h"
#include "pickers/ui/PickerDialog.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kadrelo {

namespace pickers {
class KanaKeyPad;
class KeyDelivery;
} // namespace pickers

class HelpTor_frm : public pickers::PickerDialog {
    Q_OBJECT

public:
    // The search boxes as the pad and "クリア" number them.
    enum SearchBox { KanaBox = 0, NameBox, Tel0Box, Tel1Box, Tel2Box, KeitaiBox };

    explicit HelpTor_frm(AppContext& app, QWidget* parent = nullptr);
    ~HelpTor_frm() override;

    static QString windowClassName();

    // Every caller passes "Tor" and "": empty search boxes, no pick yet,
    // an empty list. The box the pad types into and the kana its voicing
    // marks act on are kept from the last opening.
    void init(const QString& aState, const QString& aSub);

    // "さがす": the clients the boxes describe, then the cursor on the first.
    void SearchClients();
    // "クリア": the boxes and the list emptied, the focus back in the box
    // used last.
    void ClrBtn_Click();
    // "新規登録": the picker hides without a pick and the client register
    // opens for a new client.
    void registerNewClient();
    // A click on a key of the pad (0 to 74).
    void sKana_Click(int index);

    // Where the code of a client registered through "新規登録" during this
    // opening goes once the register has saved it: to `take`, while the
    // receiver exists. The next init forgets it.
    using ClientCodeTaker = std::function<void(const QString& code)>;
    void setRegisteredClientTaker(QObject& receiver, ClientCodeTaker take);

    // The keyboard's kana lock. Linux has none a program can read, so it
    // reads off (romaji input) unless a reading is set.
    void setKanaLockReading(std::function<bool()> reading) { m_kanaLock = std::move(reading); }
    void setKeyDelivery(std::unique_ptr<pickers::KeyDelivery> delivery);

    QLineEdit& searchBox(SearchBox box) const { return *m_boxes[box]; }
    // The search box the pad and "クリア" act on: the one that last had
    // the focus.
    SearchBox padTarget() const { return m_padTarget; }
    pickers::KanaKeyPad& Frame1() const { return *m_pad; }
    QLabel& kindCaption() const { return *m_kindCaption; }
    QPushButton& searchButton() const { return *m_searchButton; }
    QPushButton& ClrBtn() const { return *m_clearButton; }
    QPushButton& registerButton() const { return *m_registerButton; }

protected:
    QWidget* upTarget() const override;
    void takePick(int row, bool byClick) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RegisteredClientTaker {
        QPointer<QObject> receiver;
        ClientCodeTaker take;
    };

    void layOut();
    void ShowList();
    void boxFocused(SearchBox box);
    bool enterPressed(QObject* watched);
    void foldReadingBox();
    pickers::KanaInput kanaInput() const;

    std::array<QLineEdit*, 6> m_boxes{};
    pickers::KanaKeyPad* m_pad = nullptr;
    QLabel* m_kindCaption = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_registerButton = nullptr;
    pickers::ListQuery m_listQuery;
    SearchBox m_padTarget = KanaBox;
    pickers::KanaStrokeGenerator m_strokes;
    std::function<bool()> m_kanaLock;
    std::unique_ptr<pickers::KeyDelivery> m_delivery;
    RegisteredClientTaker m_registeredTaker;
};

} // namespace kadrelo
