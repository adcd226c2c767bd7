/*
 * Converts the job objects in the sync reply into script lines. The old script goes first; then
 * the return text is cut into object texts, each is parsed by itself, and its action picks the
 * line format and the counter. The lines are gathered in memory and written in one step, so the
 * counters and the script can be kept in agreement.
 */
#include "sync/procsynclistxml.h"

#include "core/filewrite.h"
#include "core/logger.h"
#include "core/workfiles.h"
#include "net/json.h"
#include "net/procreplyxml.h"
#include "sync/syncjson.h"

#include <QFile>
#include <QTextStream>

bool ProcSyncListXml::open(const QString &path)
{
    logMessage(1, "[ProcSyncListXml][open][Entry]");
    const QString scriptPath = WorkFiles::tempFile(WorkFiles::kSyncScript);
    if (QFile::exists(scriptPath))
        QFile::remove(scriptPath);

    const QDomElement response = ProcReplyXml::responseElement(path, QStringLiteral("getRouteSyncList"));
    if (response.isNull()) {
        logMessage(1, "[ProcSyncListXml][open][End] not read");
        return false;
    }
    const QString text = childElementText(response, QStringLiteral("return"));

    // A mark that an error was reported, not a tally: it is 1 however often the word occurs, and
    // the jobs are still read.
    if (text.contains(QLatin1String("SyncError")))
        m_nErrorCount = 1;

    QString lines;
    QTextStream out(&lines);
    const QStringList objects = SyncJson::objectTexts(text);
    for (const QString &piece : objects) {
        // Only the last ten characters of the object go to the log.
        logMessage(1, "[ProcSyncListXml][open]sSyncString %s", qPrintable(piece.right(10)));
        const QVariantMap job = parseJson(piece);
        // An action other than the three below adds no line and no count.
        const QString action = job.value(QStringLiteral("o_action")).toString();
        const QString hash = SyncJson::scriptField(job.value(QStringLiteral("o_hash")).toString());
        const QString title = SyncJson::scriptField(job.value(QStringLiteral("o_title")).toString());
        const QString address = SyncJson::scriptAddress(job.value(QStringLiteral("o_url")).toString());
        // An upload line carries the hash alone, while download and delete lines have four fields,
        // so a reader of the script must look at the first field before splitting the rest.
        if (action == QLatin1String("upload")) {
            ++m_nUploadCount;
            out << "upload;" << hash << "\n";
            logMessage(1, "[ProcSyncListXml][open] upload count:%d", m_nUploadCount);
        } else if (action == QLatin1String("download")) {
            ++m_nDownloadCount;
            out << "download;" << hash << ";" << title << ";" << address << "\n";
            logMessage(1, "[ProcSyncListXml][open] download count:%d", m_nDownloadCount);
        } else if (action == QLatin1String("delete")) {
            ++m_nDeleteCount;
            out << "delete;" << hash << ";" << title << ";" << address << "\n";
            logMessage(1, "[ProcSyncListXml][open] delete count:%d", m_nDeleteCount);
        }
    }
    out.flush();
    // The counts stand for the script: a script not written whole is no list.
    QString error;
    if (!FileWrite::writeWhole(scriptPath, lines.toUtf8(), &error)) {
        logMessage(1, "[ProcSyncListXml][open][End] script not written: %s", qPrintable(error));
        // m_nErrorCount is kept, since it describes the reply and not the script.
        m_nUploadCount = m_nDownloadCount = m_nDeleteCount = 0;
        return false;
    }
    logMessage(1, "[ProcSyncListXml][open][End]");
    return true;
}
