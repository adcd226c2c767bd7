#include "sync/ridetransfer.h"

#include "device/zartomkafun.h"

RideTransfer::RideTransfer(ZartoMkAFun *link) : m_link(link)
{
}

bool RideTransfer::downloadRides(const QString &)
{
    return false;
}

void RideTransfer::deleteRide(const QString &)
{
}
