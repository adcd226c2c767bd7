/*
 * Reads a list of kept files and folders from an XML file and copies those that lie on the system
 * volume into a staging folder. The two lists filled by open() are what stageKeptFiles() works
 * through, so open() has to succeed first. An entry must pass the placeholder test and then the
 * link test before its copy starts. Files are staged before folders, and a staged item that is
 * already there is replaced.
 */
#include "backup/prockeepfilexml.h"

#include "core/logger.h"
#include "core/vuragentctrlmgr.h"
#include "core/workfiles.h"
#include "platform/devicefiles.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSystemPlaceholder = QStringLiteral("Vur_system");

// True when the entry names a place on the system volume and stays below
// its root: it begins with the placeholder and a separator (or is the
// placeholder alone) and has no ".." part.
bool isSystemEntry(const QString &sEntry)
{
    // The match is case-sensitive. "Vur_systemX/a" leaves "X/a", which has no separator in front,
    // and is refused.
    if (!sEntry.startsWith(kSystemPlaceholder))
        return false;
    const QString rest = sEntry.mid(kSystemPlaceholder.size());
    if (!rest.isEmpty() && !rest.startsWith(QLatin1Char('\\')) && !rest.startsWith(QLatin1Char('/')))
        return false;
    // Splitting compares whole parts: "\..\a" gives "", ".." and "a" and is refused, while a name
    // such as "a..b" passes.
    const QStringList parts =
        QString(rest).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

QString squeezeSlashes(QString sPath)
{
    sPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // One pass is not enough for longer runs: "////" becomes "//" in the first and "/" in the
    // second.
    while (sPath.contains(QStringLiteral("//")))
        sPath.replace(QStringLiteral("//"), QStringLiteral("/"));
    return sPath;
}

// True when a part of the path below the root, the last one included, is a
// link: a link could lead off the volume, so none is followed.
bool passesLink(const QString &sRoot, const QString &sPath)
{
    // A path that does not begin with the root counts as passing a link, so the caller skips it.
    if (!sPath.startsWith(sRoot))
        return true;
    QString current = sRoot;
    const QStringList parts = sPath.mid(sRoot.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        current += QLatin1Char('/') + part;
        if (QFileInfo(current).isSymLink())
            return true;
    }
    return false;
}

// The volume root without its closing "/", so "<root>" + "/rest" joins once.
QString bareRoot(QString sRoot)
{
    // A root of "/" alone stays as it is instead of becoming empty.
    while (sRoot.size() > 1 && sRoot.endsWith(QLatin1Char('/')))
        sRoot.chop(1);
    return sRoot;
}

} // namespace

bool ProcKeepFileXml::open(const QString &path)
{
    logMessage(1, "[ProcKeepFileXml][open][Entry]");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logMessage(1, "[ProcKeepFileXml][open] cannot open the file");
        return false;
    }
    QDomDocument document;
    if (!document.setContent(&file)) {
        logMessage(1, "[ProcKeepFileXml][open] not well-formed");
        return false;
    }
    // Cleared only once the document has parsed, so a failed open() keeps the earlier lists. A
    // root element other than "kept" still returns true, with both lists empty.
    m_FileList.clear();
    m_FolderList.clear();
    const QDomElement kept = document.documentElement();
    if (kept.tagName() == QLatin1String("kept")) {
        for (QDomNode node = kept.firstChild(); !node.isNull(); node = node.nextSibling()) {
            if (!node.isElement())
                continue;
            // Only direct children count. Their text is taken untrimmed, so a leading space later
            // makes isSystemEntry() refuse the entry.
            const QDomElement element = node.toElement();
            if (element.tagName() == QLatin1String("folder"))
                m_FolderList << element.text();
            else if (element.tagName() == QLatin1String("file"))
                m_FileList << element.text();
        }
    }
    logMessage(1, "[ProcKeepFileXml][open][End]");
    return true;
}

bool ProcKeepFileXml::backupKeepFile()
{
    VurAgentCtrlMgr *ctrl = VurAgentCtrlMgr::getInstance();
    const QStringList roots = ctrl->driveRoots();
    // With no drive the root is empty, and stageKeptFiles() returns false before it touches the
    // staging folder.
    return stageKeptFiles(roots.isEmpty() ? QString() : roots.first(), WorkFiles::backupStagingFolder());
}

