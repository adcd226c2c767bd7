#pragma once

#include <QString>

// Names of the work files and folders, one spelling each: the file systems
// here are case-sensitive, so two spellings would be two files.
// Files of the work folder ("temp" in the data folder):
namespace WorkFiles {

inline const QString kTempFolder = QStringLiteral("temp");
inline const QString kBackupFolder = QStringLiteral("backup");
// Staging folder of a backup and restore, inside the backup folder.
inline const QString kBackupStagingFolder = QStringLiteral("temp");

// Account service replies.
inline const QString kGeneralReply = QStringLiteral("genwork.xml");
inline const QString kEnumDevReply = QStringLiteral("enumdev.xml");

// Install scripts and update work files.
inline const QString kUpdateScript = QStringLiteral("Update.script");
inline const QString kMapScript = QStringLiteral("map.script");
inline const QString kMapListScript = QStringLiteral("maplist.script");
inline const QString kMapDownloadScript = QStringLiteral("mapdownload.script");
inline const QString kDevDownloadScript = QStringLiteral("DevDownload.script");
inline const QString kDevUpdateReply = QStringLiteral("devupdatework.xml");
inline const QString kQueryAddMapWork = QStringLiteral("queryaddmapwork.script");
inline const QString kQueryMapCreditWork = QStringLiteral("querymapcreditwork.script");
inline const QString kEshopUrlWork = QStringLiteral("eshopurlwork.script");
inline const QString kMapLanguageWork = QStringLiteral("maplanguagework.script");
inline const QString kCountryXml = QStringLiteral("country.xml");
inline const QString kCountryScript = QStringLiteral("country.script");
inline const QString kListBatch = QStringLiteral("cmd.bat");

// Sync work files.
inline const QString kSyncScript = QStringLiteral("Sync.script");
inline const QString kSyncRequestDump = QStringLiteral("Sync.xml");
inline const QString kRecordMeta = QStringLiteral("RCF.txt");
inline const QString kTrackMeta = QStringLiteral("TCF.txt");

// Route and segment packages: link scripts and package files.
inline const QString kSegmentScript = QStringLiteral("Segment.script");
inline const QString kKomootScript = QStringLiteral("Komoot.script");
inline const QString kRouteyouScript = QStringLiteral("Routeyou.script");
inline const QString kStravaRouteScript = QStringLiteral("StravaRoute.script");
inline const QString kSegmentPackage = QStringLiteral("segments.zip");
inline const QString kKomootPackage = QStringLiteral("komoots.zip");
inline const QString kRouteyouPackage = QStringLiteral("routeyous.zip");
inline const QString kStravaRoutePackage = QStringLiteral("StravaRoute.zip");

// Files beside the program and on the device.
inline const QString kBrandMarker = QStringLiteral("Orbistan.bin");
inline const QString kLangFolder = QStringLiteral("lang");
inline const QString kSelectCountry = QStringLiteral("SelectCountry.xml");
inline const QString kDeviceFolder = QStringLiteral("Kelpa");
// The list of files a backup keeps, on the system volume.
inline const QString kKeepFile = QStringLiteral("HDD/APP/keepfile.xml");

// "<data folder>/temp/<name>".
QString tempFile(const QString &name);
// "<data folder>/backup".
QString backupFolder();
// "<data folder>/backup/temp".
QString backupStagingFolder();

} // namespace WorkFiles
