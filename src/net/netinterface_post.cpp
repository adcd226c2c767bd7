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
