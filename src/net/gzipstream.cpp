/*
 * Inflates a gzip body piece by piece and hands the bytes to a sink as they come out. feed is
 * called for each piece in order, with zlib keeping its position in State between calls, and
 * finish is asked after the last one. Once m_failed is set it stays set, so a stream cannot be
 * used again.
 */
#include "net/gzipstream.h"

#include <zlib.h>

struct GzipStream::State
{
    z_stream stream{};
    bool ready = false;
};

GzipStream::GzipStream() : m_state(std::make_unique<State>())
{
    // 16 + MAX_WBITS: a gzip wrapper only; zlib checks the trailer's CRC-32 and size.
    m_state->ready = inflateInit2(&m_state->stream, 16 + MAX_WBITS) == Z_OK;
    m_failed = !m_state->ready;
}

GzipStream::~GzipStream()
{
    // inflateEnd may only run on a stream that inflateInit2 has set up.
    if (m_state->ready)
        inflateEnd(&m_state->stream);
}

namespace {
constexpr int kBlock = 256 * 1024;
}

bool GzipStream::feed(const QByteArray &input, const Sink &sink)
{
    if (m_failed)
        return false;
    if (input.isEmpty())
        return true;
    if (m_ended) {
        // Bytes after the member: not one whole member.
        m_failed = true;
        return false;
    }
    z_stream &stream = m_state->stream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream.avail_in = uInt(input.size());
    while (stream.avail_in > 0 || !m_ended) {
        QByteArray block(kBlock, Qt::Uninitialized);
        stream.next_out = reinterpret_cast<Bytef *>(block.data());
        stream.avail_out = kBlock;
        const int rc = inflate(&stream, Z_NO_FLUSH);
        const int produced = kBlock - int(stream.avail_out);
        bool taken = true;
        if (produced == kBlock)
            taken = sink(block);
        else if (produced > 0)
            taken = sink(QByteArray(block.constData(), produced)); // holds no more than its bytes
        if (!taken) {
            m_failed = true;
            return false;
        }
        if (rc == Z_STREAM_END) {
            m_ended = true;
            if (stream.avail_in > 0) {
                m_failed = true;
                return false;
            }
            break;
        }
        // Spare room in the block with no input left means zlib has given out all it can for now.
        // A block filled exactly goes round again, as more output may be waiting; if none is,
        // Z_BUF_ERROR ends the loop without a failure.
        if (rc == Z_BUF_ERROR || (rc == Z_OK && stream.avail_in == 0 && stream.avail_out > 0))
            break; // wants more input
        if (rc != Z_OK) {
            m_failed = true;
            return false;
        }
    }
    return true;
}

bool GzipStream::finish() const
{
    return m_ended && !m_failed;
}