bool ProcKeepFileXml::stageKeptFiles(const QString &sSystemRoot, const QString &sStaging)
{
    logMessage(1, "[ProcKeepFileXml][backupKeepFile][Entry]");
    if (sSystemRoot.isEmpty() || !DeviceFiles::exists(sSystemRoot, WorkFiles::kKeepFile)) {
        logMessage(1, "[ProcKeepFileXml][backupKeepFile][Keepfile.xml not exit]");
        return false;
    }
    // Whatever an earlier run staged would otherwise mix into this one.
    deleteFolder(sStaging);
    QDir().mkpath(sStaging);
    const QString root = bareRoot(sSystemRoot);

    for (const QString &entry : std::as_const(m_FileList)) {
        if (!isSystemEntry(entry))
            continue;
        // "Vur_system\a\\b.txt" becomes "/a/b.txt": the leading slash joins it to the staging
        // folder, and mid(1) drops it for the lookup on the device.
        const QString relative = squeezeSlashes(entry.mid(kSystemPlaceholder.size()));
        const QString staged = sStaging + relative;
        const QString device = DeviceFiles::resolve(root + QLatin1Char('/'), relative.mid(1));
        if (passesLink(root, device)) {
            logMessage(1, "[ProcKeepFileXml][backupKeepFile] a link on the way, skipped");
            continue;
        }
        // QFile::copy() makes no folders, so the parent has to exist first.
        QDir().mkpath(staged.left(staged.lastIndexOf(QLatin1Char('/'))));
        copyKeptFile(staged, device);
    }
    for (const QString &entry : std::as_const(m_FolderList)) {
        if (!isSystemEntry(entry))
            continue;
        // The extra 1 skips the separator: "Vur_system\a\b\" ends up as "a/b".
        QString relative = entry.mid(kSystemPlaceholder.size() + 1);
        relative = squeezeSlashes(relative);
        while (relative.endsWith(QLatin1Char('/')))
            relative.chop(1);
        // The placeholder alone would name the whole volume, which is not staged.
        if (relative.isEmpty())
            continue;
        const QString device = DeviceFiles::resolve(root + QLatin1Char('/'), relative);
        if (passesLink(root, device)) {
            logMessage(1, "[ProcKeepFileXml][backupKeepFile] a link on the way, skipped");
            continue;
        }
        copyFolder(sStaging, device, relative);
    }
    logMessage(1, "[ProcKeepFileXml][backupKeepFile][End]");
    return true;
}

void ProcKeepFileXml::copyKeptFile(const QString &sDestination, const QString &sSource)
{
    const QFileInfo source(sSource);
    if (source.isSymLink() || !source.isFile())
        return;
    // QFile::copy() refuses to overwrite, so a file listed twice needs its first copy removed.
    if (QFileInfo::exists(sDestination))
        QFile::remove(sDestination);
    QFile::copy(sSource, sDestination);
}

bool ProcKeepFileXml::copyFolder(const QString &sDestBase, const QString &sSource, const QString &sRelative)
{
    const QFileInfo source(sSource);
    if (source.isSymLink() || !source.isDir())
        return false;
    const QString staged = sDestBase + QLatin1Char('/') + sRelative;
    // Listing "a" and then "a/b" stages "a/b" twice; without this removal cpDir() would fail on
    // the first file already there.
    if (QFileInfo::exists(staged))
        deleteFolder(staged);
    return cpDir(sSource, sDestBase, sRelative);
}

bool ProcKeepFileXml::cpDir(const QString &sSource, const QString &sDestBase, const QString &sRelative)
{
    // Builds the path one level at a time; mkdir() on an existing level fails harmlessly and cd()
    // still enters it. For "a/b" below "/s" this gives "/s/a" and "/s/a/b", and a subfolder "c"
    // then recurses with "/s/a/b" as its base.
    QDir current(sDestBase);
    const QStringList names = sRelative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        current.mkdir(name);
        current.cd(name);
    }
    const QString destination = sDestBase + QLatin1Char('/') + sRelative;
    // Without QDir::Hidden in the filter, hidden entries are not staged.
    const QFileInfoList entries =
        QDir(sSource).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink()) {
            // A link could lead off the volume; kept files are plain files.
            qDebug() << "Unhandled item" << entry.filePath() << "in cpDir";
        } else if (entry.isDir()) {
            if (!cpDir(sSource + QLatin1Char('/') + entry.fileName(), destination, entry.fileName()))
                return false;
        } else if (entry.isFile()) {
            // The first failed copy ends the whole recursion with false; what was copied before it
            // stays.
            if (!QFile::copy(entry.filePath(), destination + QLatin1Char('/') + entry.fileName()))
                return false;
        } else {
            qDebug() << "Unhandled item" << entry.filePath() << "in cpDir";
        }
    }
    return true;
}

bool ProcKeepFileXml::deleteFolder(const QString &sPath)
{
    // An empty path would make QDir mean the current directory.
    if (sPath.isEmpty())
        return false;
    QDir dir(sPath);
    if (!dir.exists())
        return true;
    // Hidden entries go too: left behind they would slip into the next
    // backup's system archive.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            deleteFolder(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
    // rmdir() removes only an empty folder, so its result also covers the deletions above that go
    // unchecked.
    return QDir().rmdir(sPath);
}
