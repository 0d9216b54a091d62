/*
 * Reads a SQLite file page by page without the engine, so rows can be taken from tables whose
 * trees are partly damaged. The constructor checks the file header and marks the free pages;
 * walkTable then descends a b-tree from its root, decodes the leaf cells and hands each readable
 * row to a callback, counting what it could not read. These steps share m_reached: a page marked
 * there is not walked again, so the schema and table walks have to come before unreachedLeafPages,
 * which lists the table leaves still unmarked.
 */
#include "platform/db/RepairPageReader.h"

#include "platform/db/DbError.h"

#include <QStringDecoder>

#include <bit>
#include <cstring>
#include <set>

using namespace Qt::StringLiterals;

namespace kadrelo::db {

namespace {

constexpr char HeaderText[] = "SQLite format 3";
constexpr int FileHeaderSize = 100;
constexpr unsigned char TableLeaf = 0x0D;
constexpr unsigned char TableInterior = 0x05;
constexpr int MaxTreeDepth = 64;

std::uint32_t be16(const QByteArray& bytes, int at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return (std::uint32_t(p[0]) << 8) | p[1];
}

std::uint32_t be32(const QByteArray& bytes, int at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

// SQLite's variable-length integer: 1 to 9 bytes, none beyond `end`.
bool readVarint(const QByteArray& bytes, int& at, int end, std::int64_t& value) {
    // The first eight bytes give seven bits each and the ninth all eight, 64 in total. The bytes
    // 81 00 (hex) give 1, then 1 * 128 + 0 = 128.
    std::uint64_t v = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end)
            return false;
        const auto b = static_cast<unsigned char>(bytes[at++]);
        if (i == 8) {
            v = (v << 8) | b;
            break;
        }
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    value = static_cast<std::int64_t>(v);
    return true;
}

// A big-endian two's-complement integer of 1 to 8 bytes.
std::int64_t signedInteger(const QByteArray& bytes, int at, int size) {
    // Starting from all ones when the top bit is set carries the sign through the shifts: the
    // single byte 80 (hex) becomes -128. With eight bytes the starting value is shifted out
    // entirely.
    std::uint64_t v = static_cast<unsigned char>(bytes[at]) & 0x80 ? ~std::uint64_t(0) : 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int64_t>(v);
}

// The number of body bytes a record's serial type takes; -1 for the two
// reserved types, which no well-formed record holds.
std::int64_t serialSize(std::int64_t type) {
    static constexpr int fixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, -1, -1};
    if (type < 0)
        return -1;
    if (type < 12)
        return fixed[type];
    // Even types are blobs and odd ones texts, two numbers for each length: 18 and 19 both give 3
    // bytes.
    return (type - 12) / 2;
}

// A record's values; nullopt when its header and body do not agree to the
// byte, or it holds a value that Value cannot carry (a blob) or a text that
// is not UTF-8: all signs of a damaged cell.
std::optional<std::vector<Value>> decodeRecord(const QByteArray& payload) {
    const int size = static_cast<int>(payload.size());
    int at = 0;
    std::int64_t headerSize = 0;
    // The header size counts its own varint, so it cannot be below `at`. A 7-byte record beginning
    // 03 01 13 (hex) has a 3-byte header with types 1 and 19, then 1 + 3 body bytes.
    if (!readVarint(payload, at, size, headerSize) || headerSize < at || headerSize > size)
        return std::nullopt;
    std::vector<std::int64_t> types;
    while (at < headerSize) {
        std::int64_t type = 0;
        if (!readVarint(payload, at, static_cast<int>(headerSize), type))
            return std::nullopt;
        types.push_back(type);
    }
    std::vector<Value> values;
    std::int64_t body = headerSize;
    for (const std::int64_t type : types) {
        const std::int64_t length = serialSize(type);
        if (length < 0 || body + length > size)
            return std::nullopt;
        const int pos = static_cast<int>(body);
        if (type == 0) {
            // SQLite stores an INTEGER PRIMARY KEY column as null; its value is the row's rowid,
            // which readLeafCell returns beside these values.
            values.emplace_back();
        } else if (type <= 6) {
            values.emplace_back(static_cast<long long>(signedInteger(payload, pos, int(length))));
        } else if (type == 7) {
            values.emplace_back(
                std::bit_cast<double>(static_cast<std::uint64_t>(signedInteger(payload, pos, 8))));
        } else if (type == 8 || type == 9) {
            values.emplace_back(static_cast<int>(type - 8));
        } else if (type % 2 == 0) {
            return std::nullopt;
        } else {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString text = utf8(payload.mid(pos, int(length)));
            if (utf8.hasError())
                return std::nullopt;
            values.emplace_back(text);
        }
        body += length;
    }
    if (body != size)
        return std::nullopt;
    return values;
}

// The b-tree header sits after the file header on page 1.
int treeHeaderAt(int number) {
    return number == 1 ? FileHeaderSize : 0;
}

unsigned char pageType(const QByteArray& bytes, int number) {
    return static_cast<unsigned char>(bytes[treeHeaderAt(number)]);
}

int cellCount(const QByteArray& bytes, int number) {
    return int(be16(bytes, treeHeaderAt(number) + 3));
}

int cellPointersAt(const QByteArray& bytes, int number) {
    return treeHeaderAt(number) + (pageType(bytes, number) == TableLeaf ? 8 : 12);
}

} // namespace

