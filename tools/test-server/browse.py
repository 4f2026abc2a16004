"""The file-browser part of the REST API: folder listings of a library's
head, download, upload and update addresses, creating, renaming and deleting
entries, locks, copies and moves (at once or as tasks whose progress is
polled), share links, upload links, internal links, the upload and update
links of the file server with the posts they take (whole files, or chunks
gathered into a held part until the last one arrives).

DESIGN: every change to a library's tree is a server-made commit on top of
its head, so the sync protocol and the daemon see the browser's changes as
they would a real server's. Locks are the lock table the sync protocol
serves ("locks" of the library, path without leading "/"). Share links,
upload links, download, upload and update addresses and tasks live in the
Store's JSON state ("share_links", "upload_dir_links", "file_links",
"transfer_links", "tasks", "task_settings"). The held part of an
interrupted chunked upload is a file of its own below "held" in the data
folder, named by a digest of (library, folder, name), so that a file of
hundreds of MiB never passes through the JSON state. A copy or move task does its work when
it starts and then reports "running" for the first `polls` progress
queries (control "/tasks", default 1), so a client's polling is seen at
least once; a task set to fail changes nothing.
"""

import datetime
import hashlib
import json
import os
import re
import secrets
import time

from aiohttp import web

import control
import formats
from store import NotFound


def _json(value, status=200, headers=None):
    return web.Response(status=status, text=json.dumps(value),
                        content_type="application/json", headers=headers)


class Refused(Exception):
    """A request the API answers with a status and an "error_msg"."""

    def __init__(self, status, text):
        super().__init__(text)
        self.status, self.text = status, text


def _origin(request):
    return "%s://%s" % (request.scheme, request.host)


def split_path(path):
    """The names of a library path ("//a//b/" -> ["a", "b"]); "." and ".."
    are refused, so no request reaches outside the folder it names."""
    names = [n for n in (path or "").split("/") if n]
    if any(n in (".", "..") for n in names):
        raise Refused(400, "Invalid path.")
    return names


def norm_path(path):
    return "/" + "/".join(split_path(path))


def valid_name(name):
    return bool(name) and "/" not in name and name not in (".", "..") and "\0" not in name


class Tree:
    """A library's head as a nested dict {name: Dirent or dict}, changed in
    place and committed as one new head."""

    def __init__(self, store, repo_id):
        self.store, self.repo_id = store, repo_id
        self.rec = store.repo(repo_id)
        self.version = self.rec["version"]
        root = store.commit(repo_id, self.rec["head"])["root_id"]
        self.root = store.nested_tree(repo_id, self.version, root)

    def folder(self, names, create=False):
        """The dict of the folder `names`; NotFound when it is missing (or
        made, with `create`)."""
        node = self.root
        for name in names:
            child = node.get(name)
            if child is None and create:
                child = node[name] = {}
            if not isinstance(child, dict):
                raise NotFound("/".join(names))
            node = child
        return node

    def entry(self, names):
        """(parent dict, entry) of a path; the entry is None when missing."""
        if not names:
            raise Refused(400, "Invalid path.")
        parent = self.folder(names[:-1])
        return parent, parent.get(names[-1])

    def commit(self, email, description):
        root = self.store.build_tree(self.repo_id, self.version, self.root)
        return control._new_head(self.store, self.repo_id, root, email, description)


def _store_blocks(store, repo_id, data, password):
    """Cuts `data` into 1 MiB blocks (encrypted with the library's key for
    an encrypted library), stores them and writes the file object; its id."""
    rec = store.repo(repo_id)
    key = control._block_key(rec, repo_id, password)
    view = memoryview(data)  # blocks without copies of a file of hundreds of MiB
    block_ids = [control.put_file_block(store, repo_id, view[start:start + (1 << 20)], key)
                 for start in range(0, len(data), 1 << 20)]
    return store.write_file_object(repo_id, rec["version"], block_ids, len(data))


