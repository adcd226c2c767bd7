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
#include <QPointer>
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
// the file and hashing it overlap with the transfer and with each other.
// Memory stays bounded: the transport hands a chunk over only while
// hasRoom(), and hears through the room callback (on the pipe's thread) when
// a full pipe has drained to half; add() itself blocks only past a hard limit.
// An optional prologue runs first (hashing the part of a resumed file that is
// already on disk).
class ChunkPipe
{
public:
    static constexpr qint64 kMaxQueued = 6 << 20;
    static constexpr qint64 kHardLimit = 2 * kMaxQueued;
    using Consumer = std::function<bool(const QByteArray &)>;
    using Prologue = std::function<bool(const std::atomic<bool> &abort)>;
    using RoomCallback = std::function<void()>;

    ChunkPipe(Consumer consumer, Prologue prologue = Prologue(), RoomCallback onRoom = RoomCallback())
        : m_consumer(std::move(consumer)), m_prologue(std::move(prologue)), m_onRoom(std::move(onRoom)),
          m_worker([this] { work(); })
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

    bool hasRoom()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_queued < kMaxQueued)
            return true;
        m_wantRoom = true;
        return false;
    }

    void add(const QByteArray &chunk)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_room.wait(lock, [this] { return m_queued < kHardLimit; });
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
            if (m_wantRoom && m_queued <= kMaxQueued / 2) {
                m_wantRoom = false;
                if (m_onRoom)
                    m_onRoom();
            }
        }
    }

    Consumer m_consumer;
    Prologue m_prologue;
    RoomCallback m_onRoom;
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
    bool m_wantRoom = false;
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
        QMetaObject::invokeMethod(
            this, [this] { emit emitRequestFinish(false); }, Qt::QueuedConnection);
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

    QUrl current(url, QUrl::TolerantMode);
    if (!isWebScheme(current)) {
        logMessage(1, "[NetInterface][getFile] scheme \"%s\" refused", current.scheme().toUtf8().constData());
        emit emitRequestFinish(false);
        return true;
    }
    if (expectedSize == 0 && m_downloadFile->exists())
        m_downloadFile->remove();
    const QString folder = QFileInfo(destination).absolutePath();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);

    bool restarted = false;
    for (int redirects = 0;;) {
        startRequest(current);
        if (m_restartRequested) {
            // The server did not answer the range asked for: fetch the file whole.
            m_restartRequested = false;
            m_downloadFile->remove();
            if (restarted) {
                logMessage(1, "[NetInterface][getFile] second restart, giving up");
                emit emitRequestFinish(false);
                break;
            }
            restarted = true;
            continue;
        }
        if (!m_pendingRedirect.isValid())
            break;
        current = m_pendingRedirect;
        m_pendingRedirect = QUrl();
        if (++redirects > kMaxRedirects) {
            logMessage(1, "[NetInterface][getFile] more than %d redirects", kMaxRedirects);
            endFailed(false);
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
        prologue, roomCallback());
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

// Called on a pipe's own thread: the transport goes on reading in its thread.
std::function<void()> NetInterface::roomCallback()
{
    // The pipes end before the transport does.
    return [this] { QMetaObject::invokeMethod(this, &NetInterface::resumeReading, Qt::QueuedConnection); };
}

void NetInterface::startWriter()
{
    m_writer.reset();
    const int fd = m_downloadFile->handle();
    m_writer = std::make_unique<ChunkPipe>(
        [fd](const QByteArray &chunk) {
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
        },
        ChunkPipe::Prologue(), roomCallback());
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
    m_restartRequested = false;
    m_statusSeen = false;
    m_discardBody = false;
    m_failure.clear();
    m_dropPartial = false;
    m_bodyIsFile = false;
    m_dropAfterWait = false;
    m_resumeOffset = 0;
    m_rangeAsked = false;
    m_bodyBytes = 0;
    m_fileBytes = 0;
    m_contentLength = -1;
    m_gzip.reset();

    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Byte ranges count the file's own bytes: ask for them unencoded.
    request.setRawHeader("Accept-Encoding", "identity");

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
        m_rangeAsked = true;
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
    // The reply holds at most this much: past it the library stops reading
    // the socket until the bytes were handed on.
    m_downloadReply->setReadBufferSize(kReadBufferSize);
    connect(m_manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
    connect(m_manager, &QNetworkAccessManager::finished, this, &NetInterface::slotfinished);
    connect(m_downloadReply, &QNetworkReply::metaDataChanged, this, [this] {
        if (m_downloadReply)
            acceptStatus(m_downloadReply);
    });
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
    if (m_dropAfterWait)
        file->remove();
}

namespace {
// "bytes FIRST-LAST/TOTAL" (TOTAL may be "*", then -1); false when malformed.
bool parseContentRange(const QByteArray &value, qint64 *first, qint64 *last, qint64 *total)
{
    const QByteArray text = value.trimmed();
    if (!text.startsWith("bytes "))
        return false;
    const QByteArray spec = text.mid(6).trimmed();
    const int dash = spec.indexOf('-');
    const int slash = spec.indexOf('/');
    if (dash <= 0 || slash <= dash + 1)
        return false;
    bool ok1 = false;
    bool ok2 = false;
    *first = spec.left(dash).toLongLong(&ok1);
    *last = spec.mid(dash + 1, slash - dash - 1).toLongLong(&ok2);
    if (!ok1 || !ok2 || *first < 0 || *last < *first)
        return false;
    const QByteArray totalText = spec.mid(slash + 1);
    if (totalText == "*") {
        *total = -1;
        return true;
    }
    bool ok3 = false;
    *total = totalText.toLongLong(&ok3);
    return ok3 && *total > *last;
}
} // namespace

// Ends the current request as a failure once it is over; what it sent from
// now on is dropped. `dropPartial`: the file is not worth resuming.
void NetInterface::rejectReply(QNetworkReply *reply, const char *why, bool dropPartial)
{
    if (m_failure.isEmpty())
        m_failure = QString::fromUtf8(why);
    m_dropPartial = m_dropPartial || dropPartial;
    m_discardBody = true;
    logMessage(1, "[NetInterface][slotReadyRead] %s", why);
    QPointer<QNetworkReply> target(reply);
    QMetaObject::invokeMethod(
        this,
        [target] {
            if (target && target->isRunning())
                target->abort();
        },
        Qt::QueuedConnection);
}

// Decides once per request what the reply's body is: the file's bytes, or
// something to drop (a redirect, an error page, a body that is not the file
// asked for). A whole file (200) sent for a resumed request replaces the
// partial file; a range from another offset is fetched again whole.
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
        // The range is past the end: the file on the server is not the one begun.
        if (status == 416)
            m_dropPartial = true;
        return;
    }
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    const bool encoded = !encoding.isEmpty() && encoding != "identity";
    if (encoded && encoding != "gzip" && encoding != "x-gzip") {
        rejectReply(reply, "body in an encoding that cannot be checked", false);
        return;
    }
    if (status == 206) {
        qint64 first = 0;
        qint64 last = 0;
        qint64 total = -1;
        if (!m_rangeAsked) {
            rejectReply(reply, "partial content for a request without range", true);
            return;
        }
        if (encoded || !parseContentRange(reply->rawHeader("Content-Range"), &first, &last, &total) ||
            first != m_resumeOffset) {
            logMessage(1, "[NetInterface][slotReadyRead] range from %lld instead of %lld, starting again",
                       static_cast<long long>(first), static_cast<long long>(m_resumeOffset));
            m_restartRequested = true;
            rejectReply(reply, "range not from the offset asked", false);
            return;
        }
        if (m_expectedSize > 0 && total >= 0 && total != m_expectedSize) {
            rejectReply(reply, "file on the server is not of the expected size", true);
            return;
        }
        m_bodyIsFile = !encoded;
    } else if (status == 200) {
        if (m_rangeAsked && m_resumeOffset > 0) {
            logMessage(1, "[NetInterface][slotReadyRead] whole file sent for a range, starting again");
            finishWriter(); // nothing of this reply was handed over yet
            m_downloadFile->resize(0);
            startWriter();
            m_resumeOffset = 0;
            startHash(0);
        }
    } else {
        rejectReply(reply, "no file in the answer", false);
        return;
    }
    if (encoded) {
        m_gzip = std::make_unique<GzipStream>();
        return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) {
        m_contentLength = length.toLongLong();
        // A range may come in parts (what arrives is resumed from next time);
        // a whole file must be of the expected size.
        if (status == 200 && m_expectedSize > 0 && m_contentLength != m_expectedSize) {
            rejectReply(reply, "Content-Length does not fit the expected size", true);
            return;
        }
        if (status == 200 && m_expectedSize > 0)
            m_bodyIsFile = true;
    }
}

