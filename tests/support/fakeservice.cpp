/*
 * Runs a small HTTP or HTTPS server on the loopback interface and answers SOAP calls, custom
 * handlers and file downloads, spoiling an answer when a fault is set for its path. A test
 * configures it from its own thread, while server and connections live on a second one; both sides
 * share FakeServiceState under its mutex. Each client gets a FakeConnection that buffers input,
 * parses one request, records it, takes the fault, picks the answer and streams it out before
 * turning to the next request. Starting and destroying the server are blocking calls into its
 * thread.
 */
#include "fakeservice.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <zlib.h>

namespace {
const char *const kEnvNs = "http://schemas.xmlsoap.org/soap/envelope/";
const char *const kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";

// Codes outside this list still get a usable status line, with the word "Status" as the phrase.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QByteArray htmlPage(int status)
{
    const QByteArray title = QByteArray::number(status) + ' ' + reasonPhrase(status);
    return "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1></body></html>\n";
}

// HTML escaping replaces <, >, & and double quotes, which is enough for text inside an XML
// element.
QString xmlEscape(const QString &text)
{
    return text.toHtmlEscaped();
}
} // namespace

// ---------------------------------------------------------------------------

FakeFault FakeFault::drop(qint64 afterBytes)
{
    // A negative count closes the connection before any header is sent. From zero up it counts
    // body bytes, so 0 sends the header alone and then closes.
    FakeFault f;
    f.kind = Drop;
    f.afterBytes = afterBytes;
    return f;
}

// Counts like drop, but the connection stays open and silent, so the client has to notice by its
// own timeout.
FakeFault FakeFault::stall(qint64 afterBytes)
{
    FakeFault f;
    f.kind = Stall;
    f.afterBytes = afterBytes;
    return f;
}

// Both values are raised to at least 1: with zero bytes per tick the body would never shrink and
// the timer would run on for ever.
FakeFault FakeFault::trickle(int bytes, int intervalMs)
{
    FakeFault f;
    f.kind = Trickle;
    f.trickleBytes = qMax(1, bytes);
    f.trickleIntervalMs = qMax(1, intervalMs);
    return f;
}

FakeFault FakeFault::httpStatus(int code)
{
    FakeFault f;
    f.kind = Status;
    f.status = code;
    return f;
}

FakeFault FakeFault::redirect(const QByteArray &location)
{
    FakeFault f;
    f.kind = Redirect;
    f.status = 302;
    f.location = location;
    return f;
}

// The file is sent whole with status 200, as by a server that does not know ranges.
FakeFault FakeFault::ignoreRange()
{
    FakeFault f;
    f.kind = IgnoreRange;
    return f;
}

// This fault and truncatedXml act in sendSimple, so they spoil SOAP answers, handler answers and
// error pages, but not the normal streaming of a file.
FakeFault FakeFault::badXml()
{
    FakeFault f;
    f.kind = BadXml;
    return f;
}

FakeFault FakeFault::truncatedXml()
{
    FakeFault f;
    f.kind = TruncatedXml;
    return f;
}

FakeFault FakeFault::gzipBody(GzipMode mode)
{
    FakeFault f;
    f.kind = Gzip;
    f.gzipMode = mode;
    return f;
}

// The delta is added to the announced length while the body stays as it is. With a body of 100
// bytes, a delta of 50 announces 150 and one of -50 announces 50.
FakeFault FakeFault::lyingLength(qint64 delta)
{
    FakeFault f;
    f.kind = LyingLength;
    f.lengthDelta = delta;
    return f;
}

// The header carries no length, so the client learns the end from the closing connection. A
// negative count sends the whole body; otherwise the body is cut there, and nothing in the header
// shows the loss.
FakeFault FakeFault::noLength(qint64 afterBytes)
{
    FakeFault f;
    f.kind = NoLength;
    f.afterBytes = afterBytes;
    return f;
}

// Moves the start of a partial answer away from the one requested; without a usable Range header
// it changes nothing.
FakeFault FakeFault::wrongRange(qint64 shift)
{
    FakeFault f;
    f.kind = WrongRange;
    f.rangeShift = shift;
    return f;
}

// Sends a "not found" page under status 200, so a client that looks only at the status takes it
// for the file.
FakeFault FakeFault::htmlOk()
{
    FakeFault f;
    f.kind = HtmlOk;
    return f;
}

// ---------------------------------------------------------------------------

