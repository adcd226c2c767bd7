/*
 * Puts process-wide state into a known condition and hands it out through one object. Construction
 * redirects files, device tables, message boxes and URLs; plugMkB() then builds the device folders
 * and fills the controller's record for them, and reset() clears what a test left behind. The
 * controller is a shared instance that points back into this object, so one home should exist at a
 * time and it has to outlive the dialogs that use it.
 */
#pragma once

// Shared set-up of the dialog tests: a private home, the controller with no
// result hold, message boxes recorded instead of shown, and a ZartoMkB laid
// out in folders as the current device.

#include "core/inisettings.h"
#include "core/messagepresenter.h"
#include "core/vuragentctrlmgr.h"
#include "mkbvolumes.h"
#include "platform/shell.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>

#include <memory>

struct RecordingPresenter : MessagePresenter
{
    QStringList texts;
    // Returns at once without running the box, so the caller goes on with no button chosen.
    void present(QMessageBox &box) override { texts << box.text(); }
};

class DialogsTestHome
{
public:
    DialogsTestHome()
    {
        m_env = std::make_unique<TestEnv>();
        // No real volumes or serial ports reach the device monitor.
        const QString volumes = m_env->root() + QStringLiteral("/volumes.tab");
        const QString ports = m_env->root() + QStringLiteral("/ports.tab");
        QFile(volumes).open(QIODevice::WriteOnly);
        QFile(ports).open(QIODevice::WriteOnly);
        // Set before the controller is fetched below, so that the empty tables are in force by
        // then.
        qputenv("ZARTOAGENT_VOLUME_TABLE", volumes.toLocal8Bit());
        qputenv("ZARTOAGENT_SERIAL_PORTS", ports.toLocal8Bit());
        IniSettings::createUserFileFromDefaults();
        ctrl = VurAgentCtrlMgr::getInstance();
        VurAgentCtrlMgr::setResultHoldMs(0);
        ctrl->setMessagePresenter(&presenter);
        Shell::setUrlOpener([this](const QUrl &url) {
            openedUrls << url.toString();
            return true;
        });
    }

    ~DialogsTestHome()
    {
        // The opener captures this and the controller points at a member, so both are detached
        // before the members are destroyed.
        Shell::setUrlOpener({});
        ctrl->setMessagePresenter(nullptr);
    }

    // A ZartoMkB (kind 2) in folders under the home, or a ZartoMkA (kind 1),
    // made the current device.
    MkBVolumes &plugMkB(const QString &uuid = QStringLiteral("ZB00112233445566"))
    {
        // The old object goes first, then its folders, so no file of an earlier test is left in
        // the new device.
        m_device.reset();
        QDir(m_env->root() + QStringLiteral("/dev")).removeRecursively();
        m_device = std::make_unique<MkBVolumes>(m_env->root() + QStringLiteral("/dev"));
        MkBVolumes::Identity identity;
        identity.uuid = uuid;
        m_device->build(identity);
        Worker::DEVINFO &info = setDevice(true, 2);
        info = Worker::DEVINFO();
        info.sUUID = uuid;
        info.sSkuId = QStringLiteral("1");
        info.sHwName = QStringLiteral("ZartoMkB");
        info.sFwVer = QStringLiteral("R3.07");
        info.sSwVer = QStringLiteral("210");
        ctrl->m_ZartoMkBRecord.driveRoots = QStringList{m_device->systemRoot(), m_device->dataRoot()};
        return *m_device;
    }

    // Type 1 selects the ZartoMkA record, any other value the ZartoMkB one. The slot gets a
    // pointer to the controller's own record, so writing to the returned reference changes the
    // current device.
    Worker::DEVINFO &setDevice(bool present, int type)
    {
        Worker::DEVINFOEX *slot = ctrl->m_curDevInfoEx;
        slot->bArrival = present;
        slot->nDevType = type;
        Worker::DEVINFO *record = type == 1 ? &ctrl->m_ZartoMkARecord.info : &ctrl->m_ZartoMkBRecord.info;
        *slot->ppDevInfo = record;
        ctrl->m_bDeviceConnected = present;
        if (type == 1)
            ctrl->m_ZartoMkBRecord.driveRoots.clear();
        return *record;
    }

    void reset()
    {
        ctrl->m_SkipNextUpdateCheck = false;
        ctrl->m_bSecondBrand = false;
        ctrl->m_UpdateCheckStarted = false;
        ctrl->m_bMessageBoxOpen = false;
        presenter.texts.clear();
        openedUrls.clear();
    }

    TestEnv &env() { return *m_env; }
    // Needs an earlier plugMkB(); the pointer is null until then.
    MkBVolumes &device() { return *m_device; }

    VurAgentCtrlMgr *ctrl = nullptr;
    RecordingPresenter presenter;
    QStringList openedUrls;

private:
    // Declared before the device so that it is destroyed after it: the device folders lie under
    // its root.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<MkBVolumes> m_device;
};
