#pragma once

#include <QString>
#include <QThread>

// Empties a package folder on the device: every file below it is deleted,
// the folders stay. Started and waited for at once by the sync section.
class DelSegmentThread : public QThread
{
    Q_OBJECT
public:
    explicit DelSegmentThread(const QString &sPath);
    ~DelSegmentThread() override;

    // Deletes the files below path, folders first; a missing path does
    // nothing, a file that cannot be deleted stays.
    static void removeDir(const QString &path);

protected:
    void run() override;

private:
    QString m_sPath;
};
