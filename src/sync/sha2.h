#pragma once

#include <QByteArray>
#include <QObject>

#include <cstddef>
#include <cstdint>

// Running state of one SHA-512 (or SHA-384) digest.
struct Sha512Context
{
    quint64 total = 0;   // bytes hashed in whole 128-byte blocks
    quint32 waiting = 0; // bytes held in block, 0-127
    unsigned char block[256] = {};
    quint64 state[8] = {};
};

// Running state of one SHA-256 (or SHA-224) digest.
struct Sha256Context
{
    quint64 total = 0;
    quint32 waiting = 0;
    unsigned char block[128] = {};
    quint32 state[8] = {};
};

// SHA-512 of FIPS 180-2.
void sha512Init(Sha512Context *ctx);
void sha512Update(Sha512Context *ctx, const unsigned char *data, size_t length);
void sha512Final(Sha512Context *ctx, unsigned char digest[64]);
void sha512Transform(Sha512Context *ctx, const unsigned char *blocks, size_t count);
void sha512Digest(const unsigned char *data, size_t length, unsigned char digest[64]);

// SHA-384: SHA-512 with its own initial value, cut to 48 bytes.
void sha384Init(Sha512Context *ctx);
void sha384Final(Sha512Context *ctx, unsigned char digest[48]);
void sha384Digest(const unsigned char *data, size_t length, unsigned char digest[48]);

// SHA-256 and SHA-224.
void sha256Init(Sha256Context *ctx);
void sha256Update(Sha256Context *ctx, const unsigned char *data, size_t length);
void sha256Final(Sha256Context *ctx, unsigned char digest[32]);
void sha256Transform(Sha256Context *ctx, const unsigned char *blocks, size_t count);
void sha256Digest(const unsigned char *data, size_t length, unsigned char digest[32]);
void sha224Init(Sha256Context *ctx);
void sha224Final(Sha256Context *ctx, unsigned char digest[28]);
void sha224Digest(const unsigned char *data, size_t length, unsigned char digest[28]);

// The SHA-2 digests as lower-case hexadecimal text.
class Sha2 : public QObject
{
    Q_OBJECT
public:
    explicit Sha2(QObject *parent = nullptr);
    ~Sha2() override;

    // Hashes text up to its terminating zero byte and writes 128 hex digits
    // and a zero byte into output (at least 129 bytes). Always true.
    bool sha512Hex(const char *text, char *output);

    static QByteArray sha224Hex(const QByteArray &data);
    static QByteArray sha256Hex(const QByteArray &data);
    static QByteArray sha384Hex(const QByteArray &data);
    static QByteArray sha512Hex(const QByteArray &data);
};
