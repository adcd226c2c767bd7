#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QThread;
class FakeServer;
struct FakeServiceState;

// Where the fake listens. Certificate and key given (PEM): it speaks HTTPS.
struct FakeServiceOptions
{
    quint16 port = 0; // 0: any free port
    QByteArray certificatePem;
    QByteArray privateKeyPem;
};

// A fault the fake applies to requests of one path (see FakeService::setFault).
struct FakeFault
{
    enum Kind
    {
        None,
        Drop, // close the connection: at once (afterBytes < 0) or after the headers and afterBytes body bytes
        Stall,    // stop answering: at once (afterBytes < 0) or after the headers and afterBytes body bytes
        Trickle,  // send the body trickleBytes at a time, every trickleIntervalMs
        Status,   // answer `status` with a small HTML body
        Redirect, // answer 302 with Location `location` (and a small HTML body)
        IgnoreRange,  // serve a file whole (200) whatever Range asks
        BadXml,       // replace the body of a SOAP or handler answer by text that is not XML
        TruncatedXml, // cut that body in half
        Gzip,        // send the body gzip-encoded (Content-Encoding: gzip), whole or damaged as gzipMode says
        LyingLength, // announce a Content-Length lengthDelta bytes off the body sent, then close
                     // (a Trickle with a lengthDelta does the same)
        NoLength,    // send no Content-Length: the body (afterBytes of it when >= 0) ends with the close
        WrongRange,  // answer a Range request with 206 from rangeShift bytes after the offset asked
        HtmlOk,      // answer 200 with an HTML error page
    };
    enum GzipMode
    {
        GzipWhole,
        GzipCut,       // the member's second half is missing (Content-Length fits what is sent)
        GzipBadCrc,    // one byte of the CRC-32 flipped
        GzipNoTrailer, // the 8 trailer bytes are missing
    };
    Kind kind = None;
    qint64 afterBytes = -1;
    int status = 500;
    QByteArray location;
    int trickleBytes = 16;
    int trickleIntervalMs = 100;
    GzipMode gzipMode = GzipWhole;
    qint64 lengthDelta = 0;
    qint64 rangeShift = 0;
    QString operation; // SOAP endpoint: only requests of this operation (empty: all)
    int times = -1;    // number of requests it applies to; -1: every request

    static FakeFault drop(qint64 afterBytes = -1);
    static FakeFault stall(qint64 afterBytes = -1);
    static FakeFault trickle(int bytes, int intervalMs);
    static FakeFault httpStatus(int code);
    static FakeFault redirect(const QByteArray &location);
    static FakeFault ignoreRange();
    static FakeFault badXml();
    static FakeFault truncatedXml();
    static FakeFault gzipBody(GzipMode mode);
    static FakeFault lyingLength(qint64 delta);
    static FakeFault noLength(qint64 afterBytes = -1);
    static FakeFault wrongRange(qint64 shift);
    static FakeFault htmlOk();
    FakeFault &forOperation(const QString &op)
    {
        operation = op;
        return *this;
    }
    FakeFault &once()
    {
        times = 1;
        return *this;
    }
};

// A fake of the brand's web services on 127.0.0.1, served from a thread of its
// own (so code under test may block its own thread while it talks to it).
//
// - The SOAP endpoint kSoapPath takes POSTs (gzip-encoded or plain), checks the
//   gzip member, the envelope and the xsd:string parameters, and hands the
//   operation and its parameters to the SOAP handler, whose result is wrapped
//   as SOAP-ENV:Envelope / SOAP-ENV:Body / ns1:<op>Response / return. A request
//   that fails the checks, an operation without an answer, or a handler that
//   returns a null QString get HTTP 500 with a SOAP fault.
// - Files added with addFile/addFileFromDisk (or found under the files root)
//   are served by GET with Range support: 206 + Content-Range, 416 when the
//   range starts at or beyond the end.
// - Raw handlers answer any method on one path (they take precedence).
// - Faults (setFault) act on one path, before any of the above.
// - Every request is recorded, faulty ones included.
//
// Handlers are called on the fake's thread, one request at a time; they must
// not touch objects of the test's thread without their own locking. Setters
// may be called at any time from any thread.
class FakeService
{
public:
    static constexpr const char *kSoapPath = "/wifisync/agent_v1/SyncService.php";

