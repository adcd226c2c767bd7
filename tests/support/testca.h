#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>

// A certificate authority made with the openssl command line when the test
// runs: a CA and a server certificate for 127.0.0.1 and localhost signed by it
// (EC P-256, valid two days). trustProcessWide() adds the CA to the default
// TLS configuration of this process, as an installed system CA would be.
class TestCa
{
public:
    TestCa();

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    QByteArray caCertificatePem() const { return m_caCert; }
    QByteArray serverCertificatePem() const { return m_serverCert; }
    QByteArray serverKeyPem() const { return m_serverKey; }
    QSslCertificate caCertificate() const;

    void trustProcessWide() const;

private:
    bool run(const QStringList &arguments);

    QTemporaryDir m_dir;
    QString m_error;
    QByteArray m_caCert;
    QByteArray m_serverCert;
    QByteArray m_serverKey;
};
