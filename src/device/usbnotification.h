#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

class UsbNotification : public QObject
{
    Q_OBJECT
public:
    // A raw USB notice: a volume root ("/media/x/VUR_SYSTEM/") or "virtual com port".
    struct USBNOTIFYINFO
    {
        QString sDevInfo;
        bool bArrial = false;
    };

    using QObject::QObject;
};

Q_DECLARE_METATYPE(UsbNotification::USBNOTIFYINFO)
