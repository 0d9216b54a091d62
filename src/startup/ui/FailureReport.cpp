/*
 * Turns an exception into the user's text and runs steps whose expected failures end in a message
 * window. runReported catches two types and words them through failureText, which can also word
 * any other exception.
 */
#include "startup/ui/FailureReport.h"

#include "platform/db/DbError.h"
#include "startup/core/Conversions.h"
#include "startup/ui/Dialogs.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

QString detailOf(const std::exception_ptr& error) {
    const QString unexpected = u"予期しないエラーが発生しました。"_s;
    try {
        // Thrown again so that the catch clauses sort it by type. The first match wins, so the
        // particular types must stand before std::exception.
        std::rethrow_exception(error);
    } catch (const db::DbError& failure) {
        return u"エラー番号 %1\n%2"_s.arg(failure.numberValue()).arg(failure.description());
    } catch (const ConversionError& failure) {
        return failure.message();
    } catch (const std::exception& failure) {
        return unexpected + u"\n"_s + QString::fromUtf8(failure.what());
    } catch (...) {
        return unexpected;
    }
}

} // namespace

QString failureText(const QString& context, const std::exception_ptr& error) {
    const QString detail = detailOf(error);
    // With context "A" and engine error 5 the text has three lines: A, the line with number 5, and
    // the description.
    return context.isEmpty() ? detail : context + u"\n"_s + detail;
}

bool runReported(ui::UiServices& ui, const QString& context, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const db::DbError&) {
        ShowAlert(ui, failureText(context, std::current_exception()));
    } catch (const ConversionError&) {
        ShowAlert(ui, failureText(context, std::current_exception()));
    }
    return false;
}

} // namespace kadrelo
