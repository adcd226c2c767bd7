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
    if (m_state->ready)
        inflateEnd(&m_state->stream);
}

bool GzipStream::feed(const QByteArray &input, QByteArray *output)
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
    char buffer[64 * 1024];
    while (stream.avail_in > 0 || !m_ended) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        const int rc = inflate(&stream, Z_NO_FLUSH);
        const int produced = int(sizeof buffer - stream.avail_out);
        if (produced > 0)
            output->append(buffer, produced);
        if (rc == Z_STREAM_END) {
            m_ended = true;
            if (stream.avail_in > 0) {
                m_failed = true;
                return false;
            }
            break;
        }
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

bool GzipStream::decode(const QByteArray &member, QByteArray *output)
{
    GzipStream stream;
    return stream.feed(member, output) && stream.finish();
}
