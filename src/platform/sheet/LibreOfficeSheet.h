// A Sheet over a LibreOffice Calc document opened from a template. Every
// operation is one or a few UNO calls made through the session, so each is
// bounded in time and fails as SheetError. Sizes are converted between the
// points of the Sheet interface and the hundredths of a millimetre of Calc.
#pragma once

#include "platform/sheet/CellRange.h"
#include "platform/sheet/Sheet.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>

#include <QHash>

#include <functional>

namespace kadrelo::sheet {

class OfficeSession;

class LibreOfficeSheet : public Sheet {
public:
    // Takes the document over: it is closed when the sheet goes, or at once
    // when it has no worksheet "Sheet1".
    LibreOfficeSheet(OfficeSession& session, css::uno::Reference<css::lang::XComponent> document);
    ~LibreOfficeSheet() override;

    void setCell(const QString& address, const QString& text) override;
    void setCells(const QString& topLeft, const std::vector<QStringList>& rows) override;
    void setFormula(const QString& address, const QString& formula) override;
    void copyRows(const QString& sourceRows, const QString& destination) override;
    void setNumberFormat(const QString& address, const QString& format) override;
    void setFontSize(const QString& address, double points) override;
    void setBorder(const QString& address, Edge edge, BorderLine line) override;
    void setRowHeight(const QString& address, double points) override;
    void hideRows(const QString& address) override;
    void startPage(const QString& address) override;
    void setPrintArea(const QString& address) override;
    void centerPage() override;
    void setLeftMargin(double points) override;
    void recalculate() override;
    void exportPdf(const QString& path) override;
    void saveCopyAsXls(const QString& path) override;

    CellContent cell(const QString& address) const override;
    QString numberFormat(const QString& address) const override;
    FontSizes fontSizes(const QString& address) const override;
    BorderLine border(const QString& address, Edge edge) const override;
    double rowHeight(int row) const override;
    bool rowHidden(int row) const override;
    bool startsPage(int row) const override;
    std::optional<QString> printArea() const override;
    PageLayout pageLayout() const override;

private:
    using Properties = css::uno::Reference<css::beans::XPropertySet>;

    void run(const QString& step, const std::function<void()>& work) const;
    bool findSheet();
    void close();
    void closeQuietly() noexcept;
    CellRange range(const QString& address) const;
    Properties cells(const CellRange& where) const;
    Properties firstCell(const QString& address) const;
    Properties rows(const CellRange& where) const;
    Properties pageStyle() const;
    css::uno::Reference<css::util::XNumberFormats> formats() const;
    sal_Int32 formatKey(const QString& format) const;
    bool isGeneralFormat(sal_Int32 key) const;
    bool isTextFormat(sal_Int32 key) const;
    void store(const QString& path, const QString& filter, bool overwrite);
    // Part of setCells: the block's rows from rows[firstText] on.
    void writeBlock(const CellRange& block, const std::vector<QStringList>& rows, int firstText);

    OfficeSession& m_session;
    css::uno::Reference<css::lang::XComponent> m_document;
    css::uno::Reference<css::sheet::XSpreadsheet> m_sheet;
    sal_Int16 m_sheetIndex = 0;
    int m_columnCount = 0;
    // Looked up once per document, as every lookup is a call into the office.
    mutable css::uno::Reference<css::util::XNumberFormats> m_formats;
    mutable QHash<QString, sal_Int32> m_formatKeys;
    mutable QHash<sal_Int32, bool> m_generalKeys;
    mutable QHash<sal_Int32, bool> m_textKeys;
};

} // namespace kadrelo::sheet