bool RepairPageReader::hasDatabaseHeader(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           file.read(sizeof HeaderText) == QByteArray(HeaderText, sizeof HeaderText);
}

RepairPageReader::RepairPageReader(const QString& path) : m_file(path) {
    if (!m_file.open(QIODevice::ReadOnly))
        throw DbError(ErrorNo::Damaged, u"ファイルを読めません: "_s + m_file.errorString());
    const QByteArray header = m_file.read(FileHeaderSize);
    if (header.size() < FileHeaderSize || !header.startsWith(HeaderText))
        throw DbError(ErrorNo::Damaged, u"データベースのファイルではありません"_s);
    const std::uint32_t rawPageSize = be16(header, 16);
    m_pageSize = rawPageSize == 1 ? 65536 : int(rawPageSize);
    m_usableSize = m_pageSize - static_cast<unsigned char>(header[20]);
    const std::uint32_t encoding = be32(header, 56);
    // Every later offset rests on these sizes, so an odd header is refused here. Encoding 1 is
    // UTF-8 and 0 is none set yet; UTF-16 files are refused because decodeRecord reads texts as
    // UTF-8.
    if (m_pageSize < 512 || !std::has_single_bit(unsigned(m_pageSize)) || m_usableSize < 480 ||
        encoding > 1)
        throw DbError(ErrorNo::Damaged, u"ファイルの見出しを読めません"_s);
    m_userVersion = static_cast<std::int32_t>(be32(header, 60));
    // A partial page at the end is not counted. Staying below INT32_MAX lets the int loop in
    // unreachedLeafPages step past the last page without overflowing.
    m_pageCount = static_cast<int>(std::min<qint64>(m_file.size() / m_pageSize, INT32_MAX - 1));
    m_reached.assign(static_cast<std::size_t>(m_pageCount) + 1, false);
    markFreePages();
}

// An empty array stands for a number out of range, a failed seek or a short read alike;
// holdsTableTree refuses it.
QByteArray RepairPageReader::page(int number) {
    if (!isPageNumber(number) || !m_file.seek(qint64(number - 1) * m_pageSize))
        return {};
    QByteArray bytes = m_file.read(m_pageSize);
    return bytes.size() == m_pageSize ? bytes : QByteArray();
}

bool RepairPageReader::isPageNumber(std::int64_t number) const {
    return number >= 1 && number <= m_pageCount;
}

bool RepairPageReader::isTablePage(int number) {
    return holdsTableTree(page(number), number);
}

bool RepairPageReader::holdsTableTree(const QByteArray& bytes, int number) const {
    if (bytes.isEmpty())
        return false;
    const unsigned char type = pageType(bytes, number);
    // Index pages have other type bytes and are refused. The pointer array has to fit too, which
    // lets callers read each cell pointer unchecked: a leaf with 10 cells needs 8 + 20 bytes, on
    // page 1 it needs 128.
    return (type == TableLeaf || type == TableInterior) &&
           cellPointersAt(bytes, number) + 2 * cellCount(bytes, number) <= m_usableSize;
}

