#pragma once

#include <QList>
#include <QString>

// The removable mounted volumes: what stands in for drive letters. A volume's
// root is its mount path ending in "/". With ZARTOAGENT_VOLUME_TABLE set, the
// volumes are the lines of that file, "ROOT<TAB>LABEL".
class Volumes
{
public:
    static constexpr const char *kTableEnv = "ZARTOAGENT_VOLUME_TABLE";

    struct Volume
    {
        QString root;  // ends in "/"
        QString label; // empty when the volume has none
        bool operator==(const Volume &o) const { return root == o.root && label == o.label; }
    };

    // Sorted by root.
    static QList<Volume> list();
    // Label of the volume mounted at root; empty when there is none or no
    // such volume. ok tells whether the volume was found.
    static QString label(const QString &root, bool *ok = nullptr);
    // Root of the listed volume that holds path (the longest listed root it
    // lies under); empty when it is on none of them.
    static QString volumeOf(const QString &path);
    // root is a listed volume and its mount folder is there.
    static bool isMounted(const QString &root);
    // Free and total bytes of the file system holding path; false when unknown.
    static bool space(const QString &path, quint64 *freeBytes, quint64 *totalBytes);

    // "dir" -> "dir/"; an empty text stays empty.
    static QString normalizeRoot(const QString &root);
    // The file named by ZARTOAGENT_VOLUME_TABLE, empty when unset.
    static QString tableFile();
    // Parses a table file's text.
    static QList<Volume> parseTable(const QByteArray &text);
};
