#!/usr/bin/python3
"""A minimal HTTP CONNECT proxy for tests: listens on 127.0.0.1 (port 0:
pick one), prints {"port": N} once listening, appends each request line and
its Proxy-Authorization value (JSON, one per line) to LOG, then tunnels the
connection to the host and port asked for.

    /usr/bin/python3 connect-proxy.py LOG
"""

import asyncio
import json
import sys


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


async def handle(reader, writer, log):
    head = await reader.readuntil(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    method, target = lines[0].split(" ")[:2]
    auth = next((line.split(":", 1)[1].strip() for line in lines[1:]
                 if line.lower().startswith("proxy-authorization:")), None)
    with open(log, "a") as f:
        f.write(json.dumps({"request": lines[0], "auth": auth}) + "\n")
    if method != "CONNECT":
        writer.write(b"HTTP/1.1 405 Method Not Allowed\r\n\r\n")
        writer.close()
        return
    host, port = target.rsplit(":", 1)
    up_reader, up_writer = await asyncio.open_connection(host, int(port))
    writer.write(b"HTTP/1.1 200 Connection established\r\n\r\n")
    await asyncio.gather(pipe(reader, up_writer), pipe(up_reader, writer))


async def main(log):
    server = await asyncio.start_server(lambda r, w: handle(r, w, log), "127.0.0.1", 0)
    print(json.dumps({"port": server.sockets[0].getsockname()[1]}), flush=True)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1]))
