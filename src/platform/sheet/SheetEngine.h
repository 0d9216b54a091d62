// Where sheets come from: the spreadsheet program of the run (LibreOffice) or
// its in-memory stand-in for tests.
#pragma once

#include "platform/sheet/Sheet.h"

#include <QString>

#include <memory>

namespace kadrelo::sheet {

class SheetEngine {
public:
    virtual ~SheetEngine() = default;

    // Opens the workbook at path as a template: an untitled copy whose
    // saving can never write the file. The sheet must be destroyed before
    // the engine. Throws SheetError when the engine cannot start or the file
    // cannot be opened or has no worksheet "Sheet1".
    virtual std::unique_ptr<Sheet> openTemplate(const QString& path) = 0;
    // Starts the engine's program without waiting for it, so the first
    // document finds it running; a start that fails is met again, and told,
    // by the first document. Given a book, the program then opens it as a
    // template and exports it once, out of sight, so the first document
    // finds what that needs loaded already. Nothing for an engine that
    // needs no start.
    virtual void startEarly(const QString& /*warmUpBook*/ = {}) {}
};

} // namespace kadrelo::sheet
