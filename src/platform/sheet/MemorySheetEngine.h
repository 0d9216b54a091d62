// Hands out in-memory sheets. Like the real engine it refuses a template
// file that does not exist; the sheet itself starts empty. It counts the
// sheets still open, so tests can check that every document gets closed.
#pragma once

#include "platform/sheet/SheetEngine.h"

namespace kadrelo::sheet {

class MemorySheetEngine : public SheetEngine {
public:
    std::unique_ptr<Sheet> openTemplate(const QString& path) override;

    int openSheets() const { return *m_openSheets; }

private:
    std::shared_ptr<int> m_openSheets = std::make_shared<int>(0);
};

} // namespace kadrelo::sheet