QByteArray FakeService::Request::header(const QByteArray &name) const
{
    // Names compare without regard to case, and the first of several equal headers wins. A missing
    // header and an empty one both give empty bytes; hasHeader tells them apart.
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

bool FakeService::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString FakeService::Request::param(const QString &name) const
{
    for (const Param &p : soapParams)
        if (p.name == name)
            return p.value;
    return {};
}

// Everything the two threads share, held through a shared pointer by the service, the server and
// each connection. Code on either side copies what it needs under the mutex and calls handlers
// only after releasing it.
struct FakeServiceState
{
    struct File
    {
        QByteArray content;
        QString localFile; // served from disk when set
    };

    mutable QMutex mutex;
    FakeService::SoapHandler soapHandler;
    // Used only while no soapHandler is set.
    QHash<QString, QString> cannedSoap;
    // Keyed by request path; a match comes before both SOAP and files.
    QHash<QString, FakeService::Handler> handlers;
    QHash<QString, File> files;
    QString filesRoot;
    QHash<QString, FakeFault> faults;
    QList<FakeService::Request> requests;
    QByteArray certificatePem;
    QByteArray privateKeyPem;

    // The fault for this request, counted down when limited.
    FakeFault takeFault(const QString &path, const QString &operation)
    {
        // `times` above zero is counted down, zero means used up and a negative value never runs
        // out. With times 2, two matching requests are hit and the third is answered normally.
        QMutexLocker locker(&mutex);
        auto it = faults.find(path);
        if (it == faults.end() || it->times == 0)
            return {};
        // A fault bound to another SOAP operation is left uncounted, so it waits for the operation
        // it names.
        if (!it->operation.isEmpty() && it->operation != operation)
            return {};
        FakeFault fault = *it;
        if (it->times > 0)
            --it->times;
        return fault;
    }
};

// One client connection: parses requests one after the other and streams
// each answer out, applying the request's fault.
class FakeConnection : public QObject
{
public:
    // Takes over the socket as its child, so deleting the connection also deletes the socket. Once
    // the client is gone the object deletes itself through the event loop, because the signal may
    // arrive while one of its own methods is still running.
    FakeConnection(QTcpSocket *socket, std::shared_ptr<FakeServiceState> state)
        : m_socket(socket), m_state(std::move(state))
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this] { onReadyRead(); });
        // Each time the socket has passed on some bytes, pump refills it; this is what keeps a
        // large body moving.
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { pump(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { deleteLater(); });
        connect(&m_trickleTimer, &QTimer::timeout, this, [this] { trickleTick(); });
    }

    // Picks up bytes that arrived before anyone listened for readyRead; after that the signal does
    // the work.
    void start()
    {
        if (m_socket->bytesAvailable() > 0)
            onReadyRead();
    }

