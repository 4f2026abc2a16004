#!/usr/bin/python3
"""A minimal HTTP proxy for tests: listens on 127.0.0.1 (port 0: pick one),
prints {"port": N} once listening, appends each request line and its
Proxy-Authorization value (JSON, one per line) to LOG, then carries the
request: a CONNECT becomes a tunnel to the host and port asked for; a
request in absolute form ("GET http://host:port/path HTTP/1.1") goes to that
host in origin form, without the proxy's headers, as the connection's only
request. With --require-auth a request without Proxy-Authorization gets 407
(Basic), as a proxy that wants credentials answers.

    /usr/bin/python3 connect-proxy.py [--require-auth] LOG
"""

import argparse
import asyncio
import json
import urllib.parse


async def pipe(reader, writer):
    try:
        while True:
            data = await reader.read(65536)
            if not data:
                break
            writer.write(data)
            await writer.drain()
    except ConnectionError:
        pass
    finally:
        writer.close()


def origin_request(method, target, version, headers):
    """The head of an absolute-form request as the origin server gets it,
    and the host and port to send it to."""
    url = urllib.parse.urlsplit(target)
    path = url.path or "/"
    if url.query:
        path += "?" + url.query
    kept = [h for h in headers
            if h.split(":", 1)[0].strip().lower() not in
            ("proxy-authorization", "proxy-connection", "connection", "keep-alive")]
    lines = ["%s %s %s" % (method, path, version)] + kept + ["Connection: close", "", ""]
    return "\r\n".join(lines).encode("latin-1"), url.hostname, url.port or 80


async def handle(reader, writer, log, require_auth):
    try:
        head = await reader.readuntil(b"\r\n\r\n")
    except (asyncio.IncompleteReadError, ConnectionError):
        writer.close()
        return
    lines = head.decode("latin-1").split("\r\n")
    method, target, version = lines[0].split(" ")[:3]
    headers = [line for line in lines[1:] if line]
    auth = next((line.split(":", 1)[1].strip() for line in headers
                 if line.lower().startswith("proxy-authorization:")), None)
    with open(log, "a") as f:
        f.write(json.dumps({"request": lines[0], "auth": auth}) + "\n")
    if require_auth and auth is None:
        length = next((int(line.split(":", 1)[1]) for line in headers
                       if line.lower().startswith("content-length:")), 0)
        try:
            await reader.readexactly(length)
        except (asyncio.IncompleteReadError, ConnectionError):
            writer.close()
            return
        writer.write(b"HTTP/1.1 407 Proxy Authentication Required\r\n"
                     b"Proxy-Authenticate: Basic realm=\"test\"\r\n"
                     b"Content-Length: 0\r\n\r\n")
        await writer.drain()
        # The client sends its credentials on this connection or a new one.
        return await handle(reader, writer, log, require_auth)
    if method == "CONNECT":
        host, port = target.rsplit(":", 1)
        up_reader, up_writer = await asyncio.open_connection(host, int(port))
        writer.write(b"HTTP/1.1 200 Connection established\r\n\r\n")
    elif target.startswith("http://"):
        request, host, port = origin_request(method, target, version, headers)
        up_reader, up_writer = await asyncio.open_connection(host, port)
        up_writer.write(request)
    else:
        writer.write(b"HTTP/1.1 405 Method Not Allowed\r\n\r\n")
        writer.close()
        return
    await asyncio.gather(pipe(reader, up_writer), pipe(up_reader, writer))


async def main(args):
    server = await asyncio.start_server(
        lambda r, w: handle(r, w, args.log, args.require_auth), "127.0.0.1", 0)
    print(json.dumps({"port": server.sockets[0].getsockname()[1]}), flush=True)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--require-auth", action="store_true")
    parser.add_argument("log")
    asyncio.run(main(parser.parse_args()))
