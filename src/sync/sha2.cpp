/*
 * Computes SHA-224, SHA-256, SHA-384 and SHA-512 digests, either piecewise through a context or in
 * one call, and turns them into hex text. A context goes through one Init, then Update as often as
 * needed, then one Final; it carries the chaining state, the bytes of an unfinished block and the
 * count of bytes already compressed. The 32-bit pair and the 64-bit pair each share a transform
 * and an Update, and within a pair the digests differ in starting state and in how much is kept.
 * Buffering and padding are written once as templates over the context type.
 */
#include "sync/sha2.h"

#include <QtEndian>

#include <cstring>

namespace {

// One constant per round, indexed by the round number t in sha512Transform. A single wrong digit
// changes the digests without any other sign.
const quint64 kK512[80] = {
    0x428a2f98d728ae22ULL, 0x7137449123ef65cdULL, 0xb5c0fbcfec4d3b2fULL, 0xe9b5dba58189dbbcULL,
    0x3956c25bf348b538ULL, 0x59f111f1b605d019ULL, 0x923f82a4af194f9bULL, 0xab1c5ed5da6d8118ULL,
    0xd807aa98a3030242ULL, 0x12835b0145706fbeULL, 0x243185be4ee4b28cULL, 0x550c7dc3d5ffb4e2ULL,
    0x72be5d74f27b896fULL, 0x80deb1fe3b1696b1ULL, 0x9bdc06a725c71235ULL, 0xc19bf174cf692694ULL,
    0xe49b69c19ef14ad2ULL, 0xefbe4786384f25e3ULL, 0x0fc19dc68b8cd5b5ULL, 0x240ca1cc77ac9c65ULL,
    0x2de92c6f592b0275ULL, 0x4a7484aa6ea6e483ULL, 0x5cb0a9dcbd41fbd4ULL, 0x76f988da831153b5ULL,
    0x983e5152ee66dfabULL, 0xa831c66d2db43210ULL, 0xb00327c898fb213fULL, 0xbf597fc7beef0ee4ULL,
    0xc6e00bf33da88fc2ULL, 0xd5a79147930aa725ULL, 0x06ca6351e003826fULL, 0x142929670a0e6e70ULL,
    0x27b70a8546d22ffcULL, 0x2e1b21385c26c926ULL, 0x4d2c6dfc5ac42aedULL, 0x53380d139d95b3dfULL,
    0x650a73548baf63deULL, 0x766a0abb3c77b2a8ULL, 0x81c2c92e47edaee6ULL, 0x92722c851482353bULL,
    0xa2bfe8a14cf10364ULL, 0xa81a664bbc423001ULL, 0xc24b8b70d0f89791ULL, 0xc76c51a30654be30ULL,
    0xd192e819d6ef5218ULL, 0xd69906245565a910ULL, 0xf40e35855771202aULL, 0x106aa07032bbd1b8ULL,
    0x19a4c116b8d2d0c8ULL, 0x1e376c085141ab53ULL, 0x2748774cdf8eeb99ULL, 0x34b0bcb5e19b48a8ULL,
    0x391c0cb3c5c95a63ULL, 0x4ed8aa4ae3418acbULL, 0x5b9cca4f7763e373ULL, 0x682e6ff3d6b2b8a3ULL,
    0x748f82ee5defb2fcULL, 0x78a5636f43172f60ULL, 0x84c87814a1f0ab72ULL, 0x8cc702081a6439ecULL,
    0x90befffa23631e28ULL, 0xa4506cebde82bde9ULL, 0xbef9a3f7b2c67915ULL, 0xc67178f2e372532bULL,
    0xca273eceea26619cULL, 0xd186b8c721c0c207ULL, 0xeada7dd6cde0eb1eULL, 0xf57d4f7fee6ed178ULL,
    0x06f067aa72176fbaULL, 0x0a637dc5a2c898a6ULL, 0x113f9804bef90daeULL, 0x1b710b35131c471bULL,
    0x28db77f523047d84ULL, 0x32caab7b40c72493ULL, 0x3c9ebe0a15c9bebcULL, 0x431d67c49c100d4cULL,
    0x4cc5d4becb3e42b6ULL, 0x597f299cfc657e2aULL, 0x5fcb6fab3ad6faecULL, 0x6c44198c4a475817ULL};

// One constant per round of sha256Transform. Each entry equals the upper 32 bits of the kK512
// entry at the same index, which gives a quick way to check both tables.
const quint32 kK256[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie between 1 and 63: with 0 the left shift would be by 64, which is undefined. The
// callers here use constants from 1 to 61.
inline quint64 rotr64(quint64 x, int n)
{
    return (x >> n) | (x << (64 - n));
}

// n must lie between 1 and 31, for the same reason as in rotr64. Bits pushed out on the right come
// back on the left, so rotr32(1, 2) is 0x40000000.
inline quint32 rotr32(quint32 x, int n)
{
    return (x >> n) | (x << (32 - n));
}

// A big-endian word loaded whole: one copy and a byte swap.
inline quint64 load64(const unsigned char *p)
{
    return qFromBigEndian<quint64>(p);
}

// Works at any alignment and on any host byte order. Each byte is widened to quint32 before its
// shift, because a plain unsigned char becomes a signed int and 0x80 << 24 does not fit in one.
inline quint32 load32(const unsigned char *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// Fills from the last byte backwards, taking the lowest eight bits each time, so the most
// significant byte ends up at p[0] whatever the host byte order.
inline void store64(unsigned char *p, quint64 v)
{
    for (int i = 7; i >= 0; --i) {
        p[i] = static_cast<unsigned char>(v & 0xff);
        v >>= 8;
    }
}

// Most significant byte first: 0x6a09e667 is stored as 6a 09 e6 67.
inline void store32(unsigned char *p, quint32 v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

// Gives two lower-case digits per byte, so the text is twice as long as the digest.
QByteArray toHex(const unsigned char *digest, int length)
{
    return QByteArray(reinterpret_cast<const char *>(digest), length).toHex();
}

// Shared padding: 0x80, zeros, the length in bits big-endian in the last
// lengthBytes bytes of the final block(s).
template <typename Ctx>
void padAndCompress(Ctx *ctx, size_t blockSize, size_t lengthBytes,
                    void (*transform)(Ctx *, const unsigned char *, size_t))
{
    const size_t waiting = ctx->waiting;
    // The 0x80 byte and the length field must both fit behind the waiting bytes. With 64-byte
    // blocks and an 8-byte length, 55 waiting bytes fill one block exactly (55 + 1 + 8), while 56
    // need a second. ctx->block must therefore have room for two blocks.
    const size_t blocks = (waiting < blockSize - lengthBytes) ? 1 : 2;
    const size_t end = blocks * blockSize;
    // Clears the tail before the marker and length go in: it still holds bytes of earlier blocks,
    // and these would otherwise enter the digest.
    std::memset(ctx->block + waiting, 0, end - waiting);
    ctx->block[waiting] = 0x80;
    // total counts compressed bytes only, so the waiting ones are added here. For the three bytes
    // "abc" total is 0 and waiting is 3, which gives 24 bits.
    const quint64 bits = (ctx->total + waiting) * 8;
    store64(ctx->block + end - 8, bits);
    transform(ctx, ctx->block, blocks);
}

// Keeps waiting below blockSize between calls, which padAndCompress relies on. Example with
// 64-byte blocks, 10 bytes waiting and 150 new ones: 54 complete the buffered block, 96 remain,
// one whole block is compressed straight from data and 32 bytes are kept. total grows by 128, and
// 128 + 32 equals the 160 bytes seen so far.
template <typename Ctx>
void updateBlocks(Ctx *ctx, const unsigned char *data, size_t length, size_t blockSize,
                  void (*transform)(Ctx *, const unsigned char *, size_t))
{
    // Returns before memcpy, which must not be given a null pointer even for zero bytes.
    if (length == 0)
        return;
    const size_t room = blockSize - ctx->waiting;
    const size_t first = length < room ? length : room;
    std::memcpy(ctx->block + ctx->waiting, data, first);
    // Still short of a full block: the bytes are only buffered, and total stays as it is because
    // nothing was compressed. Reaching blockSize exactly goes on to the transform and leaves
    // waiting at 0.
    if (ctx->waiting + length < blockSize) {
        ctx->waiting += quint32(length);
        return;
    }
    transform(ctx, ctx->block, 1);
    const size_t rest = length - first;
    const size_t whole = rest / blockSize;
    // whole may be 0, in which case the transform's loop does not run.
    transform(ctx, data + first, whole);
    const size_t left = rest % blockSize;
    std::memcpy(ctx->block, data + first + whole * blockSize, left);
    ctx->waiting = quint32(left);
    ctx->total += quint64(blockSize) * (1 + whole);
}

} // namespace

// ---- SHA-512 / SHA-384 ----------------------------------------------------

void sha512Init(Sha512Context *ctx)
{
    // The starting state is what sets SHA-512 apart from SHA-384 up to the last step. Replacing
    // the whole context first lets a used one start a new message.
    static const quint64 init[8] = {0x6a09e667f3bcc908ULL, 0xbb67ae8584caa73bULL, 0x3c6ef372fe94f82bULL,
                                    0xa54ff53a5f1d36f1ULL, 0x510e527fade682d1ULL, 0x9b05688c2b3e6c1fULL,
                                    0x1f83d9abfb41bd6bULL, 0x5be0cd19137e2179ULL};
    *ctx = Sha512Context();
    std::memcpy(ctx->state, init, sizeof(init));
}

void sha384Init(Sha512Context *ctx)
{
    // Other starting words than sha512Init, so a SHA-384 digest is not the first 48 bytes of the
    // SHA-512 digest of the same data. Both use the same context type, so the compiler does not
    // notice a context finished with the wrong Final.
    static const quint64 init[8] = {0xcbbb9d5dc1059ed8ULL, 0x629a292a367cd507ULL, 0x9159015a3070dd17ULL,
                                    0x152fecd8f70e5939ULL, 0x67332667ffc00b31ULL, 0x8eb44a8768581511ULL,
                                    0xdb0c2e0d64f98fa7ULL, 0x47b5481dbefa4fa4ULL};
    *ctx = Sha512Context();
    std::memcpy(ctx->state, init, sizeof(init));
}

// Eight rounds per step with the working words renamed instead of moved,
// and the message schedule kept in sixteen words computed as it is used.
#define SHA512_S0(x) (rotr64(x, 28) ^ rotr64(x, 34) ^ rotr64(x, 39))
#define SHA512_S1(x) (rotr64(x, 14) ^ rotr64(x, 18) ^ rotr64(x, 41))
#define SHA512_G0(x) (rotr64(x, 1) ^ rotr64(x, 8) ^ ((x) >> 7))
#define SHA512_G1(x) (rotr64(x, 19) ^ rotr64(x, 61) ^ ((x) >> 6))
// Picks the bits of y where x is 1 and those of z where x is 0, the same as (x & y) ^ (~x & z)
// with one operation less.
#define SHA512_CH(x, y, z) ((z) ^ ((x) & ((y) ^ (z))))
#define SHA512_MAJ(x, y, z) (((x) & (y)) | ((z) & ((x) | (y))))
// Changes only d and h. The caller passes the names shifted by one place each round, so the new h
// is the next round's a and the new d its e. The arguments are evaluated more than once and must
// have no side effects.
#define SHA512_ROUND(a, b, c, d, e, f, g, h, k, wt)                                                          \
    do {                                                                                                     \
        const quint64 t1 = (h) + SHA512_S1(e) + SHA512_CH(e, f, g) + (k) + (wt);                             \
        (d) += t1;                                                                                           \
        (h) = t1 + SHA512_S0(a) + SHA512_MAJ(a, b, c);                                                       \
    } while (0)

// Compresses count consecutive 128-byte blocks into ctx->state and leaves waiting and total to the
// callers.
void sha512Transform(Sha512Context *ctx, const unsigned char *blocks, size_t count)
{
    quint64 w[16];
    for (size_t n = 0; n < count; ++n) {
        const unsigned char *p = blocks + n * 128;
        for (int t = 0; t < 16; ++t)
            w[t] = load64(p + 8 * t);
        quint64 a = ctx->state[0], b = ctx->state[1], c = ctx->state[2], d = ctx->state[3];
        quint64 e = ctx->state[4], f = ctx->state[5], g = ctx->state[6], h = ctx->state[7];
        for (int t = 0; t < 80; t += 8) {
            if (t >= 16) {
                for (int i = 0; i < 8; ++i) {
                    // w is a ring: before the update, slot j holds the word from 16 rounds
                    // earlier, and the offsets 14, 9 and 1 reach those 2, 7 and 15 rounds back.
                    // For round 18, j is 2 and (2 + 14) & 15 is 0, the word just computed for
                    // round 16, so the slots must be updated in ascending order.
                    const int j = (t + i) & 15;
                    w[j] += SHA512_G1(w[(j + 14) & 15]) + w[(j + 9) & 15] + SHA512_G0(w[(j + 1) & 15]);
                }
            }
            const int j = t & 15;
            // After eight shifts each name stands for its own word again, which lets the loop
            // repeat and the sums below match a to state[0] and so on.
            SHA512_ROUND(a, b, c, d, e, f, g, h, kK512[t], w[j]);
            SHA512_ROUND(h, a, b, c, d, e, f, g, kK512[t + 1], w[j + 1]);
            SHA512_ROUND(g, h, a, b, c, d, e, f, kK512[t + 2], w[j + 2]);
            SHA512_ROUND(f, g, h, a, b, c, d, e, kK512[t + 3], w[j + 3]);
            SHA512_ROUND(e, f, g, h, a, b, c, d, kK512[t + 4], w[j + 4]);
            SHA512_ROUND(d, e, f, g, h, a, b, c, kK512[t + 5], w[j + 5]);
            SHA512_ROUND(c, d, e, f, g, h, a, b, kK512[t + 6], w[j + 6]);
            SHA512_ROUND(b, c, d, e, f, g, h, a, kK512[t + 7], w[j + 7]);
        }
        ctx->state[0] += a;
        ctx->state[1] += b;
        ctx->state[2] += c;
        ctx->state[3] += d;
        ctx->state[4] += e;
        ctx->state[5] += f;
        ctx->state[6] += g;
        ctx->state[7] += h;
    }
}

#undef SHA512_ROUND
#undef SHA512_MAJ
#undef SHA512_CH
#undef SHA512_G1
#undef SHA512_G0
#undef SHA512_S1
#undef SHA512_S0

void sha512Update(Sha512Context *ctx, const unsigned char *data, size_t length)
{
    updateBlocks(ctx, data, length, 128, &sha512Transform);
}

// Padding alters the state, so the context needs a new Init before it can take another message.
void sha512Final(Sha512Context *ctx, unsigned char digest[64])
{
    // The length field is 128 bits; the upper 64 stay zero.
    padAndCompress(ctx, 128, 16, &sha512Transform);
    for (int i = 0; i < 8; ++i)
        store64(digest + 8 * i, ctx->state[i]);
}

void sha512Digest(const unsigned char *data, size_t length, unsigned char digest[64])
{
    Sha512Context ctx;
    sha512Init(&ctx);
    sha512Update(&ctx, data, length);
    sha512Final(&ctx, digest);
}

void sha384Final(Sha512Context *ctx, unsigned char digest[48])
{
    // sha512Final writes 64 bytes, more than the caller's digest holds, so the result goes through
    // a local buffer and the last 16 bytes are dropped.
    unsigned char full[64];
    sha512Final(ctx, full);
    std::memcpy(digest, full, 48);
}

void sha384Digest(const unsigned char *data, size_t length, unsigned char digest[48])
{
    Sha512Context ctx;
    sha384Init(&ctx);
    sha512Update(&ctx, data, length);
    sha384Final(&ctx, digest);
}

// ---- SHA-256 / SHA-224 ----------------------------------------------------

void sha256Init(Sha256Context *ctx)
{
    // These are the upper halves of the sha512Init words.
    static const quint32 init[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    *ctx = Sha256Context();
    std::memcpy(ctx->state, init, sizeof(init));
}

void sha224Init(Sha256Context *ctx)
{
    // These are the lower halves of the sha384Init words. Finish such a context with sha224Final,
    // since sha256Final would give 32 bytes that are no SHA-256 digest.
    static const quint32 init[8] = {0xc1059ed8, 0x367cd507, 0x3070dd17, 0xf70e5939,
                                    0xffc00b31, 0x68581511, 0x64f98fa7, 0xbefa4fa4};
    *ctx = Sha256Context();
    std::memcpy(ctx->state, init, sizeof(init));
}

// The same scheme as sha512Transform on 64-byte blocks, written plainly: the schedule is expanded
// in full beforehand and the working words are moved each round. Sums wrap at 32 bits, as the
// algorithm requires.
void sha256Transform(Sha256Context *ctx, const unsigned char *blocks, size_t count)
{
    quint32 w[64];
    for (size_t b = 0; b < count; ++b) {
        const unsigned char *p = blocks + b * 64;
        for (int t = 0; t < 16; ++t)
            w[t] = load32(p + 4 * t);
        // Each word builds on earlier ones; w[16] comes from w[0], w[1], w[9] and w[14].
        for (int t = 16; t < 64; ++t) {
            const quint32 s0 = rotr32(w[t - 15], 7) ^ rotr32(w[t - 15], 18) ^ (w[t - 15] >> 3);
            const quint32 s1 = rotr32(w[t - 2], 17) ^ rotr32(w[t - 2], 19) ^ (w[t - 2] >> 10);
            w[t] = w[t - 16] + s0 + w[t - 7] + s1;
        }
        // The second working word is called bb because b is the block counter.
        quint32 a = ctx->state[0], bb = ctx->state[1], c = ctx->state[2], d = ctx->state[3];
        quint32 e = ctx->state[4], f = ctx->state[5], g = ctx->state[6], h = ctx->state[7];
        for (int t = 0; t < 64; ++t) {
            const quint32 t1 =
                h + (rotr32(e, 6) ^ rotr32(e, 11) ^ rotr32(e, 25)) + ((e & f) ^ (~e & g)) + kK256[t] + w[t];
            const quint32 t2 =
                (rotr32(a, 2) ^ rotr32(a, 13) ^ rotr32(a, 22)) + ((a & bb) ^ (a & c) ^ (bb & c));
            // The moves run from h down so that each word is read before it is overwritten; e
            // takes the old d, so it must be set before d is.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = bb;
            bb = a;
            a = t1 + t2;
        }
        ctx->state[0] += a;
        ctx->state[1] += bb;
        ctx->state[2] += c;
        ctx->state[3] += d;
        ctx->state[4] += e;
        ctx->state[5] += f;
        ctx->state[6] += g;
        ctx->state[7] += h;
    }
}

void sha256Update(Sha256Context *ctx, const unsigned char *data, size_t length)
{
    updateBlocks(ctx, data, length, 64, &sha256Transform);
}

void sha256Final(Sha256Context *ctx, unsigned char digest[32])
{
    padAndCompress(ctx, 64, 8, &sha256Transform);
    for (int i = 0; i < 8; ++i)
        store32(digest + 4 * i, ctx->state[i]);
}

void sha256Digest(const unsigned char *data, size_t length, unsigned char digest[32])
{
    Sha256Context ctx;
    sha256Init(&ctx);
    sha256Update(&ctx, data, length);
    sha256Final(&ctx, digest);
}

void sha224Final(Sha256Context *ctx, unsigned char digest[28])
{
    // As in sha384Final, the full digest needs a larger buffer than the caller's; its last 4 bytes
    // are dropped.
    unsigned char full[32];
    sha256Final(ctx, full);
    std::memcpy(digest, full, 28);
}

void sha224Digest(const unsigned char *data, size_t length, unsigned char digest[28])
{
    Sha256Context ctx;
    sha224Init(&ctx);
    sha256Update(&ctx, data, length);
    sha224Final(&ctx, digest);
}

// ---- Sha2 -----------------------------------------------------------------

Sha2::Sha2(QObject *parent) : QObject(parent) {}

Sha2::~Sha2() = default;

// text must be zero-terminated, and hashing stops at its first zero byte. output needs room for
// 129 characters: 128 digits and the terminator. The result is always true.
bool Sha2::sha512Hex(const char *text, char *output)
{
    unsigned char digest[64];
    sha512Digest(reinterpret_cast<const unsigned char *>(text), std::strlen(text), digest);
    const QByteArray hex = toHex(digest, 64);
    std::memcpy(output, hex.constData(), 128);
    output[128] = '\0';
    return true;
}

// The length comes from the array, so zero bytes inside data are hashed too, and an empty array
// gives the digest of the empty message. The text has 56 digits.
QByteArray Sha2::sha224Hex(const QByteArray &data)
{
    unsigned char digest[28];
    sha224Digest(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()), digest);
    return toHex(digest, 28);
}

QByteArray Sha2::sha256Hex(const QByteArray &data)
{
    unsigned char digest[32];
    sha256Digest(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()), digest);
    return toHex(digest, 32);
}

QByteArray Sha2::sha384Hex(const QByteArray &data)
{
    unsigned char digest[48];
    sha384Digest(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()), digest);
    return toHex(digest, 48);
}

QByteArray Sha2::sha512Hex(const QByteArray &data)
{
    unsigned char digest[64];
    sha512Digest(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()), digest);
    return toHex(digest, 64);
}
