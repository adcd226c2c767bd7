#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

class QLocalServer;

// The application object: at most one instance per executable name and user.
// A second start finds the first over a local socket in the user's runtime
// folder; the first then brings its main window to the front.
class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    SingleApplication(int &argc, char **argv);
    ~SingleApplication() override;

    bool isRunning() const { return m_running; }
    // The window shown, raised and activated when another start knocks.
    void setActivationWindow(QWidget *window) { m_window = window; }
    QWidget *activationWindow() const { return m_window; }
    QString serverName() const { return m_serverName; }
    // Full path of the socket: the user's runtime folder (or, when that is
    // missing or not the user's alone, the data folder) and the server name;
    // empty when neither is private to the user.
    QString serverPath() const;

private slots:
    void _newLocalConnection();

private:
    void probeRunningInstance();
    void listenLocalServer();
    void activateMainWindow();

    QPointer<QWidget> m_window;
    bool m_running = false;
    QLocalServer *m_server = nullptr;
    QString m_serverName;
};
