/*
 * Brings the Prt folder up to the templates held in the program's Qt resources. Each shipped file
 * is compared by hash with its namesake; an equal one is skipped, while a differing one is renamed
 * aside before the copy. The returned lists fill up file by file, but any failure throws through
 * fail(), so the caller gets them only when the whole run succeeds.
 */
#include "TemplateUpdate.h"

#include "startup/core/DataFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::initdb {

namespace {

const QString ShippedTemplates = u":/datafolder/Prt"_s;

[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

QByteArray hashOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(u"読めません: "_s + path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// "請求書-20240401-090507.xls", with " (2)" and on for a name already taken.
QString datedCopyName(const QDir& prt, const QFileInfo& file, const QDateTime& now) {
    // Only the last dot splits the name: "a.b.xls" gives base "a.b" and suffix "xls", so the stamp
    // lands before the extension.
    const QString base = file.completeBaseName() + u'-' + now.toString(u"yyyyMMdd-hhmmss"_s);
    const QString suffix = u'.' + file.suffix();
    QString name = base + suffix;
    for (int n = 2; prt.exists(name); ++n)
        name = u"%1 (%2)%3"_s.arg(base).arg(n).arg(suffix);
    return name;
}

} // namespace

TemplateUpdate updateTemplates(const QString& dataFolder, const QDateTime& now) {
    const QDir folder(dataFolder);
    // Checked before anything is created, so a mistyped path doesn't gain a Prt folder.
    if (!folder.exists(QString::fromUtf16(DatabaseFileName)))
        fail(u"データフォルダではありません（%1 がありません）: "_s.arg(
                 QString::fromUtf16(DatabaseFileName)) +
             folder.absolutePath());
    // mkpath also succeeds when the folder is already there.
    if (!folder.mkpath(u"Prt"_s))
        fail(u"フォルダを作れません: "_s + folder.filePath(u"Prt"_s));
    const QDir prt(folder.filePath(u"Prt"_s));

    TemplateUpdate update;
    QDirIterator shipped(ShippedTemplates, QDir::Files);
    while (shipped.hasNext()) {
        const QFileInfo source(shipped.next());
        const QString target = prt.filePath(source.fileName());
        const QString shown = u"Prt/"_s + source.fileName();
        QString keptCopy;
        if (QFileInfo::exists(target)) {
            if (hashOf(target) == hashOf(source.filePath())) {
                update.unchanged << shown;
                continue;
            }
            keptCopy = datedCopyName(prt, source, now);
            // The old file must move away first, because QFile::copy refuses to overwrite an
            // existing target.
            if (!QFile::rename(target, prt.filePath(keptCopy)))
                fail(u"名前を変えられません: "_s + target);
        }
        if (!QFile::copy(source.filePath(), target)) {
            // An empty keptCopy means no file stood here before, so there is nothing to put back.
            if (!keptCopy.isEmpty())
                QFile::rename(prt.filePath(keptCopy), target);
            fail(u"書けません: "_s + target);
        }
        // Files copied out of Qt resources arrive read-only; the owner needs write access to edit
        // a template.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        // A replaced file is listed twice: here under its own name and in keptCopies under its
        // dated one.
        update.placed << shown;
        if (!keptCopy.isEmpty())
            update.keptCopies << u"Prt/"_s + keptCopy;
    }
    return update;
}

} // namespace kadrelo::initdb
