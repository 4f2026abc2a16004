"""A client of the daemon's RPC socket, written from the wire format alone.

A message is a 4-byte big-endian length followed by that many bytes of UTF-8
JSON. A request is {"service": S, "request": [function, args...]}; the reply
is {"ret": value} or {"err_code": code, "err_msg": text}. Arguments travel as
JSON integers, strings or null; records come back as objects of their
properties by dash name, lists of records as arrays. One request, one reply,
in order, on a connection that stays open.
"""

import json
import socket
import struct

RPC_SERVICE = "nimbrel-rpcserver"
THREADED_RPC_SERVICE = "nimbrel-threaded-rpcserver"


class RpcError(Exception):
    """An error the called function (or the RPC library) reported."""

    def __init__(self, code, message):
        super().__init__("%s %s" % (code, message))
        self.code = code
        self.message = message


class TransportError(Exception):
    """The connection closed or broke before a reply came."""


class RpcClient:
    def __init__(self, path, service=RPC_SERVICE):
        self.path = path
        self.service = service
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            self.sock.connect(path)
        except OSError:
            self.sock.close()
            raise

    def close(self):
        self.sock.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _recv_exact(self, n):
        parts = []
        while n:
            chunk = self.sock.recv(n)
            if not chunk:
                raise TransportError("connection closed by the daemon")
            parts.append(chunk)
            n -= len(chunk)
        return b"".join(parts)

    def call(self, function, *args):
        """The function's result; RpcError when it reports an error."""
        body = json.dumps({"service": self.service, "request": [function, *args]}).encode()
        try:
            self.sock.sendall(struct.pack(">I", len(body)) + body)
            size = struct.unpack(">I", self._recv_exact(4))[0]
            reply = json.loads(self._recv_exact(size))
        except OSError as e:
            raise TransportError(str(e)) from None
        if "err_code" in reply:
            raise RpcError(reply["err_code"], reply.get("err_msg"))
        return reply.get("ret")

    def error_of(self, function, *args):
        """(code, message) of the error the call reports; None when it succeeds."""
        try:
            self.call(function, *args)
        except RpcError as e:
            return e.code, e.message
        return None
