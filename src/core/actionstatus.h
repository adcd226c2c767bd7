#pragma once

#include <QMetaType>

// Result code of a long operation, sent with a text. The whole vocabulary:
// values not listed here are not used. The names of the first group are the
// ones the log lines use; the others name the same table for the code.
enum ACTION_STATUS : int
{
    // Sign-in and account
    LOGIN_SUCCESS = 1,
    LOGIN_ERROR = 2,
    LOGIN_REFUSED = 3, // "ERROR:E0013"
    LOGIN_INTERNETERROR = 4,
    LOGOUT_SUCCESS = 6,  // sent by the controller
    LOGIN_NOPRIVACY = 8, // "ERROR:E0020"
    CHECKREGDEV_REG = 11,
    CHECKREGDEV_OTHERACCOUNT = 12, // "ERROR:E0008"
    CHECKREGDEV_ERROR = 13,
    CHECKREGDEV_NOREG = 14,
    CHECKREGDEV_INTERNETERROR = 15,
    REGDEV_SUCCESS = 21,
    REGDEV_ERROR = 22,
    REGDEV_INTERNETERROR = 23,
    DEREGDEV_SUCCESS = 26,
    DEREGDEV_ERROR = 27,
    DEREGDEV_INTERNETERROR = 28,
    CUSTOMSETTING_SUCCESS = 31,
    CUSTOMSETTING_INTERNETERROR = 33,
    CUSTOMGETTING_SUCCESS = 36,
    CUSTOMGETTING_ERROR = 37,
    ENUMDEV_SUCCESS = 40,
    ENUMDEV_ERROR = 41,

    // Backup and restore
    BACKUP_SUCCESS = 51,
    BACKUP_ERROR = 52,
    BACKUP_PROCESS = 53,
    RESTORE_SUCCESS = 56,
    RESTORE_ERROR = 57,
    RESTORE_PROCESS = 58,
    REGWIDGET_BUTTON_ON = 59,  // sent by the controller
    REGWIDGET_BUTTON_OFF = 60, // sent by the controller

    // Ride sync
    SYNC_CHECKSTART = 70, // sent by the controller
    SYNC_CHECKSUCCESS = 71,
    SYNC_SUCCESS = 73,
    SYNC_CORRUPT = 74,
    SYNC_STOPPED = 75, // sent by the controller
    SYNC_CHECKERROR = 76,
    SYNC_DEVICEFULL = 77,
    SYNC_PROCESS = 78,
    SYNC_FINISHED = 80, // sync section to the device page only

    // Segment and route packages: base + 0 check started (controller),
    // + 1 offered, + 2 none, + 3 downloaded, + 4 download failed,
    // + 6 unpacked, + 9 / + 10 service refusals.
    SEGMENT_CHECKSTART = 100,
    SEGMENT_AVAILABLE = 101,
    SEGMENT_NONE = 102,
    SEGMENT_DOWNLOADED = 103,
    SEGMENT_DOWNLOADERROR = 104,
    PACKAGE_UNZIPERROR = 105, // any of the four flows
    SEGMENT_INSTALLED = 106,
    PACKAGE_INTERNETERROR = 107, // any of the four flows
    SEGMENT_REFUSED = 109,       // "ERROR:E1010"
    SEGMENT_REFUSED2 = 110,      // "ERROR:E1013"

    // Device software updates
    DEVICE_CHECKSUCCESS = 121,
    INSTALLUPDATE_SUCCESS = 122,
    DEVICE_CHECKERROR = 123,
    DEVICE_INTERNETERROR = 124,
    DEVICE_NOTHINGTOINSTALL = 125,
    DEVICE_UNZIPERROR = 126,
    DEVICE_DOWNLOADPROCESS = 127,
    DEVICE_INSTALLPROCESS = 128,
    AGENT_INSTALLERSTARTED = 129, // the agent's own installer runs: the install chain ends

    // Maps
    MAP_CHECKSUCCESS = 141,
    MAP_CHECKERROR = 142,
    MAP_INTERNETERROR = 143,
    MAP_INSTALLSUCCESS = 144,
    MAP_UNZIPERROR = 146,
    MAP_INSTALLPROCESS = 147,
    MAP_DOWNLOADPROCESS = 148,
    MAP_ESHOPURL_SUCCESS = 149,
    MAP_ESHOPURL_ERROR = 150,
    MAP_CREDIT_SUCCESS = 151,
    MAP_CREDIT_ERROR = 152,
    MAP_DOWNLOADCOUNTRYLANG = 153,
    MAP_QUERYADDMAP = 154,
    MAP_ADDMAPHISTORY_ERROR = 156,
    MAP_ADDMAP_ERROR = 157,
    MAP_SIZENOTENOUGH = 159,
    MAP_DOWNLOADSUCCESS = 160,
    MAP_DOWNLOADONE = 162,
    PC_SIZENOTENOUGH = 200,   // sent by the controller
    MAP_RETRIEVALSTART = 201, // sent by the controller

    // Komoot (210), RouteYou (230) and Strava routes (250): as segments
    KOMOOT_CHECKSTART = 210,
    KOMOOT_AVAILABLE = 211,
    KOMOOT_NONE = 212,
    KOMOOT_DOWNLOADED = 213,
    KOMOOT_DOWNLOADERROR = 214,
    KOMOOT_INSTALLED = 216,
    KOMOOT_REFUSED = 219,  // "ERROR:E6010"
    KOMOOT_REFUSED2 = 220, // "ERROR:E6013"
    ROUTEYOU_CHECKSTART = 230,
    ROUTEYOU_AVAILABLE = 231,
    ROUTEYOU_NONE = 232,
    ROUTEYOU_DOWNLOADED = 233,
    ROUTEYOU_DOWNLOADERROR = 234,
    ROUTEYOU_INSTALLED = 236,
    ROUTEYOU_REFUSED = 239,
    ROUTEYOU_REFUSED2 = 240,
    STRAVAROUTE_CHECKSTART = 250,
    STRAVAROUTE_AVAILABLE = 251,
    STRAVAROUTE_NONE = 252,
    STRAVAROUTE_DOWNLOADED = 253,
    STRAVAROUTE_DOWNLOADERROR = 254,
    STRAVAROUTE_INSTALLED = 256,
    STRAVAROUTE_REFUSED = 259,
    STRAVAROUTE_REFUSED2 = 260,
};

inline ACTION_STATUS actionStatus(int value)
{
    return static_cast<ACTION_STATUS>(value);
}

Q_DECLARE_METATYPE(ACTION_STATUS)
