/*
 * Serves commands over a named pipe and carries them from the RPC library's threads to the GUI
 * thread. A request is decoded by the marshal for its signature, which calls a handler; apart from
 * ping, the handler emits a signal of the shared proxy, and a slot of the server object does the
 * work. Construction creates the pipe server and wires the proxy, and start() then registers
 * marshals and functions before it begins to serve.
 */
#include "applet-rpc-server.h"

#include "applet-rpc-client.h"
#include "bramix.h"
#include "configurator.h"
#include "nimbrel-applet.h"
#include "open-local-helper.h"
#include "process-singletons.h"
#include "rpc-server-proxy.h"
#include "views/main-window.h"

#include <QCoreApplication>
#include <QFile>

#include <atomic>

namespace
{

// The handlers run on the RPC library's threads and reach the proxy through
// this pointer: set before serving begins, cleared after the server (and
// every call running in it) has stopped.
std::atomic<RpcServerProxy *> g_proxy{nullptr};

char *pingCommand(GError ** /*error*/)
{
    // A heap copy, so the string literal itself is not passed out as a modifiable char pointer.
    return g_strdup("pong");
}

int activateCommand(GError ** /*error*/)
{
    qWarning("[rpc server] Got an activate command");
    // Loads the pointer once, so that the test and the emit use the same value.
    if (RpcServerProxy *proxy = g_proxy.load())
        Q_EMIT proxy->activateCommand();
    return 0;
}

int exitCommand(GError ** /*error*/)
{
    qWarning("[rpc server] Got a quit command. Quit now.");
    if (RpcServerProxy *proxy = g_proxy.load())
        Q_EMIT proxy->exitCommand();
    return 0;
}

int openNimbrelUrlCommand(const char *url, GError ** /*error*/)
{
    // A null text becomes an empty one, which reaches the slot as an empty URL.
    const QByteArray encoded(url ? url : "");
    qWarning("[rpc server] opening nimbrel url %s", encoded.constData());
    if (RpcServerProxy *proxy = g_proxy.load())
        Q_EMIT proxy->openNimbrelUrlCommand(QUrl::fromEncoded(encoded, QUrl::TolerantMode));
    return 0;
}

using IntCommand = int (*)(GError **);
using IntStringCommand = int (*)(const char *, GError **);
using StringCommand = char *(*) (GError **);

// Adapts a handler without arguments to the library's calling form: the stored pointer is cast
// back to its real type, the result goes into a new JSON object, and that object and the error
// make up the reply text.
gchar *marshalIntVoid(void *func, json_t * /*params*/, gsize *len)
{
    GError *error = nullptr;
    const int ret = reinterpret_cast<IntCommand>(func)(&error);
    json_t *object = json_object();
    bramix_set_int_to_ret_object(object, ret);
    return bramix_marshal_set_ret_common(object, len, error);
}

gchar *marshalIntString(void *func, json_t *params, gsize *len)
{
    // Element 0 is the function's name; anything but a string reads as null.
    const json_t *arg = json_array_get(params, 1);
    // A request without an argument gives a null element here, which json_is_string also rejects.
    const char *text = json_is_string(arg) ? json_string_value(arg) : nullptr;
    GError *error = nullptr;
    const int ret = reinterpret_cast<IntStringCommand>(func)(text, &error);
    json_t *object = json_object();
    bramix_set_int_to_ret_object(object, ret);
    return bramix_marshal_set_ret_common(object, len, error);
}

gchar *marshalStringVoid(void *func, json_t * /*params*/, gsize *len)
{
    GError *error = nullptr;
    char *ret = reinterpret_cast<StringCommand>(func)(&error);
    json_t *object = json_object();
    bramix_set_string_to_ret_object(object, ret);
    return bramix_marshal_set_ret_common(object, len, error);
}

void registerMarshals()
{
    // Each signature must be paired with the marshal that casts to the same function type; a
    // mismatch would call the handler through the wrong pointer type.
    bramix_server_register_marshal(bramix_compute_signature("int", 0), marshalIntVoid);
    bramix_server_register_marshal(bramix_compute_signature("int", 1, "string"), marshalIntString);
    bramix_server_register_marshal(bramix_compute_signature("string", 0), marshalStringVoid);
}

} // namespace

