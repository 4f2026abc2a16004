// What every caller of the RPC library in the client shares: owners that free
// what one call hands back, the UTF-8 form of a string argument, a bound for
// a thread's calls, and a client of one service on a fresh connection. Used
// by the daemon's RPC client, the daemon manager and the single-instance
// service's client. Any thread; each value belongs to the one call that made
// it.
//
// openConnection is shared by both RPC clients.
#pragma once

#include "bramix.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace bramix_call
{

// The error of one call, freed when it goes.
struct Error {
    GError *error = nullptr;
    ~Error()
    {
        if (error)
            g_error_free(error);
    }
    GError **out() { return &error; }
    explicit operator bool() const { return error != nullptr; }
    // The message; "" when there is none.
    const char *text() const { return error && error->message ? error->message : ""; }
    QString message() const { return QString::fromUtf8(text()); }
};

// A string result, freed when it goes.
struct String {
    char *value;
    ~String() { g_free(value); }
    // A null result reads as an empty string.
    QString text() const { return QString::fromUtf8(value ? value : ""); }
};

// A string argument: its UTF-8 bytes, or NULL for a null QString.
class Utf8
{
public:
    explicit Utf8(const QString &text) : null_(text.isNull()), bytes_(text.toUtf8()) {}
    const char *get() const { return null_ ? nullptr : bytes_.constData(); }

private:
    bool null_;
    QByteArray bytes_;
};

// A bound of its own for the calls made on this thread while it lives (the
// library's time-out still applies when it is shorter); the thread's earlier
// bound comes back when it goes. timedOut() tells whether one of those calls
// gave up at its time-out.
class ThreadCallBound
{
public:
    explicit ThreadCallBound(unsigned int ms)
        : previous_(bramix_client_set_thread_call_timeout(ms)),
          timeouts_(bramix_client_thread_timeouts())
    {
    }
    ~ThreadCallBound() { bramix_client_set_thread_call_timeout(previous_); }
    ThreadCallBound(const ThreadCallBound &) = delete;
    ThreadCallBound &operator=(const ThreadCallBound &) = delete;
    bool timedOut() const { return bramix_client_thread_timeouts() != timeouts_; }

private:
    const unsigned int previous_;
    const unsigned int timeouts_;
};

// A client of `service` on a fresh connection to the socket, or null when
// nothing listens there (or the path cannot be reached). Never blocks. The
// caller frees it with bramix_free_client_with_pipe_transport.
inline BramixClient *openConnection(const QString &socket_path, const char *service)
{
    const QByteArray path = QFile::encodeName(socket_path);
    BramixNamedPipeClient *transport = bramix_create_named_pipe_client(path.constData());
    if (bramix_named_pipe_client_connect(transport) < 0) {
        bramix_named_pipe_client_free(transport);
        return nullptr;
    }
    return bramix_client_with_named_pipe_transport(transport, service);
}

} // namespace bramix_call