private:
    // What checkDone does once the byte limit of a fault is reached. Finish stands for an answer
    // that has no such limit.
    enum class After
    {
        Finish,
        Close,
        Stall
    };

    void onReadyRead()
    {
        // Input is stored even while an answer is running, so requests sent back to back wait in
        // the buffer.
        m_in += m_socket->readAll();
        processNext();
    }

    // Returns false while the buffer holds no whole request.
    bool parseRequest(FakeService::Request &request)
    {
        // Until the blank line after the headers has come, nothing is taken from the buffer, and
        // the next data makes the parse start over.
        const int end = m_in.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        // Splitting at the line feed leaves a carriage return on each line, which the trimming
        // removes.
        const QList<QByteArray> lines = m_in.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        qint64 length = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({name, value});
            // Without this header, or with an unreadable value, the body counts as empty.
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // The 4 stands for the blank-line sequence: headers ending at 100 with a length of 20 need
        // 124 bytes. Headers collected so far are lost with the caller's request object and are
        // read again next time.
        if (m_in.size() < end + 4 + length)
            return false;
        request.method = first.value(0);
        const QByteArray target = first.value(1);
        // "/a?b=1" becomes path "/a" and query "b=1". Percent escapes stay as sent, so handlers,
        // files and faults must be registered under the same spelling.
        const int q = target.indexOf('?');
        request.path = QString::fromUtf8(q < 0 ? target : target.left(q));
        request.query = q < 0 ? QString() : QString::fromUtf8(target.mid(q + 1));
        m_http10 = first.value(2) == "HTTP/1.0";
        request.rawBody = m_in.mid(end + 4, int(length));
        // Removes exactly this request; what follows belongs to the next one.
        m_in.remove(0, end + 4 + int(length));
        return true;
    }

    // Called when data arrives and when an answer is finished. The busy flag keeps answers in
    // request order and prevents two bodies from mixing on the socket.
    void processNext()
    {
        if (m_busy)
            return;
        FakeService::Request request;
        if (!parseRequest(request))
            return;
        // Must be set before handle, because pump does nothing on an idle connection and a small
        // answer is sent completely within that call.
        m_busy = true;
        handle(request);
    }

    // Notes what is wrong in soapError and leaves the reply to answerSoap. Parsing goes as far as
    // it can, so the record and faults bound to an operation still see the operation name.
    void checkSoap(FakeService::Request &request)
    {
        if (request.method != "POST") {
            request.soapError =
                QStringLiteral("method %1 instead of POST").arg(QString::fromLatin1(request.method));
            return;
        }
        // The value must match to the letter. There is no return here: the envelope is still read,
        // and a structural error found later replaces this message.
        if (request.header("Content-Type") != "text/xml; charset=utf-8")
            request.soapError =
                QStringLiteral("Content-Type %1").arg(QString::fromLatin1(request.header("Content-Type")));
        QDomDocument doc;
        QString parseError;
        // The `true` turns on namespace processing, without which the namespace and local-name
        // tests below could not succeed.
        if (!doc.setContent(request.body, true, &parseError)) {
            request.soapError = QStringLiteral("envelope is not XML: %1").arg(parseError);
            return;
        }
        const QDomElement envelope = doc.documentElement();
        if (envelope.namespaceURI() != QLatin1String(kEnvNs) ||
            envelope.localName() != QLatin1String("Envelope")) {
            request.soapError = QStringLiteral("no SOAP 1.1 Envelope");
            return;
        }
        QDomElement body;
        // Other children of the envelope, such as a Header, are passed over.
        for (QDomElement e = envelope.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            if (e.namespaceURI() == QLatin1String(kEnvNs) && e.localName() == QLatin1String("Body"))
                body = e;
        if (body.isNull()) {
            request.soapError = QStringLiteral("no Body");
            return;
        }
        const QDomElement operation = body.firstChildElement();
        if (operation.isNull()) {
            request.soapError = QStringLiteral("no operation element");
            return;
        }
        request.soapOperation = operation.localName().isEmpty() ? operation.tagName() : operation.localName();
        for (QDomElement e = operation.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            FakeService::Param p;
            p.name = e.localName().isEmpty() ? e.tagName() : e.localName();
            p.value = e.text();
            p.type = e.attributeNS(QLatin1String(kXsiNs), QStringLiteral("type"));
            // The type is compared as written, prefix included. The first complaint is kept, and
            // the parameter is still recorded below.
            if (p.type != QLatin1String("xsd:string") && request.soapError.isEmpty())
                request.soapError = QStringLiteral("parameter %1 typed \"%2\"").arg(p.name, p.type);
            request.soapParams.append(p);
        }
    }

    // Order matters here: the body is decoded before the SOAP check, the check supplies the
    // operation name for the fault, and the request is recorded before any fault can end the
    // exchange.
    void handle(FakeService::Request &request)
    {
        request.body = request.rawBody;
        if (request.header("Content-Encoding").compare("gzip", Qt::CaseInsensitive) == 0) {
            QString error;
            // A damaged member leaves the body empty and sets soapError. The SOAP check is then
            // skipped, which keeps this message from being replaced by one about bad XML.
            request.body = FakeService::gunzip(request.rawBody, &error);
            request.gzipOk = error.isEmpty();
            if (!request.gzipOk)
                request.soapError = QStringLiteral("gzip member: %1").arg(error);
        }
        const bool soap = request.path == QLatin1String(FakeService::kSoapPath);
        if (soap && request.soapError.isEmpty())
            checkSoap(request);
        // HTTP/1.1 connections stay open unless the client asks otherwise; HTTP/1.0 ones close
        // after each answer.
        m_closeAfter = m_http10 || request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
        {
            QMutexLocker locker(&m_state->mutex);
            // Recording happens before the answer, so a test also finds requests that were dropped
            // or stalled, and may see one before its reply has gone out.
            m_state->requests.append(request);
        }

        const FakeFault fault = m_state->takeFault(request.path, request.soapOperation);
        m_fault = fault;
        // Only a negative count ends here; with zero or more the header is sent first and
        // startResponse sets the limit. After a stall the busy flag stays set, so later requests
        // are buffered but not handled.
        if ((fault.kind == FakeFault::Drop || fault.kind == FakeFault::Stall) && fault.afterBytes < 0) {
            if (fault.kind == FakeFault::Drop)
                m_socket->disconnectFromHost();
            return; // a stalled connection answers nothing more
        }
        // These three faults answer in place of the real target, so no handler runs. The remaining
        // kinds stay in m_fault and are applied while the normal answer is built or sent.
        if (fault.kind == FakeFault::Status) {
            sendSimple(fault.status, "text/html", htmlPage(fault.status), {});
            return;
        }
        if (fault.kind == FakeFault::Redirect) {
            sendSimple(fault.status, "text/html", htmlPage(fault.status), {{"Location", fault.location}});
            return;
        }
        if (fault.kind == FakeFault::HtmlOk) {
            sendSimple(200, "text/html", htmlPage(404), {});
            return;
        }

        FakeService::Handler handler;
        {
            QMutexLocker locker(&m_state->mutex);
            // Copied out so that it runs without the mutex; a handler may then call setters of
            // FakeService, which would hang on a lock held here.
            handler = m_state->handlers.value(request.path);
        }
        // A handler registered for the SOAP path takes over completely, even for requests with a
        // soapError.
        if (handler) {
            const FakeService::Response r = handler(request);
            sendSimple(r.status, r.contentType, r.body, r.headers);
            return;
        }
        if (soap) {
            answerSoap(request);
            return;
        }
        if (request.method == "GET" || request.method == "HEAD") {
            serveFile(request);
            return;
        }
        sendSimple(404, "text/html", htmlPage(404), {});
    }

    // A faulty request gets a SOAP fault with status 500, naming the first problem that stood.
    // Otherwise the handler's text, or the canned one, is wrapped into a response.
    void answerSoap(const FakeService::Request &request)
    {
        if (!request.soapError.isEmpty()) {
            sendSimple(500, "text/xml; charset=utf-8", FakeService::soapFault(request.soapError), {});
            return;
        }
        FakeService::SoapHandler handler;
        QString canned;
        {
            QMutexLocker locker(&m_state->mutex);
            handler = m_state->soapHandler;
            canned = m_state->cannedSoap.value(request.soapOperation);
        }
        // A handler that is set has the last word: when it returns null, the canned text is not
        // tried.
        const QString text = handler ? handler(request.soapOperation, request.soapParams) : canned;
        // Null means no answer, also for an operation without canned text. An empty but non-null
        // string is a valid result and goes out with status 200.
        if (text.isNull()) {
            sendSimple(500, "text/xml; charset=utf-8",
                       FakeService::soapFault(QStringLiteral("no answer for %1").arg(request.soapOperation)),
                       {});
            return;
        }
        sendSimple(200, "text/xml; charset=utf-8", FakeService::soapResponse(request.soapOperation, text),
                   {});
    }

    // Looks among the registered files first and then below the root folder. Normal content is
    // left for pump to stream, while errors and gzip answers go through sendSimple.
    void serveFile(const FakeService::Request &request)
    {
        FakeServiceState::File file;
        bool found = false;
        {
            QMutexLocker locker(&m_state->mutex);
            auto it = m_state->files.constFind(request.path);
            if (it != m_state->files.constEnd()) {
                file = *it;
                found = true;
            } else if (!m_state->filesRoot.isEmpty()) {
                // cleanPath resolves "." and ".." parts and doubled slashes. A path that still
                // contains ".." or does not start with a slash is treated as not found.
                const QString relative = QDir::cleanPath(request.path);
                if (!relative.contains(QLatin1String("..")) && relative.startsWith(QLatin1Char('/'))) {
                    const QString local = m_state->filesRoot + relative;
                    if (QFileInfo(local).isFile()) {
                        file.localFile = local;
                        found = true;
                    }
                }
            }
        }
        if (!found) {
            sendSimple(404, "text/html", htmlPage(404), {});
            return;
        }
        qint64 total = file.content.size();
        if (!file.localFile.isEmpty()) {
            // Kept in a member because the file is read piece by piece over many events, long
            // after this method has returned.
            m_file.reset(new QFile(file.localFile));
            if (!m_file->open(QIODevice::ReadOnly)) {
                m_file.reset();
                sendSimple(403, "text/html", htmlPage(403), {});
                return;
            }
            total = m_file->size();
        }
        // Encoding needs the complete content, so a Range header has no effect under this fault.
        if (m_fault.kind == FakeFault::Gzip) {
            // The whole file, encoded: small test files only.
            QByteArray content = file.content;
            if (m_file)
                content = m_file->readAll();
            sendSimple(200, "application/octet-stream", content, {});
            return;
        }
        qint64 from = 0;
        // Both ends are inclusive: 100 bytes run from 0 to 99. For an empty file `to` is -1, which
        // makes the length below 0.
        qint64 to = total - 1;
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> extra;
        const QByteArray range = request.header("Range");
        if (!range.isEmpty() && m_fault.kind != FakeFault::IgnoreRange && range.startsWith("bytes=")) {
            // Understands "N-" and "N-M". The suffix form "-N", a list of ranges or a bad number
            // fails to parse, and the whole file is sent with status 200.
            const QByteArray spec = range.mid(6);
            const int dash = spec.indexOf('-');
            bool ok = dash > 0;
            const qint64 start = ok ? spec.left(dash).toLongLong(&ok) : 0;
            qint64 last = to;
            // An end beyond the file is cut to its last byte. For 1000 bytes, "200-299" gives 100
            // bytes, while "900-5000" gives 900 to 999.
            if (ok && dash + 1 < spec.size())
                last = qMin(to, spec.mid(dash + 1).toLongLong(&ok));
            if (ok) {
                // A start at or past the end, as when a client resumes a complete file, gets 416
                // with the real size after the asterisk.
                if (start >= total || last < start) {
                    m_file.reset();
                    sendSimple(416, "text/html", htmlPage(416),
                               {{"Content-Range", "bytes */" + QByteArray::number(total)}});
                    return;
                }
                from = start;
                // Header and body agree with each other but not with the request. Start 200 with a
                // shift of 10 in 1000 bytes gives "bytes 210-999/1000"; the bounds keep the start
                // between 0 and the last byte.
                if (m_fault.kind == FakeFault::WrongRange)
                    from = qBound<qint64>(0, start + m_fault.rangeShift, last);
                to = last;
                status = 206;
                extra.append(qMakePair(QByteArray("Content-Range"), "bytes " + QByteArray::number(from) +
                                                                        '-' + QByteArray::number(to) + '/' +
                                                                        QByteArray::number(total)));
            }
        }
        extra.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
        // Empty for a file on disk, where nextChunk reads from m_file instead.
        m_body = file.content;
        m_bodyOffset = from;
        m_bodyLeft = to - from + 1;
        if (m_file)
            m_file->seek(from);
        // HEAD announces the full length but sends no body.
        if (request.method == "HEAD")
            m_bodyLeft = 0;
        startResponse(status, "application/octet-stream", to - from + 1, extra);
    }

    // Sends an answer that is complete in memory. The XML faults change the body before gzip does,
    // and the announced length is that of the final bytes.
    void sendSimple(int status, const QByteArray &contentType, QByteArray body,
                    const QList<QPair<QByteArray, QByteArray>> &extra)
    {
        if (m_fault.kind == FakeFault::BadXml)
            body = "<<this is not XML>>";
        else if (m_fault.kind == FakeFault::TruncatedXml)
            body = body.left(body.size() / 2);
        QList<QPair<QByteArray, QByteArray>> headers = extra;
        if (m_fault.kind == FakeFault::Gzip) {
            body = FakeService::gzip(body, m_fault.gzipMode);
            headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        }
        // nextChunk prefers an open file over m_body, so one left from serveFile would be sent in
        // place of this body.
        m_file.reset();
        m_body = body;
        m_bodyOffset = 0;
        m_bodyLeft = body.size();
        startResponse(status, contentType, body.size(), headers);
    }

    // Writes the header and starts the body. The caller must have set m_body or m_file, the offset
    // and the remaining count beforehand, because a short answer is finished before this returns.
    void startResponse(int status, const QByteArray &contentType, qint64 length,
                       const QList<QPair<QByteArray, QByteArray>> &extra)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
        head += "Content-Type: " + contentType + "\r\n";
        if (m_fault.lengthDelta != 0) {
            length += m_fault.lengthDelta;
            // After a false length the client cannot tell where another answer would begin, so the
            // connection is not used again.
            m_closeAfter = true;
        }
        if (m_fault.kind == FakeFault::NoLength)
            m_closeAfter = true;
        else
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        for (const auto &h : extra)
            head += h.first + ": " + h.second + "\r\n";
        head += m_closeAfter ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
        head += "\r\n";
        m_socket->write(head);
        // Counts body bytes only, so the limit of a fault does not depend on the size of the
        // header.
        m_sentBody = 0;
        m_limit = -1;
        m_after = After::Finish;
        if (m_fault.kind == FakeFault::Drop || m_fault.kind == FakeFault::Stall ||
            m_fault.kind == FakeFault::NoLength) {
            // A negative value means no limit, which lets a NoLength fault send everything.
            m_limit = m_fault.afterBytes;
            m_after = m_fault.kind == FakeFault::Stall ? After::Stall : After::Close;
        }
        if (m_fault.kind == FakeFault::Trickle) {
            // The first bytes follow after one interval. The timer takes the place of pump, which
            // stays idle while it runs.
            m_trickleTimer.start(m_fault.trickleIntervalMs);
            return;
        }
        pump();
    }

    // Gives at most `max` bytes, cut down to the fault's limit and to what is left: with a limit
    // of 1000 and 900 sent, a request for 1 MiB yields 100. Empty means the limit, the end or a
    // failed read.
    QByteArray nextChunk(qint64 max)
    {
        if (m_limit >= 0)
            max = qMin(max, m_limit - m_sentBody);
        max = qMin(max, m_bodyLeft);
        if (max <= 0)
            return {};
        QByteArray chunk;
        if (m_file) {
            chunk = m_file->read(max);
        } else {
            chunk = m_body.mid(int(m_bodyOffset), int(max));
        }
        // The offset matters only for a body in memory; an open file keeps its own position, set
        // once by seek.
        m_bodyOffset += chunk.size();
        m_bodyLeft -= chunk.size();
        m_sentBody += chunk.size();
        return chunk;
    }

    // Requires that bytes remain, so a body no longer than the limit ends as a normal answer.
    bool limitReached() const { return m_limit >= 0 && m_sentBody >= m_limit && m_bodyLeft > 0; }

    // Runs at the start of an answer and after each write. It returns at once between requests,
    // after a stall and during a trickle, because bytesWritten arrives in those states too.
    void pump()
    {
        if (!m_busy || m_stalled || m_trickleTimer.isActive())
            return;
        // Stops queueing at 4 MiB and goes on when the socket has drained, so a large file is
        // never held in memory as a whole.
        while (m_socket->bytesToWrite() < (4 << 20)) {
            if (m_bodyLeft <= 0 || limitReached())
                break;
            const QByteArray chunk = nextChunk(1 << 20);
            // A failed read, or a file that has become shorter since it was measured, ends the
            // answer; otherwise the loop would repeat without progress.
            if (chunk.isEmpty()) {
                m_bodyLeft = 0;
                break;
            }
            m_socket->write(chunk);
        }
        // When the loop stopped only because the socket is full, bytes are still left and this
        // call changes nothing.
        checkDone();
    }

    void trickleTick()
    {
        const QByteArray chunk = nextChunk(m_fault.trickleBytes);
        if (!chunk.isEmpty())
            m_socket->write(chunk);
        if (m_bodyLeft <= 0 || limitReached()) {
            // Stopped before checkDone, which may start the next buffered request at once; pump
            // would refuse to send while the timer is active.
            m_trickleTimer.stop();
            checkDone();
        }
    }

    // Ends the answer, if it has ended. At the limit of a fault the connection closes or falls
    // silent; with bytes left it waits for the next call; otherwise the state is cleared and the
    // connection closes or takes the next request.
    void checkDone()
    {
        if (limitReached()) {
            if (m_after == After::Close) {
                m_busy = false;
                // Queued bytes are still written before the socket closes, so the client receives
                // the body up to the limit.
                m_socket->disconnectFromHost();
            } else {
                // The busy flag stays set as well, so nothing further is parsed or sent on this
                // connection.
                m_stalled = true;
            }
            return;
        }
        if (m_bodyLeft > 0)
            return;
        m_file.reset();
        m_body.clear();
        m_busy = false;
        m_fault = FakeFault();
        if (m_closeAfter) {
            m_socket->disconnectFromHost();
            return;
        }
        // A request that arrived during the answer causes no new readyRead, so it has to be looked
        // for here.
        processNext();
    }

    QTcpSocket *m_socket;
    std::shared_ptr<FakeServiceState> m_state;
    QByteArray m_in;
    bool m_busy = false;
    bool m_http10 = false;
    bool m_closeAfter = false;
    bool m_stalled = false;
    FakeFault m_fault;
    std::unique_ptr<QFile> m_file;
    QByteArray m_body;
    qint64 m_bodyOffset = 0;
    // Body bytes not yet handed to the socket; zero marks the end of the answer.
    qint64 m_bodyLeft = 0;
    qint64 m_sentBody = 0;
    qint64 m_limit = -1;
    After m_after = After::Finish;
    QTimer m_trickleTimer;
};