bool NetInterface::pipesHaveRoom()
{
    return (!m_writer || m_writer->hasRoom()) && (!m_hashPipe || m_hashPipe->hasRoom());
}

void NetInterface::handOver(const QByteArray &data)
{
    if (m_discardBody || data.isEmpty())
        return;
    // Never more than the expected size: bytes past it are not the file's.
    if (m_expectedSize > 0 && m_resumeOffset + m_fileBytes + data.size() > m_expectedSize) {
        rejectReply(m_downloadReply, "more bytes than the expected size", true);
        return;
    }
    m_fileBytes += data.size();
    // Goes to disk at once: what arrived survives an abandoned transfer.
    if (m_writer)
        m_writer->add(data);
    if (m_hashPipe)
        m_hashPipe->add(data);
}

// Hands what the reply holds to the writer and the hash, as long as they have
// room (`all`: everything, at the end of the reply).
void NetInterface::appendAvailable(QNetworkReply *reply, bool all)
{
    acceptStatus(reply);
    for (;;) {
        if (!all && !pipesHaveRoom())
            return; // resumeReading() comes when there is room again
        const QByteArray data = reply->readAll();
        if (data.isEmpty())
            return;
        m_bodyBytes += data.size();
        if (m_discardBody)
            continue;
        if (!m_gzip) {
            handOver(data);
            continue;
        }
        const bool sound = m_gzip->feed(data, [this](const QByteArray &plain) { handOver(plain); });
        if (!sound)
            rejectReply(reply, "gzip body damaged", true);
    }
}

