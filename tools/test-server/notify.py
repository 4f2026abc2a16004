"""The notification service of the test server: a websocket on which a
client subscribes libraries with the JWT tokens the server issued, and over
which the server pushes library events.

DESIGN: runs on the server's one event loop. Each connection has a queue
and a writer task, so events leave in the order they were published. The
protocol: the client sends {"type": "subscribe"|"unsubscribe", "content":
{"repos": [{"id", "jwt_token"?}]}}; the server sends {"type", "content"}
events: "repo-update" after a head change, "file-lock-changed" after a lock
change, "folder-perm-changed" after a permission change (to the
subscriptions of the user the permission belongs to) and "jwt-expired" when
the control API expires a library's tokens. A subscription whose token the
server did not issue, issued for another library, or expired is ignored.
"""

import asyncio
import json
import time

from aiohttp import WSMsgType, web

PROTOCOL = "notification.amberstrand.org"
HEARTBEAT = 20  # seconds between the server's pings


class Connection:
    def __init__(self, ws):
        self.ws = ws
        self.subscriptions = {}  # library id -> e-mail of the token's user
        self.queue = asyncio.Queue()


class NotificationService:
    def __init__(self, store):
        self.store = store
        self.connections = []
        self.accepted = 0  # connections ever accepted
        self.refused = 0  # subscriptions refused

    # --- tokens ----------------------------------------------------------------

    def record_jwt(self, jwt, repo_id, email, exp):
        self.store.state.setdefault("jwts", {})[jwt] = {
            "repo_id": repo_id, "email": email, "exp": exp, "expired": False}
        self.store.save()

    def _jwt_user(self, jwt, repo_id):
        info = self.store.state.get("jwts", {}).get(jwt) if isinstance(jwt, str) else None
        if info is None or info["expired"] or info["exp"] <= time.time() \
                or info["repo_id"] != repo_id:
            return None
        return info["email"]

    # --- the websocket -------------------------------------------------------

    async def handle(self, request):
        ws = web.WebSocketResponse(protocols=(PROTOCOL,), heartbeat=HEARTBEAT)
        await ws.prepare(request)
        conn = Connection(ws)
        self.connections.append(conn)
        self.accepted += 1
        writer = asyncio.ensure_future(self._write(conn))
        try:
            async for msg in ws:
                if msg.type == WSMsgType.TEXT:
                    self._receive(conn, msg.data)
        finally:
            writer.cancel()
            if conn in self.connections:
                self.connections.remove(conn)
        return ws

    async def _write(self, conn):
        while True:
            text = await conn.queue.get()
            if conn.ws.closed:
                return
            try:
                await conn.ws.send_str(text)
            except ConnectionError:
                return

    def _receive(self, conn, data):
        try:
            msg = json.loads(data)
            kind, repos = msg["type"], msg["content"]["repos"]
        except (ValueError, KeyError, TypeError):
            return
        if not isinstance(repos, list):
            return
        for entry in repos:
            if not isinstance(entry, dict) or not isinstance(entry.get("id"), str):
                continue
            repo_id = entry["id"].lower()
            if kind == "subscribe":
                email = self._jwt_user(entry.get("jwt_token"), repo_id)
                if email is None:
                    self.refused += 1
                else:
                    conn.subscriptions[repo_id] = email
            elif kind == "unsubscribe":
                conn.subscriptions.pop(repo_id, None)

    # --- events --------------------------------------------------------------

    def send(self, conn, text):
        conn.queue.put_nowait(text)

    def publish(self, repo_id, kind, content, email=None):
        """Sends the event to every subscription of the library (of the user
        `email` only, when given)."""
        text = json.dumps({"type": kind, "content": content})
        for conn in self.connections:
            owner = conn.subscriptions.get(repo_id)
            if owner is not None and (email is None or owner == email):
                self.send(conn, text)

    def head_changed(self, repo_id, head):
        self.publish(repo_id, "repo-update", {"repo_id": repo_id, "commit_id": head})

    def lock_changed(self, repo_id, path, email):
        """email None: the file was unlocked."""
        content = {"repo_id": repo_id, "path": path,
                   "change_event": "unlocked" if email is None else "locked"}
        if email is not None:
            content["lock_user"] = email
        self.publish(repo_id, "file-lock-changed", content)

    def perms_changed(self, repo_id, email, old, new):
        """Publishes one event per permission that was added, changed or
        removed between two {"user_perms", "group_perms"} lists of a user."""
        for kind, key in (("user", "user_perms"), ("group", "group_perms")):
            before = {p["path"]: p["permission"] for p in old.get(key, [])}
            after = {p["path"]: p["permission"] for p in new.get(key, [])}
            for path, perm in after.items():
                if path not in before:
                    event = "add"
                elif before[path] != perm:
                    event = "modify"
                else:
                    continue
                self._perm_event(repo_id, email, path, kind, event, perm)
            for path, perm in before.items():
                if path not in after:
                    self._perm_event(repo_id, email, path, kind, "del", perm)

    def _perm_event(self, repo_id, email, path, kind, event, perm):
        self.publish(repo_id, "folder-perm-changed",
                     {"repo_id": repo_id, "path": path, "type": kind,
                      "change_event": event, "perm": perm}, email)

    # --- control -------------------------------------------------------------

    def expire(self, repo_id):
        """Expires every token of the library; its subscribers get
        "jwt-expired" and lose the subscription."""
        for info in self.store.state.get("jwts", {}).values():
            if info["repo_id"] == repo_id:
                info["expired"] = True
        self.store.save()
        self.publish(repo_id, "jwt-expired", {"repo_id": repo_id})
        for conn in self.connections:
            conn.subscriptions.pop(repo_id, None)

    def push(self, text, repo_id=None):
        """Sends text as it is to every connection (to the subscribers of
        the library, when given)."""
        for conn in self.connections:
            if repo_id is None or repo_id in conn.subscriptions:
                self.send(conn, text)

    async def drop(self):
        for conn in list(self.connections):
            await conn.ws.close()

    def info(self):
        subs = {}
        for conn in self.connections:
            for repo_id in conn.subscriptions:
                subs[repo_id] = subs.get(repo_id, 0) + 1
        return {"connections": len(self.connections), "accepted": self.accepted,
                "refused": self.refused, "subscriptions": subs}