// Builds the socket itself from the raw descriptor, which lets it choose TLS when a certificate is
// set and plain TCP otherwise. It runs on the server's thread, so the sockets and connections made
// here belong to that thread.
class FakeServer : public QTcpServer
{
public:
    explicit FakeServer(std::shared_ptr<FakeServiceState> state) : m_state(std::move(state)) {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QByteArray cert;
        QByteArray key;
        {
            QMutexLocker locker(&m_state->mutex);
            cert = m_state->certificatePem;
            key = m_state->privateKeyPem;
        }
        QTcpSocket *socket = nullptr;
        if (!cert.isEmpty()) {
            auto *ssl = new QSslSocket;
            if (!ssl->setSocketDescriptor(descriptor)) {
                delete ssl;
                return;
            }
            ssl->setLocalCertificate(QSslCertificate(cert, QSsl::Pem));
            // The PEM text is tried as an elliptic-curve key first; a null result means it is not
            // one, and it is read as RSA.
            ssl->setPrivateKey(QSslKey(key, QSsl::Ec, QSsl::Pem).isNull()
                                   ? QSslKey(key, QSsl::Rsa, QSsl::Pem)
                                   : QSslKey(key, QSsl::Ec, QSsl::Pem));
            // The client is not asked for a certificate of its own.
            ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
            auto *connection = new FakeConnection(ssl, m_state);
            // As children of the server, open connections are deleted together with it, on the
            // same thread.
            connection->setParent(this);
            // A client that refuses the certificate just goes away.
            connect(ssl, &QSslSocket::encrypted, connection, [connection] { connection->start(); });
            ssl->startServerEncryption();
            return;
        }
        socket = new QTcpSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        auto *connection = new FakeConnection(socket, m_state);
        connection->setParent(this);
        connection->start();
    }

private:
    std::shared_ptr<FakeServiceState> m_state;
};

