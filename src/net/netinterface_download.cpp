/*
 * Downloads a file over HTTP, resuming a shorter local copy, and tells the outcome by signal.
 * getFile loops over startRequest, which runs one request in a local event loop; slotfinished
 * judges the result and either emits it or leaves a redirect or a restart for the loop to pick up.
 * Received bytes go from appendAvailable, through a gzip decoder if the body is encoded, to
 * handOver, which feeds a writer pipe and a hash pipe. While a pipe is full the bytes wait in the
 * reply until resumeReading is called. The writer must be drained before the file is closed or
 * measured.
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

using namespace NetInterfaceDetail;

// The return value is true on every path; the outcome is told by emitRequestFinish. An expected
// size of 0 means unknown: an existing destination is then deleted first, since nothing could tell
// how much of it is good.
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
    // Checked before the disk is touched, so a refused URL leaves an existing file as it is.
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
    // Each round is one whole request. A restart or a redirect asks for another round, and a round
    // that leaves neither ends the loop. Restarts do not count as redirects.
    for (int redirects = 0;;) {
        startRequest(current);
        if (m_restartRequested) {
            // The server did not answer the range asked for: fetch the file whole.
            m_restartRequested = false;
            m_downloadFile->remove();
            // With the partial file gone, the next request asks for no range and cannot ask for a
            // restart. A second one means the file was still there, for instance because it could
            // not be removed; the flag keeps that from looping for ever.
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
        // Ten redirects are followed and the eleventh ends the download. A partial file of known
        // size may still be kept for a resume.
        if (++redirects > kMaxRedirects) {
            logMessage(1, "[NetInterface][getFile] more than %d redirects", kMaxRedirects);
            endFailed(false);
            break;
        }
    }
    return true;
}

// The old pipe is reset before the old hash, because its callbacks hold a plain pointer to that
// hash. existingLength is the part of the destination that was there before this request; the
// prologue hashes it ahead of the new chunks, so the digest covers the file from its first byte.
void NetInterface::startHash(qint64 existingLength)
{
    m_hashPipe.reset();
    m_hash.reset();
    if (!m_computeMd5)
        return;
    m_hash = std::make_unique<QCryptographicHash>(QCryptographicHash::Md5);
    QCryptographicHash *hash = m_hash.get();
    // The path is copied and opened a second time in the prologue, which runs on the pipe's thread
    // and so must not touch m_downloadFile.
    const QString path = m_downloadFile->fileName();
    auto prologue = [hash, path, existingLength](const std::atomic<bool> &abort) {
        if (existingLength <= 0)
            return true;
        QFile existing(path);
        if (!existing.open(QIODevice::ReadOnly))
            return false;
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        // Reads exactly existingLength bytes and not to the end of the file, because the writer
        // appends to the same file meanwhile and those bytes reach the hash as chunks. With 400
        // bytes to resume from, 400 are read here even if the file has grown to 900.
        qint64 left = existingLength;
        while (left > 0 && !abort) {
            const qint64 n = existing.read(buffer.data(), qMin<qint64>(left, buffer.size()));
            if (n <= 0)
                return false;
            hash->addData(QByteArrayView(buffer.constData(), n));
            left -= n;
        }
        // An abort leaves some bytes unread and so counts as a failure, which keeps a digest of
        // half a file from being reported.
        return left == 0;
    };
    m_hashPipe = std::make_unique<ChunkPipe>(
        [hash](const QByteArray &chunk) {
            hash->addData(chunk);
            return true;
        },
        prologue, roomCallback());
}

// Waits until the hash has caught up with the chunks handed over. The digest is empty when hashing
// is off or when the existing part could not be read.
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

// The file must be open, as its descriptor is taken here once. The pipe writes to that descriptor
// past QFile, so the file may be closed or resized only after finishWriter.
void NetInterface::startWriter()
{
    m_writer.reset();
    const int fd = m_downloadFile->handle();
    m_writer = std::make_unique<ChunkPipe>(
        [fd](const QByteArray &chunk) {
            const char *p = chunk.constData();
            qint64 left = chunk.size();
            while (left > 0) {
                // A write may take only part of a chunk: if 5000 of 8192 bytes went out, the next
                // turn writes the other 3192. An interrupted call is repeated, and any other
                // failure ends the pipe's work with false.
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
    // Having no writer counts as success, so calling this again after the queue was drained does
    // no harm.
    if (!m_writer)
        return true;
    const bool ok = m_writer->drain();
    m_writer.reset();
    return ok;
}

// Runs one request to its end. Everything kept per request is cleared first, because a redirect or
// a restart comes through here again with the same object. The early returns below have emitted
// the outcome and leave neither a redirect nor a restart, which ends the loop in getFile.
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
    m_htmlChecked = false;

    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    // Redirects come back as plain replies, so that slotfinished can check the new scheme and
    // getFile can count them.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Byte ranges count the file's own bytes: ask for them unencoded.
    request.setRawHeader("Accept-Encoding", "identity");

    QFile *file = m_downloadFile;
    if (file->isOpen())
        file->close();
    // What is on disk decides the request. With 1000 bytes expected, a file of 1200 is removed and
    // fetched whole, one of 1000 is taken as complete without any request, and one of 400 is
    // continued with "bytes=400-".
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
        // The size alone makes the file count as complete; its content is not compared with
        // anything here. With hashing on, finishHash blocks until the whole file has been read, so
        // that md5() is set before the signal.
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
        // An empty existing file comes here too, with offset 0 and the range "bytes=0-". That is
        // why acceptStatus looks at m_rangeAsked and at the offset separately.
        m_resumeOffset = size;
        m_rangeAsked = true;
        startHash(size);
        request.setRawHeader("User-Agent", "ZartoAgent");
        request.setRawHeader("Connection", "Keep-Alive");
        request.setRawHeader("Range", "bytes=" + QByteArray::number(size) + '-');
    }

    startWriter();
    // The loop lives on this stack frame, so m_waitLoop must be cleared as soon as exec returns.
    // Other events of this thread go on being handled while getFile waits.
    QEventLoop loop;
    m_waitLoop = &loop;
    m_startTime = QDateTime::currentDateTime();
    m_manager = newManager(this);
    m_downloadReply = m_manager->get(request);
    // The reply holds at most this much: past it the library stops reading
    // the socket until the bytes were handed on.
    m_downloadReply->setReadBufferSize(kReadBufferSize);
    // quit only marks the loop for leaving. slotfinished, connected after it, still runs in full
    // before exec returns.
    connect(m_manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
    connect(m_manager, &QNetworkAccessManager::finished, this, &NetInterface::slotfinished);
    connect(m_downloadReply, &QNetworkReply::metaDataChanged, this, [this] {
        if (m_downloadReply)
            acceptStatus(m_downloadReply);
    });
    connect(m_downloadReply, &QNetworkReply::readyRead, this, &NetInterface::slotReadyRead);
    connect(m_downloadReply, &QNetworkReply::downloadProgress, this, &NetInterface::slotDataReadProgress);
    m_previous = 0;
    // Set again for each request, so an interval changed since construction applies from here on.
    m_monitorTimer->setInterval(g_watchdogMs);
    m_monitorTimer->start();
    loop.exec();
    m_waitLoop = nullptr;
    if (m_monitorTimer->isActive() && m_downloadReply) {
        // Left without an end (the thread was told to quit): abandon the transfer.
        m_monitorTimer->stop();
        detachDownload();
    }
    // slotfinished has already drained the writer on the normal path. After a time-out or an
    // abandoned transfer this call does it, and it must come before close, which ends the
    // descriptor.
    finishWriter();
    file->close();
    // slotMonitorTimeOut can only ask for the removal, because the writer may still be busy with
    // the file at that point.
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
    // Refuses an empty FIRST, as in "-499/1000", an empty LAST, and a missing dash or slash, whose
    // index is -1. "400-999/1000" gives 400, 999 and 1000.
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
    // Positions count from 0, so the last one is below the total: 999 fits a total of 1000 but not
    // one of 999.
    return ok3 && *total > *last;
}
} // namespace

// Ends the current request as a failure once it is over; what it sent from
// now on is dropped. `dropPartial`: the file is not worth resuming.
void NetInterface::rejectReply(QNetworkReply *reply, const char *why, bool dropPartial)
{
    // The first reason wins, while dropPartial stays set once any caller has asked for it. Callers
    // go on using the reply after this returns: appendAvailable reads it until it is empty.
    if (m_failure.isEmpty())
        m_failure = QString::fromUtf8(why);
    m_dropPartial = m_dropPartial || dropPartial;
    m_discardBody = true;
    logMessage(1, "[NetInterface][slotReadyRead] %s", why);
    NetInterfaceDetail::abortLater(this, reply);
}

// Decides once per request what the reply's body is: the file's bytes, or
// something to drop (a redirect, an error page, a body that is not the file
// asked for). A whole file (200) sent for a resumed request replaces the
// partial file; a range from another offset is fetched again whole.
void NetInterface::acceptStatus(QNetworkReply *reply)
{
    if (m_statusSeen)
        return;
    // Without a status the headers are not in yet. m_statusSeen then stays false, so that a later
    // call decides.
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusValue.isValid())
        return;
    m_statusSeen = true;
    const int status = statusValue.toInt();
    if (status >= 300) {
        // The reply is left to end by itself; slotfinished then reads the redirect target or
        // reports the status.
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
            // slotfinished looks at this flag before it looks at the failure that rejectReply
            // records, so the download goes on instead of ending with an error.
            m_restartRequested = true;
            rejectReply(reply, "range not from the offset asked", false);
            return;
        }
        // A total given as "*" arrives as -1 and cannot be compared; the size on disk is then
        // checked at the end.
        if (m_expectedSize > 0 && total >= 0 && total != m_expectedSize) {
            rejectReply(reply, "file on the server is not of the expected size", true);
            return;
        }
        m_bodyIsFile = !encoded;
    } else if (status == 200) {
        if (m_rangeAsked && m_resumeOffset > 0) {
            logMessage(1, "[NetInterface][slotReadyRead] whole file sent for a range, starting again");
            // The order matters: the writer ends before the file is cut, a new one starts on the
            // emptied file, and startHash(0) throws away a hash that has taken in the old part.
            // With the offset at 0, the size checks then count from the start of the file.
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
        // Returning here leaves m_contentLength at -1 and m_bodyIsFile false. The end of the gzip
        // stream is checked instead of the length, and a failed transfer leaves nothing to resume
        // from.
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

// A chunk goes to both pipes, so both need room; a pipe that does not exist never holds the
// transfer back.
bool NetInterface::pipesHaveRoom()
{
    return (!m_writer || m_writer->hasRoom()) && (!m_hashPipe || m_hashPipe->hasRoom());
}

// False once the body is no longer taken.
bool NetInterface::handOver(const QByteArray &data)
{
    if (m_discardBody)
        return false;
    if (data.isEmpty())
        return true;
    // Only the first chunk of a request is looked at. m_fileBytes starts at 0 for a resumed file
    // too, so the first bytes of a range are checked as well.
    if (m_refuseHtml && !m_htmlChecked && m_fileBytes == 0) {
        m_htmlChecked = true;
        if (looksLikeHtml(m_downloadReply, data)) {
            rejectReply(m_downloadReply, "a web page instead of the file", true);
            return false;
        }
    }
    // Never more than the expected size (or, without one, the limit): bytes
    // past it are not the file's.
    const qint64 limit = m_expectedSize > 0 ? m_expectedSize : g_unknownSizeLimit.load();
    // Counts inflated bytes when the body was gzip-encoded. A chunk that would pass the limit is
    // refused as a whole: with 1000 expected, 400 resumed and 500 received, a chunk of 200 would
    // make 1100, and none of it is written.
    if (m_resumeOffset + m_fileBytes + data.size() > limit) {
        rejectReply(m_downloadReply,
                    m_expectedSize > 0 ? "more bytes than the expected size" : "more bytes than the limit",
                    true);
        return false;
    }
    m_fileBytes += data.size();
    // Goes to disk at once: what arrived survives an abandoned transfer.
    if (m_writer)
        m_writer->add(data);
    if (m_hashPipe)
        m_hashPipe->add(data);
    return true;
}

// A page where a file is expected: announced as HTML, or its first bytes
// (past white space and a byte-order mark) open an HTML document.
bool NetInterface::looksLikeHtml(QNetworkReply *reply, const QByteArray &firstBytes) const
{
    if (reply) {
        const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray().toLower();
        if (type.startsWith("text/html") || type.startsWith("application/xhtml"))
            return true;
    }
    QByteArray head = firstBytes.left(512);
    // The byte-order mark is no white space to trimmed(), so it has to go first.
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    head = head.trimmed().toLower();
    return head.startsWith("<!doctype html") || head.startsWith("<html");
}

// Hands what the reply holds to the writer and the hash, as long as they have
// room (`all`: everything, at the end of the reply).
void NetInterface::appendAvailable(QNetworkReply *reply, bool all)
{
    // The status must be known before any byte is taken, since it decides whether the body is
    // dropped, inflated or written as it is.
    acceptStatus(reply);
    // An aborted reply is closed: what it held is gone.
    if (!reply->isOpen())
        return;
    for (;;) {
        if (!all && !pipesHaveRoom())
            return; // resumeReading() comes when there is room again
        const QByteArray data = reply->readAll();
        if (data.isEmpty())
            return;
        // Counts bytes as they were sent, before inflating, because slotfinished compares the sum
        // with the announced length.
        m_bodyBytes += data.size();
        // Dropped bytes are still read out: the reply's buffer is limited, and a full one would
        // stop the transfer before its end.
        if (m_discardBody)
            continue;
        if (!m_gzip) {
            handOver(data);
            continue;
        }
        // The decoder may stop because handOver refused the bytes. The reason is recorded by then,
        // so damage is reported only while the body is still being taken.
        const bool sound = m_gzip->feed(data, [this](const QByteArray &plain) { return handOver(plain); });
        if (!sound && !m_discardBody)
            rejectReply(reply, "gzip body damaged", true);
    }
}

void NetInterface::resumeReading()
{
    // The call was queued from a pipe's thread and may arrive after the download has ended.
    if (!m_downloadReply)
        return;
    // m_mutex is not recursive: appendAvailable and what it calls run with it held and must not
    // lock it again.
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
    // m_received moves only when a report is due, and the watchdog looks at nothing else. The
    // progress interval must therefore stay well below the watchdog's, or a transfer that is
    // running would be given up.
    if (m_startTime.addMSecs(m_progressMs) < now) {
        // The library counts this reply only. After resuming at 400, 100 received bytes are
        // reported as 500.
        m_received = bytesReceived + m_resumeOffset;
        m_startTime = now;
        // The signal carries 32 bits, so sizes wrap at 4 GiB: an expected size of 5 GiB is
        // reported as 1073741824.
        emit emitDownloadProcess(uint(quint64(m_received) & 0xFFFFFFFFu),
                                 uint(quint64(m_expectedSize) & 0xFFFFFFFFu));
    }
}

void NetInterface::slotMonitorTimeOut()
{
    logMessage(1, "[NetInterface][slotMonitorTimeOut]Org:%lld Read:%lld", static_cast<long long>(m_received),
               static_cast<long long>(m_previous));
    // Each tick compares with the tick before. With 30 s ticks and the last progress at second 1,
    // the tick at 30 passes and the one at 60 gives up, so the silence can last nearly two
    // intervals.
    if (m_received > m_previous) {
        m_previous = m_received;
        return;
    }
    logMessage(1, "[NetInterface][slotMonitorTimeOut] timeout");
    m_monitorTimer->stop();
    // This also cuts the manager off from the wait loop, which is why the loop has to be told to
    // quit by hand below.
    detachDownload();
    // What came stays for the next resume, unless it is not known to be the file's.
    m_dropAfterWait = m_fileBytes > 0 && !m_bodyIsFile;
    if (m_waitLoop)
        m_waitLoop->quit();
    m_received = 0;
    m_previous = 0;
    // Emitted from inside the loop, so startRequest has not yet closed the file or removed it when
    // receivers run.
    emit emitRequestFinish(false);
}

// Aborts the current download reply without reporting its end.
void NetInterface::detachDownload()
{
    if (m_manager && m_downloadReply) {
        // Aborting a reply makes its manager report it as finished. The connections go first, or
        // slotfinished would run and emit a second outcome.
        disconnect(m_manager, nullptr, this, nullptr);
        if (m_waitLoop)
            disconnect(m_manager, nullptr, m_waitLoop, nullptr);
    }
    if (m_downloadReply) {
        disconnect(m_downloadReply, nullptr, this, nullptr);
        QNetworkReply *reply = m_downloadReply;
        // Cleared before the abort, so that a slot called meanwhile finds no download to work on.
        m_downloadReply = nullptr;
        if (!abortAndDelete(reply))
            reply->deleteLater();
    }
    // The manager stays while a post still has a reply.
    if (m_manager && !m_postReply) {
        m_manager->deleteLater();
        m_manager = nullptr;
    }
}

// A failed download: the partial file stays for a later resume unless it is
// empty, of unknown size, or not worth resuming.
void NetInterface::endFailed(bool dropPartial)
{
    // Measured on disk, so the writer must have been drained. With 1000 expected, 400 bytes are
    // kept, while 0 or 1200 are removed; a missing file counts as 0.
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
        abortRunning(reply);
    }
    {
        // Takes everything that is left whether or not the pipes have room, since no later signal
        // would fetch it. The lock ends with this block, before any outcome is emitted.
        QMutexLocker locker(&m_mutex);
        appendAvailable(reply, true);
    }
    acceptStatus(reply);
    const bool bodyDiscarded = m_discardBody;
    // From here on the size on disk is final and can be compared with the counts below.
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
    // Each request has a manager of its own. It is emitting this very signal, so it can only be
    // deleted later.
    if (QObject *manager = sender())
        manager->deleteLater();
    m_manager = nullptr;

    // Comes before the checks below, because the rejected reply carries a failure that would
    // otherwise be reported. The hash goes too: what it has taken in will be fetched again.
    if (m_restartRequested) {
        m_hashPipe.reset();
        return; // getFile fetches the file again from its start
    }

    if (target.isValid() && status >= 300 && status < 400) {
        // The target may be relative, so it is resolved against the URL just asked, which after a
        // redirect is no longer the one given to getFile.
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
    // A recorded reason goes before the reply's own error: a rejected reply is aborted, and
    // "transfer error" would hide why.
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
            // Compares this reply only. If 400 bytes were resumed and the server sends the range
            // 400-699 of 1000, 300 announced bytes match 300 received; the next check then fails
            // with 700 on disk, and those stay for the next resume.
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
        // Waits for the hash before the signal, so that a receiver can already read md5().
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
