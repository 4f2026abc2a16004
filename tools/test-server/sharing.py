"""The sharing part of the REST API: a folder's shares to users and groups
(list, add, change, remove), the users and groups a client may share with,
and leaving a library another user shared.

DESIGN: folder shares live in the Store's JSON state ("folder_shares":
library id -> folder path -> {"user": {e-mail: permission}, "group":
{group id: permission}}); groups are added through the control API
("groups": id -> {"name", "creator", "members"}). Users are the accounts of
the control API. A user share of a folder also shares its library with that
user (control "/repos/{id}/share"), so the user lists it as "srepo" in
"api2/repos/"; removing the user's last folder share of the library ends
that share again.
"""

import json

from aiohttp import web

import control
from browse import BrowseApi, Refused, norm_path


def _json(value, status=200):
    return web.Response(status=status, text=json.dumps(value), content_type="application/json")


class SharingApi:
    def __init__(self, rest):
        self.rest = rest
        self.store = rest.store
        for key in ("folder_shares", "groups"):
            self.store.state.setdefault(key, {})

    # (endpoint name, method, path, handler name)
    ROUTES = [
        ("shared-items", "GET", "/api2/repos/{repo}/dir/shared_items/", "shared_items"),
        ("shared-items", "PUT", "/api2/repos/{repo}/dir/shared_items/", "share_add"),
        ("shared-items", "POST", "/api2/repos/{repo}/dir/shared_items/", "share_update"),
        ("shared-items", "DELETE", "/api2/repos/{repo}/dir/shared_items/", "share_remove"),
        ("search-user", "GET", "/api2/search-user/", "search_user"),
        ("groups", "GET", "/api2/groups/", "groups"),
        ("beshared-repos", "DELETE", "/api2/beshared-repos/{repo}/", "unshare"),
    ]

    def add_routes(self, app, endpoints):
        for name, method, path, func in self.ROUTES:
            # Refusals answer as the file-browser routes answer them.
            handler = BrowseApi._wrap(getattr(self, "h_" + func))
            endpoints[handler] = name
            app.router.add_route(method, path, handler)

    # --- folder shares ------------------------------------------------------------

    def owned_folder(self, request):
        """(owner e-mail, library id, folder path, the folder's shares): only
        the library's owner shares its folders."""
        email = self.rest.login_of(request)
        repo_id = request.match_info["repo"].lower()
        rec = self.store.state["repos"].get(repo_id)
        if rec is None or rec["deleted"] or self.store.repo_permission(repo_id, email) is None:
            raise Refused(404, "Library not found.")
        if rec["owner"] != email:
            raise Refused(403, "Permission denied.")
        path = norm_path(request.query.get("p", "/"))
        shares = self.store.state["folder_shares"].setdefault(repo_id, {}).setdefault(
            path, {"user": {}, "group": {}})
        return email, repo_id, path, shares

    def target(self, values):
        """("user", e-mail) or ("group", id) named by query or form values."""
        kind = values.get("share_type", "")
        if kind == "user":
            email = values.get("username", "")
            if email not in self.store.state["accounts"]:
                raise Refused(400, "User %s not found." % email)
            return kind, email
        if kind == "group":
            gid = values.get("group_id", "")
            if gid not in self.store.state["groups"]:
                raise Refused(400, "Group %s not found." % gid)
            return kind, gid
        raise Refused(400, "share_type invalid.")

    @staticmethod
    def permission(form):
        perm = form.get("permission", "")
        if perm not in ("r", "rw"):
            raise Refused(400, "permission invalid.")
        return perm

    def _sync_library_share(self, repo_id, email):
        """The library is shared with the user while a folder share of it
        names the user."""
        perms = [s["user"][email] for s in self.store.state["folder_shares"][repo_id].values()
                 if email in s["user"]]
        control.share_repo(self.store, repo_id, email,
                           ("rw" if "rw" in perms else "r") if perms else None)

    async def h_shared_items(self, request):
        _, _, _, shares = self.owned_folder(request)
        out = []
        for email, perm in sorted(shares["user"].items()):
            rec = self.store.state["accounts"].get(email, {})
            out.append({"share_type": "user", "permission": perm,
                        "user_info": {"name": email,
                                      "nickname": rec.get("name", rec.get("username", ""))}})
        for gid, perm in sorted(shares["group"].items()):
            out.append({"share_type": "group", "permission": perm,
                        "group_info": {"id": int(gid),
                                       "name": self.store.state["groups"][gid]["name"]}})
        return _json(out)

    async def h_share_add(self, request):
        _, repo_id, _, shares = self.owned_folder(request)
        form = await request.post()
        perm = self.permission(form)
        kind, who = self.target(form)
        shares[kind][who] = perm
        if kind == "user":
            self._sync_library_share(repo_id, who)
        self.store.save()
        return _json({"success": [{"share_type": kind, "permission": perm}], "failed": []})

    async def h_share_update(self, request):
        _, repo_id, _, shares = self.owned_folder(request)
        form = await request.post()
        perm = self.permission(form)
        kind, who = self.target(request.query)
        if who not in shares[kind]:
            raise Refused(404, "Share not found.")
        shares[kind][who] = perm
        if kind == "user":
            self._sync_library_share(repo_id, who)
        self.store.save()
        return _json({"success": True})

    async def h_share_remove(self, request):
        _, repo_id, _, shares = self.owned_folder(request)
        kind, who = self.target(request.query)
        if shares[kind].pop(who, None) is None:
            raise Refused(404, "Share not found.")
        if kind == "user":
            self._sync_library_share(repo_id, who)
        self.store.save()
        return _json({"success": True})

    # --- users and groups ---------------------------------------------------------

    async def h_search_user(self, request):
        email = self.rest.login_of(request)
        q = request.query.get("q", "").lower()
        users = []
        for other, rec in sorted(self.store.state["accounts"].items()):
            name = rec.get("name", rec.get("username", "")) or ""
            if other != email and q and (q in other.lower() or q in name.lower()):
                users.append({"email": other, "name": name,
                              "contact_email": rec.get("contact_email", ""),
                              "avatar_url": "%s://%s/image-view/avatars/default.png" % (
                                  request.scheme, request.host)})
        return _json({"users": users})

    async def h_groups(self, request):
        email = self.rest.login_of(request)
        out = [{"id": int(gid), "name": g["name"], "creator": g["creator"]}
               for gid, g in sorted(self.store.state["groups"].items(), key=lambda i: int(i[0]))
               if email == g["creator"] or email in g["members"]]
        return _json(out)

    async def h_unshare(self, request):
        email = self.rest.login_of(request)
        repo_id = request.match_info["repo"].lower()
        rec = self.store.state["repos"].get(repo_id)
        q = request.query
        if q.get("share_type") != "personal":
            raise Refused(400, "share_type invalid.")
        if rec is None or email not in rec.get("shares", {}) or rec["owner"] != q.get("from"):
            raise Refused(404, "Library not found.")
        for shares in self.store.state["folder_shares"].get(repo_id, {}).values():
            shares["user"].pop(email, None)
        control.share_repo(self.store, repo_id, email, None)
        return _json({"success": True})

    # --- test control ---------------------------------------------------------------

    def add_control_routes(self, app, handler, body):
        store = self.store

        async def groups(request):
            """Adds a group; its id is given or the next free one."""
            b = await body(request)
            ids = [int(i) for i in store.state["groups"]]
            gid = str(int(b.get("id", max(ids, default=0) + 1)))
            store.state["groups"][gid] = {"name": b["name"], "creator": b["creator"],
                                          "members": list(b.get("members", []))}
            store.save()
            return web.json_response({"id": int(gid)})

        async def folder_shares(request):
            return web.json_response(store.state["folder_shares"])

        for method, path, func in [
                ("POST", "/_test/groups", groups),
                ("GET", "/_test/folder-shares", folder_shares)]:
            app.router.add_route(method, path, handler(func))