// ---------------------------------------------------------------------------

FakeService::FakeService(const FakeServiceOptions &options) : m_state(std::make_shared<FakeServiceState>())
{
    // Written without the mutex, since the second thread has not been started yet.
    m_state->certificatePem = options.certificatePem;
    m_state->privateKeyPem = options.privateKeyPem;
    m_https = !options.certificatePem.isEmpty();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("FakeService"));
    m_server = new FakeServer(m_state);
    // The server has no parent, which moving an object to another thread requires.
    m_server->moveToThread(m_thread);
    m_thread->start();
    const quint16 wanted = options.port;
    // Listening must begin on the thread that owns the server. The call blocks until it is done,
    // so the port is known when the constructor returns. Port 0 lets the system choose a free one,
    // and serverPort then tells which.
    QMetaObject::invokeMethod(
        m_server,
        [this, wanted] {
            if (m_server->listen(QHostAddress::LocalHost, wanted))
                m_port = m_server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

// The server is deleted on its own thread, where its sockets and timers live, while the event loop
// still runs to carry out the call. Only then is the loop ended and the thread joined. Destroying
// the service from one of its own handlers would block for ever, as that thread would wait for
// itself.
FakeService::~FakeService()
{
    FakeServer *server = m_server;
    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

bool FakeService::isListening() const
{
    return m_port != 0;
}

quint16 FakeService::port() const
{
    return m_port;
}

bool FakeService::isHttps() const
{
    return m_https;
}

QString FakeService::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_https ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_port);
}

QString FakeService::url(const QString &path) const
{
    return baseUrl() + path;
}

QString FakeService::soapUrl() const
{
    return url(QLatin1String(kSoapPath));
}

// Takes effect with the next SOAP request; one in progress keeps its copy. An empty function
// brings the canned replies back into use.
void FakeService::setSoapHandler(SoapHandler handler)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->soapHandler = std::move(handler);
}

