/*
 * Builds the folder tree and the small text files that stand for a device's two volumes, and edits
 * the table file that lists them. Content passes through writeFile, which makes the parent folders
 * first, and the table takes the same way out. Each table change is a round trip: readTable parses
 * the file into a map, the map is edited, and setTable writes it back whole. The files and the
 * table are independent, so build makes the volumes without listing them until plug is called.
 */
#include "mkbvolumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

MkBVolumes::MkBVolumes(const QString &base)
{
    // The temporary folder is deleted together with this object, while a base given by the caller
    // stays on disk.
    m_base = base.isEmpty() ? m_temp.path() : base;
    QDir().mkpath(m_base + QStringLiteral("/system"));
    QDir().mkpath(m_base + QStringLiteral("/data"));
}

QString MkBVolumes::systemRoot() const
{
    // The trailing slash matters twice: relative paths are appended directly, and this exact
    // string is the key that plug and unplug use in the table.
    return m_base + QStringLiteral("/system/");
}

QString MkBVolumes::dataRoot() const
{
    return m_base + QStringLiteral("/data/");
}

QByteArray MkBVolumes::deviceXml(const Identity &id)
{
    QString xml;
    xml += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VurDevice>\n");
    xml += QStringLiteral("  <kernel><version>%1</version></kernel>\n").arg(id.kernelVersion);
    xml += QStringLiteral("  <hardware><type>%1</type><displayname>%2</displayname><id>%3</id></hardware>\n")
               .arg(id.hardwareType, id.displayName, id.uuid);
    xml += QStringLiteral("  <sku><projectcode>%1</projectcode><skuid>%2</skuid></sku>\n")
               .arg(id.projectCode, id.skuId);
    xml += QStringLiteral("</VurDevice>\n");
    return xml.toUtf8();
}

void MkBVolumes::build()
{
    build(Identity());
}

void MkBVolumes::build(const Identity &identity)
{
    writeSystemFile(QStringLiteral("device.xml"), deviceXml(identity));
    writeDataFile(QStringLiteral("user.xml"), "<?xml version=\"1.0\"?>\n<VurUser/>\n");
    writeSystemFile(QStringLiteral("Kelpa/version.app"), "2.1.0;2014/03/01;x\n");
    writeSystemFile(QStringLiteral("Kelpa/version.osm"), "14.02;2014/02/15\n");
    writeSystemFile(QStringLiteral("Kelpa/version.map"), "13.4;2013/12/01\n");
    writeSystemFile(QStringLiteral("Kelpa/version.cnt"), "5;2014/01/01\n");
    writeSystemFile(QStringLiteral("Kelpa/version.bm"), "7;2014/01/02\n");
    writeSystemFile(QStringLiteral("Kelpa/version.ign"), "3;2014/01/03\n");
}

void MkBVolumes::writeFile(const QString &path, const QByteArray &content)
{
    // QFile does not create folders, so "Kelpa/version.app" needs "Kelpa" to exist before the
    // open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

void MkBVolumes::writeSystemFile(const QString &relativePath, const QByteArray &content)
{
    writeFile(systemRoot() + relativePath, content);
}

void MkBVolumes::writeDataFile(const QString &relativePath, const QByteArray &content)
{
    writeFile(dataRoot() + relativePath, content);
}

void MkBVolumes::removeSystemFile(const QString &relativePath)
{
    QFile::remove(systemRoot() + relativePath);
}

void MkBVolumes::removeDataFile(const QString &relativePath)
{
    QFile::remove(dataRoot() + relativePath);
}

// A table file that cannot be opened reads as an empty map, so the first addToTable or plug
// creates it. If a root occurs twice, the later line wins.
QMap<QString, QString> MkBVolumes::readTable(const QString &tableFile)
{
    QMap<QString, QString> table;
    QFile file(tableFile);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // Only the first tab separates: in "/a/system/<TAB>X" it is at index 10, so left(10) is
        // the root and mid(11) the label. A line without a tab becomes a root with an empty label.
        const int tab = line.indexOf('\t');
        table.insert(QString::fromUtf8(tab < 0 ? line : line.left(tab)),
                     tab < 0 ? QString() : QString::fromUtf8(line.mid(tab + 1)));
    }
    return table;
}

void MkBVolumes::setTable(const QString &tableFile, const QMap<QString, QString> &rootToLabel)
{
    QByteArray text;
    // QMap iterates in key order, so lines come out sorted by root, whatever their earlier order.
    for (auto it = rootToLabel.constBegin(); it != rootToLabel.constEnd(); ++it)
        text += it.key().toUtf8() + '\t' + it.value().toUtf8() + '\n';
    writeFile(tableFile, text);
}

void MkBVolumes::addToTable(const QString &tableFile, const QString &root, const QString &label)
{
    QMap<QString, QString> table = readTable(tableFile);
    table.insert(root, label);
    setTable(tableFile, table);
}

void MkBVolumes::removeFromTable(const QString &tableFile, const QString &root)
{
    QMap<QString, QString> table = readTable(tableFile);
    table.remove(root);
    setTable(tableFile, table);
}

void MkBVolumes::plug(const QString &tableFile, const QString &systemLabel, const QString &dataLabel) const
{
    QMap<QString, QString> table = readTable(tableFile);
    table.insert(systemRoot(), systemLabel);
    table.insert(dataRoot(), dataLabel);
    setTable(tableFile, table);
}

void MkBVolumes::unplug(const QString &tableFile) const
{
    QMap<QString, QString> table = readTable(tableFile);
    // Removal goes by root alone, so it works whatever labels plug was given, and other roots keep
    // their lines.
    table.remove(systemRoot());
    table.remove(dataRoot());
    setTable(tableFile, table);
}
