/*
 * Checks that the template is a file, then returns an empty sheet that raises the shared count
 * while it lives; the template's contents are not read.
 */
#include "platform/sheet/MemorySheetEngine.h"

#include "platform/sheet/MemorySheet.h"
#include "platform/sheet/SheetError.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kadrelo::sheet {

namespace {

class CountedSheet : public MemorySheet {
public:
    explicit CountedSheet(std::shared_ptr<int> open) : m_open(std::move(open)) { ++*m_open; }
    ~CountedSheet() override { --*m_open; }

private:
    // Shared with the engine, so a sheet can outlive it and still count down.
    std::shared_ptr<int> m_open;
};

} // namespace

std::unique_ptr<Sheet> MemorySheetEngine::openTemplate(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw SheetError(u"テンプレートを開けません: "_s + path);
    return std::make_unique<CountedSheet>(m_openSheets);
}

} // namespace kadrelo::sheet
