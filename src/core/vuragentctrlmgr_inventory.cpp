#include "core/vuragentctrlmgr.h"

#include "core/logger.h"
#include "core/workfiles.h"

#include <QFile>
#include <QXmlStreamReader>

// Entry points of the map inventory. The inventory itself (region list,
// package analysis, map list) comes with the map planning and fills the
// bodies marked below.

void VurAgentCtrlMgr::GetCountryList()
{
    logMessage(1, "[VurAgentCtrlMgr][GetCountryList]");
    // Map inventory: read "HDD/Map/sigreg.dat" of the device and take the
    // inventory of its map files.
}

void VurAgentCtrlMgr::AnalysisDeviceAndPcFile()
{
    logMessage(1, "[VurAgentCtrlMgr][AnalysisDeviceAndPcFile]");
    // Map inventory: analyse the device's map folders and the downloaded
    // packages, preset the map list's selection.
}

void VurAgentCtrlMgr::RomSizeManageAnaylysis()
{
    logMessage(1, "[VurAgentCtrlMgr][RomSizeManageAnaylysis]");
    // Map inventory: rebuild the map list from the device alone.
}

void VurAgentCtrlMgr::doUpdateSetting()
{
    logMessage(1, "[VurAgentCtrlMgr][doUpdateSetting]");
    // Map inventory: "update" and "releaseurl" of the device group from
    // "/temp/Update.script" and "/temp/map.script".
}

void VurAgentCtrlMgr::readDeviceVersionFiles()
{
    logMessage(1, "[VurAgentCtrlMgr][readDeviceVersionFiles]");
    // Map inventory: re-read the device's version files into the record.
}

void VurAgentCtrlMgr::LoadCountryXml()
{
    m_SelectedGroupNames.clear();
    m_SelectedCountries.clear();
    const QString path = m_SystemVolumeRoot + QStringLiteral("/") + WorkFiles::kSelectCountry;
    logMessage(1, "[VurAgentCtrlMgr][LoadCountryXml] %s", qPrintable(path));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QXmlStreamReader reader(&file);
        bool inGroups = false;
        while (!reader.atEnd() && !reader.hasError()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            if (reader.name() == QLatin1String("group"))
                inGroups = true;
            if (!inGroups)
                continue;
            if (reader.name() == QLatin1String("Name"))
                m_SelectedGroupNames.append(reader.readElementText());
            else if (reader.name() == QLatin1String("Country"))
                m_SelectedCountries.append(reader.readElementText());
        }
    }
}

void VurAgentCtrlMgr::refreshDev()
{
    logMessage(1, "[VurAgentCtrlMgr][refreshDev]");
    m_bRefreshRequest = true;
    // Map inventory: clear the selected mark of every row of the map list.
    emit devRefresh(m_curDevInfoEx->bArrival);
}

void VurAgentCtrlMgr::setDeviceRegistered(bool bMapTab, bool bRescan)
{
    logMessage(1, "[VurAgentCtrlMgr][setDeviceRegistered] %d %d", int(bMapTab), int(bRescan));
    m_bMapTab = bMapTab;
    // Map inventory: with (true, false) re-read the versions and sizes of the
    // device's map folders and program folder.
}
