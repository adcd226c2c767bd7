// zarto-fake-service: the fake web service as a program, to try the agent end
// to end without the real service. Point group "URL" of settings.ini at it.
//
//   zarto-fake-service [--port N] [--root FOLDER] [--cert PEM --key PEM]
//                      [--accounts FILE] [--updates FOLDER] [--fault PATH=KIND[:N]]...
//
// GET requests are served from FOLDER (with Range support). The SOAP endpoint
// answers each operation with the text of FOLDER/soap/<operation>.txt as its
// "return" value; an operation without such a file gets a SOAP fault.
//
// With --accounts, the account operations (login, checkDeviceReg,
// registerDevice, deregisterDevice, getDeviceList, getCustomerSetting,
// setCustomerSetting) are answered by a stateful account model loaded from
// FILE, a JSON text:
//   {"accounts":[{"user":"rider@vur.example","password":"secret",
//                 "verified":true,"privacyAccepted":true,
//                 "settings":{"syncType":"auto_sync","stravaLinked":true},
//                 "devices":[{"UUID":"...","SKUID":"1","Model":"...",
//                             "HardwareName":"...","AddDate":"2026/01/02"}]}]}
// Other operations still come from FOLDER/soap.
//
// With --sync, the sync operations (getRouteSyncList, uploadRec,
// checkRecExist) are answered by the sync model the tests use: every record
// it does not hold is asked for, an uploaded record is held from then on and
// confirmed by checkRecExist, and the records it holds are listed for
// deletion from the device. Each sync operation is printed as it comes.
//
// With --updates, the device update service and the map update services
// answer at their built-in paths with FOLDER/device.xml and
// FOLDER/<type>.xml (the "type" parameter of the request); packages are
// served from --root like any file.
//
// With --fault, requests of PATH fail as KIND says, N giving its figure:
// drop[:N] and stall[:N] (after N body bytes), status:N, redirect:URL,
// ignorerange, badxml, truncatedxml, gzip, gzipcut, gzipcrc, gzipnotrailer,
// length:N (Content-Length N bytes off), nolength[:N], wrongrange:N, html.

#include "fakeaccountmodel.h"
#include "fakeservice.h"
#include "fakesyncmodel.h"
#include "fakeupdateservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <memory>

namespace {
// "PATH=KIND[:ARG]" as --fault takes it; false when it is not understood.
bool parseFault(const QString &text, QString *path, FakeFault *fault)
{
    const int eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    *path = text.left(eq);
    const QString spec = text.mid(eq + 1);
    const int colon = spec.indexOf(QLatin1Char(':'));
    const QString kind = colon < 0 ? spec : spec.left(colon);
    const QString arg = colon < 0 ? QString() : spec.mid(colon + 1);
    bool ok = true;
    const qint64 n = arg.isEmpty() ? -1 : arg.toLongLong(&ok);
    if (kind == QLatin1String("redirect") && !arg.isEmpty())
        *fault = FakeFault::redirect(arg.toUtf8());
    else if (!ok)
        return false;
    else if (kind == QLatin1String("drop"))
        *fault = FakeFault::drop(n);
    else if (kind == QLatin1String("stall"))
        *fault = FakeFault::stall(n);
    else if (kind == QLatin1String("status") && n > 0)
        *fault = FakeFault::httpStatus(int(n));
    else if (kind == QLatin1String("ignorerange"))
        *fault = FakeFault::ignoreRange();
    else if (kind == QLatin1String("badxml"))
        *fault = FakeFault::badXml();
    else if (kind == QLatin1String("truncatedxml"))
        *fault = FakeFault::truncatedXml();
    else if (kind == QLatin1String("gzip"))
        *fault = FakeFault::gzipBody(FakeFault::GzipWhole);
    else if (kind == QLatin1String("gzipcut"))
        *fault = FakeFault::gzipBody(FakeFault::GzipCut);
    else if (kind == QLatin1String("gzipcrc"))
        *fault = FakeFault::gzipBody(FakeFault::GzipBadCrc);
    else if (kind == QLatin1String("gzipnotrailer"))
        *fault = FakeFault::gzipBody(FakeFault::GzipNoTrailer);
    else if (kind == QLatin1String("length") && n != -1)
        *fault = FakeFault::lyingLength(n);
    else if (kind == QLatin1String("nolength"))
        *fault = FakeFault::noLength(n);
    else if (kind == QLatin1String("wrongrange") && n != -1)
        *fault = FakeFault::wrongRange(n);
    else if (kind == QLatin1String("html"))
        *fault = FakeFault::htmlOk();
    else
        return false;
    return true;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zarto-fake-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Fake account, sync, update and download service on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (default: any free one)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption rootOption(
        QStringLiteral("root"),
        QStringLiteral("Folder served by GET; soap/<operation>.txt are the SOAP answers."),
        QStringLiteral("folder"), QStringLiteral("."));
    const QCommandLineOption certOption(QStringLiteral("cert"),
                                        QStringLiteral("Server certificate (PEM): serve HTTPS."),
                                        QStringLiteral("file"));
    const QCommandLineOption keyOption(QStringLiteral("key"),
                                       QStringLiteral("Private key of the certificate (PEM)."),
                                       QStringLiteral("file"));
    const QCommandLineOption accountsOption(
        QStringLiteral("accounts"),
        QStringLiteral("Answer the account operations from the accounts in FILE (JSON)."),
        QStringLiteral("file"));
    parser.addOption(accountsOption);
    const QCommandLineOption updatesOption(
        QStringLiteral("updates"),
        QStringLiteral("Answer the update services from device.xml and <type>.xml in FOLDER."),
        QStringLiteral("folder"));
    parser.addOption(updatesOption);
    const QCommandLineOption syncOption(
        QStringLiteral("sync"),
        QStringLiteral("Answer the sync operations from a ride store of its own (starts empty)."));
    parser.addOption(syncOption);
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("Make requests of PATH fail as KIND says."),
                                         QStringLiteral("PATH=KIND[:N]"));
    parser.addOption(faultOption);
    parser.addOption(portOption);
    parser.addOption(rootOption);
    parser.addOption(certOption);
    parser.addOption(keyOption);
    parser.process(app);