NimbrelAppletRpcServer::NimbrelAppletRpcServer() : server_(nullptr), started_(false)
{
    // With an empty path server_ stays null, which start() treats as a failure to serve.
    const QString path = socketPath();
    if (!path.isEmpty())
        server_ = bramix_create_named_pipe_server(QFile::encodeName(path).constData());

    RpcServerProxy *proxy = RpcServerProxy::instance();
    g_proxy.store(proxy);
    connect(proxy, &RpcServerProxy::activateCommand, this,
            &NimbrelAppletRpcServer::handleActivateCommand);
    connect(proxy, &RpcServerProxy::exitCommand, this, &NimbrelAppletRpcServer::handleExitCommand);
    connect(proxy, &RpcServerProxy::openNimbrelUrlCommand, this,
            &NimbrelAppletRpcServer::handleOpenNimbrelUrlCommand);
}

NimbrelAppletRpcServer::~NimbrelAppletRpcServer()
{
    bramix_named_pipe_server_free(server_);
    g_proxy.store(nullptr);
}

NimbrelAppletRpcServer *NimbrelAppletRpcServer::instance()
{
    return processInstance<NimbrelAppletRpcServer>();
}

NimbrelAppletRpcServer::Client *NimbrelAppletRpcServer::getClient()
{
    return new AppletRpcClient;
}

QString NimbrelAppletRpcServer::socketPath()
{
    if (!nimbApplet)
        return QString();
    Configurator *configurator = nimbApplet->configurator();
    configurator->checkInit();
    // A failed check leaves no data folder: no path rather than one relative
    // to whatever the working folder is.
    if (configurator->nimbrelDir().isEmpty())
        return QString();
    return configurator->appletSocketPath();
}

void NimbrelAppletRpcServer::start()
{
    // Set only after serving has begun, so a second call does nothing, while a failed start leaves
    // it false.
    if (started_)
        return;
    bramix_server_init(registerMarshals);
    bramix_create_service(kAppletRpcServiceName);
    // The cast to void * drops the handler's type, so the signature beside each name has to fit
    // the handler: it ties the command to the marshal that restores the type.
    const struct {
        void *func;
        const char *name;
        const char *signature;
    } functions[] = {
        {reinterpret_cast<void *>(pingCommand), "ping", bramix_compute_signature("string", 0)},
        {reinterpret_cast<void *>(activateCommand), "activate", bramix_compute_signature("int", 0)},
        {reinterpret_cast<void *>(exitCommand), "exit", bramix_compute_signature("int", 0)},
        {reinterpret_cast<void *>(openNimbrelUrlCommand), "open_nimbrel_url",
         bramix_compute_signature("int", 1, "string")},
    };
    for (const auto &f : functions)
        bramix_server_register_function(kAppletRpcServiceName, f.func, f.name, f.signature);

    qWarning("starting applet rpc service");
    if (!server_ || bramix_named_pipe_server_start(server_) < 0) {
        qWarning("failed to start rpc service");
        if (nimbApplet)
            nimbApplet->errorAndExit("failed to initialize");
        return;
    }
    started_ = true;
    qWarning("applet rpc service started");
}

void NimbrelAppletRpcServer::handleActivateCommand()
{
    // The service starts before the main window exists.
    if (nimbApplet && nimbApplet->mainWindow())
        nimbApplet->mainWindow()->showWindow();
}

void NimbrelAppletRpcServer::handleExitCommand()
{
    qWarning("[Message Listener] Got a quit command. Quit now.");
    // Makes the event loop return 0 instead of ending the process here, so code after the loop
    // still runs.
    QCoreApplication::exit(0);
}

void NimbrelAppletRpcServer::handleOpenNimbrelUrlCommand(const QUrl &url)
{
    OpenLocalHelper::instance()->openLocalFile(url);
}
