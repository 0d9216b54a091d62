#include "platform/sheet/LibreOfficeEngine.h"

#include "platform/sheet/DocumentArguments.h"
#include "platform/sheet/LibreOfficeSheet.h"
#include "platform/sheet/OfficeSession.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/UnoValues.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/util/XCloseable.hpp>

using namespace Qt::StringLiterals;
using css::uno::Any;
using css::uno::UNO_QUERY_THROW;

namespace kadrelo::sheet {

namespace {

// For a document that never became a sheet: the office may have gone too.
void closeQuietly(OfficeSession& session,
                  const css::uno::Reference<css::lang::XComponent>& document) {
    try {
        session.call(u"ブックを閉じる"_s, [&] {
            css::uno::Reference<css::util::XCloseable>(document, UNO_QUERY_THROW)->close(true);
        });
    } catch (const SheetError&) {
        // Nothing more can be done for it.
    }
}

} // namespace

LibreOfficeEngine::Options LibreOfficeEngine::defaultOptions() {
    Options options;
    options.programFolder = QString::fromUtf8(KADRELO_LIBREOFFICE_PROGRAM_DIR);
    return options;
}

LibreOfficeEngine::LibreOfficeEngine(Options options)
    : m_session(std::make_unique<OfficeSession>(
          OfficeOptions{options.programFolder, options.startTimeout, options.callTimeout})) {}

LibreOfficeEngine::~LibreOfficeEngine() = default;

std::unique_ptr<Sheet> LibreOfficeEngine::openTemplate(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw SheetError(u"テンプレートがありません: "_s + path);
    const auto desktop = m_session->desktop();
    css::uno::Reference<css::lang::XComponent> document;
    m_session->call(u"テンプレート "_s + path + u" を開く"_s, [&] {
        document = desktop->loadComponentFromURL(fileUrl(path), "_blank", 0, templateArguments());
    });
    if (!document.is())
        throw SheetError(u"テンプレートを開けません: "_s + path);
    return std::make_unique<LibreOfficeSheet>(*m_session, document);
}

std::unique_ptr<Sheet> LibreOfficeEngine::newWorkbook() {
    const auto desktop = m_session->desktop();
    css::uno::Reference<css::lang::XComponent> document;
    m_session->call(u"新しいブックを作る"_s, [&] {
        document = desktop->loadComponentFromURL("private:factory/scalc", "_blank", 0,
                                                 sequenceOf({argument("Hidden", Any(true))}));
    });
    if (!document.is())
        throw SheetError(u"新しいブックを作れません。"_s);
    try {
        // The first worksheet is named in the office's language.
        m_session->call(u"新しいブックのワークシート名"_s, [&] {
            const css::uno::Reference<css::container::XIndexAccess> sheets(
                css::uno::Reference<css::sheet::XSpreadsheetDocument>(document, UNO_QUERY_THROW)
                    ->getSheets(),
                UNO_QUERY_THROW);
            css::uno::Reference<css::container::XNamed>(sheets->getByIndex(0), UNO_QUERY_THROW)
                ->setName("Sheet1");
        });
    } catch (const SheetError&) {
        closeQuietly(*m_session, document);
        throw;
    }
    return std::make_unique<LibreOfficeSheet>(*m_session, document);
}

void LibreOfficeEngine::startEarly(const QString& warmUpBook) {
    m_session->launchEarly(warmUpBook);
}

pid_t LibreOfficeEngine::processId() const {
    return m_session->processId();
}

} // namespace kadrelo::sheet
