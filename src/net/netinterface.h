#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class ChunkPipe;
class GzipStream;
class QCryptographicHash;
class QEventLoop;
class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The program's HTTP client. Two jobs:
//  - SOAP posts (sendRequest gzip-encoded, sendPlainRequest unchanged): the
//    reply body goes to the reply file given at construction, and only when the
//    server answered HTTP 200 without a network error. Every post ends with
//    exactly one emitRequestFinish(bool): true only for an HTTP 200 answer
//    without a network error whose whole body (a gzip body inflated, its
//    trailer checked) is in the reply file; false otherwise, and then no reply
//    file exists. A reply above kMaxReplyBytes (as sent or inflated) fails:
//    it is inflated as it comes and given up at the cap. A post during which
//    nothing moves for the time-out value (milliseconds, 0 or less: no limit)
//    is given up like a failed one.
//  - downloads (getFile, http and https only, redirects too, never from https
//    down to http): blocks in a local event loop until the transfer has
//    ended, resumes a shorter destination file with a Range request, reports
//    progress every 2 s and gives up after 30 s without progress; ends with
//    exactly one emitRequestFinish(bool), true only when the file on disk is
//    whole: the expected size when one is given, else the announced length,
//    a gzip body with a sound trailer. A range answered from another offset
//    is fetched again from the start. A failed transfer leaves the bytes that
//    arrived for the next resume, unless the server answered the range with
//    200 or 416, the size is unknown, or the bytes are not the file's.
//    Never more than the expected size is written, and without one never
//    more than unknownSizeLimit(). A caller that expects no web page says so
//    with setRefuseHtml: an HTML answer then fails.
//    Memory stays bounded: the reply's read buffer is limited and the file
//    writer and the hash hold the transfer back.
// A transport lives in the thread that made it and carries one job at a time.
class NetInterface : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultWatchdogMs = 30000;
    static constexpr int kDefaultProgressMs = 2000;
    static constexpr int kMaxRedirects = 10;
    // Bytes a download reply may hold before the library stops reading the socket.
    static constexpr qint64 kReadBufferSize = 1 << 20;
    // Largest SOAP reply taken, as sent and inflated.
    static constexpr qint64 kMaxReplyBytes = 8 << 20;
    // A SOAP exchange ends within this many silence limits, however its bytes
    // come: 20 minutes at the usual 60 s, room for the largest reply at 7 KiB/s.
    static constexpr int kWholeExchangeLimits = 20;
    // Most bytes a download of unknown size may write.
    static constexpr qint64 kDefaultUnknownSizeLimit = qint64(512) << 20;

    // `creator` is only recorded: the transport takes no parent, its creator deletes it.
    NetInterface(QObject *creator, const QString &replyFilePath, int timeOut);
    ~NetInterface() override;

    bool sendRequest(const QString &url, const QString &body);
    bool sendPlainRequest(const QString &url, const QString &body);
    bool getFile(const QString &url, const QString &destination, qint64 expectedSize);

    // Download MD5: when switched on before getFile, the file's digest is
    // computed on a thread of its own as the bytes arrive (a resumed file's
    // existing part is read once, while the rest comes in). After
    // emitRequestFinish(true), md5() holds the lower-case hex digest of the
    // whole destination file; empty otherwise.
    void setComputeMd5(bool on) { m_computeMd5 = on; }
    QByteArray md5() const;

    // Off unless set: a download of a file that is never a web page then
    // fails on an answer announced as HTML or beginning like an HTML page.
    void setRefuseHtml(bool on) { m_refuseHtml = on; }

    // The gzip member of `data` (RFC 1952) as sendRequest sends it.
    static QByteArray gzipCompress(const QByteArray &data);
    // CRC-32 register update (no pre- or post-conditioning).
    static quint32 crc32Update(quint32 crc, const uchar *data, qint64 length);

    // Process-wide intervals of the no-progress watchdog and of the progress
    // reports (tests shorten them); read when a transport is made.
    static void setWatchdogInterval(int ms);
    static void setProgressInterval(int ms);
    static int watchdogInterval();
    static int progressInterval();
    // Process-wide cap of downloads without an expected size (0 or less: the default).
    static void setUnknownSizeLimit(qint64 bytes);
    static qint64 unknownSizeLimit();

