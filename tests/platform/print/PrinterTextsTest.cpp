// The texts read from CUPS: option listings as lpoptions writes them, media
// names of both kinds, and device addresses, which must never show a
// password in the printer choice.
#include "platform/print/CupsOptions.h"
#include "platform/print/DevicePort.h"
#include "platform/print/MediaPageSize.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::print;

namespace {

TEST(PrinterTextsTest, OptionListingsAreSplitIntoNamesAndValues) {
    const auto options = parseCupsOptions(
        u"copies=1 device-uri=socket://192.168.1.20:9100 printer-info='事務所 複合機' "
        uR"(printer-location=2\ F\ 受付 printer-make-and-model="Generic \"PCL\" 6" )"
        u"printer-is-shared media=iso_a4_210x297mm\n"_s);
    EXPECT_EQ(options.value(u"copies"_s), u"1"_s);
    EXPECT_EQ(options.value(u"device-uri"_s), u"socket://192.168.1.20:9100"_s);
    EXPECT_EQ(options.value(u"printer-info"_s), u"事務所 複合機"_s);
    EXPECT_EQ(options.value(u"printer-location"_s), u"2 F 受付"_s);
    EXPECT_EQ(options.value(u"printer-make-and-model"_s), u"Generic \"PCL\" 6"_s);
    EXPECT_TRUE(options.contains(u"printer-is-shared"_s));
    EXPECT_EQ(options.value(u"printer-is-shared"_s), QString());
    EXPECT_EQ(options.value(u"media"_s), u"iso_a4_210x297mm"_s);
    EXPECT_TRUE(parseCupsOptions(u"  "_s).isEmpty());
}

TEST(PrinterTextsTest, DeviceAddressesLoseTheirCredentials) {
    struct Case {
        const char16_t* uri;
        const char16_t* port;
    };
    const Case cases[] = {
        {u"smb://taro:secret@fileserver/kyocera", u"smb://fileserver/kyocera"},
        {u"smb://WORKGROUP\\taro:p@ss@server:445/printer", u"smb://server:445/printer"},
        {u"ipp://taro@printhost:631/printers/office?waitjob=false",
         u"ipp://printhost:631/printers/office?waitjob=false"},
        {u"socket://192.168.1.20:9100", u"socket://192.168.1.20:9100"},
        {u"usb://Brother/HL-L2350DW%20series?serial=E78123",
         u"usb://Brother/HL-L2350DW%20series?serial=E78123"},
        {u"lpd://printhost/queue@night", u"lpd://printhost/queue@night"},
        {u"file:///dev/null", u"file:///dev/null"},
        {u"parallel:/dev/lp0", u"parallel:/dev/lp0"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(portWithoutCredentials(QString::fromUtf16(c.uri)), QString::fromUtf16(c.port))
            << QString::fromUtf16(c.uri).toStdString();
    }
}

TEST(PrinterTextsTest, MediaNamesGiveTheirPaperNumbers) {
    struct Case {
        const char16_t* media;
        int paperCode; // 0: no size
    };
    const Case cases[] = {
        {u"A4", 9},
        {u"a4", 9},
        {u"iso_a4_210x297mm", 9},
        {u"iso_a5_148x210mm", 11},
        {u"jis_b5_182x257mm", 13},
        {u"na_letter_8.5x11in", 1},
        {u"Letter", 1},
        {u"A3,Tray1", 8},
        {u"tray-1,iso_a4_210x297mm", 9},
        {u"tray-1", 0},
        {u"", 0},
    };
    for (const Case& c : cases) {
        const QPageSize size = pageSizeOfMedia(QString::fromUtf16(c.media));
        EXPECT_EQ(size.isValid() ? size.windowsId() : 0, c.paperCode)
            << QString::fromUtf16(c.media).toStdString();
    }
}

} // namespace