void NetInterface::resumeReading()
{
    if (!m_downloadReply)
        return;
    QMutexLocker locker(&m_mutex);
    appendAvailable(m_downloadReply, false);
}

void NetInterface::slotReadyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_downloadReply)
        return;
    QMutexLocker locker(&m_mutex);
    appendAvailable(reply, false);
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
    // What came stays for the next resume, unless it is not known to be the file's.
    m_dropAfterWait = m_fileBytes > 0 && !m_bodyIsFile;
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

// A failed download: the partial file stays for a later resume unless it is
// empty, of unknown size, or not worth resuming.
void NetInterface::endFailed(bool dropPartial)
{
    const qint64 size = QFileInfo(m_downloadFile->fileName()).size();
    if (dropPartial || m_expectedSize == 0 || size == 0 || size > m_expectedSize) {
        m_downloadFile->remove();
    } else {
        logMessage(1, "[NetInterface][slotfinished] partial file kept, %lld bytes",
                   static_cast<long long>(size));
    }
    emit emitRequestFinish(false);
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
        appendAvailable(reply, true);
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

    if (m_restartRequested) {
        m_hashPipe.reset();
        return; // getFile fetches the file again from its start
    }

    if (target.isValid() && status >= 300 && status < 400) {
        const QUrl next = m_downloadUrl.resolved(target);
        if (!isWebScheme(next)) {
            logMessage(1, "[NetInterface][slotfinished] redirect to scheme \"%s\" refused",
                       next.scheme().toUtf8().constData());
            endFailed(false);
        } else if (m_downloadUrl.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
                   next.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
            logMessage(1, "[NetInterface][slotfinished] redirect from https to \"%s\" refused",
                       next.scheme().toUtf8().constData());
            endFailed(false);
        } else {
            m_pendingRedirect = next;
            logMessage(1, "[NetInterface][slotfinished] redirect");
        }
        return;
    }

    logMessage(1, "[NetInterface][slotfinished] error code:%d status:%d", int(error), status);
    QString failure = m_failure;
    bool dropPartial = m_dropPartial;
    if (failure.isEmpty()) {
        const qint64 size = QFileInfo(m_downloadFile->fileName()).size();
        if (error != QNetworkReply::NoError) {
            failure = QStringLiteral("transfer error");
        } else if (status != 200 && status != 206) {
            failure = QStringLiteral("status %1").arg(status);
        } else if (bodyDiscarded) {
            failure = QStringLiteral("body not taken");
        } else if (!written) {
            failure = QStringLiteral("write error");
            dropPartial = true;
        } else if (m_gzip && !m_gzip->finish()) {
            failure = QStringLiteral("gzip body cut");
            dropPartial = true;
        } else if (m_contentLength >= 0 && m_bodyBytes != m_contentLength) {
            failure = QStringLiteral("%1 of %2 bytes announced").arg(m_bodyBytes).arg(m_contentLength);
        } else if (m_expectedSize > 0 && size != m_expectedSize) {
            failure = QStringLiteral("%1 bytes on disk, %2 expected").arg(size).arg(m_expectedSize);
        } else if (size != m_resumeOffset + m_fileBytes) {
            failure =
                QStringLiteral("%1 bytes on disk, %2 received").arg(size).arg(m_resumeOffset + m_fileBytes);
            dropPartial = true;
        }
    }
    if (failure.isEmpty()) {
        logMessage(1, "[NetInterface][slotfinished] no error");
        m_md5 = finishHash();
        emit emitRequestFinish(true);
        return;
    }
    logMessage(1, "[NetInterface][slotfinished] error: %s", failure.toUtf8().constData());
    m_hashPipe.reset();
    // Bytes of a body not known to be the file's (no length, an encoded body)
    // are no start to resume from.
    if (m_fileBytes > 0 && !m_bodyIsFile)
        dropPartial = true;
    endFailed(dropPartial);
}
