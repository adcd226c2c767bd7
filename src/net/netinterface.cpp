/*
 * Sets up and tears down an HTTP transport, holds the process-wide limits that transports work by,
 * and builds the gzip members. The limits are atomics, so a setter in one thread and a reader in
 * another do not race; a value out of range restores the default. The constructor prepares the
 * timers without starting them. The destructor works in a fixed order: signals are cut and replies
 * aborted, then queued bytes are written, and only then are the files closed. gzipCompress builds
 * its trailer with crc32Update, which leaves the conditioning of the register to its caller.
 */
#include "net/netinterface.h"
#include "net/netinterface_p.h"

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

namespace NetInterfaceDetail {
std::atomic<int> g_watchdogMs{NetInterface::kDefaultWatchdogMs};
std::atomic<int> g_progressMs{NetInterface::kDefaultProgressMs};
std::atomic<qint64> g_unknownSizeLimit{NetInterface::kDefaultUnknownSizeLimit};
} // namespace NetInterfaceDetail

using namespace NetInterfaceDetail;

void NetInterface::setWatchdogInterval(int ms)
{
    // Zero or less restores the default. startRequest reads the value again for each request, so a
    // change also reaches transports already made.
    g_watchdogMs = ms > 0 ? ms : kDefaultWatchdogMs;
}

void NetInterface::setProgressInterval(int ms)
{
    // Unlike the watchdog, this takes 0, which makes nearly every progress signal of the library a
    // report. The constructor copies the value, so a transport keeps the one it was made with.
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

void NetInterface::setUnknownSizeLimit(qint64 bytes)
{
    g_unknownSizeLimit = bytes > 0 ? bytes : kDefaultUnknownSizeLimit;
}

qint64 NetInterface::unknownSizeLimit()
{
    return g_unknownSizeLimit;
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
    m_postWholeTimer = new QTimer(this);
    m_postWholeTimer->setSingleShot(true);
    connect(m_postWholeTimer, &QTimer::timeout, this, [this] {
        if (!m_postReply)
            return;
        logMessage(1, "[NetInterface][sendRequest] not ended within %d ms", m_timeOut * kWholeExchangeLimits);
        abortAndDelete(m_postReply);
    });
}

NetInterface::~NetInterface()
{
    logMessage(1, "[NetInterface][~NetInterface][Entry]");
    m_monitorTimer->stop();
    m_postTimer->stop();
    m_postWholeTimer->stop();
    m_received = 0;
    m_previous = 0;
    m_resumeOffset = 0;
    m_expectedSize = 0;
    // An abandoned exchange ends without a signal: cut the replies loose first.
    if (m_postReply) {
        disconnect(m_postReply, nullptr, this, nullptr);
        abortRunning(m_postReply);
        m_postReply = nullptr;
    }
    // m_postReply is null by now, so detachDownload gives up m_manager as well.
    detachDownload();
    // A manager handed to deleteLater stays a child until the event loop runs; it is deleted here,
    // while the transport is still whole.
    for (QNetworkAccessManager *manager :
         findChildren<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly)) {
        disconnect(manager, nullptr, this, nullptr);
        delete manager;
    }
    m_manager = nullptr;
    // The writer uses the raw descriptor of m_downloadFile, so its queue must be empty before the
    // file is closed below.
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
    // zlib takes a 32-bit length, so longer data goes in pieces of at most 1 GiB. A length of 0
    // leaves the register as it was.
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
    // 18 is the 10 bytes of the header plus the 8 bytes of the trailer.
    member.reserve(int(compressBound(uLong(data.size()))) + 18);
    const char header[10] = {'\x1f', '\x8b', '\x08', '\x00', '\x00', '\x00', '\x00', '\x00', '\x02', '\xff'};
    member.append(header, sizeof header);

    // Raw deflate at the default level: the same stream qCompress(data, -1)
    // holds between its zlib header and Adler-32 trailer.
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound gives room for the worst case, so one call with Z_FINISH is enough to reach
    // Z_STREAM_END; any other result gives an empty array.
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
    // The CRC goes first, then the length modulo 2^32, both low byte first: a length of 300
    // (0x12C) becomes 2C 01 00 00.
    for (quint32 value : {crc, size})
        for (int i = 0; i < 4; ++i)
            member.append(char((value >> (8 * i)) & 0xFF));
    return member;
}

// ---------------------------------------------------------------------------
// SOAP posts
