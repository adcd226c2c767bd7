/*
 * Carries out one job in a thread of its own: a setter stores the parameters and the kind, start()
 * leads to run(), and run() creates the transport or tool process inside the new thread and then
 * serves it with an event loop. The WorkerThread object itself belongs to the thread that created
 * it, so handlers that touch the process are connected directly, while the receiver's slots get
 * queued calls. Only the MD5 is guarded by a mutex, as the receiver may read it while the thread
 * lives. The other settings have no lock and must be complete before start().
 */
#include "net/workerthread.h"

#include "core/folders.h"
#include "core/logger.h"
#include "net/netinterface.h"
#include "platform/archivetool.h"
#include "platform/childprocess.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>

WorkerThread::WorkerThread(QObject *receiver, int unused) : QThread(receiver), m_receiver(receiver)
{
    Q_UNUSED(unused);
    // Queued connections made with SIGNAL and SLOT copy their arguments by type name, so the name
    // must be registered before doUnzip() connects finished().
    qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");
    logMessage(1, "[WorkerThread][WorkerThread] ");
}

WorkerThread::~WorkerThread()
{
    logMessage(1, "[WorkerThread][~WorkerThread]enter ");
    // The job's thread deletes the tool process and the transport once its
    // event loop has ended (see run()).
    quit();
    // run() uses the members until it returns, so they must not be destroyed before that. A thread
    // that was never started does not block here.
    wait();
    logMessage(1, "[WorkerThread][~WorkerThread]end ");
}

// Like the other setters this only stores values; the last setter called before start() decides
// which job runs.
void WorkerThread::setJobRequest(const QString &url, const QString &body, const QString &replyFile, bool gzip)
{
    m_url = url;
    m_body = body;
    m_replyFile = replyFile;
    m_gzip = gzip;
    m_jobKind = JobRequest;
}

void WorkerThread::setJobDownload(const QString &url, const QString &destination, const QString &expectedSize)
{
    m_downloadUrl = url;
    m_destination = destination;
    m_expectedSize = expectedSize;
    m_jobKind = JobDownload;
}

void WorkerThread::setJobUnzip(const QString &archive, const QString &targetFolder)
{
    m_archive = archive;
    m_targetFolder = targetFolder;
    m_members.clear();
    m_jobKind = JobUnzip;
}

void WorkerThread::setJobUnzipList(const QString &archive, const QString &targetFolder,
                                   const QStringList &members)
{
    m_archive = archive;
    m_targetFolder = targetFolder;
    m_members = members;
    m_jobKind = JobUnzipList;
}

// Returns a copy taken under the lock. It is empty until a download has succeeded, and after one
// that failed.
QByteArray WorkerThread::downloadMd5() const
{
    QMutexLocker locker(&m_md5Mutex);
    return m_md5;
}

// Lets optional slots be left out: connecting to a slot by name that the receiver lacks would fail
// with a runtime warning. The signature is normalized first, so spacing in the argument does not
// matter.
bool WorkerThread::receiverHas(const char *slotSignature) const
{
    return m_receiver && m_receiver->metaObject()->indexOfMethod(
                             QMetaObject::normalizedSignature(slotSignature).constData()) >= 0;
}

void WorkerThread::run()
{
    switch (m_jobKind) {
    case JobRequest:
        doRequest();
        break;
    case JobDownload:
        doDownload();
        break;
    case JobUnzip:
        doUnzip(QStringList(), false);
        break;
    case JobUnzipList:
        doUnzip(m_members, true);
        break;
    default:
        break;
    }
    // The job functions only start the work; its signals are delivered by this loop. The loop does
    // not stop when the job ends, but runs until quit() is called.
    exec();
    if (m_process) {
        // Deleted before it ended: the receiver no longer waits for it.
        disconnect(m_process, nullptr, nullptr, nullptr);
        if (m_process->state() != QProcess::NotRunning) {
            // With the signals disconnected above, the kill cannot reach drainOutput() or the
            // receiver. The wait is limited to 5 seconds, so that a tool that will not die cannot
            // hold up the destructor without end.
            m_process->kill();
            m_process->waitForFinished(5000);
        }
        delete m_process;
        m_process = nullptr;
    }
    delete m_net;
    m_net = nullptr;
}

