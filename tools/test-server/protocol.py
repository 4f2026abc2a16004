"""The server side of the sync protocol over aiohttp.

DESIGN: one event loop serves every port; handlers use the Store
synchronously, so a request sees and leaves the state whole (no locks).
Every request passes the middleware, which names its endpoint, counts it,
logs it when it is a REST request and applies the test faults that match it
(forced answer, delay, cut body, dropped connection, redirect, extra answer
headers). Routes exist twice: under "/nimbhttp" on the main port and without
prefix on the optional file-server port; the REST API (rest.py) lives at the
main port's root.
"""

import asyncio
import base64
import hashlib
import hmac
import json
import secrets
import time
from collections import defaultdict

from aiohttp import web

import formats
import merge
import rest
from formats import ZERO_ID, FormatError
from notify import NotificationService
from store import NotFound

LOCKED_TEXT = "File %s is locked"
FOLDER_PERM_TEXT = "Update to path %s is not allowed by folder permission settings"
TOO_MANY_FILES_TEXT = "Too many files in library"

# (endpoint name, method, path below the prefix)
ROUTES = [
    ("protocol-version", "GET", "/protocol-version"),
    ("head-commits-multi", "POST", "/repo/head-commits-multi/"),
    ("folder-perm", "POST", "/repo/folder-perm"),
    ("locked-files", "POST", "/repo/locked-files"),
    ("head-commit", "GET", "/repo/{repo}/commit/HEAD"),
    ("update-branch", "PUT", "/repo/{repo}/commit/HEAD/"),
    ("commit-get", "GET", "/repo/{repo}/commit/{id}"),
    ("commit-put", "PUT", "/repo/{repo}/commit/{id}"),
    ("lock-file", "PUT", "/repo/{repo}/lock-file"),
    ("unlock-file", "PUT", "/repo/{repo}/unlock-file"),
    ("jwt-token", "GET", "/repo/{repo}/jwt-token"),
    ("permission-check", "GET", "/repo/{repo}/permission-check/"),
    ("quota-check", "GET", "/repo/{repo}/quota-check/"),
    ("check-fs", "POST", "/repo/{repo}/check-fs/"),
    ("recv-fs", "POST", "/repo/{repo}/recv-fs/"),
    ("check-blocks", "POST", "/repo/{repo}/check-blocks/"),
    ("block-get", "GET", "/repo/{repo}/block/{id}"),
    ("block-put", "PUT", "/repo/{repo}/block/{id}"),
    ("fs-id-list", "GET", "/repo/{repo}/fs-id-list/"),
    ("pack-fs", "POST", "/repo/{repo}/pack-fs/"),
    ("block-map", "GET", "/repo/{repo}/block-map/{id}"),
]

WRITE_ENDPOINTS = {"update-branch", "commit-put", "recv-fs", "block-put", "lock-file",
                   "unlock-file"}


class HttpError(Exception):
    def __init__(self, status, body=""):
        super().__init__(status, body)
        self.status, self.body = status, body


def _text(status, body=""):
    return web.Response(status=status, text=body)


def _json(value, status=200):
    return web.Response(status=status, text=json.dumps(value),
                        content_type="application/json")


def _ids_body(data, limit=None):
    try:
        ids = json.loads(data)
    except ValueError:
        raise HttpError(400, "Invalid JSON") from None
    if not isinstance(ids, list) or not all(formats.is_object_id(i) for i in ids):
        raise HttpError(400, "Expected a JSON array of object ids")
    if limit is not None and len(ids) > limit:
        raise HttpError(400, "Too many ids")
    return ids


class Fault:
    """One test fault: matches an endpoint (and optionally a layout, a library
    or an object id) a number of times ("times", -1 = always)."""

    FIELDS = ("endpoint", "layout", "repo_id", "id", "status", "body", "delay",
              "drop_after", "drop_request_after", "truncate", "omit_ids", "corrupt_ids",
              "times", "location", "endless", "headers")

    def __init__(self, spec):
        unknown = set(spec) - set(self.FIELDS)
        if unknown:
            raise ValueError("unknown fault fields: %s" % ", ".join(sorted(unknown)))
        if "endpoint" not in spec:
            raise ValueError("a fault needs an endpoint")
        for f in self.FIELDS:
            setattr(self, f, spec.get(f))
        if self.times is None:
            self.times = -1

    def matches(self, endpoint, layout, repo_ids, oid):
        """`repo_ids`: the libraries the request names (several for a batch
        of sync tokens, which a fault for any one of them hits)."""
        return (self.times != 0 and self.endpoint == endpoint
                and self.layout in (None, layout)
                and (self.repo_id is None or self.repo_id.lower() in repo_ids)
                and self.id in (None, oid))