signals:
    void emitRequestFinish(bool bSuccess);
    void emitDownloadProcess(uint nRead, uint nTotal);

private slots:
    void OnReplyFinshedTls(QNetworkReply *reply);
    void slotfinished(QNetworkReply *reply);
    void slotReadyRead();
    void slotDataReadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void slotMonitorTimeOut();
    void slotPostTimeOut();

private:
    bool post(const QString &url, const QByteArray &body, bool gzip);
    void startRequest(const QUrl &url);
    void takePostBytes(QNetworkReply *reply);
    void failPost(QNetworkReply *reply, const char *why, bool cutOff = true);
    bool looksLikeHtml(QNetworkReply *reply, const QByteArray &firstBytes) const;
    void acceptStatus(QNetworkReply *reply);
    void rejectReply(QNetworkReply *reply, const char *why, bool dropPartial);
    void appendAvailable(QNetworkReply *reply, bool all);
    bool handOver(const QByteArray &data);
    bool pipesHaveRoom();
    void resumeReading();
    std::function<void()> roomCallback();
    void endFailed(bool dropPartial);
    void startHash(qint64 existingLength);
    QByteArray finishHash();
    void startWriter();
    bool finishWriter();
    void detachDownload();

    QFile *m_replyFile = nullptr;
    QFile *m_downloadFile = nullptr;
    QString m_replyFilePath;
    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_downloadReply = nullptr;
    QMutex m_mutex;
    QUrl m_downloadUrl;
    QEventLoop *m_waitLoop = nullptr;
    QDateTime m_startTime;
    int m_timeOut = 0;
    QTimer *m_monitorTimer = nullptr;
    qint64 m_expectedSize = 0;
    qint64 m_received = 0;
    qint64 m_previous = 0;
    qint64 m_resumeOffset = 0;

    QObject *m_creator = nullptr;
    QNetworkReply *m_postReply = nullptr;
    QTimer *m_postTimer = nullptr;
    QTimer *m_postWholeTimer = nullptr;
    // The reply of the current post as it arrives: the body (inflated when
    // gzip-encoded), the bytes as sent, and why it is already known to fail.
    QByteArray m_postBody;
    qint64 m_postRaw = 0;
    std::unique_ptr<GzipStream> m_postGzip;
    bool m_postHeadSeen = false;
    QString m_postFailure;
    bool m_refuseHtml = false;
    bool m_htmlChecked = false;
    int m_progressMs = kDefaultProgressMs;
    // Per download request: the status was looked at, the reply's body is not
    // the file's (redirect or error status), a redirect to follow.
    bool m_statusSeen = false;
    bool m_discardBody = false;
    QUrl m_pendingRedirect;
    // The answer is not the file asked for (why), and whether the partial file
    // is worth keeping; the file is to be fetched again whole.
    QString m_failure;
    bool m_dropPartial = false;
    bool m_restartRequested = false;
    bool m_rangeAsked = false;
    // The body is the file's bytes from the resume offset: a range from the
    // offset asked, or a whole file announced with the expected length.
    bool m_bodyIsFile = false;
    bool m_dropAfterWait = false;
    // Body bytes as received, bytes handed to the file, the announced length
    // (-1: none), and the decoder of a gzip-encoded body.
    qint64 m_bodyBytes = 0;
    qint64 m_fileBytes = 0;
    qint64 m_contentLength = -1;
    std::unique_ptr<GzipStream> m_gzip;
    bool m_computeMd5 = false;
    std::unique_ptr<QCryptographicHash> m_hash;
    std::unique_ptr<ChunkPipe> m_hashPipe;
    std::unique_ptr<ChunkPipe> m_writer;
    QByteArray m_md5;
};
