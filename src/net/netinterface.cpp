#include "net/netinterface.h"

#include "core/logger.h"
#include "net/gzipstream.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <zlib.h>

namespace {
std::atomic<int> g_watchdogMs{NetInterface::kDefaultWatchdogMs};
std::atomic<int> g_progressMs{NetInterface::kDefaultProgressMs};

QByteArray hostHeader(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return host;
}

QNetworkAccessManager *newManager(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    manager->setProxy(QNetworkProxy::NoProxy);
    return manager;
}

// Only the web is fetched: never a local file or another scheme.
bool isWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

int httpStatus(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}
} // namespace

// A consumer of downloaded chunks on a thread of its own, fed in order. The
// transport's thread only hands chunks over (shared, not copied), so writing
// the file and hashing it overlap with the transfer and with each other. At
// most kMaxQueued bytes wait: a slow consumer holds the download back instead
// of filling memory. An optional prologue runs first (hashing the part of a
// resumed file that is already on disk).
class ChunkPipe
{
public:
    static constexpr qint64 kMaxQueued = 64 << 20;
    using Consumer = std::function<bool(const QByteArray &)>;
    using Prologue = std::function<bool(const std::atomic<bool> &abort)>;

    ChunkPipe(Consumer consumer, Prologue prologue = Prologue())
        : m_consumer(std::move(consumer)), m_prologue(std::move(prologue)), m_worker([this] { work(); })
    {
    }

    // Consumes what is queued (a prologue still running is cut short), then ends.
    ~ChunkPipe()
    {
        m_abort = true;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_worker.join();
    }

    void add(const QByteArray &chunk)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_room.wait(lock, [this] { return m_queued < kMaxQueued; });
        m_queue.push_back(chunk);
        m_queued += chunk.size();
        m_wake.notify_one();
    }

    // Waits until everything given so far was consumed; false once any step failed.
    bool drain()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return m_started && m_queue.empty() && !m_busy; });
        return m_ok;
    }

private:
    void work()
    {
        const bool prologueOk = m_prologue ? m_prologue(m_abort) : true;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ok = prologueOk;
        m_started = true;
        for (;;) {
            if (m_queue.empty()) {
                m_idle.notify_all();
                if (m_stop)
                    break;
                m_wake.wait(lock, [this] { return !m_queue.empty() || m_stop; });
                continue;
            }
            const QByteArray chunk = m_queue.front();
            m_queue.pop_front();
            m_busy = true;
            const bool ok = m_ok;
            lock.unlock();
            const bool consumed = ok && m_consumer(chunk);
            lock.lock();
            m_busy = false;
            m_ok = consumed;
            m_queued -= chunk.size();
            m_room.notify_one();
        }
    }

    Consumer m_consumer;
    Prologue m_prologue;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_room;
    std::condition_variable m_idle;
    std::deque<QByteArray> m_queue;
    qint64 m_queued = 0;
    bool m_started = false;
    bool m_busy = false;
    bool m_stop = false;
    bool m_ok = true;
    std::atomic<bool> m_abort{false};
    std::thread m_worker;
};

void NetInterface::setWatchdogInterval(int ms)
{
    g_watchdogMs = ms > 0 ? ms : kDefaultWatchdogMs;
}

void NetInterface::setProgressInterval(int ms)
{
    g_progressMs = ms >= 0 ? ms : kDefaultProgressMs;
}

int NetInterface::watchdogInterval()
{
    return g_watchdogMs;
}

int NetInterface::progressInterval()
{
    return g_progressMs;
}

NetInterface::NetInterface(QObject *creator, const QString &replyFilePath, int timeOut)
    : QObject(nullptr), m_replyFilePath(replyFilePath), m_timeOut(timeOut), m_creator(creator),
      m_progressMs(g_progressMs)
{
    m_monitorTimer = new QTimer(this);
    m_monitorTimer->setInterval(g_watchdogMs);
    connect(m_monitorTimer, &QTimer::timeout, this, &NetInterface::slotMonitorTimeOut);
    m_postTimer = new QTimer(this);
    m_postTimer->setSingleShot(true);
    connect(m_postTimer, &QTimer::timeout, this, &NetInterface::slotPostTimeOut);
}

