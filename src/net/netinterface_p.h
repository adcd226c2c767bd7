#pragma once

// Shared by the transport's files: helpers and the download pipe.

#include "net/netinterface.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace NetInterfaceDetail {

extern std::atomic<int> g_watchdogMs;
extern std::atomic<int> g_progressMs;
extern std::atomic<qint64> g_unknownSizeLimit;

inline QByteArray hostHeader(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return host;
}

inline QNetworkAccessManager *newManager(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    manager->setProxy(QNetworkProxy::NoProxy);
    return manager;
}

// Only the web is fetched: never a local file or another scheme.
inline bool isWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Aborts a reply that is still under way; true when it did. One that carries
// an error already is ending by itself (its finished() follows): aborting it
// would set a second error.
inline bool abortRunning(QNetworkReply *reply)
{
    if (!reply || !reply->isRunning() || reply->error() != QNetworkReply::NoError)
        return false;
    reply->abort();
    return true;
}

// Aborts a reply that is still under way and deletes it at once; false when it
// was not running (it is left as it is). The transport thread may have queued
// an end of its own for the reply already (the peer closed as the abort was
// decided): delivered to the aborted reply, that end is a second error, which
// the library reports with a warning. Deleting the reply drops what is queued
// for it. Only from the event loop or a timer, never inside one of the
// reply's own signals.
inline bool abortAndDelete(QNetworkReply *reply)
{
    QPointer<QNetworkReply> target(reply);
    if (!abortRunning(reply))
        return false;
    delete target.data();
    return true;
}

// Aborts the reply once control is back in the event loop (never inside its own signal).
inline void abortLater(QObject *context, QNetworkReply *reply)
{
    QPointer<QNetworkReply> target(reply);
    QMetaObject::invokeMethod(
        context, [target] { abortAndDelete(target); }, Qt::QueuedConnection);
}

inline int httpStatus(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace NetInterfaceDetail

// A consumer of downloaded chunks on a thread of its own, fed in order. The
// transport's thread only hands chunks over (shared, not copied), so writing
// the file and hashing it overlap with the transfer and with each other.
// Memory stays bounded: the transport hands a chunk over only while
// hasRoom(), and hears through the room callback (on the pipe's thread) when
// a full pipe has drained to half; add() itself blocks only past a hard limit.
// An optional prologue runs first (hashing the part of a resumed file that is
// already on disk).
class ChunkPipe
{
public:
    static constexpr qint64 kMaxQueued = 6 << 20;
    static constexpr qint64 kHardLimit = 2 * kMaxQueued;
    using Consumer = std::function<bool(const QByteArray &)>;
    using Prologue = std::function<bool(const std::atomic<bool> &abort)>;
    using RoomCallback = std::function<void()>;

    ChunkPipe(Consumer consumer, Prologue prologue = Prologue(), RoomCallback onRoom = RoomCallback())
        : m_consumer(std::move(consumer)), m_prologue(std::move(prologue)), m_onRoom(std::move(onRoom)),
          m_worker([this] { work(); })
    {
    }

    // Consumes what is queued (a prologue still running is cut short), then ends.
    ~ChunkPipe()
    {
        m_abort = true;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_worker.join();
    }

    bool hasRoom()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_queued < kMaxQueued)
            return true;
        m_wantRoom = true;
        return false;
    }

    void add(const QByteArray &chunk)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_room.wait(lock, [this] { return m_queued < kHardLimit; });
        m_queue.push_back(chunk);
        m_queued += chunk.size();
        m_wake.notify_one();
    }

    // Waits until everything given so far was consumed; false once any step failed.
    bool drain()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return m_started && m_queue.empty() && !m_busy; });
        return m_ok;
    }

private:
    void work()
    {
        const bool prologueOk = m_prologue ? m_prologue(m_abort) : true;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ok = prologueOk;
        m_started = true;
        for (;;) {
            if (m_queue.empty()) {
                m_idle.notify_all();
                if (m_stop)
                    break;
                m_wake.wait(lock, [this] { return !m_queue.empty() || m_stop; });
                continue;
            }
            const QByteArray chunk = m_queue.front();
            m_queue.pop_front();
            m_busy = true;
            const bool ok = m_ok;
            lock.unlock();
            const bool consumed = ok && m_consumer(chunk);
            lock.lock();
            m_busy = false;
            m_ok = consumed;
            m_queued -= chunk.size();
            m_room.notify_one();
            if (m_wantRoom && m_queued <= kMaxQueued / 2) {
                m_wantRoom = false;
                if (m_onRoom)
                    m_onRoom();
            }
        }
    }

    Consumer m_consumer;
    Prologue m_prologue;
    RoomCallback m_onRoom;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_room;
    std::condition_variable m_idle;
    std::deque<QByteArray> m_queue;
    qint64 m_queued = 0;
    bool m_started = false;
    bool m_busy = false;
    bool m_stop = false;
    bool m_ok = true;
    bool m_wantRoom = false;
    std::atomic<bool> m_abort{false};
    std::thread m_worker;
};
