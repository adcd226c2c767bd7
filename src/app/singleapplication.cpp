#include "app/singleapplication.h"

#include "core/logger.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

#include <cstdio>

SingleApplication::SingleApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    m_serverName = QFileInfo(QApplication::applicationFilePath()).fileName();
    probeRunningInstance();
}

SingleApplication::~SingleApplication() = default;

QString SingleApplication::serverPath() const
{
    // The runtime folder belongs to the user alone (mode 0700), so another
    // user's instance never answers, nor blocks, our name.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(m_serverName);
}

void SingleApplication::probeRunningInstance()
{
    logMessage(1, "[SingleApplication][probeRunningInstance][Entry]");
    m_running = false;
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