void FakeService::setSoapReply(const QString &operation, const QString &returnText)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->cannedSoap.insert(operation, returnText);
}

// An empty handler removes the entry, and the path falls back to SOAP or files.
void FakeService::setHandler(const QString &path, Handler handler)
{
    QMutexLocker locker(&m_state->mutex);
    if (handler)
        m_state->handlers.insert(path, std::move(handler));
    else
        m_state->handlers.remove(path);
}

void FakeService::addFile(const QString &path, const QByteArray &content)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->files.insert(path, {content, QString()});
}

// The file is opened at each request, so its content may change between downloads. If it cannot be
// opened then, the answer is 403, not 404.
void FakeService::addFileFromDisk(const QString &path, const QString &localFile)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->files.insert(path, {QByteArray(), localFile});
}

// Stored as an absolute path, so a later change of the working directory has no effect. The
// cleaned form has no trailing slash, which suits request paths that begin with one.
void FakeService::setFilesRoot(const QString &folder)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->filesRoot = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

// A path holds one fault at a time; setting another replaces it together with what was left of its
// count.
void FakeService::setFault(const QString &path, const FakeFault &fault)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->faults.insert(path, fault);
}

// An answer already under way keeps its own copy of the fault.
void FakeService::clearFault(const QString &path)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->faults.remove(path);
}

