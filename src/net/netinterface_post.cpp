/*
 * Sends a POST and leaves the body of its answer in the reply file, telling the outcome later
 * through emitRequestFinish. Both send methods go through post, which starts the exchange and
 * returns; takePostBytes gathers the body in memory as it arrives, and OnReplyFinshedTls checks
 * the result, writes the file and emits the signal. The m_post members belong to the exchange
 * whose reply is m_postReply, so signals of an earlier reply must leave them alone. A failure
 * noted midway by failPost is kept until the reply finishes.
 */
#include "net/netinterface.h"
#include "net/netinterface_p.h"

#include "core/filewrite.h"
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

// Compresses the body and adds User-Agent and Connection headers that sendPlainRequest leaves out;
// the answer is handled alike for both.
bool NetInterface::sendRequest(const QString &url, const QString &body)
{
    return post(url, body.toUtf8(), true);
}

bool NetInterface::sendPlainRequest(const QString &url, const QString &body)
{
    return post(url, body.toUtf8(), false);
}

// True means that the exchange was started or its refusal queued, not that it succeeded: the
// result comes only with emitRequestFinish.
bool NetInterface::post(const QString &url, const QByteArray &utf8, bool gzip)
{
    if (m_replyFile) {
        m_replyFile->close();
        delete m_replyFile;
    }
    m_replyFile = new QFile(m_replyFilePath);
    // An old answer is removed before sending, so that it cannot be taken for the answer to this
    // request.
    if (m_replyFile->exists())
        m_replyFile->remove();

    const QByteArray payload = gzip ? gzipCompress(utf8) : utf8;
    logMessage(1, "[NetInterface][sendRequest][Entry1]");

    m_manager = newManager(this);
    connect(m_manager, &QNetworkAccessManager::finished, this, &NetInterface::OnReplyFinshedTls);

    const QUrl address(url, QUrl::TolerantMode);
    QNetworkRequest request(address);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    // Redirects are not followed: a 302 arrives as the answer itself and fails the test for 200 in
    // takePostBytes.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Content-Type", "text/xml; charset=utf-8");
    // Counts the bytes as sent, so after compression when gzip is set.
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
    // Named here, the library leaves a gzip reply as it came: takePostBytes
    // inflates it within the cap and checks its trailer, which the library's
    // own decoding does not.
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

    // What an earlier exchange left is cleared before the new reply can deliver anything; a
    // failure text still set would make takePostBytes drop the new body.
    m_postBody.clear();
    m_postRaw = 0;
    m_postGzip.reset();
    m_postHeadSeen = false;
    m_postFailure.clear();
    m_postReply = m_manager->post(request, payload);
    QNetworkReply *reply = m_postReply;
    // The limit counts silence: every byte that moves either way starts it again.
    auto alive = [this, reply] {
        // The reply captured here is compared with the current one, so late traffic of an earlier
        // exchange cannot prolong this one. A limit of zero or less starts no timer.
        if (reply == m_postReply && m_timeOut > 0)
            m_postTimer->start(m_timeOut);
    };
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, alive] {
        alive();
        takePostBytes(reply);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, alive);
    connect(reply, &QNetworkReply::uploadProgress, this, alive);
    if (m_timeOut > 0) {
        m_postTimer->start(m_timeOut);
        // Unlike m_postTimer, this one is not restarted by traffic, so it counts the whole
        // exchange however steadily bytes trickle in.
        m_postWholeTimer->start(m_timeOut * kWholeExchangeLimits);
    }
    m_startTime = QDateTime::currentDateTime();
    logMessage(1, "[NetInterface][sendRequest][End]");
    return true;
}

void NetInterface::slotPostTimeOut()
{
    // OnReplyFinshedTls clears m_postReply, so a timeout that comes after the end has nothing to
    // abort.
    if (!m_postReply)
        return;
    logMessage(1, "[NetInterface][sendRequest] nothing received for %d ms", m_timeOut);
    // Aborting finishes the reply (one with an error finishes by itself),
    // which OnReplyFinshedTls handles as a failure.
    abortAndDelete(m_postReply);
}

// The reply is known to fail: nothing more of it is read. `cutOff`: it is
// aborted too, rather than left to end by itself.
void NetInterface::failPost(QNetworkReply *reply, const char *why, bool cutOff)
{
    // The first reason is kept and logged, later ones are dropped. A non-empty text is also the
    // mark of failure for takePostBytes and OnReplyFinshedTls, so the reason must not be empty.
    if (m_postFailure.isEmpty()) {
        m_postFailure = QString::fromUtf8(why);
        logMessage(1, "[NetInterface][testRequestTls] %s", why);
    }
    m_postBody.clear();
    m_postGzip.reset();
    if (cutOff)
        NetInterfaceDetail::abortLater(this, reply);
}

