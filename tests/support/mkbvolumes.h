#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A ZartoMkB's two volumes as folders: the system volume with "device.xml"
// and "Kelpa/version.*", the data volume with "user.xml". Labels reach the
// agent through the volume table file (ZARTOAGENT_VOLUME_TABLE).
class MkBVolumes
{
public:
    struct Identity
    {
        QString uuid = QStringLiteral("ZB00112233445566");
        QString skuId = QStringLiteral("1");
        QString hardwareType = QStringLiteral("H214");
        QString displayName = QStringLiteral("ZartoMkB");
        QString kernelVersion = QStringLiteral("3.0.35");
        QString projectCode = QStringLiteral("H214");
    };

    // Folders "system" and "data" under base (a temporary folder when empty).
    explicit MkBVolumes(const QString &base = QString());

    QString systemRoot() const; // ends in "/"
    QString dataRoot() const;

    // The default layout: device.xml from identity, user.xml mentioning
    // "Vur", and version files app, osm, map, cnt, bm, ign.
    void build();
    void build(const Identity &identity);
    static QByteArray deviceXml(const Identity &identity);

    // A file under a volume root; relativePath as written (any case).
    void writeSystemFile(const QString &relativePath, const QByteArray &content);
    void writeDataFile(const QString &relativePath, const QByteArray &content);
    void removeSystemFile(const QString &relativePath);
    void removeDataFile(const QString &relativePath);

    // The volume table: lines "ROOT<TAB>LABEL". Rewritten in place.
    static void setTable(const QString &tableFile, const QMap<QString, QString> &rootToLabel);
    static QMap<QString, QString> readTable(const QString &tableFile);
    static void addToTable(const QString &tableFile, const QString &root, const QString &label);
    static void removeFromTable(const QString &tableFile, const QString &root);

    // Both volumes into (or out of) the table, with these labels.
    void plug(const QString &tableFile, const QString &systemLabel = QStringLiteral("VUR_SYSTEM"),
              const QString &dataLabel = QStringLiteral("VUR_DATA")) const;
    void unplug(const QString &tableFile) const;

private:
    static void writeFile(const QString &path, const QByteArray &content);

    QTemporaryDir m_temp;
    QString m_base;
};
