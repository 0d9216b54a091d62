// Who a receipt is made out to and who makes it out, read as every receipt
// prints them: the client's display name with its honorific, and the
// office's association, address, name and representative from its Com row.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <cstdint>

namespace kadrelo::output {

// Display name, one blank, then the honorific, which brings a blank of its
// own: "山田 太郎  様". A single blank when the client does not exist.
QString receiptAddressee(const db::Database& db, std::int32_t torCode);

struct ReceiptOffice {
    bool found = false; // the office row exists; else every text is empty
    QString syozoku;
    QString address; // Addr1 and Addr2, each trimmed, joined without a separator
    QString kaisya;
    QString daihyo;
};

ReceiptOffice readReceiptOffice(const db::Database& db);

} // namespace kadrelo::output
