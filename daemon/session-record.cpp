/* The daemon's session record. See session-record.h. */
#include "session-record.h"
#include "owned.h"
#include "utils.h"

#include <string.h>

NimbrelSession *nimbrel = NULL;

gboolean nimbrel_session_is_started(NimbrelSession *session)
{
    return g_atomic_int_get(&session->started) != 0;
}

char *nimbrel_session_get_client_name(NimbrelSession *session)
{
    // The copy is made under the lock because a setter on another thread may replace the string
    // meanwhile; the caller gets its own string.
    return copy_string_locked(&session->config_lock, &session->client_name);
}

void nimbrel_session_get_proxy(NimbrelSession *session, NimbrelProxy *proxy)
{
    // One hold spans every copy, so no string is swapped halfway through. An unset string stays
    // NULL, as g_strdup(NULL) returns NULL.
    MutexGuard lock(&session->config_lock);
    proxy->use = session->use_http_proxy;
    proxy->type = g_strdup(session->http_proxy_type);
    proxy->addr = g_strdup(session->http_proxy_addr);
    proxy->port = session->http_proxy_port;
    proxy->username = g_strdup(session->http_proxy_username);
    proxy->password = g_strdup(session->http_proxy_password);
}

void nimbrel_proxy_clear(NimbrelProxy *proxy)
{
    g_free(proxy->type);
    g_free(proxy->addr);
    g_free(proxy->username);
    // Unlike g_free, strlen cannot take NULL, so an unset password needs this test.
    if (proxy->password) {
        memset(proxy->password, 0, strlen(proxy->password));
        g_free(proxy->password);
    }
    // With the pointers zeroed, clearing the same record again does nothing.
    memset(proxy, 0, sizeof(*proxy));
}

void nimbrel_session_set_config_string(NimbrelSession *session, char **field, const char *value)
{
    replace_string_locked(&session->config_lock, field, value);
}
