#include "app/singleapplication.h"

#include "core/folders.h"
#include "core/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

SingleApplication::SingleApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    m_serverName = QFileInfo(QApplication::applicationFilePath()).fileName();
    probeRunningInstance();
}

SingleApplication::~SingleApplication() = default;

namespace {
// A folder that only this user can enter: a real folder (no link), owned by
// the user, with no access for anyone else.
bool ownPrivateFolder(const QString &folder)
{
    struct stat info;
    if (folder.isEmpty() || ::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The user's data folder, made (and kept) private.
QString dataFolder()
{
    Folders::init();
    return Folders::dataFolder();
}
} // namespace

QString SingleApplication::serverPath() const
{
    // The socket lives in a folder that belongs to the user alone, so another
    // user's instance never answers, nor blocks, our name: the runtime folder,
    // or else the data folder. Never the shared temporary folder, and never a
    // runtime folder that someone else made.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!ownPrivateFolder(folder)) {
        folder = dataFolder();
        if (!ownPrivateFolder(folder))
            return QString();
    }
    return QDir(folder).filePath(m_serverName);
}

void SingleApplication::probeRunningInstance()
{
    logMessage(1, "[SingleApplication][probeRunningInstance][Entry]");
    m_running = false;
    if (serverPath().isEmpty()) {
        // Nowhere private to meet: the instance runs on without the channel.
        logMessage(1, "[SingleApplication][probeRunningInstance][End] no private folder for the socket");
        return;
    }
    auto *socket = new QLocalSocket();
    socket->connectToServer(serverPath(), QIODevice::ReadWrite);
    if (socket->waitForConnected(500)) {
        std::fprintf(stderr, "%s already running.\n", m_serverName.toLocal8Bit().constData());
        std::fflush(stderr);
        m_running = true;
    } else {
        listenLocalServer();
    }
    delete socket;
    logMessage(1, "[SingleApplication][probeRunningInstance][End]");
}

void SingleApplication::listenLocalServer()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleApplication::_newLocalConnection);
    const QString path = serverPath();
    if (!m_server->listen(path) && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by an instance that ended abnormally: nobody answered the probe.
        QLocalServer::removeServer(path);
        m_server->listen(path);
    }
}

void SingleApplication::_newLocalConnection()
{
    logMessage(1, "[SingleApplication][_newLocalConnection][Entry]");
    QLocalSocket *socket = m_server->nextPendingConnection();
    if (!socket)
        return;
    // The probing process sends nothing; whatever arrives is ignored.
    socket->waitForReadyRead(1000);
    delete socket;
    activateMainWindow();
    logMessage(1, "[SingleApplication][_newLocalConnection][End]");
}

void SingleApplication::activateMainWindow()
{
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    logMessage(1, "[SingleApplication][activateMainWindow] window shown");
}
