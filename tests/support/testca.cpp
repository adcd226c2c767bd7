/*
 * Makes a throwaway certificate authority by running openssl three times in a temporary folder: a
 * self-signed CA, a server key with its signing request, and the server certificate signed by that
 * CA. The steps depend on each other's files, so the constructor stops at the first one that
 * fails. Its reason stays in m_error, and an empty m_error is what marks the object as valid. The
 * PEM texts are read into memory at the end, and the accessors serve those copies.
 */
#include "testca.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

bool TestCa::run(const QStringList &arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(m_dir.path());
    // Error output joins standard output, so the one readAll() below puts openssl's own message
    // into m_error.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    // With its input closed, openssl reads end of file instead of waiting for an answer to a
    // prompt.
    openssl.closeWriteChannel();
    // False covers both a tool that did not start and one still running after 30 seconds; the
    // QProcess destructor kills the latter.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1: %2")
                      .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(openssl.readAll()));
        return false;
    }
    return true;
}

TestCa::TestCa()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    QFile ext(m_dir.filePath(QStringLiteral("server.ext")));
    if (!ext.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write server.ext");
        return;
    }
    ext.write("basicConstraints=CA:FALSE\n"
              "keyUsage=critical,digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\n"
              "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    ext.close();
    // Shared by both key-making calls. The -nodes option leaves the private keys unencrypted, so
    // no passphrase is asked for.
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    if (!run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
             QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                         QStringLiteral("ca.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                         QStringLiteral("-subj"), QStringLiteral("/CN=Zarto Test CA"),
                         QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                         QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}))
        return;
    if (!run(QStringList{QStringLiteral("req")} + ec +
             QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                         QStringLiteral("server.csr"), QStringLiteral("-subj"),
                         QStringLiteral("/CN=127.0.0.1")}))
        return;
    // Needs ca.crt, ca.key and server.csr from the two calls before; -CAcreateserial makes the
    // serial number file that a new CA does not have yet.
    if (!run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
              QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.crt"),
              QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
              QStringLiteral("-out"), QStringLiteral("server.crt"), QStringLiteral("-days"),
              QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")}))
        return;
    m_caCert = readAll(m_dir.filePath(QStringLiteral("ca.crt")));
    m_serverCert = readAll(m_dir.filePath(QStringLiteral("server.crt")));
    m_serverKey = readAll(m_dir.filePath(QStringLiteral("server.key")));
    if (m_caCert.isEmpty() || m_serverCert.isEmpty() || m_serverKey.isEmpty())
        m_error = QStringLiteral("openssl wrote no certificate");
}

QSslCertificate TestCa::caCertificate() const
{
    return QSslCertificate(m_caCert, QSsl::Pem);
}

void TestCa::trustProcessWide() const
{
    // Changes a copy and sets it back, which keeps the CAs already there. Sockets that exist by
    // then keep their old configuration, so call this before making connections.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(caCertificate());
    QSslConfiguration::setDefaultConfiguration(config);
}
