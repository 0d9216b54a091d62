// FieldVal on the catalog's fields: the first byte of the input picks the
// field among one of each type and size (in catalog order), the rest is the
// text typed for it. A conversion fails only with a ConversionError, and a
// text is never stored longer than its field holds in Shift-JIS bytes.
#include "fuzz/FuzzInput.h"

#include "platform/text/ShiftJis.h"
#include "startup/core/Catalog.h"
#include "startup/core/Conversions.h"
#include "startup/core/FieldValue.h"

#include <set>
#include <utility>
#include <vector>

using namespace kadrelo;
using namespace kadrelo::fuzz;

namespace {

struct CatalogField {
    const schema::TableDef* table;
    const schema::FieldDef* field;
};

// The first field of each type and size: every conversion FieldVal makes,
// few enough for one byte to choose.
const std::vector<CatalogField>& catalogFields() {
    static const std::vector<CatalogField> fields = [] {
        std::vector<CatalogField> picked;
        std::set<std::pair<schema::FieldType, int>> kinds;
        for (const schema::TableDef& table : schema::tables())
            for (const schema::FieldDef& field : table.fields)
                if (kinds.insert({field.type, field.size}).second)
                    picked.push_back({&table, &field});
        return picked;
    }();
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::vector<CatalogField>& fields = catalogFields();
    const CatalogField& picked = fields[data[0] % fields.size()];
    const QString text = inputText(data + 1, size - 1);
    try {
        const db::Value value = FieldVal(picked.table->name, picked.field->name, text);
        if (picked.field->type == schema::FieldType::Text && picked.field->size > 0 &&
            shiftJisLength(value.toText()) > picked.field->size)
            broken("a text fits its field");
    } catch (const ConversionError&) {
    }
    return 0;
}