void WorkerThread::doRequest()
{
    m_net = new NetInterface(this, m_replyFile, 60000);
    // The transport lives in this thread and the receiver in another, so the automatic connection
    // turns into a queued call.
    if (m_receiver)
        connect(m_net, SIGNAL(emitRequestFinish(bool)), m_receiver, SLOT(netFinish(bool)));
    if (m_gzip)
        m_net->sendRequest(m_url, m_body);
    else
        m_net->sendPlainRequest(m_url, m_body);
}

void WorkerThread::doDownload()
{
    m_net = new NetInterface(this, QString(), 60000);
    m_net->setComputeMd5(m_computeMd5);
    {
        // Drops the digest of an earlier run, so that a reader never takes it for the result of
        // this download.
        QMutexLocker locker(&m_md5Mutex);
        m_md5.clear();
    }
    // Runs in this thread before the queued result is posted to the receiver.
    NetInterface *net = m_net;
    // Slots are called in the order of their connection, so this must stay ahead of the receiver's
    // connect below. Otherwise netFinish(true) could be handled before the digest is stored.
    connect(
        m_net, &NetInterface::emitRequestFinish, m_net,
        [this, net](bool ok) {
            QMutexLocker locker(&m_md5Mutex);
            m_md5 = ok ? net->md5() : QByteArray();
        },
        Qt::DirectConnection);
    if (m_receiver) {
        connect(m_net, SIGNAL(emitRequestFinish(bool)), m_receiver, SLOT(netFinish(bool)));
        if (receiverHas("slotDownloadProcess(uint,uint)"))
            connect(m_net, SIGNAL(emitDownloadProcess(uint, uint)), m_receiver,
                    SLOT(slotDownloadProcess(uint, uint)));
    }
    // The size arrives as text. " 1024 " gives 1024, while "", "abc" and "-5" all give 0.
    bool ok = false;
    qint64 size = m_expectedSize.trimmed().toLongLong(&ok, 10);
    if (!ok || size < 0)
        size = 0;
    // Options go to the transport before getFile(), which begins the transfer.
    m_net->setRefuseHtml(m_refuseHtml);
    m_net->getFile(m_downloadUrl, m_destination, size);
}

// Checks the target and the tool before creating a process. Each early return calls notStarted()
// first, so the receiver gets its slotProcFinish in those cases as well.
void WorkerThread::doUnzip(const QStringList &members, bool list)
{
    logMessage(1, list ? "[WorkerThread][doUnzipList][Entry]" : "[WorkerThread][doUnzip][Entry]");
    const QString program = ArchiveTool::program();
    QString target = m_targetFolder;
    const QString root = QDir::cleanPath(m_volumeRoot);
    const QString full = QDir::cleanPath(m_targetFolder);
    // The paths were cleaned above, so ".." cannot lead out of the volume unnoticed. The added
    // slash keeps a sibling out: with root /Volumes/DEV, the target /Volumes/DEV2/maps is refused.
    if (!m_volumeRoot.isEmpty()) {
        // Relative to the volume, which must be there: the tool makes the
        // folders below it, inside it.
        if (!QDir::isAbsolutePath(root) || !QFileInfo(root).isDir() ||
            !(full == root || full.startsWith(root + QLatin1Char('/')))) {
            logMessage(1, "[WorkerThread][doUnzip] volume %s not there", root.toUtf8().constData());
            notStarted();
            return;
        }
        // With root /Volumes/DEV (12 characters) and target /Volumes/DEV/maps, mid(13) leaves
        // "maps". The root itself becomes ".".
        target = full == root ? QStringLiteral(".") : full.mid(root.size() + 1);
    } else if (!QDir::isAbsolutePath(m_targetFolder) ||
               (!QDir(m_targetFolder).exists() && !makeTargetFolder(m_targetFolder))) {
        // A relative target would name a folder of wherever the program runs.
        logMessage(1, "[WorkerThread][doUnzip] no target folder %s", m_targetFolder.toUtf8().constData());
        notStarted();
        return;
    }

    const QStringList arguments = ArchiveTool::extractArguments(m_archive, target, members);
    if (program.isEmpty()) {
        logMessage(1, "[WorkerThread][doUnzip] 7z not found");
        notStarted();
        return;
    }

    m_process = new QProcess;
    ChildProcess::prepare(*m_process);
    // The relative target is resolved against this folder, so it must be set before start().
    if (!m_volumeRoot.isEmpty())
        m_process->setWorkingDirectory(root);
    // Error output joins standard output, so the single readyRead connection below covers both.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setReadChannel(QProcess::StandardOutput);
    // A tool that asks a question reads end of file at once instead of waiting for an answer
    // nobody can give.
    m_process->setStandardInputFile(QProcess::nullDevice());
    // This object belongs to the creating thread, so an automatic connection would read the
    // process from there. The direct one keeps the reading in the job's thread.
    connect(m_process, &QProcess::readyReadStandardOutput, this, &WorkerThread::slotDisplay,
            Qt::DirectConnection);
    // The last lines are logged before the receiver hears of the end.
    connect(
        m_process, &QProcess::finished, m_process, [this] { drainOutput(); }, Qt::DirectConnection);
    if (m_receiver) {
        // Must follow the drainOutput() connection, since slots are called in the order they were
        // connected.
        connect(m_process, SIGNAL(finished(int, QProcess::ExitStatus)), m_receiver,
                SLOT(slotProcFinish(int, QProcess::ExitStatus)));
        if (receiverHas("slotUnzipProcess(int)"))
            connect(this, SIGNAL(emitUnzipProcess(int)), m_receiver, SLOT(slotUnzipProcess(int)));
    }
    // A process that fails to start never emits finished(), so the end is reported from here. A
    // crash is followed by finished(), and passing it on as well would end the job twice for the
    // receiver.
    connect(
        m_process, &QProcess::errorOccurred, m_process,
        [this](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            logMessage(1, "[WorkerThread][doUnzip] tool did not start: %s",
                       m_process->errorString().toUtf8().constData());
            notStarted();
        },
        Qt::DirectConnection);

    m_process->start(program, arguments);
    logMessage(1, "[WorkerThread][doUnzip] %s %s", program.toUtf8().constData(),
               arguments.join(QLatin1Char(' ')).toUtf8().constData());
}

