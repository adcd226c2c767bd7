#pragma once

#include "net/xmlparserbase.h"

#include <QString>
#include <QStringList>

// Reads the device's list of kept files ("HDD/APP/keepfile.xml": "file" and
// "folder" elements under "kept", paths beginning "Vur_system\" or
// "Vur_data\") and copies the kept files and folders of the system volume
// into the backup staging folder, at their paths below the volume root.
class ProcKeepFileXml : public XMLParserBase
{
public:
    ProcKeepFileXml() = default;
    ~ProcKeepFileXml() = default;

    bool open(const QString &path) override;

    // Stages the kept files of the controller's current device; false when
    // the device has no keepfile.xml.
    bool backupKeepFile();
    // As backupKeepFile, for a system volume root and a staging folder.
    bool stageKeptFiles(const QString &sSystemRoot, const QString &sStaging);

    static void copyKeptFile(const QString &sDestination, const QString &sSource);
    static bool copyFolder(const QString &sDestBase, const QString &sSource, const QString &sRelative);
    static bool cpDir(const QString &sSource, const QString &sDestBase, const QString &sRelative);
    static bool deleteFolder(const QString &sPath);

    QStringList m_FileList;
    QStringList m_FolderList;
};
