#include "core/vuragentctrlmgr.h"

#include "core/logger.h"
#include "platform/devicefiles.h"

bool VurAgentCtrlMgr::fileContainsText(const QString &sPath, const QString &sText)
{
    return DeviceFiles::fileContainsText(sPath, sText);
}

void VurAgentCtrlMgr::notityZartoDev(Worker::DEVINFOEX devinfoex)
{
    logMessage(1, "[VurAgentCtrlMgr][notityZartoDev][Entry]");
    m_MapRetrievalStarted = false;
    const Worker::DEVINFO *notice = devinfoex.ppDevInfo ? *devinfoex.ppDevInfo : nullptr;

    if (!m_curDevInfoEx->bArrival) {
        if (devinfoex.bArrival && notice) {
            logMessage(1, "[VurAgentCtrlMgr][notityZartoDev][Plugin]");
            m_curDevInfoEx->bArrival = true;
            m_bDeviceConnected = true;
            if (devinfoex.nDevType == 1) {
                m_curDevInfoEx->nDevType = 1;
                // The record heads a ZartoMkARecord.
                m_ZartoMkARecord = *reinterpret_cast<const ZartoMkARecord *>(notice);
                m_pCurDevCell = &m_ZartoMkARecord.info;
                // A ZartoMkA has no volumes: none of an earlier device stays.
                m_ZartoMkBRecord.driveRoots.clear();
                m_SystemVolumeRoot.clear();
            } else {
                m_curDevInfoEx->nDevType = 2;
                const auto *record = reinterpret_cast<const ZartoMkBRecord *>(notice);
                m_ZartoMkBRecord.info = record->info;
                m_ZartoMkBRecord.driveRoots.clear();
                for (const QString &root : record->driveRoots)
                    m_ZartoMkBRecord.driveRoots.append(root);
                m_pCurDevCell = &m_ZartoMkBRecord.info;
            }
            writeDeviceDate(QStringLiteral("connect"));
            emit devRefresh(true);
        }
    } else if (!devinfoex.bArrival && notice) {
        // Only the model that is current can leave: a removal notice of the
        // other model leaves the current device in place.
        const int currentType = m_curDevInfoEx->nDevType;
        const int noticeType = devinfoex.nDevType == 1 ? 1 : 2;
        if (noticeType == currentType) {
            logMessage(1, "[VurAgentCtrlMgr][notityZartoDev][Plugoff]");
            m_curDevInfoEx->bArrival = false;
            m_MapRetrievalStarted = false;
            // The identity stays for readers of the last device; where it
            // was connected goes, so nothing is read or written there.
            if (noticeType == 1) {
                m_curDevInfoEx->nDevType = 1;
                m_ZartoMkARecord = *reinterpret_cast<const ZartoMkARecord *>(notice);
                m_ZartoMkARecord.sComPort.clear();
            } else {
                m_curDevInfoEx->nDevType = 2;
                const auto *record = reinterpret_cast<const ZartoMkBRecord *>(notice);
                m_ZartoMkBRecord.info = record->info;
                m_ZartoMkBRecord.driveRoots.clear();
                m_SystemVolumeRoot.clear();
            }
            m_bDeviceConnected = m_curDevInfoEx->bArrival;
            emit devRefresh(false);
        } else {
            logMessage(1, "[VurAgentCtrlMgr][notityZartoDev] removal of the other model ignored");
        }
    }
    logMessage(1, "[VurAgentCtrlMgr][notityZartoDev][End]");
}
