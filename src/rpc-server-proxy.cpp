/*
 * Fetches the one shared proxy through processInstance, keeping no static here.
 */
#include "rpc-server-proxy.h"

#include "process-singletons.h"

RpcServerProxy *RpcServerProxy::instance()
{
    return processInstance<RpcServerProxy>();
}
