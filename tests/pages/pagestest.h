#pragma once

// Shared set-up of the page tests: a private home, the controller with no
// result hold, message boxes recorded instead of shown, account requests
// recorded instead of sent, and a current device set by hand.

#include "core/inisettings.h"
#include "core/messagepresenter.h"
#include "core/vuragentctrlmgr.h"
#include "fakeservice.h"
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
    void present(QMessageBox &box) override { texts << box.text(); }
};

class PagesTestHome
{
public:
    PagesTestHome()
    {
        m_env = std::make_unique<TestEnv>();
        // No real volumes or serial ports reach the device monitor.
        const QString volumes = m_env->root() + QStringLiteral("/volumes.tab");
        const QString ports = m_env->root() + QStringLiteral("/ports.tab");
        QFile(volumes).open(QIODevice::WriteOnly);
        QFile(ports).open(QIODevice::WriteOnly);
        qputenv("ZARTOAGENT_VOLUME_TABLE", volumes.toLocal8Bit());
        qputenv("ZARTOAGENT_SERIAL_PORTS", ports.toLocal8Bit());
        // The account service never answers, so no result the test did not
        // emit itself (a device list, a failed check) reaches the pages.
        m_silentService = std::make_unique<FakeService>();
        m_silentService->setFault(QString::fromLatin1(FakeService::kSoapPath), FakeFault::stall());
        IniSettings::createUserFileFromDefaults();
        IniSettings().setValue(QStringLiteral("URL"), QStringLiteral("WebApi"), m_silentService->soapUrl());
        ctrl = VurAgentCtrlMgr::getInstance();
        VurAgentCtrlMgr::setResultHoldMs(0);
        ctrl->setMessagePresenter(&presenter);
        Shell::setUrlOpener([this](const QUrl &url) {
            openedUrls << url.toString();
            return true;
        });
    }

    ~PagesTestHome()
    {
        Shell::setUrlOpener({});
        ctrl->setMessagePresenter(nullptr);
    }

    // Keeps registration requests away from the account worker.
    void detachAccountWorker()
    {
        QObject::disconnect(ctrl, &VurAgentCtrlMgr::emitCheckRegDev, nullptr, nullptr);
        QObject::disconnect(ctrl, &VurAgentCtrlMgr::emitRegDev, nullptr, nullptr);
        QObject::disconnect(ctrl, &VurAgentCtrlMgr::emitGetCustomSetting, nullptr, nullptr);
        QObject::disconnect(ctrl, &VurAgentCtrlMgr::emitSetCustomSetting, nullptr, nullptr);
    }

    // Makes the current-device slot hold a device of the kind (1 ZartoMkA,
    // 2 ZartoMkB), present or gone; a ZartoMkB gets a system volume folder,
    // with its device folder when healthy.
    Worker::DEVINFO &setDevice(bool present, int type, bool healthy = true)
    {
        Worker::DEVINFOEX *slot = ctrl->m_curDevInfoEx;
        slot->bArrival = present;
        slot->nDevType = type;
        Worker::DEVINFO *record = type == 1 ? &ctrl->m_ZartoMkARecord.info : &ctrl->m_ZartoMkBRecord.info;
        *slot->ppDevInfo = record;
        ctrl->m_bDeviceConnected = present;
        const QString root = m_env->root() + QStringLiteral("/system/");
        QDir(root + QStringLiteral("Kelpa")).removeRecursively();
        QDir().mkpath(root);
        if (healthy)
            QDir().mkpath(root + QStringLiteral("Kelpa"));
        ctrl->m_ZartoMkBRecord.driveRoots = QStringList{root};
        return *record;
    }

    void resetFlags()
    {
        ctrl->m_bLoginWidget = true;
        ctrl->m_bSyncWidget = true;
        ctrl->m_bRegisterWidget = true;
        ctrl->m_bMapManagementWidget = true;
        ctrl->m_bRefreshRequest = false;
        ctrl->m_bRomSizeManage = false;
        ctrl->m_SkipNextUpdateCheck = false;
        ctrl->m_nLastRegStatus = 0;
        ctrl->m_bSettingNotSaved = false;
        ctrl->m_bSecondBrand = false;
        ctrl->m_UpdateCheckStarted = false;
        presenter.texts.clear();
        openedUrls.clear();
    }

    TestEnv &env() { return *m_env; }

    VurAgentCtrlMgr *ctrl = nullptr;
    RecordingPresenter presenter;
    QStringList openedUrls;

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeService> m_silentService;
};
