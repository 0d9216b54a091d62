// Which typed mail addresses become a mailto address, and how it is
// encoded.
#include "masters/core/MailAddress.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::masters::mailtoUrl;

// Sends typed texts through mailtoUrl, which gives an encoded address or nothing, so a caller has
// no URL to open when the text is refused.
TEST(MailAddressTest, OneAddressBecomesAnEncodedMailtoAddress) {
    const std::pair<QString, QString> accepted[] = {
        {u"yamada@example.jp"_s, u"mailto:yamada@example.jp"_s},
        {u"  taro.yamada+office@mail.example.co.jp "_s,
         u"mailto:taro.yamada+office@mail.example.co.jp"_s},
        {u"山田@例え.jp"_s, u"mailto:%E5%B1%B1%E7%94%B0@%E4%BE%8B%E3%81%88.jp"_s},
    };
    for (const auto& [typed, url] : accepted) {
        const std::optional<QUrl> made = mailtoUrl(typed);
        ASSERT_TRUE(made) << typed.toStdString();
        // In a mailto URL the part after @ belongs to the path, so 例え becomes percent escapes of
        // its UTF-8 bytes.
        EXPECT_EQ(made->toString(QUrl::FullyEncoded), url);
    }

    // Signs such as ?, & and a comma, or a line break, could add headers or recipients to the
    // mail; %40 would decode to a second @.
    const QString refused[] = {
        QString(),
        u"yamada"_s,
        u"@example.jp"_s,
        u"yamada@"_s,
        u"a@b@example.jp"_s,
        u"yamada@example.jp?bcc=all@example.jp"_s,
        u"yamada@example.jp&body=x"_s,
        u"a@example.jp,b@example.jp"_s,
        u"yamada@example.jp\r\nBcc: x@example.jp"_s,
        u"yama da@example.jp"_s,
        u"yamada@exa mple.jp"_s,
        u"yamada@.example.jp"_s,
        u"yamada@example..jp"_s,
        u"<yamada@example.jp>"_s,
        u"yamada%40x@example.jp"_s,
    };
    for (const QString& typed : refused)
        EXPECT_FALSE(mailtoUrl(typed)) << typed.toStdString();
}
