#include "platform/sheet/LibreOfficeEngine.h"

#include "platform/sheet/LibreOfficeSheet.h"
#include "platform/sheet/OfficeSession.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/UnoValues.h"

#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>

using namespace Qt::StringLiterals;
using css::uno::Any;

namespace kadrelo::sheet {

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
        // As a template: the document is untitled and can never be saved
        // over the file. No macros run, no links are updated.
        document = desktop->loadComponentFromURL(
            fileUrl(path), "_blank", 0,
            sequenceOf(
                {argument("AsTemplate", Any(true)), argument("Hidden", Any(true)),
                 argument("MacroExecutionMode", Any(css::document::MacroExecMode::NEVER_EXECUTE)),
                 argument("UpdateDocMode", Any(css::document::UpdateDocMode::NO_UPDATE))}));
    });
    if (!document.is())
        throw SheetError(u"テンプレートを開けません: "_s + path);
    return std::make_unique<LibreOfficeSheet>(*m_session, document);
}

pid_t LibreOfficeEngine::processId() const {
    return m_session->processId();
}

} // namespace kadrelo::sheet