// A missing target is made in full only inside the data folder. Elsewhere
// (a device volume) only its last folder is made, under a parent that is
// there: a volume that has gone is never built up again where it was
// mounted, with the files after it.
bool WorkerThread::makeTargetFolder(const QString &folder)
{
    // Cleaned so that the prefix test below compares real locations. With data folder /u/data,
    // /u/data/a/b is made in full, but /u/data2/a only when /u/data2 exists.
    const QString target = QDir::cleanPath(folder);
    const QString data = QDir::cleanPath(Folders::dataFolder());
    if (!data.isEmpty() && target.startsWith(data + QLatin1Char('/')))
        return QDir().mkpath(target);
    return QDir::isAbsolutePath(target) && QFileInfo(QFileInfo(target).path()).isDir() &&
           QDir().mkdir(target);
}

// A tool that never ran still ends the job for the receiver, as a failure.
void WorkerThread::notStarted()
{
    // The call is queued because the failure can be found before this thread's event loop runs;
    // the receiver handles it in its own thread.
    if (m_receiver)
        QMetaObject::invokeMethod(m_receiver, "slotProcFinish", Qt::QueuedConnection,
                                  Q_ARG(int, kToolNotStarted),
                                  Q_ARG(QProcess::ExitStatus, QProcess::CrashExit));
}

void WorkerThread::drainOutput()
{
    if (!m_process)
        return;
    while (m_process->canReadLine())
        slotDisplay();
    // What is left has no line end, such as a last message cut short, and slotDisplay() would
    // leave it in the buffer.
    const QByteArray rest = m_process->readAll().trimmed();
    if (!rest.isEmpty())
        logMessage(1, "[WorkerThread][slotDisplay] %s", rest.constData());
}

void WorkerThread::slotDisplay()
{
    if (!m_process)
        return;
    // One signal can stand for several lines, so all complete ones are taken. A partial line stays
    // buffered until its end arrives or drainOutput() collects it.
    while (m_process->canReadLine()) {
        QByteArray line = m_process->readLine();
        // Strips either style of line end: "ok\r\n" is logged as "ok".
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        logMessage(1, "[WorkerThread][slotDisplay] %s", line.constData());
    }
}
