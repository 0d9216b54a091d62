/*
 * Copies values between the controls of a TorScreen and a ClientEntry, in both directions and
 * without keeping any state. Saving reads the whole screen through entryOnScreen, and showing a
 * stored client writes it back through showEntry. The address pair does the same for the three
 * address boxes alone, so that the postal-code lookups can read, fill and show them without
 * touching other fields.
 */
#include "masters/ui/TorScreenValues.h"

#include "platform/ui/ComboData.h"
#include "platform/ui/ShiftJisLineEdit.h"

#include <QComboBox>
#include <QRadioButton>

namespace kadrelo::masters {

ClientEntry entryOnScreen(const TorScreen& s) {
    const auto text = [&s](TorBox index) { return s.ebox[index]->text(); };
    const auto listText = [&s](TorList index) { return s.cbox[index]->currentText(); };
    ClientEntry e;
    e.tel0 = text(Tel0Box);
    e.tel1 = text(Tel1Box);
    e.tel2 = text(Tel2Box);
    e.code = text(CodeBox);
    // The category travels as the code behind the chosen item, not as its visible text.
    e.kubunCode = ui::CboData(*s.cbox[KubunList]);
    e.namae = text(NameBox);
    e.keisyou = listText(KeisyouList);
    e.kana = text(KanaBox);
    e.yagou = text(YagouBox);
    e.kaisya = listText(KaisyaList);
    // The position of the checked button is the flag: the third one gives 2. With none checked,
    // the flag keeps the value a new ClientEntry has.
    for (std::size_t i = 0; i < s.option.size(); ++i) {
        if (s.option[i]->isChecked()) {
            e.kabuFlag = static_cast<std::int16_t>(i);
            break;
        }
    }
    e.katagaki = listText(KatagakiList);
    e.tanto = text(TantoBox);
    e.tKeisyou = listText(TKeisyouList);
    e.yubin = text(YubinBox);
    e.addr1 = text(Addr1Box);
    e.addr2 = text(Addr2Box);
    e.addr3 = text(Addr3Box);
    e.fax = text(FaxBox);
    e.keitai = text(KeitaiBox);
    e.eMail = text(MailBox);
    e.sime = text(SimeBox);
    e.syokai = text(SyokaiBox);
    e.rank = text(RankBox);
    return e;
}

void showEntry(const TorScreen& s, const ClientEntry& e) {
    // QLineEdit::setText does not emit textEdited, so showing a stored name does not start the
    // capture of a reading in Tor_frm::nameEdited.
    const auto show = [&s](TorBox index, const QString& text) { s.ebox[index]->setText(text); };
    // Sets the text itself instead of looking for an item, so a stored word that is missing from
    // the list still appears.
    const auto showList = [&s](TorList index, const QString& text) {
        s.cbox[index]->setEditText(text);
    };
    show(KanaBox, e.kana);
    show(NameBox, e.namae);
    show(YagouBox, e.yagou);
    showList(KaisyaList, e.kaisya);
    show(TantoBox, e.tanto);
    show(YubinBox, e.yubin);
    showAddress(s, {e.addr1, e.addr2, e.addr3});
    show(Tel0Box, e.tel0);
    show(Tel1Box, e.tel1);
    show(Tel2Box, e.tel2);
    show(FaxBox, e.fax);
    ui::CboSetData(*s.cbox[KubunList], e.kubunCode);
    show(KeitaiBox, e.keitai);
    show(MailBox, e.eMail);
    show(SimeBox, e.sime);
    show(SyokaiBox, e.syokai);
    showList(KatagakiList, e.katagaki);
    // The range is tested while the flag is still signed; after the cast to size_t, -1 would be a
    // huge index.
    if (e.kabuFlag >= 0 && e.kabuFlag < static_cast<int>(s.option.size()))
        s.option[static_cast<std::size_t>(e.kabuFlag)]->setChecked(true);
    show(RankBox, e.rank);
    showList(KeisyouList, e.keisyou);
    showList(TKeisyouList, e.tKeisyou);
}

// The result goes to fillAddress as the state before a lookup.
AddressBoxes addressOnScreen(const TorScreen& s) {
    return {s.ebox[Addr1Box]->text(), s.ebox[Addr2Box]->text(), s.ebox[Addr3Box]->text()};
}

void showAddress(const TorScreen& s, const AddressBoxes& address) {
    s.ebox[Addr1Box]->setText(address.addr1);
    s.ebox[Addr2Box]->setText(address.addr2);
    s.ebox[Addr3Box]->setText(address.addr3);
}

} // namespace kadrelo::masters