void FakeService::clearFaults()
{
    QMutexLocker locker(&m_state->mutex);
    m_state->faults.clear();
}

// Returns a snapshot in order of arrival; requests coming in later do not change it.
QList<FakeService::Request> FakeService::requests() const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->requests;
}

QList<FakeService::Request> FakeService::requests(const QString &path) const
{
    QList<Request> out;
    QMutexLocker locker(&m_state->mutex);
    for (const Request &r : m_state->requests)
        if (r.path == path)
            out.append(r);
    return out;
}

int FakeService::requestCount() const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->requests.size();
}

void FakeService::clearRequests()
{
    QMutexLocker locker(&m_state->mutex);
    m_state->requests.clear();
}

// Keeps the calling thread's event loop running while it waits, so a client living there can go on
// sending. The count covers requests since the last clearRequests, whether or not they have been
// answered; a timeout gives false.
bool FakeService::waitForRequests(int count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return requestCount() >= count; }, timeoutMs);
}

QByteArray FakeService::soapResponse(const QString &operation, const QString &returnText)
{
    // The result element is named after the operation, so "login" becomes "loginResponse". Both
    // arguments are filled in by one call, so a "%1" inside the return text is not taken for a
    // placeholder.
    const QString text =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:ns1=\"urn:SyncService\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
            "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
            "<SOAP-ENV:Body><ns1:%1Response><return xsi:type=\"xsd:string\">%2</return></ns1:%1Response>"
            "</SOAP-ENV:Body></SOAP-ENV:Envelope>\n")
            .arg(operation, xmlEscape(returnText));
    return text.toUtf8();
}

QByteArray FakeService::soapFault(const QString &text)
{
    const QString body =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                       "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                       "<faultstring>%1</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>\n")
            .arg(xmlEscape(text));
    return body.toUtf8();
}

