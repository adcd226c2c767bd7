#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

// Streaming reader of one gzip member (RFC 1952) as a Content-Encoding: the
// body is whole only when the member ends with a trailer whose CRC-32 and size
// match what was inflated, and nothing follows it. Damaged data fails at once;
// a cut member fails at finish().
class GzipStream
{
public:
    GzipStream();
    ~GzipStream();
    GzipStream(const GzipStream &) = delete;
    GzipStream &operator=(const GzipStream &) = delete;

    // Takes a block of inflated bytes; false stops the stream (it then counts
    // as failed): nothing more is inflated.
    using Sink = std::function<bool(const QByteArray &)>;

    // Inflates `input`; the bytes it yields go to `sink`, a block at a time.
    // False once the stream is damaged or the sink refused (and for every
    // later call).
    bool feed(const QByteArray &input, const Sink &sink);
    // True when a whole member with a sound trailer was read.
    bool finish() const;
    bool failed() const { return m_failed; }

private:
    struct State;
    std::unique_ptr<State> m_state;
    bool m_ended = false;
    bool m_failed = false;
};