class SyncServer:
    def __init__(self, store, ssl_context=None):
        self.store = store
        # The TLS context of every port (None without TLS): the control API
        # swaps its certificate for new connections.
        self.ssl_context = ssl_context
        # The REST requests received, as the echo route describes them.
        self.request_log = []
        self.faults = []
        self.released = asyncio.Event()
        self.counters = defaultdict(int)
        self.id_counters = defaultdict(lambda: defaultdict(int))
        # Requests that carried a token header, by the Host they were sent
        # to, and the connections the protocol requests came on.
        self.token_hosts = defaultdict(int)
        self.connections = set()
        # Bytes of bodies that never end, per endpoint, counted as they go
        # out: how much a client took before it hung up.
        self.endless_sent = defaultdict(int)
        # The same per body (each on a connection of its own), in the order
        # they began: {"endpoint", "sent", "closed"}, "closed" None while it
        # flows, then "client" (the client hung up) or "server" (the bound
        # went out and the server closed the connection).
        self.endless_bodies = []
        self._endpoints = {self.h_ping: "ping"}
        self.notify = NotificationService(store)
        self.rest = rest.RestApi(self)
        self._rest_endpoints = set()

    # --- apps --------------------------------------------------------------

    def make_app(self, layout, with_control):
        app = web.Application(middlewares=[self._middleware], client_max_size=1 << 30)
        prefix = "/nimbhttp" if layout == "nimbhttp" else ""
        for name, method, path in ROUTES:
            handler = getattr(self, "h_" + name.replace("-", "_"))
            self._endpoints[handler] = name
            app.router.add_route(method, prefix + path, handler)
        ping = "/notification/ping" if layout == "nimbhttp" else "/ping"
        app.router.add_route("GET", ping, self.h_ping)
        if layout == "nimbhttp":
            app.router.add_route("GET", "/notification", self.notify.handle)
            rest_routes = {}
            self.rest.add_routes(app, rest_routes)
            self._endpoints.update(rest_routes)
            self._rest_endpoints.update(rest_routes.values())
        app["layout"] = layout
        if with_control:
            import control
            control.add_routes(app, self)
        return app

    def make_ping_app(self):
        app = web.Application(middlewares=[self._middleware])
        app.router.add_route("GET", "/ping", self.h_ping)
        app.router.add_route("GET", "/", self.notify.handle)
        app["layout"] = "notification"
        return app

    def count_ids(self, endpoint, ids):
        for oid in ids:
            self.id_counters[endpoint][oid] += 1

    @web.middleware
    async def _middleware(self, request, handler):
        endpoint = self._endpoints.get(request.match_info.route.handler)
        request["endpoint"] = endpoint
        if endpoint is None:
            return await handler(request)
        self.counters[endpoint] += 1
        self.connections.add(request.transport)
        if request.headers.get("Nimbrel-Repo-Token") or request.headers.get("Authorization"):
            self.token_hosts[request.host] += 1
        repo_id = request.match_info.get("repo")
        repo_ids = [repo_id.lower()] if repo_id else []
        oid = request.match_info.get("id")
        if oid is not None and endpoint in ("block-get", "block-put", "block-map",
                                            "commit-get", "commit-put"):
            self.count_ids(endpoint, [oid])
        if endpoint == "repo-tokens":
            repo_ids = rest.repo_token_ids(request)
            self.count_ids(endpoint, repo_ids)
        fault = None
        for f in self.faults:
            if f.matches(endpoint, request.app["layout"], repo_ids, oid):
                fault = f
                if f.times > 0:
                    f.times -= 1
                break
        request["fault"] = fault
        if fault is not None and fault.delay:
            try:
                await asyncio.wait_for(self.released.wait(), fault.delay)
            except asyncio.TimeoutError:
                pass
        if fault is not None and fault.drop_request_after is not None:
            # Take part of the request body, then drop the connection.
            left = fault.drop_request_after
            while left > 0:
                chunk = await request.content.read(left)
                if not chunk:
                    break
                left -= len(chunk)
            request.transport.close()
            return web.Response(status=500)
        if endpoint in self._rest_endpoints:
            entry = await rest.describe(request)
            self.request_log.append(dict(entry, endpoint=endpoint))
        if fault is not None and fault.location is not None:
            await request.read()
            response = web.Response(status=fault.status or 302, text=fault.body or "",
                                    headers={"Location": fault.location})
        elif fault is not None and fault.status is not None:
            await request.read()
            response = _text(fault.status, fault.body or "")
        else:
            try:
                response = await handler(request)
            except HttpError as e:
                response = _text(e.status, e.body)
        if fault is not None and fault.headers:
            response.headers.update(fault.headers)
        if fault is not None and fault.endless is not None:
            return await self._endless(request, response, fault, endpoint)
        if fault is not None and (fault.truncate is not None or fault.drop_after is not None):
            return await self._cut(request, response, fault)
        return response

    async def _endless(self, request, response, fault, endpoint):
        """A body without a length that goes on after the answer (spaces),
        until the client hangs up or `endless` bytes went out; then the
        connection closes without ending the body."""
        body = response.body if isinstance(response.body, bytes) else b""
        stream = web.StreamResponse(status=response.status)
        stream.enable_chunked_encoding()
        await stream.prepare(request)
        filler = b" " * (256 * 1024)
        data = body
        record = {"endpoint": endpoint, "sent": 0, "closed": None}
        self.endless_bodies.append(record)
        try:
            while record["sent"] < fault.endless:
                chunk = (data or filler)[:fault.endless - record["sent"]]
                data = b""
                await stream.write(chunk)
                record["sent"] += len(chunk)
                self.endless_sent[endpoint] += len(chunk)
            record["closed"] = "server"
        except (ConnectionError, asyncio.CancelledError):
            # aiohttp cancels the handler once the client's side is gone; a
            # write into a closing connection fails.
            record["closed"] = "client"
        if request.transport is not None:
            request.transport.close()
        return stream

    async def _cut(self, request, response, fault):
        body = response.body if isinstance(response.body, bytes) else b""
        extra = fault.headers or {}
        if fault.truncate is not None:
            return web.Response(status=response.status, body=body[:fault.truncate],
                                content_type=response.content_type, headers=extra)
        # Announce the whole length, send a part and drop the connection.
        stream = web.StreamResponse(status=response.status,
                                    headers=dict(extra, **{"Content-Length": str(len(body))}))
        await stream.prepare(request)
        await stream.write(body[:fault.drop_after])
        request.transport.close()
        return stream

    def set_faults(self, specs):
        self.faults.extend(Fault(s) for s in specs)

    def clear_faults(self):
        self.faults = []
        self.released.set()
        self.released = asyncio.Event()

    # --- authorisation -------------------------------------------------------

    def _token(self, request):
        token = request.headers.get("Nimbrel-Repo-Token")
        if not token:
            auth = request.headers.get("Authorization", "")
            if auth.startswith("Token "):
                token = auth[6:].strip()
        return token

    def _library(self, request, damaged_ok=False):
        """Checks the library and the token of a library request; returns
        (library id, record, token info)."""
        repo_id = request.match_info["repo"].lower()
        try:
            rec = self.store.repo(repo_id)
        except NotFound:
            raise HttpError(404, "Library not found") from None
        info = self.store.token_info(self._token(request))
        if info is None or info["repo_id"] != repo_id:
            raise HttpError(403, "Access denied")
        if rec.get("deleted"):
            raise HttpError(444, "Library deleted")
        if rec.get("corrupted") and not damaged_ok:
            raise HttpError(445, "Library damaged")
        if request["endpoint"] in WRITE_ENDPOINTS and info["permission"] != "rw":
            raise HttpError(403, "Access denied")
        return repo_id, rec, info

    # --- protocol ------------------------------------------------------------

    async def h_protocol_version(self, request):
        return _json({"version": self.store.state["protocol_version"]})

    async def h_ping(self, request):
        return _json({"ret": "pong"})

    async def h_head_commit(self, request):
        repo_id, rec, _ = self._library(request, damaged_ok=True)
        if rec.get("corrupted"):
            return _json({"is_corrupted": 1})
        return _json({"is_corrupted": 0, "head_commit_id": rec["head"]})

    async def h_head_commits_multi(self, request):
        ids = self._json_body(await request.read(), list)
        out = {}
        for rid in ids:
            rec = self.store.state["repos"].get(str(rid).lower())
            if rec is not None and not rec.get("deleted"):
                out[rid] = rec["head"]
        return _json(out)

    def _json_body(self, data, kind):
        try:
            value = json.loads(data)
        except ValueError:
            raise HttpError(400, "Invalid JSON") from None
        if not isinstance(value, kind):
            raise HttpError(400, "Unexpected JSON")
        return value

    def _batch(self, data):
        """Entries {"repo_id", "token", "ts"} whose token opens that library."""
        for item in self._json_body(data, list):
            if not isinstance(item, dict):
                raise HttpError(400, "Unexpected JSON")
            repo_id = str(item.get("repo_id", "")).lower()
            info = self.store.token_info(item.get("token"))
            rec = self.store.state["repos"].get(repo_id)
            if info is None or info["repo_id"] != repo_id or rec is None:
                continue
            ts = item.get("ts")
            yield repo_id, rec, info, ts if isinstance(ts, int) else 0

    async def h_folder_perm(self, request):
        out = []
        for repo_id, rec, info, ts in self._batch(await request.read()):
            if rec["perms_ts"] > ts:
                perms = rec["folder_perms"].get(info["email"], {})
                out.append({"repo_id": repo_id, "ts": rec["perms_ts"],
                            "user_perms": perms.get("user_perms", []),
                            "group_perms": perms.get("group_perms", [])})
        return _json(out)

    async def h_locked_files(self, request):
        out = []
        for repo_id, rec, info, ts in self._batch(await request.read()):
            if rec["locks_ts"] > ts:
                files = [{"path": p, "by_me": int(owner == info["email"])}
                         for p, owner in sorted(rec["locks"].items())]
                out.append({"repo_id": repo_id, "ts": rec["locks_ts"], "locked_files": files})
        return _json(out)

    def _lock_path(self, request, repo_id, rec):
        """The file named by the query "p"; it must be a file of the head."""
        path = request.query.get("p", "").strip("/")
        if not path:
            raise HttpError(400, "Invalid path")
        files = dict(self.store.walk(repo_id, rec["version"], self._root(repo_id, rec)))
        if path not in files or not files[path].is_file:
            raise HttpError(404, "File not found")
        return path

    async def h_lock_file(self, request):
        repo_id, rec, info = self._library(request)
        path = self._lock_path(request, repo_id, rec)
        owner = rec["locks"].get(path)
        if owner is not None and owner != info["email"]:
            raise HttpError(403, LOCKED_TEXT % path)
        if owner is None:
            rec["locks"][path] = info["email"]
            self.touch_locks(rec)
            self.notify.lock_changed(repo_id, path, info["email"])
        return _text(200)

    async def h_unlock_file(self, request):
        repo_id, rec, info = self._library(request)
        path = self._lock_path(request, repo_id, rec)
        owner = rec["locks"].get(path)
        if owner is not None and owner != info["email"]:
            raise HttpError(403, LOCKED_TEXT % path)
        if owner is not None:
            del rec["locks"][path]
            self.touch_locks(rec)
            self.notify.lock_changed(repo_id, path, None)
        return _text(200)

    def touch_locks(self, rec):
        rec["locks_ts"] = max(int(time.time()), rec["locks_ts"] + 1)
        self.store.save()

    def touch_perms(self, rec):
        rec["perms_ts"] = max(int(time.time()), rec["perms_ts"] + 1)
        self.store.save()

    async def h_jwt_token(self, request):
        repo_id, _, info = self._library(request)

        def b64(data):
            return base64.urlsafe_b64encode(data).rstrip(b"=").decode()

        exp = int(time.time()) + 3 * 86400
        header = b64(json.dumps({"alg": "HS256", "typ": "JWT"}).encode())
        payload = b64(json.dumps({"repo_id": repo_id, "username": info["email"], "exp": exp,
                                  "jti": secrets.token_hex(8)}).encode())
        signing = (header + "." + payload).encode()
        sig = hmac.new(bytes.fromhex(self.store.state["secret"]), signing, hashlib.sha256)
        jwt = header + "." + payload + "." + b64(sig.digest())
        self.notify.record_jwt(jwt, repo_id, info["email"], exp)
        return _json({"jwt_token": jwt})

    async def h_permission_check(self, request):
        _, rec, info = self._library(request)
        op = request.query.get("op")
        if op not in ("upload", "download"):
            raise HttpError(400, "Invalid op")
        if rec.get("unsyncable_path"):
            return _json({"reason": "unsyncable share permission",
                          "unsyncable_path": rec["unsyncable_path"]}, 403)
        if op == "upload" and info["permission"] != "rw":
            return _json({"reason": "no write permission"}, 403)
        return _text(200)

    def _usage(self, repo_id, rec, root=None):
        return self.store.tree_stats(repo_id, rec["version"], root or self._root(repo_id, rec))

    def _root(self, repo_id, rec):
        return self.store.commit(repo_id, rec["head"])["root_id"]

    async def h_quota_check(self, request):
        repo_id, rec, _ = self._library(request)
        try:
            delta = int(request.query.get("delta", ""))
        except ValueError:
            raise HttpError(400, "Invalid delta") from None
        if rec.get("quota") is not None and self._usage(repo_id, rec)[1] + delta > rec["quota"]:
            raise HttpError(443, "Out of quota.")
        return _text(200)

    async def _get_object(self, request, read, what):
        repo_id, _, _ = self._library(request)
        try:
            return web.Response(body=read(repo_id, request.match_info["id"]),
                                content_type="application/octet-stream")
        except (NotFound, FormatError):
            raise HttpError(404, "%s not found" % what) from None

    async def h_commit_get(self, request):
        return await self._get_object(request, self.store.commit_bytes, "Commit")

    async def h_commit_put(self, request):
        repo_id, rec, _ = self._library(request)
        cid = request.match_info["id"]
        if not formats.is_object_id(cid):
            raise HttpError(400, "Invalid commit id")
        try:
            self.store.put_commit(repo_id, cid, await request.read())
        except FormatError as e:
            raise HttpError(400, "Bad commit: %s" % e) from None
        return _text(200)

    async def _check_ids(self, request, has):
        """Answers the ids of the request body that the store lacks."""
        repo_id, _, _ = self._library(request)
        ids = _ids_body(await request.read())
        self.count_ids(request["endpoint"], ids)
        return _json([i for i in ids if not has(repo_id, i)])

    async def h_check_fs(self, request):
        return await self._check_ids(request, self.store.has_fs)

    async def h_check_blocks(self, request):
        return await self._check_ids(request, self.store.has_block)

    async def h_recv_fs(self, request):
        repo_id, rec, _ = self._library(request)
        try:
            items = formats.unpack_objects(await request.read())
            self.store.put_fs_objects(repo_id, rec["version"], items)
        except FormatError as e:
            raise HttpError(400, "Bad fs object: %s" % e) from None
        self.count_ids("recv-fs", [oid for oid, _ in items])
        return _text(200)

    async def h_pack_fs(self, request):
        repo_id, _, _ = self._library(request)
        ids = _ids_body(await request.read())
        fault = request["fault"]
        omit = set(fault.omit_ids or ()) if fault is not None else set()
        corrupt = set(fault.corrupt_ids or ()) if fault is not None else set()
        items = []
        for oid in ids:
            if oid in omit or oid == ZERO_ID or not self.store.has_fs(repo_id, oid):
                continue
            data = self.store.fs_bytes(repo_id, oid)
            if oid in corrupt:
                data = data[:-1] + bytes([data[-1] ^ 0xFF])
            items.append((oid, data))
        self.count_ids("pack-fs", [oid for oid, _ in items])
        return web.Response(body=formats.pack_objects(items),
                            content_type="application/octet-stream")

    async def h_block_get(self, request):
        return await self._get_object(request, self.store.block, "Block")

    async def h_block_put(self, request):
        repo_id, _, _ = self._library(request)
        bid = request.match_info["id"]
        if not formats.is_object_id(bid):
            raise HttpError(400, "Invalid block id")
        self.store.put_block(repo_id, bid, await request.read())
        return _text(200)

    async def h_block_map(self, request):
        repo_id, rec, _ = self._library(request)
        try:
            f = self.store.file_object(repo_id, rec["version"], request.match_info["id"])
            return _json([self.store.block_size(repo_id, b) for b in f.block_ids])
        except (NotFound, FormatError):
            raise HttpError(404, "File not found") from None

    async def h_fs_id_list(self, request):
        repo_id, rec, _ = self._library(request)
        server_head = request.query.get("server-head")
        client_head = request.query.get("client-head")
        if not self.store.has_commit(repo_id, server_head or ""):
            raise HttpError(400, "Invalid server-head")
        if client_head is not None and not formats.is_object_id(client_head):
            raise HttpError(400, "Invalid client-head")
        version = rec["version"]
        known = set()
        if client_head and self.store.has_commit(repo_id, client_head):
            rec["client_heads"][self._token(request)] = client_head
            self.store.save()
            known = self.store.object_ids(repo_id, version,
                                          self.store.commit(repo_id, client_head)["root_id"])
        out, seen = [], set()

        def walk(dir_id):
            if dir_id == ZERO_ID or dir_id in known or dir_id in seen:
                return
            seen.add(dir_id)
            out.append(dir_id)
            for e in self.store.dir_entries(repo_id, version, dir_id):
                if e.is_dir:
                    walk(e.id)
                elif e.is_file and e.id != ZERO_ID and e.id not in known and e.id not in seen:
                    seen.add(e.id)
                    out.append(e.id)

        walk(self.store.commit(repo_id, server_head)["root_id"])
        return _json(out)

    # --- moving the branch ---------------------------------------------------

    async def h_update_branch(self, request):
        repo_id, rec, info = self._library(request)
        new_head = request.query.get("head", "")
        if not formats.is_object_id(new_head):
            raise HttpError(400, "Invalid head")
        if not self.store.has_commit(repo_id, new_head):
            raise HttpError(446, "Commit %s is missing" % new_head)
        version = rec["version"]
        uploaded = self.store.commit(repo_id, new_head)
        missing = self.store.missing_in_tree(repo_id, version, uploaded["root_id"])
        if missing:
            raise HttpError(446, "Failed to find %s" % missing)
        server_head = rec["head"]
        history = merge.ancestors(self.store, repo_id, server_head)
        if new_head in history:
            return _text(200)  # already there, e.g. resent after a crash
        server = self.store.commit(repo_id, server_head)
        if uploaded.get("parent_id") == server_head or \
                server_head in merge.ancestors(self.store, repo_id, new_head):
            result_root, result_head, merge_commit = uploaded["root_id"], new_head, None
        else:
            base = merge.merge_base(self.store, repo_id, server_head, new_head,
                                    rec["client_heads"].get(self._token(request)))
            base_root = self.store.commit(repo_id, base)["root_id"] if base else None
            result_root, conflict = merge.merge_trees(
                self.store, repo_id, version, base_root, server["root_id"],
                uploaded["root_id"], server.get("creator_name"), server["ctime"])
            result_head, merge_commit = formats.make_commit(
                repo_id, result_root, "0" * 40, uploaded.get("creator_name"),
                "Auto merge by system", parent_id=server_head, second_parent_id=new_head,
                repo_name=rec["name"], repo_desc=rec.get("desc", ""), enc=rec.get("enc"),
                version=version, new_merge=True, conflict=conflict)
        self._check_change(repo_id, rec, info, server["root_id"], result_root)
        if merge_commit is not None:
            self.store.put_commit(repo_id, result_head, merge_commit)
        rec["head"] = result_head
        rec["client_heads"][self._token(request)] = new_head
        self.store.save()
        self.notify.head_changed(repo_id, result_head)
        return _text(200)

    def _check_change(self, repo_id, rec, info, old_root, new_root):
        """Refuses a head move that touches a file locked by someone else or a
        path under a read-only folder, or that breaks a limit."""
        version = rec["version"]
        paths = merge.changed_paths(self.store, repo_id, version, old_root, new_root)
        for p in paths:
            owner = rec["locks"].get(p)
            if owner is not None and owner != info["email"]:
                raise HttpError(403, LOCKED_TEXT % p)
        perms = rec["folder_perms"].get(info["email"], {})
        for p in paths:
            if not path_writable(perms, "/" + p):
                raise HttpError(403, FOLDER_PERM_TEXT % ("/" + p))
        count, size = self._usage(repo_id, rec, new_root)
        if rec.get("file_limit") is not None and count > rec["file_limit"]:
            raise HttpError(403, TOO_MANY_FILES_TEXT)
        if rec.get("quota") is not None and size > rec["quota"] \
                and size > self._usage(repo_id, rec, old_root)[1]:
            raise HttpError(443, "Out of quota.")


def path_writable(perms, path):
    """The deepest user permission over path decides, then the deepest group
    permission; a path no permission covers is writable."""
    for kind in ("user_perms", "group_perms"):
        best = None
        for p in perms.get(kind, []):
            folder = "/" + p["path"].strip("/")
            if folder == "/" or path == folder or path.startswith(folder + "/"):
                if best is None or len(folder) > len(best[0]):
                    best = (folder, p["permission"])
        if best is not None:
            return best[1] == "rw"
    return True