NetInterface::~NetInterface()
{
    logMessage(1, "[NetInterface][~NetInterface][Entry]");
    m_monitorTimer->stop();
    m_postTimer->stop();
    m_received = 0;
    m_previous = 0;
    m_resumeOffset = 0;
    m_expectedSize = 0;
    // An abandoned exchange ends without a signal: cut the replies loose first.
    if (m_postReply) {
        disconnect(m_postReply, nullptr, this, nullptr);
        m_postReply->abort();
        m_postReply = nullptr;
    }
    detachDownload();
    for (QNetworkAccessManager *manager :
         findChildren<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly)) {
        disconnect(manager, nullptr, this, nullptr);
        delete manager;
    }
    m_manager = nullptr;
    finishWriter();
    m_hashPipe.reset();
    if (m_replyFile) {
        m_replyFile->close();
        delete m_replyFile;
        m_replyFile = nullptr;
    }
    if (m_downloadFile) {
        m_downloadFile->close();
        delete m_downloadFile;
        m_downloadFile = nullptr;
    }
    logMessage(1, "[NetInterface][~NetInterface][End]");
}

QByteArray NetInterface::md5() const
{
    return m_md5;
}

// ---------------------------------------------------------------------------
// gzip

quint32 NetInterface::crc32Update(quint32 crc, const uchar *data, qint64 length)
{
    // zlib's crc32() conditions the register on entry and exit; undo both.
    uLong value = ~crc & 0xFFFFFFFFu;
    while (length > 0) {
        const uInt chunk = length > 0x40000000 ? 0x40000000u : uInt(length);
        value = ::crc32(value, data, chunk);
        data += chunk;
        length -= chunk;
    }
    return ~quint32(value);
}

