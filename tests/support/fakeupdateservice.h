#pragma once

#include "fakeservice.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>

// The device update service and the map update service of the brand, on
// top of a FakeService: the XML posts are parsed as the agent sends them and
// answered with canned documents; packages are plain files (served with
// Range by the FakeService).
class FakeUpdateService
{
public:
    static constexpr const char *kDevUpdatePath = "/Kelpa/IaaCheckUpdateServlet";
    static constexpr const char *kMapUpdatePath = "/KelpaAgentMapUpdate/VurmoreMapUpdate.action";
    static constexpr const char *kEshopPath = "/KelpaAgentMapUpdate/Eshop.action";
    static constexpr const char *kLanguagePath = "/KelpaAgentMapUpdate/VurmoreUtility.action";
    static constexpr const char *kCountryXmlPath = "/VurZarto/AP/Docs/CountriesSource/country_global.xml";

    // One offered device package ("update" element).
    struct DevicePackage
    {
        QString package; // AGENT, IMAGE, APPLICATION
        QString date;
        QString version;
        QString filesize;
        QString url;
        QString releaseNote;
    };

    // One offered map package (update-list or history entry).
    struct MapPackage
    {
        QString version;
        QString size;
        QString releaseDate;
        QString notes;
        QString regionId;
        QString url; // file_url, or downloadurl in a history reply
        QString checksum;
        QString releaseNoteUrl;
        QString payFlag;
        QString expire;
        QString credit;   // SellMapCredits only
        QString eshopUrl; // SellMapCredits only
    };

    explicit FakeUpdateService(FakeService &service);

    // Points group "URL" of settings.ini at this fake ("DevUpdate" only
    // when beta is asked for: an empty value means the built-in address).
    void pointSettings(bool bDevUpdate = true) const;
    QString url(const char *path) const { return m_service.url(QString::fromLatin1(path)); }

    // The documents the services answer with.
    // checksums[i], when not empty, is the "checksum" (MD5) of packages[i].
    static QByteArray deviceOffer(const QList<DevicePackage> &packages,
                                  const QStringList &checksums = QStringList());
    static QByteArray deviceError(const QString &code, const QString &error);
    // One "updatelist" per group, in the order given.
    static QByteArray mapUpdateList(const QList<QPair<QString, QList<MapPackage>>> &groups);
    static QByteArray mapHistory(const QList<MapPackage> &entries);
    static QByteArray errorReply(const QString &code, const QString &error);
    static QByteArray creditReply(const QString &total, const QString &available, const QString &expired,
                                  const QString &firstDate);
    static QByteArray shopReply(const QList<QStringList> &regionTypeUrl);
    static QByteArray languageReply(const QList<QPair<QString, QString>> &enNameToName);

    // Canned answer of the device update service.
    void setDeviceReply(const QByteArray &document);
    // Canned answer of the map services, per "type" parameter.
    void setMapReply(const QString &type, const QByteArray &document);
    void setCountryDocument(const QByteArray &document);
    // Canned answers from a folder: "device.xml" for the device update
    // service, "<type>.xml" (such as "VurMoreDeviceMapData.xml") for the map
    // services. Returns how many were loaded.
    int loadReplies(const QString &folder);
    // A package file under its path ("/packages/x.zip").
    void addPackage(const QString &path, const QByteArray &content);

    // What was posted, parsed: for the device service the element texts and
    // "type:IMAGE" etc. for the versions; for the map services the params
    // in order, as "name=value", "type=..." first.
    struct Post
    {
        QString path;
        QByteArray body;
        QMap<QString, QString> values;
        QStringList params;
    };
    QList<Post> posts() const;
    QList<Post> posts(const QString &type) const; // map posts of one type
    void clearPosts();

private:
    struct State;
    FakeService &m_service;
    std::shared_ptr<State> m_state;
};
