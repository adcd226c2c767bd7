/*
 * Turns the JSON text inside a saved reply into plain flags. The "return" text is kept in sReturn
 * and parsed into a map, whose known keys set the flags while others are ignored. Two settings
 * that come as words are gathered during the loop and turned into flags after it.
 */
#include "net/procgetcustomsettingxml.h"

#include "core/logger.h"
#include "net/json.h"
#include "net/procreplyxml.h"

#include <QVariantMap>

bool ProcGetCustomSettingXml::open(const QString &path)
{
    logMessage(1, "[ProcGetCustomSettingXml][open][Entry]");
    const QDomElement response = ProcReplyXml::responseElement(path, QStringLiteral("getCustomerSetting"));
    if (response.isNull()) {
        logMessage(1, "[ProcGetCustomSettingXml][open][End] not read");
        return false;
    }
    sReturn = childElementText(response, QStringLiteral("return"));
    // If parsing yields no entries, the loop is skipped and open still returns true, with bKept
    // true and bAutoSync false; sReturn then shows what was received.
    const QVariantMap settings = parseJson(sReturn);

    QString afterUpload;
    QString syncType;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        const QString &key = it.key();
        const QVariant &value = it.value();
        if (key == QLatin1String("afterUpload")) {
            afterUpload = value.toString();
        } else if (key == QLatin1String("syncType")) {
            syncType = value.toString();
        } else if (key == QLatin1String("stravaLinked")) {
            // The linked flags are assigned only when their key is present, so an object used for
            // a second reply keeps the earlier value of a missing key.
            bStravaLinked = value.toBool();
        } else if (key == QLatin1String("komootLinked")) {
            bKomootLinked = value.toBool();
        } else if (key == QLatin1String("routeyouLinked")) {
            bRouteyouLinked = value.toBool();
        } else if (key == QLatin1String("strava")) {
            // Only a map carries segment and route settings; the other types are at most logged
            // and leave those flags as they were.
            switch (value.typeId()) {
            case QMetaType::QString:
                logMessage(1, "[ProcGetCustomSettingXml][open] strava type:QVariant::String");
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
                logMessage(1, "[ProcGetCustomSettingXml][open] strava type:QVariant::Int");
                break;
            case QMetaType::Double:
                logMessage(1, "[ProcGetCustomSettingXml][open] strava type:QVariant::Double");
                break;
            case QMetaType::QVariantList:
                logMessage(1, "[ProcGetCustomSettingXml][open] strava type:QVariant::List");
                break;
            case QMetaType::QVariantMap: {
                const QVariantMap strava = value.toMap();
                logMessage(1, "[ProcGetCustomSettingXml][open] strava type:QVariant::Map ; count :%d",
                           int(strava.size()));
                const bool starred = strava.value(QStringLiteral("starred_segment")).toBool();
                const bool explore = strava.value(QStringLiteral("explore_segment")).toBool();
                logMessage(1, "[ProcGetCustomSettingXml][open] starred_segment :%d", int(starred));
                logMessage(1, "[ProcGetCustomSettingXml][open] explore_segment :%d", int(explore));
                // Either kind of segment is enough: starred false and explore true give true. A
                // key missing from the map counts as false.
                bSegments = starred ? true : explore;
                bRouteAutoDownload = strava.value(QStringLiteral("route_auto_download")).toBool();
                break;
            }
            default:
                break;
            }
        }
    }
    // Only the exact word turns keeping off, so a missing or unknown value means the files are
    // kept; automatic sync, in contrast, needs its exact word to be on.
    bKept = afterUpload != QLatin1String("delete_after_upload");
    bAutoSync = syncType == QLatin1String("auto_sync");
    logMessage(1, "[ProcGetCustomSettingXml][open][End]");
    return true;
}