QByteArray NetInterface::gzipCompress(const QByteArray &data)
{
    QByteArray member;
    member.reserve(int(compressBound(uLong(data.size()))) + 18);
    const char header[10] = {'\x1f', '\x8b', '\x08', '\x00', '\x00', '\x00', '\x00', '\x00', '\x02', '\xff'};
    member.append(header, sizeof header);

    // Raw deflate at the default level: the same stream qCompress(data, -1)
    // holds between its zlib header and Adler-32 trailer.
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray deflated(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(deflated.data());
    stream.avail_out = uInt(deflated.size());
    const int rc = deflate(&stream, Z_FINISH);
    const qint64 produced = qint64(stream.total_out);
    deflateEnd(&stream);
    if (rc != Z_STREAM_END)
        return {};
    member.append(deflated.constData(), int(produced));

    const quint32 crc =
        ~crc32Update(0xFFFFFFFFu, reinterpret_cast<const uchar *>(data.constData()), data.size());
    const quint32 size = quint32(quint64(data.size()) & 0xFFFFFFFFu);
    for (quint32 value : {crc, size})
        for (int i = 0; i < 4; ++i)
            member.append(char((value >> (8 * i)) & 0xFF));
    return member;
}

// ---------------------------------------------------------------------------
// SOAP posts

bool NetInterface::sendRequest(const QString &url, const QString &body)
{
    return post(url, body.toUtf8(), true);
}

bool NetInterface::sendPlainRequest(const QString &url, const QString &body)
{
    return post(url, body.toUtf8(), false);
}

bool NetInterface::post(const QString &url, const QByteArray &utf8, bool gzip)
{
    if (m_replyFile) {
        m_replyFile->close();
        delete m_replyFile;
    }
    m_replyFile = new QFile(m_replyFilePath);
    if (m_replyFile->exists())
        m_replyFile->remove();

    const QByteArray payload = gzip ? gzipCompress(utf8) : utf8;
    logMessage(1, "[NetInterface][sendRequest][Entry1]");

    m_manager = newManager(this);
    connect(m_manager, &QNetworkAccessManager::finished, this, &NetInterface::OnReplyFinshedTls);

    const QUrl address(url, QUrl::TolerantMode);
    QNetworkRequest request(address);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Content-Type", "text/xml; charset=utf-8");
    request.setRawHeader("Content-Length", QByteArray::number(payload.size()));
    request.setRawHeader("Host", hostHeader(address));
    if (gzip) {
        request.setRawHeader(
            "User-Agent",
            "Mozilla/4.0 (compatible; MSIE 6.0; MS Web Services Client Protocol 2.0.50727.3082)");
        request.setRawHeader("Connection", "Keep-Alive");
    }
    request.setRawHeader("SOAPAction", "");
    if (gzip)
        request.setRawHeader("Content-Encoding", "gzip");
    // Named here, the library leaves a gzip reply as it came: decodeBody
    // checks its trailer, which the library's own decoding does not.
    request.setRawHeader("Accept-Encoding", "gzip");

    if (!isWebScheme(address)) {
        logMessage(1, "[NetInterface][sendRequest] scheme \"%s\" refused",
                   address.scheme().toUtf8().constData());
        m_manager->deleteLater();
        m_manager = nullptr;
        // Ends like any exchange: later, once.
        QMetaObject::invokeMethod(this, [this] { emit emitRequestFinish(false); }, Qt::QueuedConnection);
        return true;
    }

    m_postReply = m_manager->post(request, payload);
    if (m_timeOut > 0)
        m_postTimer->start(m_timeOut);
    m_startTime = QDateTime::currentDateTime();
    logMessage(1, "[NetInterface][sendRequest][End]");
    return true;
}

void NetInterface::slotPostTimeOut()
{
    if (!m_postReply)
        return;
    logMessage(1, "[NetInterface][sendRequest] no answer within %d ms", m_timeOut);
    // abort() finishes the reply, which OnReplyFinshedTls handles as a failure.
    m_postReply->abort();
}

void NetInterface::OnReplyFinshedTls(QNetworkReply *reply)
{
    if (reply == m_postReply) {
        m_postReply = nullptr;
        m_postTimer->stop();
    }
    const int status = httpStatus(reply);
    const QNetworkReply::NetworkError error = reply->error();
    bool ok = false;
    if (error == QNetworkReply::NoError && status == 200) {
        QByteArray body = reply->readAll();
        if (!decodeBody(reply, &body))
            logMessage(1, "[NetInterface][testRequestTls] reply body is not whole");
        else if (!writeReplyFile(body))
            logMessage(1, "[NetInterface][testRequestTls] reply file not written");
        else
            ok = true;
    } else {
        logMessage(1, "[NetInterface][testRequestTls] status %d error %d", status, int(error));
    }
    logMessage(1, ok ? "[NetInterface][testRequestTls][OK]" : "[NetInterface][testRequestTls][error]");
    reply->deleteLater();
    if (QObject *manager = sender())
        manager->deleteLater();
    if (m_manager == sender())
        m_manager = nullptr;
    if (m_replyFile) {
        m_replyFile->close();
        delete m_replyFile;
        m_replyFile = nullptr;
    }
    emit emitRequestFinish(ok);
}

// The body as the server meant it: a gzip member is inflated and must end
// with a sound trailer; any other encoding cannot be checked and fails.
bool NetInterface::decodeBody(QNetworkReply *reply, QByteArray *body)
{
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (encoding.isEmpty() || encoding == "identity")
        return true;
    if (encoding != "gzip" && encoding != "x-gzip") {
        logMessage(1, "[NetInterface][testRequestTls] unknown encoding %s", encoding.constData());
        return false;
    }
    QByteArray plain;
    if (!GzipStream::decode(*body, &plain))
        return false;
    *body = plain;
    return true;
}

// Written whole or not at all: a reply file never holds part of a body.
bool NetInterface::writeReplyFile(const QByteArray &body)
{
    if (m_replyFilePath.isEmpty())
        return false;
    QSaveFile file(m_replyFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (file.write(body) != body.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// ---------------------------------------------------------------------------
// Downloads

bool NetInterface::getFile(const QString &url, const QString &destination, qint64 expectedSize)
{
    logMessage(1, "[NetInterface][getFile][Entry]");
    logMessage(1, "[NetInterface][getFile] Url:%s Dest:%s size:%lld", url.toUtf8().constData(),
               destination.toUtf8().constData(), static_cast<long long>(expectedSize));
    m_expectedSize = expectedSize;
    m_md5.clear();
    if (m_downloadFile) {
        m_downloadFile->close();
        delete m_downloadFile;
    }
    m_downloadFile = new QFile(destination);
    if (expectedSize == 0 && m_downloadFile->exists())
        m_downloadFile->remove();
    const QString folder = QFileInfo(destination).absolutePath();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);

    QUrl current(url, QUrl::TolerantMode);
    for (int redirects = 0;; ++redirects) {
        startRequest(current);
        if (!m_pendingRedirect.isValid())
            break;
        current = m_pendingRedirect;
        m_pendingRedirect = QUrl();
        if (redirects + 1 > kMaxRedirects) {
            logMessage(1, "[NetInterface][getFile] more than %d redirects", kMaxRedirects);
            m_downloadFile->remove();
            emit emitRequestFinish(false);
            break;
        }
    }
    return true;
}

void NetInterface::startHash(qint64 existingLength)
{
    m_hashPipe.reset();
    m_hash.reset();
    if (!m_computeMd5)
        return;
    m_hash = std::make_unique<QCryptographicHash>(QCryptographicHash::Md5);
    QCryptographicHash *hash = m_hash.get();
    const QString path = m_downloadFile->fileName();
    auto prologue = [hash, path, existingLength](const std::atomic<bool> &abort) {
        if (existingLength <= 0)
            return true;
        QFile existing(path);
        if (!existing.open(QIODevice::ReadOnly))
            return false;
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        qint64 left = existingLength;
        while (left > 0 && !abort) {
            const qint64 n = existing.read(buffer.data(), qMin<qint64>(left, buffer.size()));
            if (n <= 0)
                return false;
            hash->addData(QByteArrayView(buffer.constData(), n));
            left -= n;
        }
        return left == 0;
    };
    m_hashPipe = std::make_unique<ChunkPipe>(
        [hash](const QByteArray &chunk) {
            hash->addData(chunk);
            return true;
        },
        prologue);
}

QByteArray NetInterface::finishHash()
{
    if (!m_hashPipe)
        return {};
    const bool ok = m_hashPipe->drain();
    m_hashPipe.reset();
    const QByteArray digest = ok ? m_hash->result().toHex() : QByteArray();
    m_hash.reset();
    return digest;
}

void NetInterface::startWriter()
{
    m_writer.reset();
    const int fd = m_downloadFile->handle();
    m_writer = std::make_unique<ChunkPipe>([fd](const QByteArray &chunk) {
        const char *p = chunk.constData();
        qint64 left = chunk.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, p, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            p += n;
            left -= n;
        }
        return true;
    });
}

// Every byte handed to the writer is in the file; false when a write failed.
bool NetInterface::finishWriter()
{
    if (!m_writer)
        return true;
    const bool ok = m_writer->drain();
    m_writer.reset();
    return ok;
}

void NetInterface::startRequest(const QUrl &url)
{
    m_downloadUrl = url;
    m_pendingRedirect = QUrl();
    m_statusSeen = false;
    m_discardBody = false;
    m_resumeOffset = 0;

    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QFile *file = m_downloadFile;
    if (file->isOpen())
        file->close();
    if (m_expectedSize == 0) {
        if (!file->open(QIODevice::ReadWrite)) {
            logMessage(1, "[NetInterface][startRequest] open file error");
            emit emitRequestFinish(false);
            return;
        }
        request.setRawHeader("User-Agent", "ZartoAgent");
        request.setRawHeader("Connection", "Keep-Alive");
        startHash(0);
    } else if (!file->exists()) {
        logMessage(1, "[NetInterface][startRequest]file not exist");
        if (!file->open(QIODevice::ReadWrite)) {
            emit emitRequestFinish(false);
            return;
        }
        startHash(0);
    } else if (file->size() > m_expectedSize) {
        logMessage(1, "[NetInterface][startRequest] local file > download file");
        if (!file->remove()) {
            logMessage(1, "[NetInterface][startRequest] remove file error");
            emit emitRequestFinish(false);
            return;
        }
        if (!file->open(QIODevice::ReadWrite)) {
            logMessage(1, "[NetInterface][startRequest] open file error");
            emit emitRequestFinish(false);
            return;
        }
        startHash(0);
    } else if (file->size() == m_expectedSize) {
        logMessage(1, "[NetInterface][startRequest] download completed");
        startHash(m_expectedSize);
        m_md5 = finishHash();
        emit emitRequestFinish(true);
        return;
    } else {
        logMessage(1, "[NetInterface][startRequest] appened download");
        const qint64 size = file->size();
        if (!file->open(QIODevice::Append)) {
            file->close();
            logMessage(1, "[NetInterface][startRequest] appened download error");
            emit emitRequestFinish(false);
            return;
        }
        m_resumeOffset = size;
        startHash(size);
        request.setRawHeader("User-Agent", "ZartoAgent");
        request.setRawHeader("Connection", "Keep-Alive");
        request.setRawHeader("Range", "bytes=" + QByteArray::number(size) + '-');
    }

    startWriter();
    QEventLoop loop;
    m_waitLoop = &loop;
    m_startTime = QDateTime::currentDateTime();
    m_manager = newManager(this);
    m_downloadReply = m_manager->get(request);
    connect(m_manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
    connect(m_manager, &QNetworkAccessManager::finished, this, &NetInterface::slotfinished);
    connect(m_downloadReply, &QNetworkReply::readyRead, this, &NetInterface::slotReadyRead);
    connect(m_downloadReply, &QNetworkReply::downloadProgress, this, &NetInterface::slotDataReadProgress);
    m_previous = 0;
    m_monitorTimer->setInterval(g_watchdogMs);
    m_monitorTimer->start();
    loop.exec();
    m_waitLoop = nullptr;
    if (m_monitorTimer->isActive() && m_downloadReply) {
        // Left without an end (the thread was told to quit): abandon the transfer.
        m_monitorTimer->stop();
        detachDownload();
    }
    finishWriter();
    file->close();
}

// Decides once per request what the reply's body is: the file's bytes, or
// something to drop (a redirect or an error page). A whole file (200) sent
// for a resumed request replaces the partial file.
void NetInterface::acceptStatus(QNetworkReply *reply)
{
    if (m_statusSeen)
        return;
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusValue.isValid())
        return;
    m_statusSeen = true;
    const int status = statusValue.toInt();
    if (status >= 300) {
        m_discardBody = true;
        return;
    }
    if (status == 200 && m_resumeOffset > 0) {
        logMessage(1, "[NetInterface][slotReadyRead] whole file sent for a range, starting again");
        finishWriter(); // nothing of this reply was handed over yet
        m_downloadFile->resize(0);
        startWriter();
        m_resumeOffset = 0;
        startHash(0);
    }
}

void NetInterface::appendAvailable(QNetworkReply *reply)
{
    acceptStatus(reply);
    const QByteArray data = reply->readAll();
    if (data.isEmpty() || m_discardBody)
        return;
    // Goes to disk at once: what arrived survives an abandoned transfer.
    if (m_writer)
        m_writer->add(data);
    if (m_hashPipe)
        m_hashPipe->add(data);
}

void NetInterface::slotReadyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_downloadReply)
        return;
    QMutexLocker locker(&m_mutex);
    appendAvailable(reply);
}

