/*
 * Opens template workbooks in an office process and hands each one back as a Sheet. The engine
 * owns the session, and a sheet makes its office calls through it, even the closing one in its
 * destructor, so sheets must be destroyed before the engine.
 */
#include "platform/sheet/LibreOfficeEngine.h"

#include "platform/sheet/DocumentArguments.h"
#include "platform/sheet/LibreOfficeSheet.h"
#include "platform/sheet/OfficeSession.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/UnoValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::sheet {

LibreOfficeEngine::Options LibreOfficeEngine::defaultOptions() {
    Options options;
    options.programFolder = QString::fromUtf8(KADRELO_LIBREOFFICE_PROGRAM_DIR);
    return options;
}

LibreOfficeEngine::LibreOfficeEngine(Options options)
    : m_session(std::make_unique<OfficeSession>(
          OfficeOptions{options.programFolder, options.startTimeout, options.callTimeout})) {}

// Defined here, where OfficeSession is a complete type, because the unique_ptr needs that to
// delete it.
LibreOfficeEngine::~LibreOfficeEngine() = default;

std::unique_ptr<Sheet> LibreOfficeEngine::openTemplate(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw SheetError(u"テンプレートがありません: "_s + path);
    const auto desktop = m_session->desktop();
    css::uno::Reference<css::lang::XComponent> document;
    m_session->call(u"テンプレート "_s + path + u" を開く"_s, [&] {
        document = desktop->loadComponentFromURL(fileUrl(path), "_blank", 0, templateArguments());
    });
    // A load can end without an exception and still give no document, so the reference is tested
    // before a sheet is built on it.
    if (!document.is())
        throw SheetError(u"テンプレートを開けません: "_s + path);
    return std::make_unique<LibreOfficeSheet>(*m_session, document);
}

void LibreOfficeEngine::startEarly(const QString& warmUpBook) {
    m_session->launchEarly(warmUpBook);
}

pid_t LibreOfficeEngine::processId() const {
    return m_session->processId();
}

} // namespace kadrelo::sheet