QByteArray FakeService::gzip(const QByteArray &data, FakeFault::GzipMode mode)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // format.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    // Sized for the worst case plus some room, so the single deflate call below can finish the
    // stream.
    QByteArray member(int(deflateBound(&stream, uLong(data.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(member.data());
    stream.avail_out = uInt(member.size());
    deflate(&stream, Z_FINISH);
    member.resize(int(stream.total_out));
    deflateEnd(&stream);
    switch (mode) {
    case FakeFault::GzipWhole:
        break;
    case FakeFault::GzipCut:
        // Loses the trailer and part of the deflate data.
        member.truncate(member.size() / 2);
        break;
    case FakeFault::GzipBadCrc:
        // The trailer is 8 bytes, the CRC-32 followed by the length, so this changes the first CRC
        // byte and leaves the data intact.
        member[member.size() - 8] = char(member[member.size() - 8] ^ 0x5A);
        break;
    case FakeFault::GzipNoTrailer:
        // The deflate data stays complete; only the checksum and length are missing.
        member.chop(8);
        break;
    }
    return member;
}

QByteArray FakeService::gzipOfZeros(int mebibytes)
{
    // One MiB of zeros deflated and fully flushed: a run of blocks that stands
    // on its own, so repeating it gives a valid stream of many MiB.
    const QByteArray zeros(1 << 20, '\0');
    // Negative window bits give raw deflate without header or trailer, so the blocks can be joined
    // freely; both are added by hand further down.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray unit(int(deflateBound(&stream, uLong(zeros.size()))) + 64, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
    stream.avail_in = uInt(zeros.size());
    stream.next_out = reinterpret_cast<Bytef *>(unit.data());
    stream.avail_out = uInt(unit.size());
    // A full flush ends on a byte boundary and forgets earlier data, so each copy decodes without
    // reference to the one before.
    deflate(&stream, Z_FULL_FLUSH);
    unit.resize(int(stream.total_out));
    QByteArray last(64, Qt::Uninitialized);
    stream.next_out = reinterpret_cast<Bytef *>(last.data());
    stream.avail_out = uInt(last.size());
    deflate(&stream, Z_FINISH); // the final, empty block
    // total_out counts from the start of the stream, so the first part has to be subtracted.
    last.resize(int(stream.total_out) - unit.size());
    deflateEnd(&stream);

    const uLong unitCrc = ::crc32(0L, reinterpret_cast<const Bytef *>(zeros.constData()), uInt(zeros.size()));
    uLong crc = 0;
    QByteArray member("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\xff", 10);
    member.reserve(10 + unit.size() * mebibytes + last.size() + 8);
    for (int i = 0; i < mebibytes; ++i) {
        member += unit;
        // Works out the checksum of the joined data from the two parts, without running over all
        // the zeros again.
        crc = i == 0 ? unitCrc : crc32_combine(crc, unitCrc, zeros.size());
    }
    member += last;
    // The length field holds the size modulo 2^32: 3 MiB gives 3145728, while 4096 MiB gives 0.
    const quint32 size = quint32((quint64(mebibytes) << 20) & 0xFFFFFFFFu);
    // First the checksum, then the size, each with its lowest byte first.
    for (quint32 value : {quint32(crc), size})
        for (int i = 0; i < 4; ++i)
            member.append(char((value >> (8 * i)) & 0xFF));
    return member;
}

// Accepts exactly one complete member with nothing after it. Failure returns empty bytes, but so
// does a valid member of empty data, so callers have to look at the error text, which is cleared
// at the start.
QByteArray FakeService::gunzip(const QByteArray &member, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    if (error)
        error->clear();
    const auto *p = reinterpret_cast<const uchar *>(member.constData());
    const qint64 n = member.size();
    // The fixed header takes 10 bytes and the trailer 8.
    if (n < 18)
        return fail(QStringLiteral("shorter than 18 bytes"));
    if (p[0] != 0x1F || p[1] != 0x8B)
        return fail(QStringLiteral("bad magic"));
    if (p[2] != 8)
        return fail(QStringLiteral("method is not deflate"));
    const uchar flags = p[3];
    qint64 pos = 10;
    if (flags & 0x04) { // FEXTRA
        if (pos + 2 > n)
            return fail(QStringLiteral("truncated extra field"));
        // The field begins with its own length in two bytes, low byte first: a length of 4 moves
        // on by 6. This may go past the end, which the check after the optional fields catches.
        pos += 2 + (p[pos] | (p[pos + 1] << 8));
    }
    // Both are zero-terminated strings, and when both are present the name comes first, so the
    // order of the bits matters.
    for (uchar bit : {uchar(0x08), uchar(0x10)}) { // FNAME, FCOMMENT
        if (flags & bit) {
            while (pos < n && p[pos] != 0)
                ++pos;
            ++pos;
        }
    }
    // The header checksum is skipped, not verified.
    if (flags & 0x02) // FHCRC
        pos += 2;
    if (pos + 8 > n)
        return fail(QStringLiteral("truncated header"));

    z_stream stream{};
    // Raw mode, because header and trailer are checked here by hand, which allows a separate
    // message for each kind of damage.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return fail(QStringLiteral("inflateInit2"));
    QByteArray out;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    // The trailer is handed over too; inflate stops by itself at the end of the deflate data, and
    // total_in then tells where that was.
    stream.next_in = const_cast<Bytef *>(p + pos);
    stream.avail_in = uInt(n - pos);
    int rc = Z_OK;
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
        stream.avail_out = uInt(buffer.size());
        rc = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer.constData(), int(buffer.size() - int(stream.avail_out)));
        if (rc == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    const qint64 consumed = qint64(stream.total_in);
    inflateEnd(&stream);
    if (rc != Z_STREAM_END)
        return fail(QStringLiteral("deflate data is damaged or truncated"));
    pos += consumed;
    // Exactly 8 bytes must remain. In a member of 100 bytes the data has to end at 92: at 95 the
    // trailer is cut, at 80 there is something extra.
    if (pos + 8 != n)
        return fail(pos + 8 > n ? QStringLiteral("truncated trailer")
                                : QStringLiteral("bytes after the member"));
    // Each byte is widened before shifting, so the top one cannot run into a sign bit.
    const quint32 crc =
        quint32(p[pos]) | quint32(p[pos + 1]) << 8 | quint32(p[pos + 2]) << 16 | quint32(p[pos + 3]) << 24;
    const quint32 size = quint32(p[pos + 4]) | quint32(p[pos + 5]) << 8 | quint32(p[pos + 6]) << 16 |
                         quint32(p[pos + 7]) << 24;
    const quint32 actualCrc =
        quint32(::crc32(0L, reinterpret_cast<const Bytef *>(out.constData()), uInt(out.size())));
    if (crc != actualCrc)
        return fail(QStringLiteral("CRC-32 mismatch"));
    // Compared modulo 2^32, as the stored field has only 32 bits.
    if (size != quint32(quint64(out.size()) & 0xFFFFFFFFu))
        return fail(QStringLiteral("size mismatch"));
    return out;
}