std::optional<QByteArray> RepairPageReader::overflowPayload(std::int64_t next,
                                                            std::int64_t bytesLeft) {
    QByteArray payload;
    std::set<std::int64_t> seen;
    while (bytesLeft > 0) {
        // A chain may not use page 1 or come back to a page, otherwise damaged links could feed
        // the same bytes in again.
        if (next < 2 || !isPageNumber(next) || !seen.insert(next).second)
            return std::nullopt;
        const QByteArray bytes = page(int(next));
        if (bytes.isEmpty())
            return std::nullopt;
        const std::int64_t take = std::min<std::int64_t>(bytesLeft, m_usableSize - 4);
        payload += bytes.mid(4, int(take));
        bytesLeft -= take;
        next = be32(bytes, 0);
    }
    return payload;
}

std::optional<PageRow> RepairPageReader::readLeafCell(const QByteArray& bytes, int offset) {
    int at = offset;
    std::int64_t payloadSize = 0;
    PageRow row;
    if (!readVarint(bytes, at, m_usableSize, payloadSize) ||
        !readVarint(bytes, at, m_usableSize, row.rowid) || payloadSize < 0 ||
        payloadSize > std::int64_t(m_pageCount) * m_usableSize)
        return std::nullopt;
    // How much of the payload the page holds itself, by SQLite's rule.
    const std::int64_t usable = m_usableSize;
    const std::int64_t maxLocal = usable - 35;
    std::int64_t local = payloadSize;
    if (payloadSize > maxLocal) {
        // With 4096 usable bytes maxLocal is 4061 and minLocal 489. A payload of 5000 gives k =
        // 489 + 4511 % 4092 = 908, kept here, and the other 4092 bytes fill one overflow page
        // exactly. For 4100 k is 4100, above maxLocal, so only 489 stay.
        const std::int64_t minLocal = (usable - 12) * 32 / 255 - 23;
        const std::int64_t k = minLocal + (payloadSize - minLocal) % (usable - 4);
        local = k <= maxLocal ? k : minLocal;
    }
    const bool overflows = local < payloadSize;
    if (at + local + (overflows ? 4 : 0) > m_usableSize)
        return std::nullopt;
    QByteArray payload = bytes.mid(at, int(local));
    if (overflows) {
        const std::optional<QByteArray> rest =
            overflowPayload(be32(bytes, at + int(local)), payloadSize - local);
        if (!rest)
            return std::nullopt;
        payload += *rest;
    }
    std::optional<std::vector<Value>> values = decodeRecord(payload);
    if (!values)
        return std::nullopt;
    row.values = std::move(*values);
    return row;
}

void RepairPageReader::walkPage(int number, int depth, TreeWalk& walk,
                                const std::function<void(const PageRow&)>& onRow) {
    // The range test comes before m_reached is indexed. A page already marked, free pages
    // included, is not read: this ends cycles and keeps two trees from giving the same leaf's rows
    // twice.
    const QByteArray bytes =
        depth <= MaxTreeDepth && isPageNumber(number) && !m_reached[std::size_t(number)]
            ? page(number)
            : QByteArray();
    if (!holdsTableTree(bytes, number)) {
        ++walk.unreadablePages;
        return;
    }
    m_reached[std::size_t(number)] = true;
    const bool leaf = pageType(bytes, number) == TableLeaf;
    const int pointers = cellPointersAt(bytes, number);
    const int cells = cellCount(bytes, number);
    const int contentStart = pointers + 2 * cells;
    for (int i = 0; i < cells; ++i) {
        const int offset = int(be16(bytes, pointers + 2 * i));
        // A cell cannot begin inside the header or pointer array, and four bytes is the least a
        // cell takes; in an interior cell they are the child page number read below.
        const bool inside = offset >= contentStart && offset + 4 <= m_usableSize;
        if (leaf) {
            std::optional<PageRow> row = inside ? readLeafCell(bytes, offset) : std::nullopt;
            if (row) {
                ++walk.rows;
                onRow(*row);
            } else {
                ++walk.unreadableRows;
            }
        } else if (inside && be32(bytes, offset) >= 2) {
            walkPage(int(be32(bytes, offset)), depth + 1, walk, onRow);
        } else {
            ++walk.unreadablePages;
        }
    }
    if (!leaf)
        walkPage(int(be32(bytes, treeHeaderAt(number) + 8)), depth + 1, walk, onRow);
}

