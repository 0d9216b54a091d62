// An office's first document costs it the loading of its spreadsheet,
// import and PDF export code, of its fonts and of its number formats: a
// warm-up has it open a book as a template, write every empty cell of it
// (a text, then a number) and export it, twice, on a connection and a
// thread of its own, while the user works. The book itself is never
// written. Nothing of it is told: a warm-up that fails leaves the first
// document to pay as before.
#pragma once

#include <QString>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <atomic>
#include <chrono>
#include <thread>

namespace kadrelo::sheet {

class OfficeWarmUp {
public:
    // Connects through `pipeName` (trying again while the office is not
    // listening, up to `limit`), opens `book` and exports it as a PDF into
    // `outputFolder`.
    OfficeWarmUp(css::uno::Reference<css::uno::XComponentContext> local, QString pipeName,
                 QString book, QString outputFolder, std::chrono::milliseconds limit);
    // Waits for the thread: end the office first, so a call under way
    // fails at once.
    ~OfficeWarmUp();
    OfficeWarmUp(const OfficeWarmUp&) = delete;
    OfficeWarmUp& operator=(const OfficeWarmUp&) = delete;

private:
    void run(std::chrono::steady_clock::time_point deadline);
    // The book opened, written (its empty cells given `sample`) and exported once.
    void makeDocument(const css::uno::Reference<css::frame::XDesktop2>& desktop,
                      const QString& sample) const;

    css::uno::Reference<css::uno::XComponentContext> m_local;
    QString m_pipeName;
    QString m_book;
    QString m_outputFolder;
    std::atomic<bool> m_ending = false;
    std::thread m_thread;
};

} // namespace kadrelo::sheet
