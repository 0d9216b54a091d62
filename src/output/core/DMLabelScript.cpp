/*
 * Turns a TempDM row and its client's details into print-script lines for one label of the sheet.
 * startPage() has to come before a page's labels, since it empties the script. writeLabel() stores
 * the label's row, column and font size in members that the helpers read. Each text then goes
 * through place(), which works out a rounded position from margin, indent, pitch and gaps, and
 * PutFree(), which adds the widths and heights of the preceding labels.
 */
#include "output/core/DMLabelScript.h"

#include "output/core/PrintScriptError.h"
#include "startup/core/EmptyValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr int AddressSize = 10;
constexpr int NameSize = 11;
// Indents of the name beyond the line pitch: with the usual honorific, and
// with the client's own one.
constexpr int NameIndent = 120;
constexpr int OwnHonorificNameIndent = 240;
constexpr int ContactIndent = 240;
constexpr std::int16_t OrganisationKubun = 2;

// The values are multiples of the line pitch, not running numbers: NameLine is 5, so one line
// stays empty after the third address line. At a pitch of 240 the name sits 1200 twips below the
// label's top.
enum LabelLine { PostalLine = 1, Address2Line, Address3Line, NameLine = 5, ContactLine, CodeLine };

// The product is formed in 128 bits, so it cannot wrap before checked() looks at it.
Currency times(Currency length, std::int64_t count) {
    return Currency::checked(Int128(length.raw()) * count);
}

// A position brought to whole twips, half to even, as a 16-bit number.
std::int16_t wholeTwips(Currency position) {
    // The range is tested after rounding: 32767.4 becomes 32767 and passes, while 32767.5 becomes
    // 32768 and throws.
    const std::int64_t whole = position.roundHalfEven().raw() / Currency::Scale;
    if (whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max())
        throw PrintScriptError(PbErrorNo::Overflow);
    return static_cast<std::int16_t>(whole);
}

struct NameText {
    QString text;
    int indent;
};

// The client's own honorific takes precedence over the one chosen by kubunCode. An empty name
// gives a single space without any honorific.
NameText nameText(const QString& name, const DMClient& client) {
    const bool ownHonorific = !client.keisyou.isEmpty();
    const int indent = ownHonorific ? OwnHonorificNameIndent : NameIndent;
    if (name.isEmpty())
        return {u" "_s, indent};
    if (ownHonorific)
        return {name + u' ' + client.keisyou, indent};
    return {name + (client.kubunCode == OrganisationKubun ? u" 御中"_s : u" 様"_s), indent};
}

// Empty when the client's contact gives no line.
QString contactText(const ClientContact& contact) {
    if (contact.tanto.isEmpty())
        return {};
    // With a katagaki, a missing tKeisyou drops the whole line; without one, 様 is used in its
    // place.
    if (!contact.katagaki.isEmpty())
        return contact.tKeisyou.isEmpty()
                   ? QString()
                   : contact.katagaki + u' ' + contact.tanto + u' ' + contact.tKeisyou;
    return contact.tKeisyou.isEmpty() ? contact.tanto + u" 様"_s
                                      : contact.tanto + u' ' + contact.tKeisyou;
}

} // namespace

// A code without a record returns the defaults; kubunCode 0 then leads to 様 after the name.
DMClient DMClientOf(const db::Database& db, std::int32_t code) {
    DMClient client;
    const db::Recordset rs =
        db.query(u"SELECT KubunCode, Keisyou FROM Tor WHERE Code = ?"_s, {code});
    if (rs.eof())
        return client;
    client.kubunCode = static_cast<std::int16_t>(rs.field(0).toLong());
    client.keisyou = NzStr(rs.field(1));
    client.contact = TorTanto(db, code);
    return client;
}

// pb and measure are kept as references and must outlive this object; the layout is copied.
DMLabelScript::DMLabelScript(PB& pb, const DMLayoutTwips& layout,
                             const print::DrawingTarget& measure)
    : m_pb(pb), m_layout(layout), m_measure(measure) {}

void DMLabelScript::startPage() {
    m_pb.PbInit();
    m_pb.PbAddLine(u"<FONT>"_s + QString::fromUtf16(DMFontName));
}

// A size reduced by fitThenPlace() stays in force until the next writeSize(). The third address
// line therefore starts from the size the second was fitted to, and the contact line from the
// name's.
void DMLabelScript::writeLabel(const DMLabelRow& row, const DMClient& client, int r, int c) {
    m_row = r;
    m_column = c;
    const std::int64_t pitch = m_layout.pitch;
    writeSize(AddressSize);
    place(PostalLine, pitch, row.yubin.isEmpty() ? u" "_s : u"〒 "_s + row.yubin);
    fitThenPlace(Address2Line, pitch, row.addr2);
    fitThenPlace(Address3Line, pitch, row.addr3);
    writeSize(NameSize);
    const NameText name = nameText(row.namae, client);
    fitThenPlace(NameLine, pitch + name.indent, name.text);
    if (const QString contact = contactText(client.contact); !contact.isEmpty())
        fitThenPlace(ContactLine, pitch + ContactIndent, contact);
    writeSize(AddressSize);
    place(CodeLine, pitch, row.code > 0 ? u"コード: "_s + QString::number(row.code) : u" "_s);
}

void DMLabelScript::writeSize(int points) {
    m_pb.PbAddLine(u"<SIZE>"_s + QString::number(points));
    m_size = points;
}

void DMLabelScript::place(int k, std::int64_t indent, const QString& text) {
    // With a left margin of 567, an indent of 240 and a gap of 113.4, column 2 gives 567 + 240 +
    // 226.8 = 1033.8, which is rounded to 1034.
    const Currency x = m_layout.left + Currency::fromYen(indent) + times(m_layout.gapX, m_column);
    const Currency y =
        m_layout.top + Currency::fromYen(k * m_layout.pitch) + times(m_layout.gapY, m_row);
    PutFree(m_column, m_row, wholeTwips(x), wholeTwips(y), text);
}

void DMLabelScript::fitThenPlace(int k, std::int64_t indent, const QString& text) {
    // The room from where the text starts to the label's right edge.
    const double room = (m_layout.width - Currency::fromYen(indent)).toDouble();
    const auto widthAt = [&](int points) {
        return m_measure.textSize({QString::fromUtf16(DMFontName), points}, text).width();
    };
    const int width = widthAt(m_size);
    if (width > room) {
        // The first guess scales the size by room over width: 10 points, 4000 wide in a room of
        // 3000, gives 7.5 and so 7. Glyph widths do not shrink exactly in proportion, so the loop
        // measures again and steps down, stopping at 1 even if the text is still too wide.
        int fitted = std::max(1, static_cast<int>(std::floor(m_size * room / width)));
        while (fitted > 1 && widthAt(fitted) > room)
            --fitted;
        writeSize(fitted);
    }
    place(k, indent, text);
}

void DMLabelScript::PutFree(int c, int r, std::int16_t x, std::int16_t y, const QString& text) {
    // The label width is added after the rounding, so its decimals are kept: x 1034 in column 1 at
    // a width of 4762.8 gives 5796.8.
    const Currency left = Currency::fromYen(x) + times(m_layout.width, c);
    const Currency top = Currency::fromYen(y) + times(m_layout.height, r);
    // The three-argument arg() replaces the markers in one pass, so a "%1" inside the text is
    // printed as it stands.
    m_pb.PbAddLine(u"<FREE>%1,%2,%3"_s.arg(left.toString(), top.toString(), text));
}

} // namespace kadrelo::output