def store_upload(store, repo_id, folders, name, data, email, password=None):
    """Stores `data` as a new file `name` in the folder that the paths of
    `folders` name one below the other (made when missing; a taken name gets
    a number) and commits it as the library's new head; the file's object
    id. An encrypted library needs its password."""
    if not valid_name(name):
        raise Refused(400, "Invalid file name.")
    names = [n for f in folders for n in split_path(f)]
    tree = Tree(store, repo_id)
    folder = tree.folder(names, create=True)
    oid = _store_blocks(store, repo_id, data, password)
    name = unique_name(folder, name)
    folder[name] = formats.Dirent(name, oid, formats.S_IFREG | 0o644, int(time.time()), email,
                                  len(data))
    tree.commit(email, 'Added "%s"' % name)
    return oid


def store_update(store, repo_id, path, data, email, password=None):
    """Replaces the contents of the existing file at `path` with `data` as a
    new head; the new object id. NotFound when no file is there."""
    names = split_path(path)
    tree = Tree(store, repo_id)
    parent, entry = tree.entry(names)
    if entry is None or isinstance(entry, dict):
        raise NotFound(path)
    oid = _store_blocks(store, repo_id, data, password)
    parent[names[-1]] = formats.Dirent(names[-1], oid, entry.mode, int(time.time()), email,
                                       len(data))
    tree.commit(email, 'Modified "%s"' % names[-1])
    return oid


def held_key(folders, name):
    """The key of a held part: the folder path below the library root and
    the name, "/docs/big.bin"."""
    names = [n for f in folders for n in split_path(f)]
    return "/" + "/".join(names + [name])


def held_path(store, repo_id, key):
    digest = hashlib.sha1(key.encode("utf-8")).hexdigest()
    return os.path.join(store.root, "held", repo_id, digest)


def held_size(store, repo_id, key):
    try:
        return os.path.getsize(held_path(store, repo_id, key))
    except OSError:
        return 0


def set_held(store, repo_id, key, size):
    """A held part of `size` zero bytes (sparse), as if that much of an
    upload had arrived; 0 drops it."""
    path = held_path(store, repo_id, key)
    if size <= 0:
        drop_held(store, repo_id, key)
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.truncate(size)


def drop_held(store, repo_id, key):
    try:
        os.remove(held_path(store, repo_id, key))
    except FileNotFoundError:
        pass


_RANGE = re.compile(r"^bytes (\d+)-(\d+)/(\d+)$")


def post_upload(store, repo_id, folders, name, data, email, content_range=None, password=None):
    """One post to an upload address. Without `content_range` the whole
    file: stored at once, dropping a held part of its name. With "bytes
    a-b/total": a chunk, appended to the held part of (folder, name) when a
    is the held size (else 400); the chunk that ends at total stores the
    gathered file. The file's object id, or "" for a chunk before the last."""
    if not valid_name(name):
        raise Refused(400, "Invalid file name.")
    key = held_key(folders, name)
    if content_range is None:
        oid = store_upload(store, repo_id, folders, name, data, email, password)
        drop_held(store, repo_id, key)
        return oid
    m = _RANGE.match(content_range.strip())
    if not m:
        raise Refused(400, "Content-Range invalid.")
    first, last, total = (int(g) for g in m.groups())
    if last < first or last >= total or last - first + 1 != len(data):
        raise Refused(400, "Content-Range does not match the chunk.")
    held = held_size(store, repo_id, key)
    if first != held:
        raise Refused(400, "Chunk does not continue the held part (%d bytes)." % held)
    path = held_path(store, repo_id, key)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "ab") as f:
        f.write(data)
    if last + 1 < total:
        return ""
    with open(path, "rb") as f:
        whole = f.read()
    oid = store_upload(store, repo_id, folders, name, whole, email, password)
    drop_held(store, repo_id, key)
    return oid


def unique_name(folder, name):
    """`name`, or "name (1).ext", "name (2).ext", ... when it is taken."""
    if name not in folder:
        return name
    stem, dot, ext = name.rpartition(".")
    if not dot or not stem:
        stem, ext = name, ""
    else:
        ext = "." + ext
    i = 1
    while "%s (%d)%s" % (stem, i, ext) in folder:
        i += 1
    return "%s (%d)%s" % (stem, i, ext)


