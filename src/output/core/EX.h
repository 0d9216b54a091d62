// The template procedures every document and list print uses: open the
// template "Prt/" + name + ".xls" of the data folder, write cells, formulas
// and page formats on its worksheet "Sheet1", output the filled workbook (its
// PDF, shown in the preview or printed, as gPreview says) and, when
// gExcelSave is 1, save a copy in "Prt/Excel/" named after the template and
// the time. Callers follow one order: ExOpenTemplate, any cell and format
// steps, ExFinish once per document or list page, ExQuit.
//
// Every failure is reported: the steps throw ExError with a text for the
// message window, so a caller never marks a document printed that was not.
// ExFinish also says what became of a document that did not fail: whether
// it reached a printer (directly, or by the preview's print button) and
// whether a copy was saved; a preview closed without printing did neither.
// A block of rows copied by ExCopyRows starts a page of its own, so rows
// hidden on an earlier page never pull the next block up onto it.
// The workbook is closed by ExQuit, by the next ExOpenTemplate and when the
// object goes, whatever failed before; the template file is never written.
#pragma once

#include "output/core/DocumentOutput.h"
#include "platform/db/Currency.h"
#include "platform/sheet/Sheet.h"
#include "platform/sheet/SheetEngine.h"
#include "startup/core/Session.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>

namespace kadrelo::output {

struct ExOutcome {
    bool printed = false;
    bool copySaved = false;

    // On paper or in a file: what a document must be before it counts as
    // issued.
    bool issued() const { return printed || copySaved; }
};

// The file of the template `name` in the data folder `folder`.
QString templateFile(const QDir& folder, const QString& name);

class EX {
public:
    // folder: the data folder that holds Prt/, the program's current folder.
    EX(const Session& session, sheet::SheetEngine& engine, DocumentOutput& output,
       QString folder = QDir::currentPath());
    ~EX();
    EX(const EX&) = delete;
    EX& operator=(const EX&) = delete;

    void ExOpenTemplate(const QString& name);
    void ExCenterPage();
    void ExLeftMargin(std::int16_t margin);
    void ExSetCell(const QString& address, const QString& value);
    // A block of values row by row from topLeft, each cell as ExSetCell
    // writes it, in one step.
    void ExSetCells(const QString& topLeft, const std::vector<QStringList>& rows);
    void ExCopyRows(const QString& destination, const QString& sourceRows);
    void ExNumFormat(const QString& address);
    void ExSetFormula(const QString& address, const QString& formula);
    void ExFontSize(const QString& address, const QString& size);
    void ExBottomLine(const QString& address);
    // lineStyle: an Excel line style number as text ("1" continuous).
    void ExTopLine(const QString& address, const QString& lineStyle);
    void ExHideRows(const QString& address);
    void ExRowHeight(const QString& address, Currency height);
    void ExPrintArea(const QString& address);
    ExOutcome ExFinish();
    void ExQuit() noexcept;

private:
    ExOutcome ExPrintSave();
    // True when the document reached a printer.
    bool outputDocument();
    void onBook(const std::function<void(sheet::Sheet&)>& step);
    [[noreturn]] void fail(const QString& what) const;

    const Session& m_session;
    sheet::SheetEngine& m_engine;
    DocumentOutput& m_output;
    QDir m_folder;
    QString m_templateName;
    std::unique_ptr<sheet::Sheet> gExcelBook;
    // Prt/Excel/ + template name: the base of the copies' names.
    QString gExcelPath;
    std::unique_ptr<QTemporaryDir> m_pdfFolder;
    int m_outputs = 0;
};

} // namespace kadrelo::output