void NetInterface::slotDataReadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    Q_UNUSED(bytesTotal);
    if (m_discardBody)
        return;
    QMutexLocker locker(&m_mutex);
    const QDateTime now = QDateTime::currentDateTime();
    if (m_startTime.addMSecs(m_progressMs) < now) {
        m_received = bytesReceived + m_resumeOffset;
        m_startTime = now;
        emit emitDownloadProcess(uint(quint64(m_received) & 0xFFFFFFFFu),
                                 uint(quint64(m_expectedSize) & 0xFFFFFFFFu));
    }
}

void NetInterface::slotMonitorTimeOut()
{
    logMessage(1, "[NetInterface][slotMonitorTimeOut]Org:%lld Read:%lld", static_cast<long long>(m_received),
               static_cast<long long>(m_previous));
    if (m_received > m_previous) {
        m_previous = m_received;
        return;
    }
    logMessage(1, "[NetInterface][slotMonitorTimeOut] timeout");
    m_monitorTimer->stop();
    detachDownload();
    if (m_waitLoop)
        m_waitLoop->quit();
    m_received = 0;
    m_previous = 0;
    emit emitRequestFinish(false);
}

// Aborts the current download reply without reporting its end.
void NetInterface::detachDownload()
{
    if (m_manager && m_downloadReply) {
        disconnect(m_manager, nullptr, this, nullptr);
        if (m_waitLoop)
            disconnect(m_manager, nullptr, m_waitLoop, nullptr);
    }
    if (m_downloadReply) {
        disconnect(m_downloadReply, nullptr, this, nullptr);
        m_downloadReply->abort();
        m_downloadReply->deleteLater();
        m_downloadReply = nullptr;
    }
    if (m_manager && !m_postReply) {
        m_manager->deleteLater();
        m_manager = nullptr;
    }
}