class BrowseApi:
    def __init__(self, rest):
        self.rest = rest
        self.store = rest.store
        self.server = rest.server
        state = self.store.state
        for key in ("share_links", "upload_dir_links", "file_links", "transfer_links",
                    "tasks"):
            state.setdefault(key, {})
        state.setdefault("task_settings", {"polls": 1, "fail": False})

    # (endpoint name, method, path, handler name)
    ROUTES = [
        ("dir-list", "GET", "/api2/repos/{repo}/dir/", "dir_list"),
        ("dir-change", "POST", "/api2/repos/{repo}/dir/", "dir_change"),
        ("dir-delete", "DELETE", "/api2/repos/{repo}/dir/", "entry_delete"),
        ("file-link", "GET", "/api2/repos/{repo}/file/", "file_link"),
        ("file-change", "POST", "/api2/repos/{repo}/file/", "file_change"),
        ("file-delete", "DELETE", "/api2/repos/{repo}/file/", "entry_delete"),
        ("file-lock", "PUT", "/api2/repos/{repo}/file/", "file_lock"),
        ("upload-link", "GET", "/api2/repos/{repo}/upload-link/", "upload_link"),
        ("update-link", "GET", "/api2/repos/{repo}/update-link/", "update_link"),
        ("file-download", "GET", "/files/{token}/{name}", "file_download"),
        ("share-links", "GET", "/api/v2.1/share-links/", "share_links"),
        ("share-link-create", "POST", "/api/v2.1/share-links/", "share_link_create"),
        ("batch-delete", "DELETE", "/api/v2.1/repos/batch-delete-item/", "batch_delete"),
        ("copy-move-task", "POST", "/api/v2.1/copy-move-task/", "copy_move_task"),
        ("async-batch-copy", "POST", "/api/v2.1/repos/async-batch-copy-item/",
         "async_batch_copy"),
        ("async-batch-move", "POST", "/api/v2.1/repos/async-batch-move-item/",
         "async_batch_move"),
        ("copy-move-progress", "GET", "/api/v2.1/query-copy-move-progress/", "progress"),
        ("sync-batch-copy", "POST", "/api/v2.1/repos/sync-batch-copy-item/", "sync_batch_copy"),
        ("sync-batch-move", "POST", "/api/v2.1/repos/sync-batch-move-item/", "sync_batch_move"),
        ("uploaded-bytes", "GET", "/api/v2.1/repos/{repo}/file-uploaded-bytes/",
         "uploaded_bytes"),
        ("smart-link", "GET", "/api/v2.1/smart-link/", "smart_link"),
        ("upload-link-create", "POST", "/api/v2.1/upload-links/", "upload_link_create"),
    ]

    def add_routes(self, app, endpoints):
        for name, method, path, func in self.ROUTES:
            handler = self._wrap(getattr(self, "h_" + func))
            endpoints[handler] = name
            app.router.add_route(method, path, handler)

    @staticmethod
    def _wrap(func):
        async def handler(request):
            try:
                return await func(request)
            except Refused as e:
                return _json({"error_msg": e.text}, e.status)
            except NotFound:
                return _json({"error_msg": "File or folder not found."}, 404)
        return handler

    # --- access ---------------------------------------------------------------

    def library(self, request, repo_id=None, write=False):
        """(e-mail, library id) of a request that may use the library; 404
        for a library the user may not use, 403 for writing a read-only one."""
        email = self.rest.login_of(request)
        repo_id = (repo_id if repo_id is not None else request.match_info["repo"]).lower()
        perm = self.store.repo_permission(repo_id, email)
        if perm is None or self.store.state["repos"][repo_id]["deleted"]:
            raise Refused(404, "Library not found.")
        if write and perm != "rw":
            raise Refused(403, "Permission denied.")
        return email, repo_id

    def name_of(self, email):
        rec = self.store.state["accounts"].get(email, {})
        return rec.get("name", rec.get("username", ""))

    # --- listings and addresses --------------------------------------------------

    async def h_dir_list(self, request):
        email, repo_id = self.library(request)
        rec = self.store.repo(repo_id)
        names = split_path(request.query.get("p", "/"))
        oid = control.folder_id(self.store, repo_id, "/".join(names))
        perm = self.store.repo_permission(repo_id, email)
        prefix = "/".join(names)
        out = []
        for e in self.store.dir_entries(repo_id, rec["version"], oid):
            item = {"id": e.id, "name": e.name, "type": "dir" if e.is_dir else "file",
                    "permission": perm, "mtime": e.mtime,
                    "modifier_name": self.name_of(e.modifier) if e.modifier else ""}
            if e.is_file:
                path = prefix + "/" + e.name if prefix else e.name
                owner = rec["locks"].get(path)
                item.update(size=self.store.file_size(repo_id, rec["version"], e),
                            is_locked=owner is not None, locked_by_me=owner == email,
                            lock_owner=owner or "",
                            lock_owner_name=self.name_of(owner) if owner else "",
                            lock_time=rec["locks_ts"] if owner else 0)
            out.append(item)
        out.sort(key=lambda i: (i["type"] != "dir", i["name"]))
        return _json(out, headers={"oid": oid, "dir_perm": perm})

    def file_entry(self, repo_id, path):
        names = split_path(path)
        _, entry = Tree(self.store, repo_id).entry(names)
        if entry is None or isinstance(entry, dict):
            raise NotFound(path)
        return names, entry

    async def h_file_link(self, request):
        email, repo_id = self.library(request)
        names, entry = self.file_entry(repo_id, request.query.get("p", ""))
        password = self.library_password(email, repo_id)
        token = secrets.token_hex(10)
        self.store.state["file_links"][token] = {"repo_id": repo_id, "path": "/".join(names),
                                                 "password": password}
        self.store.save()
        url = "%s/files/%s/%s" % (_origin(request), token, names[-1])
        return web.Response(text=json.dumps(url), content_type="application/json",
                            headers={"oid": entry.id})

    async def h_file_download(self, request):
        link = self.store.state["file_links"].get(request.match_info["token"])
        if link is None:
            raise NotFound(request.match_info["token"])
        try:
            data = control.read_file(self.store, link["repo_id"], link["path"],
                                     password=link.get("password"))
        except ValueError as e:
            raise Refused(400, str(e)) from None
        return web.Response(body=data, content_type="application/octet-stream")

    def library_password(self, email, repo_id):
        """The password the user gave for an encrypted library (None for a
        plain one); 400 when it is still needed, as a server that decrypts
        for a session refuses the library's files before."""
        if not self.store.repo(repo_id)["enc"]:
            return None
        password = self.store.state.get("repo_passwords", {}).get(email, {}).get(repo_id)
        if password is None:
            raise Refused(400, "Library password is needed.")
        return password

    async def _transfer_link(self, request, kind):
        """An upload or update address for the folder `p`; the address keeps
        the library, the folder, the user and the password its posts need."""
        email, repo_id = self.library(request, write=True)
        names = split_path(request.query.get("p", ""))
        Tree(self.store, repo_id).folder(names)
        password = self.library_password(email, repo_id)
        token = secrets.token_hex(10)
        self.store.state["transfer_links"][token] = {
            "kind": kind, "repo_id": repo_id, "path": "/" + "/".join(names), "email": email,
            "password": password}
        self.store.save()
        url = "%s/%s-api/%s" % (_origin(request), kind, token)
        return web.Response(text=json.dumps(url), content_type="application/json")

    def transfer_link(self, token, kind):
        """The upload or update address of `token`, or None."""
        link = self.store.state["transfer_links"].get(token)
        return link if link is not None and link["kind"] == kind else None

    async def h_upload_link(self, request):
        return await self._transfer_link(request, "upload")

    async def h_update_link(self, request):
        return await self._transfer_link(request, "update")

    async def h_uploaded_bytes(self, request):
        _, repo_id = self.library(request)
        parent = request.query.get("parent_dir", "/")
        name = request.query.get("file_name", "")
        if not valid_name(name):
            raise Refused(400, "file_name invalid.")
        held = held_size(self.store, repo_id, held_key([parent], name))
        return _json({"uploadedBytes": held}, headers={"Accept-Ranges": "bytes"})

    # --- changes of entries ------------------------------------------------------

    async def h_dir_change(self, request):
        email, repo_id = self.library(request, write=True)
        form = await request.post()
        names = split_path(request.query.get("p", ""))
        op = form.get("operation", "")
        tree = Tree(self.store, repo_id)
        if op == "mkdir":
            if not names:
                raise Refused(400, "Invalid path.")
            parent = tree.folder(names[:-1], create=form.get("create_parents") == "true")
            if names[-1] in parent:
                raise Refused(400, "The name already exists.")
            parent[names[-1]] = {}
            tree.commit(email, 'Added directory "%s"' % names[-1])
            return _json({"success": True})
        if op == "rename":
            return self._rename(tree, email, names, form.get("newname", ""), True)
        raise Refused(400, "operation invalid.")

    async def h_file_change(self, request):
        email, repo_id = self.library(request, write=True)
        form = await request.post()
        if form.get("operation") != "rename":
            raise Refused(400, "operation invalid.")
        names = split_path(request.query.get("p", ""))
        return self._rename(Tree(self.store, repo_id), email, names, form.get("newname", ""),
                            False)

    def _rename(self, tree, email, names, new_name, is_dir):
        if not valid_name(new_name):
            raise Refused(400, "New name invalid.")
        parent, entry = tree.entry(names)
        if entry is None or isinstance(entry, dict) != is_dir:
            raise NotFound("/".join(names))
        if new_name != names[-1]:
            if new_name in parent:
                raise Refused(400, "The name already exists.")
            parent[new_name] = parent.pop(names[-1])
            tree.commit(email, 'Renamed "%s"' % names[-1])
        return _json({"success": True})

    async def h_entry_delete(self, request):
        email, repo_id = self.library(request, write=True)
        names = split_path(request.query.get("p", ""))
        tree = Tree(self.store, repo_id)
        parent, entry = tree.entry(names)
        is_dir = request.path.endswith("/dir/")
        if entry is None or isinstance(entry, dict) != is_dir:
            raise NotFound("/".join(names))
        del parent[names[-1]]
        tree.commit(email, 'Deleted "%s"' % names[-1])
        return _json({"success": True})

    async def h_batch_delete(self, request):
        b = await self._json_body(request)
        email, repo_id = self.library(request, b.get("repo_id", ""), write=True)
        tree = Tree(self.store, repo_id)
        folder = tree.folder(split_path(b.get("parent_dir", "")))
        names = b.get("dirents")
        if not isinstance(names, list) or not all(isinstance(n, str) for n in names):
            raise Refused(400, "dirents invalid.")
        gone = [n for n in names if folder.pop(n, None) is not None]
        if gone:
            tree.commit(email, 'Deleted "%s"' % gone[0])
        return _json({"success": True})

    async def h_file_lock(self, request):
        email, repo_id = self.library(request, write=True)
        form = await request.post()
        op = form.get("operation", "")
        if op not in ("lock", "unlock"):
            raise Refused(400, "operation invalid.")
        names, _ = self.file_entry(repo_id, form.get("p", ""))
        rec, path = self.store.repo(repo_id), "/".join(names)
        owner = rec["locks"].get(path)
        if owner is not None and owner != email:
            raise Refused(403, "File is locked")
        if op == "lock" and owner is None:
            rec["locks"][path] = email
        elif op == "unlock" and owner is not None:
            del rec["locks"][path]
        else:
            return _json({"success": True})
        self.server.touch_locks(rec)
        self.server.notify.lock_changed(repo_id, path, email if op == "lock" else None)
        return _json({"success": True})

    # --- copies and moves --------------------------------------------------------

    @staticmethod
    async def _json_body(request):
        try:
            b = json.loads(await request.read() or b"{}")
        except ValueError:
            raise Refused(400, "Invalid JSON.") from None
        if not isinstance(b, dict):
            raise Refused(400, "Invalid JSON.")
        return b

    def _copy_objects(self, src, dst, value):
        """Stores in `dst` the file objects and blocks that an entry of
        `src` refers to (directory objects are rebuilt by the commit)."""
        if isinstance(value, dict):
            for child in value.values():
                self._copy_objects(src, dst, child)
            return
        if not value.is_file or value.id == formats.ZERO_ID:
            return
        version = self.store.repo(src)["version"]
        if not self.store.has_fs(dst, value.id):
            self.store.put_fs_objects(dst, version, [(value.id, self.store.fs_bytes(src, value.id))])
        for bid in self.store.file_object(src, version, value.id).block_ids:
            if not self.store.has_block(dst, bid):
                self.store.put_block(dst, bid, self.store.block(src, bid))

    def transfer(self, request, src_repo, src_parent, names, dst_repo, dst_parent, move):
        """Copies or moves entries of one folder into another, possibly of
        another library; refuses before it changes anything."""
        email, src_repo = self.library(request, src_repo, write=move)
        _, dst_repo = self.library(request, dst_repo, write=True)
        if src_repo != dst_repo:
            recs = [self.store.repo(r) for r in (src_repo, dst_repo)]
            if any(r["enc"] for r in recs) or recs[0]["version"] != recs[1]["version"]:
                raise Refused(400, "Cannot copy between these libraries.")
        src_names, dst_names = split_path(src_parent), split_path(dst_parent)
        if not names or not all(isinstance(n, str) and valid_name(n) for n in names):
            raise Refused(400, "dirents invalid.")
        src_tree = Tree(self.store, src_repo)
        dst_tree = src_tree if src_repo == dst_repo else Tree(self.store, dst_repo)
        src_folder = src_tree.folder(src_names)
        dst_folder = dst_tree.folder(dst_names)
        for name in names:
            if name not in src_folder:
                raise NotFound(name)
            inside = src_repo == dst_repo and dst_names[:len(src_names) + 1] == src_names + [name]
            if inside and isinstance(src_folder[name], dict):
                raise Refused(400, "Cannot copy or move a folder into itself.")
        if move and src_repo == dst_repo and src_names == dst_names:
            return
        for name in names:
            value = src_folder.pop(name) if move else src_folder[name]
            if src_repo != dst_repo:
                self._copy_objects(src_repo, dst_repo, value)
            dst_folder[unique_name(dst_folder, name)] = value
        verb = "Moved" if move else "Copied"
        dst_tree.commit(email, '%s "%s"' % (verb, names[0]))
        if move and src_repo != dst_repo:
            src_tree.commit(email, 'Deleted "%s"' % names[0])

    def start_task(self, request, *args):
        settings = self.store.state["task_settings"]
        fail = bool(settings.get("fail"))
        if not fail:
            self.transfer(request, *args)
        task_id = secrets.token_hex(16)
        self.store.state["tasks"][task_id] = {"polls_left": int(settings.get("polls", 1)),
                                              "failed": fail}
        self.store.save()
        return _json({"task_id": task_id})

    async def h_copy_move_task(self, request):
        form = await request.post()
        op = form.get("operation", "")
        if op not in ("copy", "move") or form.get("dirent_type") not in ("DIR", "FILE"):
            raise Refused(400, "operation or dirent_type invalid.")
        return self.start_task(request, form.get("src_repo_id", ""),
                               form.get("src_parent_dir", ""), [form.get("src_dirent_name", "")],
                               form.get("dst_repo_id", ""), form.get("dst_parent_dir", ""),
                               op == "move")

    async def _batch(self, request, run):
        b = await self._json_body(request)
        names = b.get("src_dirents")
        if not isinstance(names, list):
            raise Refused(400, "src_dirents invalid.")
        return run(b.get("src_repo_id", ""), b.get("src_parent_dir", ""), names,
                   b.get("dst_repo_id", ""), b.get("dst_parent_dir", ""))

    async def h_async_batch_copy(self, request):
        return await self._batch(request, lambda *a: self.start_task(request, *a, False))

    async def h_async_batch_move(self, request):
        return await self._batch(request, lambda *a: self.start_task(request, *a, True))

    def _sync_batch(self, request, move):
        def run(*args):
            self.transfer(request, *args, move)
            return _json({"success": True})
        return run

    async def h_sync_batch_copy(self, request):
        return await self._batch(request, self._sync_batch(request, False))

    async def h_sync_batch_move(self, request):
        return await self._batch(request, self._sync_batch(request, True))

    async def h_progress(self, request):
        self.rest.login_of(request)
        task = self.store.state["tasks"].get(request.query.get("task_id", ""))
        if task is None:
            raise Refused(404, "Task not found.")
        if task["polls_left"] > 0:
            task["polls_left"] -= 1
            self.store.save()
            return _json({"done": False, "successful": False, "failed": False})
        return _json({"done": True, "successful": not task["failed"],
                      "failed": task["failed"]})

    # --- links -------------------------------------------------------------------

    def _entry_exists(self, repo_id, names, is_dir=None):
        tree = Tree(self.store, repo_id)
        if not names:
            return is_dir is not False
        try:
            _, entry = tree.entry(names)
        except NotFound:
            return False
        if entry is None:
            return False
        return is_dir is None or isinstance(entry, dict) == is_dir

    async def h_share_links(self, request):
        email = self.rest.login_of(request)
        repo_id = request.query.get("repo_id", "").lower()
        path = norm_path(request.query.get("path", "/"))
        links = [dict(v, token=t) for t, v in sorted(self.store.state["share_links"].items())
                 if v["repo_id"] == repo_id and v["path"] == path and v["email"] == email]
        return _json([self.share_json(request, link) for link in links])

    def share_json(self, request, link):
        out = {"token": link["token"], "link": "%s/d/%s/" % (_origin(request), link["token"]),
               "repo_id": link["repo_id"], "path": link["path"],
               "expire_date": link["expire_date"], "is_expired": False}
        return out

    async def h_share_link_create(self, request):
        form = await request.post()
        email, repo_id = self.library(request, form.get("repo_id", ""))
        names = split_path(form.get("path", ""))
        path = "/" + "/".join(names)
        if not self._entry_exists(repo_id, names):
            raise NotFound(path)
        links = self.store.state["share_links"]
        if any(v["repo_id"] == repo_id and v["path"] == path and v["email"] == email
               for v in links.values()):
            raise Refused(400, "Share link %s already exists." % (names[-1] if names else "/"))
        password = form.get("password")
        if password is not None and len(password) < 8:
            raise Refused(400, "Password is too short.")
        expire = form.get("expiration_time")
        if expire is not None:
            try:
                when = datetime.datetime.fromisoformat(expire)
            except ValueError:
                raise Refused(400, "expiration_time invalid.") from None
            if when.tzinfo is None:
                raise Refused(400, "expiration_time invalid.")
            expire = when.isoformat()
        token = secrets.token_hex(10)
        links[token] = {"repo_id": repo_id, "path": path, "email": email,
                        "password": password, "expire_date": expire,
                        "ctime": int(time.time())}
        self.store.save()
        return _json(self.share_json(request, dict(links[token], token=token)))

    async def h_smart_link(self, request):
        q = request.query
        if q.get("is_dir") not in ("true", "false") or "path" not in q:
            raise Refused(400, "is_dir or path invalid.")
        _, repo_id = self.library(request, q.get("repo_id", ""))
        names = split_path(q["path"])
        if not self._entry_exists(repo_id, names, q["is_dir"] == "true"):
            raise NotFound(q["path"])
        key = hashlib.sha1(("%s:/%s" % (repo_id, "/".join(names))).encode()).hexdigest()[:20]
        return _json({"smart_link": "%s/smart-link/%s/%s" % (
            _origin(request), key, names[-1] if names else "")})

    async def h_upload_link_create(self, request):
        form = await request.post()
        email, repo_id = self.library(request, form.get("repo_id", ""), write=True)
        names = split_path(form.get("path", ""))
        path = "/" + "/".join(names)
        if not self._entry_exists(repo_id, names, True):
            raise NotFound(path)
        links = self.store.state["upload_dir_links"]
        token = next((t for t, v in links.items() if v["repo_id"] == repo_id and
                      v["path"] == path and v["email"] == email), None)
        if token is None:
            token = secrets.token_hex(10)
            links[token] = {"repo_id": repo_id, "path": path, "email": email}
            self.store.save()
        return _json({"token": token, "link": "%s/u/d/%s/" % (_origin(request), token),
                      "repo_id": repo_id, "path": path})

    # --- test control ------------------------------------------------------------

    def add_control_routes(self, app, handler, body):
        """The control routes; `body` reads a control request's JSON."""
        store = self.store

        async def tasks(request):
            b = await body(request)
            settings = store.state["task_settings"]
            for key in ("polls", "fail"):
                if key in b:
                    settings[key] = b[key]
            store.save()
            return web.json_response(settings)

        async def uploaded_bytes(request):
            b = await body(request)
            repo_id = request.match_info["repo"].lower()
            store.repo(repo_id)
            names = split_path(b["path"])
            set_held(store, repo_id, held_key(["/".join(names[:-1])], names[-1]),
                     int(b["bytes"]))
            return web.json_response({})

        async def share_links(request):
            return web.json_response(store.state["share_links"])

        for method, path, func in [
                ("POST", "/_test/tasks", tasks),
                ("POST", "/_test/repos/{repo}/uploaded-bytes", uploaded_bytes),
                ("GET", "/_test/share-links", share_links)]:
            app.router.add_route(method, path, handler(func))