// Takes what the reply holds: only the body of a 200 answer, in an encoding
// that can be checked, inflated as it comes and never past kMaxReplyBytes.
void NetInterface::takePostBytes(QNetworkReply *reply)
{
    // An aborted reply is closed: what it held is gone.
    if (reply != m_postReply || !reply->isOpen())
        return;
    // Bytes that still arrive after a failure are read and dropped, so they do not pile up in the
    // reply.
    if (!m_postFailure.isEmpty()) {
        reply->readAll();
        return;
    }
    if (!m_postHeadSeen) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Without a status the bytes stay in the reply and m_postHeadSeen stays false, so the next
        // call examines the head again.
        if (!status.isValid())
            return;
        m_postHeadSeen = true;
        // A 302 is therefore aborted, while a 404 is left to end by itself.
        if (status.toInt() != 200) {
            // An error status is one the library reports and ends by itself:
            // aborting it as well would race its own error.
            failPost(reply, "answer is not 200", status.toInt() < 400);
            reply->readAll();
            return;
        }
        const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (encoding == "gzip" || encoding == "x-gzip") {
            m_postGzip = std::make_unique<GzipStream>();
        } else if (!encoding.isEmpty() && encoding != "identity") {
            failPost(reply, "reply in an encoding that cannot be checked");
            reply->readAll();
            return;
        }
    }
    const QByteArray data = reply->readAll();
    if (data.isEmpty())
        return;
    // Counts bytes as received, still compressed for a gzip reply; the inflated size has its own
    // test below. A body of exactly kMaxReplyBytes passes both.
    m_postRaw += data.size();
    if (m_postRaw > kMaxReplyBytes) {
        failPost(reply, "reply larger than the cap");
        return;
    }
    if (!m_postGzip) {
        m_postBody += data;
        return;
    }
    // The callback only sets a flag, because failPost destroys m_postGzip, which is still inside
    // feed() at that point. The flag is tested first afterwards, so a stop for size is not logged
    // as a damaged stream.
    bool tooLarge = false;
    const bool sound = m_postGzip->feed(data, [this, &tooLarge](const QByteArray &plain) {
        if (m_postBody.size() + plain.size() > kMaxReplyBytes) {
            tooLarge = true;
            return false;
        }
        m_postBody += plain;
        return true;
    });
    if (tooLarge)
        failPost(reply, "inflated reply larger than the cap");
    else if (!sound)
        failPost(reply, "reply body is not one sound gzip member");
}

void NetInterface::OnReplyFinshedTls(QNetworkReply *reply)
{
    const bool current = reply == m_postReply;
    if (current) {
        m_postTimer->stop();
        m_postWholeTimer->stop();
        // Takes the bytes not yet read while m_postReply still matches, since takePostBytes
        // ignores other replies. It can still set m_postFailure, so the tests below must come
        // after it.
        takePostBytes(reply);
        m_postReply = nullptr;
    }
    const int status = httpStatus(reply);
    const QNetworkReply::NetworkError error = reply->error();
    bool ok = false;
    if (!current) {
        logMessage(1, "[NetInterface][testRequestTls] reply of an earlier exchange");
    } else if (error != QNetworkReply::NoError || status != 200) {
        logMessage(1, "[NetInterface][testRequestTls] status %d error %d", status, int(error));
    } else if (!m_postFailure.isEmpty()) {
        // A 200 without a library error can still have failed here, for its encoding, its size or
        // a damaged stream.
        logMessage(1, "[NetInterface][testRequestTls] reply body not taken");
    } else if (m_postGzip && !m_postGzip->finish()) {
        // Chunks that were each sound can still stop short of the end of the stream; only finish()
        // can tell.
        logMessage(1, "[NetInterface][testRequestTls] reply body is not whole");
    } else {
        QString why;
        if (m_replyFilePath.isEmpty() || !FileWrite::writeWhole(m_replyFilePath, m_postBody, &why))
            logMessage(1, "[NetInterface][testRequestTls] reply file not written: %s",
                       why.toUtf8().constData());
        else
            ok = true;
    }
    if (current) {
        m_postBody.clear();
        m_postBody.squeeze();
        m_postGzip.reset();
    }
    logMessage(1, ok ? "[NetInterface][testRequestTls][OK]" : "[NetInterface][testRequestTls][error]");
    reply->deleteLater();
    // Each post has a manager of its own, which is the sender here. It is deleted later because
    // its signal is still being delivered.
    if (QObject *manager = sender())
        manager->deleteLater();
    // A newer exchange may have put its own manager here already, and that one must stay.
    if (m_manager == sender())
        m_manager = nullptr;
    if (m_replyFile) {
        m_replyFile->close();
        delete m_replyFile;
        m_replyFile = nullptr;
    }
    // Emitted last: the state of this exchange is already released, so a connected slot can start
    // the next post directly.
    emit emitRequestFinish(ok);
}

// ---------------------------------------------------------------------------
// Downloads
