"""The activity part of the REST API: starred items in both of the
server's forms, the activity feed by pages, the changes of one commit, the
file search over the caller's libraries, and thumbnails.

DESIGN: the starred items and the activity feed are lists per account in
the Store's JSON state ("starred", "activities"), set through the control
API. The feed is kept newest first and paged by offset, 25 a page, as a
real server pages it: events added between two page requests shift the
later pages, which is what a client has to cope with. Commit changes,
search hits and thumbnails are read from the libraries' stored commits and
trees, so they follow every change the sync protocol or the control API
made.
"""

import json

from aiohttp import web

import formats
from store import NotFound

EVENTS_PER_PAGE = 25


def _json(value, status=200):
    return web.Response(status=status, text=json.dumps(value), content_type="application/json")


def _int(value, default):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


class ActivityApi:
    def __init__(self, rest):
        self.rest = rest
        self.store = rest.store
        for key in ("starred", "activities"):
            self.store.state.setdefault(key, {})

    # (endpoint name, method, path, handler name)
    ROUTES = [
        ("starred-files", "GET", "/api2/starredfiles/", "starred_files"),
        ("starred-items", "GET", "/api/v2.1/starred-items/", "starred_items"),
        ("activities", "GET", "/api/v2.1/activities/", "activities"),
        ("commit-details", "GET", "/api2/repo_history_changes/{repo}/", "commit_details"),
        ("search", "GET", "/api2/search/", "search"),
        ("thumbnail", "GET", "/api2/repos/{repo}/thumbnail/", "thumbnail"),
    ]

    def add_routes(self, app, endpoints):
        for name, method, path, func in self.ROUTES:
            handler = getattr(self, "h_" + func)
            endpoints[handler] = name
            app.router.add_route(method, path, handler)

    def usable(self, request, repo_id):
        """(e-mail, library id) when the caller may read the library; 404
        otherwise, as for an unknown one."""
        email = self.rest.login_of(request)
        repo_id = repo_id.lower()
        rec = self.store.state["repos"].get(repo_id)
        if rec is None or rec["deleted"] or self.store.repo_permission(repo_id, email) is None:
            raise web.HTTPNotFound(text=json.dumps({"error_msg": "Library not found."}),
                                   content_type="application/json")
        return email, repo_id

    # --- starred items ----------------------------------------------------------

    async def h_starred_files(self, request):
        email = self.rest.login_of(request)
        out = []
        for item in self.store.state["starred"].get(email, []):
            out.append({"repo": item["repo_id"], "repo_name": item["repo_name"],
                        "path": item["path"], "mtime": item["mtime"], "size": item["size"],
                        "dir": item["is_dir"]})
        return _json(out)

    async def h_starred_items(self, request):
        email = self.rest.login_of(request)
        out = []
        for item in self.store.state["starred"].get(email, []):
            name = item["path"].rstrip("/").rsplit("/", 1)[-1] or item["repo_name"]
            out.append({"repo_id": item["repo_id"], "repo_name": item["repo_name"],
                        "path": item["path"], "obj_name": name, "is_dir": item["is_dir"],
                        "mtime": item["mtime_iso"]})
        return _json({"starred_item_list": out})

    # --- activities -------------------------------------------------------------

    async def h_activities(self, request):
        email = self.rest.login_of(request)
        page = max(_int(request.query.get("page"), 1), 1)
        events = self.store.state["activities"].get(email, [])
        start = (page - 1) * EVENTS_PER_PAGE
        return _json({"events": events[start:start + EVENTS_PER_PAGE]})

    # --- commit changes ---------------------------------------------------------

    def _files_and_dirs(self, repo_id, version, commit_id):
        if commit_id is None:
            return {}, set()
        root = self.store.commit(repo_id, commit_id)["root_id"]
        files, dirs = {}, set()
        for path, e in self.store.walk(repo_id, version, root):
            if e.is_dir:
                dirs.add(path)
            elif e.is_file:
                files[path] = e.id
        return files, dirs

    async def h_commit_details(self, request):
        _, repo_id = self.usable(request, request.match_info["repo"])
        commit_id = request.query.get("commit_id", "")
        try:
            commit = self.store.commit(repo_id, commit_id)
        except (NotFound, formats.FormatError):
            return _json({"error_msg": "Commit not found."}, 404)
        version = self.store.repo(repo_id)["version"]
        new_files, new_dirs = self._files_and_dirs(repo_id, version, commit_id)
        old_files, old_dirs = self._files_and_dirs(repo_id, version, commit.get("parent_id"))
        added = sorted(p for p in new_files if p not in old_files)
        deleted = sorted(p for p in old_files if p not in new_files)
        renamed = []
        # A file that left one path and arrived with the same content at
        # another was moved, as the server's diff reports it.
        for old in list(deleted):
            match = next((p for p in added if new_files[p] == old_files[old]), None)
            if match is not None:
                renamed += [old, match]
                deleted.remove(old)
                added.remove(match)
        return _json({
            "added_files": added, "deleted_files": deleted,
            "modified_files": sorted(p for p in new_files
                                     if p in old_files and new_files[p] != old_files[p]),
            "renamed_files": renamed,
            "added_dirs": sorted(new_dirs - old_dirs),
            "deleted_dirs": sorted(old_dirs - new_dirs)})

    # --- search -----------------------------------------------------------------

    async def h_search(self, request):
        email = self.rest.login_of(request)
        q = request.query
        keyword = q.get("q", "").lower()
        if not keyword:
            return _json({"error_msg": "q invalid."}, 400)
        page = max(_int(q.get("page"), 1), 1)
        per_page = max(_int(q.get("per_page"), 10), 1)
        only = q.get("search_repo", "").lower()
        hits = []
        for repo_id in sorted(self.store.state["repos"]):
            rec = self.store.state["repos"][repo_id]
            if rec["deleted"] or rec.get("virtual") or (only and repo_id != only) or \
                    self.store.repo_permission(repo_id, email) is None:
                continue
            root = self.store.commit(repo_id, rec["head"])["root_id"]
            for path, e in self.store.walk(repo_id, rec["version"], root):
                if keyword in e.name.lower():
                    hits.append({"repo_id": repo_id, "name": e.name, "oid": e.id,
                                 "last_modified": e.mtime, "fullpath": "/" + path + ("/" if e.is_dir else ""),
                                 "size": 0 if e.is_dir else
                                 self.store.file_size(repo_id, rec["version"], e),
                                 "is_dir": e.is_dir})
        start = (page - 1) * per_page
        return _json({"total": len(hits), "results": hits[start:start + per_page],
                      "has_more": start + per_page < len(hits)})

    # --- thumbnails -------------------------------------------------------------

    async def h_thumbnail(self, request):
        import control
        _, repo_id = self.usable(request, request.match_info["repo"])
        try:
            data = control.read_file(self.store, repo_id, request.query.get("p", ""))
        except (NotFound, ValueError):
            return _json({"error_msg": "File not found."}, 404)
        # The file's own bytes: a picture file is its thumbnail, anything
        # else shows the client what a broken thumbnail looks like.
        return web.Response(body=data, content_type="image/png")

    # --- test control -----------------------------------------------------------

    def add_control_routes(self, app, handler, body):
        store = self.store

        async def starred(request):
            """Adds a starred item to the account's list."""
            b = await body(request)
            item = {"repo_id": b["repo_id"], "repo_name": b.get("repo_name", ""),
                    "path": b["path"], "is_dir": bool(b.get("is_dir", False)),
                    "mtime": int(b.get("mtime", 0)), "size": int(b.get("size", 0)),
                    "mtime_iso": b.get("mtime_iso", "")}
            store.state["starred"].setdefault(b["email"], []).append(item)
            store.save()
            return web.json_response({})

        async def activities(request):
            """Puts events in front of the account's feed (the newest comes
            first in `events`); `replace` starts the feed afresh."""
            b = await body(request)
            events = b.get("events", [])
            if not isinstance(events, list):
                raise ValueError("events must be a list")
            feed = store.state["activities"]
            old = [] if b.get("replace") else feed.get(b["email"], [])
            feed[b["email"]] = events + old
            store.save()
            return web.json_response({"count": len(feed[b["email"]])})

        for method, path, func in [
                ("POST", "/_test/starred", starred),
                ("POST", "/_test/activities", activities)]:
            app.router.add_route(method, path, handler(func))