void NetInterface::slotfinished(QNetworkReply *reply)
{
    logMessage(1, "[NetInterface][slotfinished]");
    m_monitorTimer->stop();
    if (m_waitLoop)
        m_waitLoop->quit();
    if (reply->isRunning()) {
        logMessage(1, "[NetInterface][slotfinished] reply running abort");
        reply->abort();
    }
    {
        QMutexLocker locker(&m_mutex);
        appendAvailable(reply);
    }
    acceptStatus(reply);
    const bool bodyDiscarded = m_discardBody;
    const bool written = finishWriter();
    m_downloadFile->close();
    m_received = 0;
    m_previous = 0;

    const QNetworkReply::NetworkError error = reply->error();
    const int status = httpStatus(reply);
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    reply->deleteLater();
    if (reply == m_downloadReply)
        m_downloadReply = nullptr;
    if (QObject *manager = sender())
        manager->deleteLater();
    m_manager = nullptr;

    if (target.isValid() && status >= 300 && status < 400) {
        m_pendingRedirect = m_downloadUrl.resolved(target);
        logMessage(1, "[NetInterface][slotfinished] redirect");
        return;
    }

    logMessage(1, "[NetInterface][slotfinished] error code:%d", int(error));
    const bool transferOk = error == QNetworkReply::NoError || error == QNetworkReply::UnknownContentError;
    if (!written)
        logMessage(1, "[NetInterface][slotfinished] write error");
    if (transferOk && status < 300 && !bodyDiscarded && written) {
        logMessage(1, "[NetInterface][slotfinished] no error");
        m_md5 = finishHash();
        emit emitRequestFinish(true);
    } else {
        logMessage(1, "[NetInterface][slotfinished] error");
        m_downloadFile->remove();
        emit emitRequestFinish(false);
    }
}