// Rows reach onRow as they are found, before the counts are known. A second walk from the same
// root gives no rows and one unreadable page, because the root is already marked.
TreeWalk RepairPageReader::walkTable(int root, const std::function<void(const PageRow&)>& onRow) {
    TreeWalk walk;
    walkPage(root, 0, walk, onRow);
    return walk;
}

// Neither reads nor sets m_reached, so a page can be sampled before or after its walk. It follows
// the leftmost children down to one leaf and takes the first readable row there; a broken step on
// the way gives nullopt even when other branches are sound.
std::optional<PageRow> RepairPageReader::firstRow(int number) {
    for (int depth = 0; depth <= MaxTreeDepth; ++depth) {
        const QByteArray bytes = page(number);
        if (!holdsTableTree(bytes, number))
            return std::nullopt;
        const int pointers = cellPointersAt(bytes, number);
        const int cells = cellCount(bytes, number);
        const int contentStart = pointers + 2 * cells;
        if (pageType(bytes, number) == TableLeaf) {
            for (int i = 0; i < cells; ++i) {
                const int offset = int(be16(bytes, pointers + 2 * i));
                if (offset < contentStart || offset + 4 > m_usableSize)
                    continue;
                if (std::optional<PageRow> row = readLeafCell(bytes, offset))
                    return row;
            }
            return std::nullopt;
        }
        const int offset = cells > 0 ? int(be16(bytes, pointers)) : 0;
        if (cells > 0 && (offset < contentStart || offset + 4 > m_usableSize))
            return std::nullopt;
        number = int(cells > 0 ? be32(bytes, offset) : be32(bytes, treeHeaderAt(number) + 8));
        if (number < 2)
            return std::nullopt;
    }
    return std::nullopt;
}

// Gives its records once per reader, since the walk marks page 1. Rows of another shape are left
// out without a count.
std::vector<SchemaRecord> RepairPageReader::schema() {
    std::vector<SchemaRecord> records;
    walkTable(1, [&](const PageRow& row) {
        // type, name, tbl_name, rootpage, sql
        if (row.values.size() == 5 && row.values[0].isText() && row.values[1].isText() &&
            row.values[3].isInteger())
            records.push_back({row.values[0].toText(), row.values[1].toText(),
                               static_cast<int>(row.values[3].toLong())});
    });
    return records;
}

// Before the walks this would list the leaves of intact tables as well. Page 1 is left out as the
// schema's root, and interior pages because they hold no rows.
std::vector<int> RepairPageReader::unreachedLeafPages() {
    std::vector<int> pages;
    for (int number = 2; number <= m_pageCount; ++number) {
        if (m_reached[std::size_t(number)])
            continue;
        const QByteArray bytes = page(number);
        if (holdsTableTree(bytes, number) && pageType(bytes, number) == TableLeaf)
            pages.push_back(number);
    }
    return pages;
}

// Free pages may still hold deleted rows that look like live ones. Marking them as reached keeps
// unreachedLeafPages from offering these for salvage.
void RepairPageReader::markFreePages() {
    const QByteArray header = page(1).left(FileHeaderSize);
    if (header.size() < FileHeaderSize)
        return;
    std::int64_t trunk = be32(header, 32);
    // A trunk page holds the next trunk's number, a count and then leaf numbers of four bytes
    // each: 4096 usable bytes leave room for 1022.
    const std::int64_t maxLeaves = m_usableSize / 4 - 2;
    while (trunk >= 2 && isPageNumber(trunk) && !m_reached[std::size_t(trunk)]) {
        m_reached[std::size_t(trunk)] = true;
        const QByteArray bytes = page(int(trunk));
        if (bytes.isEmpty())
            return;
        const std::int64_t leaves = be32(bytes, 4);
        // A count that cannot fit shows a damaged list, so neither its leaves nor later trunks are
        // marked.
        if (leaves > maxLeaves)
            return;
        for (int i = 0; i < leaves; ++i) {
            const std::int64_t leaf = be32(bytes, 8 + 4 * i);
            if (isPageNumber(leaf) && leaf >= 2)
                m_reached[std::size_t(leaf)] = true;
        }
        trunk = be32(bytes, 0);
    }
}

} // namespace kadrelo::db