    FakeServiceOptions options;
    bool ok = false;
    options.port = quint16(parser.value(portOption).toUInt(&ok));
    if (!ok) {
        std::fprintf(stderr, "bad port: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }
    if (parser.isSet(certOption) != parser.isSet(keyOption)) {
        std::fprintf(stderr, "--cert and --key go together\n");
        return 2;
    }
    if (parser.isSet(certOption)) {
        options.certificatePem = readFile(parser.value(certOption));
        options.privateKeyPem = readFile(parser.value(keyOption));
        if (options.certificatePem.isEmpty() || options.privateKeyPem.isEmpty()) {
            std::fprintf(stderr, "cannot read the certificate or the key\n");
            return 2;
        }
    }
    const QString root = QDir(parser.value(rootOption)).absolutePath();
    FakeAccountModel accounts;
    if (parser.isSet(accountsOption)) {
        QString error;
        if (!accounts.loadFile(parser.value(accountsOption), &error)) {
            std::fprintf(stderr, "cannot load the accounts: %s\n", qPrintable(error));
            return 2;
        }
    }

    FakeService service(options);
    if (!service.isListening()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", unsigned(options.port));
        return 1;
    }
    service.setFilesRoot(root);
    for (const QString &text : parser.values(faultOption)) {
        QString path;
        FakeFault fault;
        if (!parseFault(text, &path, &fault)) {
            std::fprintf(stderr, "bad fault: %s\n", qPrintable(text));
            return 2;
        }
        service.setFault(path, fault);
    }
    std::unique_ptr<FakeUpdateService> updates;
    if (parser.isSet(updatesOption)) {
        updates = std::make_unique<FakeUpdateService>(service);
        updates->loadReplies(parser.value(updatesOption));
    }
    const QString soapFolder = root + QStringLiteral("/soap");
    const bool withAccounts = parser.isSet(accountsOption);
    const bool withSync = parser.isSet(syncOption);
    FakeSyncModel sync;
    sync.setDeleteStored(true);
    service.setSoapHandler([soapFolder, withAccounts, withSync, &accounts,
                            &sync](const QString &operation, const QList<FakeService::Param> &params) {
        if (withSync) {
            const QString answer = sync.handle(operation, params);
            if (!answer.isNull()) {
                QString what;
                for (const FakeService::Param &param : params) {
                    if (param.name == QLatin1String("SHA512"))
                        what = QStringLiteral(" %1...").arg(param.value.left(12));
                    else if (param.name == QLatin1String("TrackContent"))
                        what += QStringLiteral(" %1 bytes").arg(param.value.toUtf8().size());
                }
                std::printf("sync: %s%s -> %s\n", qPrintable(operation), qPrintable(what),
                            qPrintable(answer.left(120)));
                std::fflush(stdout);
                return answer;
            }
        }
        if (withAccounts) {
            const QString answer = accounts.handle(operation, params);
            if (!answer.isNull())
                return answer;
        }
        // Operation names are element names; keep them to plain file names.
        for (const QChar c : operation)
            if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
                return QString();
        QFile file(soapFolder + QLatin1Char('/') + operation + QStringLiteral(".txt"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll()).trimmed();
    });

    std::printf("zarto-fake-service listening on %s\n", qPrintable(service.baseUrl()));
    std::printf("SOAP endpoint: %s\n", qPrintable(service.soapUrl()));
    std::printf("files from %s, SOAP answers from %s/<operation>.txt\n", qPrintable(root),
                qPrintable(soapFolder));
    if (withAccounts)
        std::printf("account operations from %s\n", qPrintable(parser.value(accountsOption)));
    if (withSync)
        std::printf("sync operations from the ride store\n");
    std::fflush(stdout);
    return app.exec();
}
