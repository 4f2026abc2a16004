#!/usr/bin/python3
"""Local test server of the sync protocol.

    /usr/bin/python3 tools/test-server/server.py --data DIR [--port N]
        [--fileserver-port N] [--notification-port N] [--cert PEM --key PEM]

Listens on 127.0.0.1 only. Port 0 picks a free port. Once listening it
prints one JSON line with the ports, e.g. {"port": 41234, "fileserver_port": null},
and serves until it is terminated.
"""

import argparse
import asyncio
import json
import os
import signal
import ssl
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from aiohttp import web  # noqa: E402

from protocol import SyncServer  # noqa: E402
from store import Store  # noqa: E402

HOST = "127.0.0.1"


def parse_args(argv):
    p = argparse.ArgumentParser(description="Local test server of the sync protocol.")
    p.add_argument("--data", required=True, help="folder of the server's storage")
    p.add_argument("--port", type=int, default=0,
                   help="main port, routes under /nimbhttp and /_test (0: pick one)")
    p.add_argument("--fileserver-port", type=int,
                   help="also serve the routes without prefix on this port (0: pick one)")
    p.add_argument("--notification-port", type=int,
                   help="also answer the notification ping at /ping on this port")
    p.add_argument("--cert", help="TLS certificate (PEM); needs --key")
    p.add_argument("--key", help="TLS private key (PEM)")
    args = p.parse_args(argv)
    if bool(args.cert) != bool(args.key):
        p.error("--cert and --key go together")
    return args


async def start_site(runner_app, port, ssl_context):
    runner = web.AppRunner(runner_app, access_log=None)
    await runner.setup()
    # Terminated, the server stops within a second: a client still sending a
    # body (a daemon in the middle of an upload) would otherwise hold the
    # shutdown for aiohttp's default minute.
    site = web.TCPSite(runner, HOST, port, ssl_context=ssl_context, shutdown_timeout=1.0)
    await site.start()
    bound = site._server.sockets[0].getsockname()[1]
    return runner, bound


async def main(argv):
    args = parse_args(argv)
    ssl_context = None
    if args.cert:
        ssl_context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        ssl_context.load_cert_chain(args.cert, args.key)
    server = SyncServer(Store(args.data), ssl_context)
    runners, ports = [], {"port": None, "fileserver_port": None, "notification_port": None}
    apps = [("port", args.port, lambda: server.make_app("nimbhttp", True)),
            ("fileserver_port", args.fileserver_port, lambda: server.make_app("direct", False)),
            ("notification_port", args.notification_port, server.make_ping_app)]
    for key, port, make in apps:
        if port is None:
            continue
        runner, ports[key] = await start_site(make(), port, ssl_context)
        runners.append(runner)
    print(json.dumps(ports), flush=True)
    stop = asyncio.Event()
    loop = asyncio.get_running_loop()
    for sig in (signal.SIGTERM, signal.SIGINT):
        loop.add_signal_handler(sig, stop.set)
    await stop.wait()
    for runner in runners:
        await runner.cleanup()


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1:]))