    struct Param
    {
        QString name;  // element name without prefix
        QString value; // text, entities resolved
        QString type;  // the xsi:type attribute as written, e.g. "xsd:string"
    };

    struct Request
    {
        QByteArray method;
        QString path;                                 // without the query
        QString query;                                // after "?", undecoded; empty when none
        QList<QPair<QByteArray, QByteArray>> headers; // in the order received
        QByteArray rawBody;                           // as received
        QByteArray body;                              // decoded: un-gzipped when Content-Encoding is gzip
        bool gzipOk = false; // Content-Encoding gzip and a sound member (header, CRC-32, size)
        // SOAP endpoint only:
        QString soapOperation;
        QList<Param> soapParams;
        QString soapError; // empty when the request passed every check

        // First header of that name (case-insensitive); empty when absent.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
        QString param(const QString &name) const; // SOAP parameter value by name
    };

    struct Response
    {
        int status = 200;
        QByteArray contentType = "text/xml; charset=utf-8";
        QList<QPair<QByteArray, QByteArray>> headers; // extra headers
        QByteArray body;
    };

    // Returns the text of "return"; a null QString answers with a SOAP fault.
    using SoapHandler = std::function<QString(const QString &operation, const QList<Param> &params)>;
    using Handler = std::function<Response(const Request &request)>;

    explicit FakeService(const FakeServiceOptions &options = FakeServiceOptions());
    ~FakeService();
    FakeService(const FakeService &) = delete;
    FakeService &operator=(const FakeService &) = delete;

    bool isListening() const;
    quint16 port() const;
    bool isHttps() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>" (https when TLS)
    QString url(const QString &path) const;
    QString soapUrl() const;

    void setSoapHandler(SoapHandler handler);
    // Canned answer for one operation, used when no SOAP handler is installed.
    void setSoapReply(const QString &operation, const QString &returnText);
    void setHandler(const QString &path, Handler handler);
    void addFile(const QString &path, const QByteArray &content);
    void addFileFromDisk(const QString &path, const QString &localFile);
    // GET of a path with no file or handler: served from this folder when set.
    void setFilesRoot(const QString &folder);
    void setFault(const QString &path, const FakeFault &fault);
    void clearFault(const QString &path);
    void clearFaults();

    QList<Request> requests() const;
    QList<Request> requests(const QString &path) const;
    int requestCount() const;
    void clearRequests();
    // Runs the caller's event loop until `count` requests were recorded.
    bool waitForRequests(int count, int timeoutMs = 5000) const;

    // The reply envelope for an operation's return text.
    static QByteArray soapResponse(const QString &operation, const QString &returnText);
    static QByteArray soapFault(const QString &text);
    // Strict gzip member reader: one member, method 8, CRC-32 and size checked.
    static QByteArray gunzip(const QByteArray &member, QString *error = nullptr);
    // A gzip member of `data`, damaged as `mode` says.
    static QByteArray gzip(const QByteArray &data, FakeFault::GzipMode mode = FakeFault::GzipWhole);
    // A sound gzip member of `mebibytes` MiB of zero bytes, about 1 KiB per
    // MiB: a compression bomb, made without inflating or deflating it whole.
    static QByteArray gzipOfZeros(int mebibytes);

private:
    std::shared_ptr<FakeServiceState> m_state;
    QThread *m_thread = nullptr;
    FakeServer *m_server = nullptr;
    quint16 m_port = 0;
    bool m_https = false;
};
