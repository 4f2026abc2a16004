"""Test control of the server: accounts, libraries, shares and tokens,
sub-libraries of a folder, server-side
commits of a fixture folder, reading trees and files back, library settings,
locks, folder permissions, faults and counters.

The functions taking a Store are the in-process API; add_routes exposes them
as JSON requests under "/_test/", a path the daemon never uses.
"""

import base64
import hashlib
import json
import os
import stat
import time
import unicodedata
import uuid

from aiohttp import web

import crypto
import formats
import rest
from formats import ZERO_ID, FormatError
from store import NotFound

SERVER_CREATOR = hashlib.sha1(b"test-server").hexdigest()


def create_account(store, email, username=None):
    store.state["accounts"].setdefault(email, {"username": username or email.split("@")[0]})
    store.save()


# What an account may hold beyond its user name: the login password, the
# profile and quota of the REST API's account information, the second-factor
# code the login asks for, and the avatar (base64 PNG) with its time stamp.
ACCOUNT_FIELDS = {"username", "password", "name", "nickname", "contact_email", "total",
                  "usage", "otp", "avatar", "avatar_mtime"}


def set_account(store, email, **fields):
    """Creates the account when needed and sets the given fields (None
    removes one); a new avatar without a time stamp gets the next one."""
    unknown = set(fields) - ACCOUNT_FIELDS
    if unknown:
        raise ValueError("unknown account fields: %s" % ", ".join(sorted(unknown)))
    if fields.get("avatar") is not None:
        base64.b64decode(fields["avatar"], validate=True)
    create_account(store, email, fields.get("username"))
    rec = store.state["accounts"][email]
    for key, value in fields.items():
        if value is None:
            rec.pop(key, None)
        else:
            rec[key] = value
    if "avatar" in fields and "avatar_mtime" not in fields:
        rec["avatar_mtime"] = rec.get("avatar_mtime", 0) + 1
    store.save()
    return dict(rec, email=email)


def create_repo(store, owner, name, desc="", version=1, password=None, enc_version=2,
                pwd_hash_algo=None, pwd_hash_params=None, repo_id=None, enc_values=None):
    """Creates a library with its first (empty) commit and a token for the
    owner; returns what a client needs to sync it. An encrypted library gets
    values made here from `password`, or takes `enc_values` as a client made
    them (checked, then stored as given)."""
    if enc_values is not None and not repo_id:
        raise ValueError("a library encrypted by its client needs the client's id")
    repo_id = (repo_id or str(uuid.uuid4())).lower()
    if not formats.is_uuid(repo_id) or repo_id in store.state["repos"]:
        raise ValueError("invalid or existing library id")
    if version not in (0, 1):
        raise ValueError("library version must be 0 or 1")
    enc = None
    if enc_values is not None:
        enc = client_library_values(enc_values)
    elif password:
        enc = crypto.new_library_values(repo_id, password, enc_version,
                                        pwd_hash_algo, pwd_hash_params)
    _add_repo(store, repo_id, owner, name, desc, version, enc)
    token = store.new_token(repo_id, owner)
    return dict(repo_info(store, repo_id), token=token, email=owner)


def _add_repo(store, repo_id, owner, name, desc, version, enc, root=ZERO_ID, **extra):
    """The library record with its first commit, of the tree `root`."""
    create_account(store, owner)
    head, data = formats.make_commit(repo_id, root, SERVER_CREATOR, owner,
                                     "Created library", repo_name=name, repo_desc=desc,
                                     enc=enc, version=version)
    store.put_commit(repo_id, head, data)
    store.state["repos"][repo_id] = dict({
        "name": name, "desc": desc, "owner": owner, "version": version, "head": head,
        "enc": enc, "quota": None, "file_limit": None, "deleted": False,
        "corrupted": False, "unsyncable_path": None, "locks": {}, "locks_ts": 0,
        "folder_perms": {}, "perms_ts": 0, "client_heads": {}, "shares": {}}, **extra)
    store.save()


def _hex(value, what, lengths=None):
    value = value or ""
    if not isinstance(value, str) or any(c not in "0123456789abcdefABCDEF" for c in value):
        raise ValueError("%s must be hexadecimal" % what)
    if value and lengths and len(value) not in lengths:
        raise ValueError("%s has a wrong length" % what)
    return value


def client_library_values(values):
    """The encryption values of a library whose client made them, checked
    for their form: version 1 to 4, hexadecimal magic, random key, salt and
    password hash of the lengths these versions use."""
    try:
        version = int(values.get("enc_version"))
    except (TypeError, ValueError):
        raise ValueError("enc_version must be a number") from None
    if not 1 <= version <= 4:
        raise ValueError("unsupported encryption version %d" % version)
    enc = {"enc_version": version,
           "magic": _hex(values.get("magic"), "magic", (32, 64)),
           "random_key": _hex(values.get("random_key"), "random_key", (96,)),
           "salt": _hex(values.get("salt"), "salt", (64,)),
           "pwd_hash": _hex(values.get("pwd_hash"), "pwd_hash", (64,)),
           "pwd_hash_algo": values.get("pwd_hash_algo") or "",
           "pwd_hash_params": values.get("pwd_hash_params") or ""}
    if not enc["magic"] and not enc["pwd_hash"]:
        raise ValueError("a magic or a password hash is needed")
    if enc["pwd_hash"] and enc["pwd_hash_algo"] not in ("pbkdf2_sha256", "argon2id"):
        raise ValueError("unknown password hash algorithm")
    if version >= 2 and not enc["random_key"]:
        raise ValueError("a random key is needed")
    if version >= 3 and not enc["salt"]:
        raise ValueError("a salt is needed")
    return enc


def share_repo(store, repo_id, email, permission="rw"):
    """Shares the library with another user, who then lists it as "srepo";
    a null permission ends the share."""
    rec = store.repo(repo_id)
    if permission not in ("rw", "r", None):
        raise ValueError("permission must be rw or r")
    create_account(store, email)
    shares = rec.setdefault("shares", {})
    if permission is None:
        shares.pop(email, None)
    else:
        shares[email] = permission
    store.save()


def folder_id(store, repo_id, path):
    """The directory id of a folder of the library's head; NotFound when the
    path names no folder."""
    rec = store.repo(repo_id)
    oid = store.commit(repo_id, rec["head"])["root_id"]
    for name in [n for n in path.split("/") if n]:
        found = [e for e in store.dir_entries(repo_id, rec["version"], oid) if e.name == name]
        if not found or not found[0].is_dir:
            raise NotFound(path)
        oid = found[0].id
    return oid


def create_sub_repo(store, parent_id, path, name, owner, password=None):
    """A "virtual" library holding a copy of a folder of a library (one per
    user and folder: asking again gives the same one); returns its id. That
    of an encrypted library needs the library's password (ValueError
    without it or with a wrong one) and opens with the same password: it
    keeps the parent's file key, so the copied blocks stay readable, and
    gets its own magic or password hash."""
    parent = store.repo(parent_id)
    enc = parent["enc"]
    if enc:
        if not password:
            raise ValueError("the password of the encrypted library is required")
        if not crypto.check_password(parent_id, enc, password):
            raise ValueError("Wrong password")
    path = "/" + "/".join(n for n in path.split("/") if n)
    for rid, rec in store.state["repos"].items():
        if rec.get("origin") == parent_id and rec.get("origin_path") == path and \
                rec["owner"] == owner:
            return rid
    root = folder_id(store, parent_id, path)
    repo_id = str(uuid.uuid4())
    sub_enc = None
    if enc:
        sub_enc = dict(enc)
        if enc.get("pwd_hash_algo"):
            sub_enc["pwd_hash"] = crypto.generate_pwd_hash(
                enc["enc_version"], repo_id, password, enc.get("salt"), enc["pwd_hash_algo"],
                enc.get("pwd_hash_params"))
        else:
            sub_enc["magic"] = crypto.generate_magic(enc["enc_version"], repo_id, password,
                                                     enc.get("salt"))
    store.copy_tree(parent_id, repo_id, parent["version"], root)
    _add_repo(store, repo_id, owner, name, "", parent["version"], sub_enc, root,
              virtual=True, origin=parent_id, origin_path=path)
    return repo_id


def repo_info(store, repo_id):
    rec = store.repo(repo_id)
    enc = rec["enc"] or {}
    return {"repo_id": repo_id, "name": rec["name"], "desc": rec["desc"],
            "version": rec["version"], "head_commit_id": rec["head"],
            "encrypted": bool(rec["enc"]), "enc_version": enc.get("enc_version", 0),
            "magic": enc.get("magic", ""), "random_key": enc.get("random_key", ""),
            "salt": enc.get("salt", ""), "pwd_hash": enc.get("pwd_hash", ""),
            "pwd_hash_algo": enc.get("pwd_hash_algo", ""),
            "pwd_hash_params": enc.get("pwd_hash_params", ""),
            "quota": rec["quota"], "file_limit": rec["file_limit"],
            "deleted": rec["deleted"], "corrupted": rec["corrupted"],
            "unsyncable_path": rec["unsyncable_path"], "locks": dict(rec["locks"])}


def _block_key(rec, repo_id, password):
    enc = rec["enc"]
    if not enc:
        return None
    if not password:
        raise ValueError("the library is encrypted: a password is needed")
    return crypto.file_key(enc["enc_version"], password, enc.get("random_key"),
                           enc.get("salt"))


def put_file_block(store, repo_id, chunk, key=None):
    """Stores one block of a file's contents, encrypted with `key` (the
    library's file key, from _block_key) when given; the block id."""
    if key:
        chunk = crypto.encrypt(bytes(chunk), store.repo(repo_id)["enc"]["enc_version"], *key)
    bid = formats.sha1_hex(chunk)
    if not store.has_block(repo_id, bid):
        store.put_block(repo_id, bid, chunk)
    return bid


def _new_head(store, repo_id, root, email, description):
    """A server-made commit of the root on top of the head, as the new head."""
    rec = store.repo(repo_id)
    parent = rec["head"]
    head, data = formats.make_commit(
        repo_id, root, SERVER_CREATOR, email, description,
        ctime=max(int(time.time()), store.commit(repo_id, parent)["ctime"] + 1),
        parent_id=parent, repo_name=rec["name"], repo_desc=rec["desc"], enc=rec["enc"],
        version=rec["version"])
    store.put_commit(repo_id, head, data)
    rec["head"] = head
    store.save()
    return head


def commit_folder(store, repo_id, folder, email=None, description="Added files", password=None,
                  block_size=1 << 20):
    """Commits the contents of a local folder as the library's new head,
    cutting files into fixed-size blocks (encrypted for an encrypted
    library). Returns the new commit id."""
    rec = store.repo(repo_id)
    version, email = rec["version"], email or rec["owner"]
    key = _block_key(rec, repo_id, password)
    if block_size <= 0:
        raise ValueError("block_size must be positive")

    def store_file(path):
        block_ids, size = [], 0
        with open(path, "rb") as f:
            while True:
                chunk = f.read(block_size)
                if not chunk:
                    break
                size += len(chunk)
                block_ids.append(put_file_block(store, repo_id, chunk, key))
        return store.write_file_object(repo_id, version, block_ids, size), size

    def scan(path):
        tree = {}
        for name in os.listdir(path):
            full = os.path.join(path, name)
            st = os.lstat(full)
            lib_name = unicodedata.normalize("NFC", name)
            if stat.S_ISDIR(st.st_mode):
                tree[lib_name] = scan(full)
            elif stat.S_ISREG(st.st_mode):
                oid, size = store_file(full)
                mode = formats.S_IFREG | stat.S_IMODE(st.st_mode) | 0o644
                tree[lib_name] = formats.Dirent(lib_name, oid, mode, int(st.st_mtime),
                                                email, size)
        return tree

    return _new_head(store, repo_id, store.build_tree(repo_id, version, scan(folder)), email,
                     description)


def commit_tree(store, repo_id, entries, email=None, description="Added files", mtime=None):
    """Commits a tree given as a list of {"path": [name, ...], "content":
    text, "size"?, "mtime"?} as the new head. Names are taken as they are, also names no
    client would make ("..", "a/b", ""), so that tests can send hostile
    trees; each file is one block. Returns the new commit id."""
    rec = store.repo(repo_id)
    version, email = rec["version"], email or rec["owner"]
    if rec.get("enc"):
        raise ValueError("commit_tree is for plain libraries")
    mtime = int(time.time()) if mtime is None else int(mtime)
    tree = {}
    for e in entries:
        names = e["path"]
        if not names:
            raise ValueError("empty path")
        data = e.get("content", "").encode()
        block_ids = []
        if data:
            bid = formats.sha1_hex(data)
            if not store.has_block(repo_id, bid):
                store.put_block(repo_id, bid, data)
            block_ids.append(bid)
        # "size" lets a test send a file object whose size lies.
        size = int(e.get("size", len(data)))
        oid = store.write_file_object(repo_id, version, block_ids, size)
        node = tree
        for name in names[:-1]:
            node = node.setdefault(name, {})
        node[names[-1]] = formats.Dirent(names[-1], oid, formats.S_IFREG | 0o644,
                                         int(e.get("mtime", mtime)), email, size)
    return _new_head(store, repo_id, store.build_tree(repo_id, version, tree), email,
                     description)


def read_tree(store, repo_id, commit=None):
    rec = store.repo(repo_id)
    commit = commit or rec["head"]
    root = store.commit(repo_id, commit)["root_id"]
    files, dirs = {}, []
    for path, e in store.walk(repo_id, rec["version"], root):
        if e.is_dir:
            dirs.append(path)
        elif e.is_file:
            files[path] = {"id": e.id, "mode": e.mode, "mtime": e.mtime,
                           "modifier": e.modifier,
                           "size": store.file_size(repo_id, rec["version"], e)}
    return {"commit_id": commit, "root_id": root, "files": files, "dirs": dirs}


def read_file(store, repo_id, path, commit=None, password=None):
    rec = store.repo(repo_id)
    info = read_tree(store, repo_id, commit)["files"].get(path.strip("/"))
    if info is None:
        raise NotFound(path)
    key = _block_key(rec, repo_id, password)
    out = []
    for bid in store.file_object(repo_id, rec["version"], info["id"]).block_ids:
        data = store.block(repo_id, bid)
        out.append(crypto.decrypt(data, rec["enc"]["enc_version"], *key) if key else data)
    return b"".join(out)


SETTINGS = {"name", "quota", "file_limit", "deleted", "corrupted", "unsyncable_path"}


def set_repo(store, repo_id, **settings):
    unknown = set(settings) - SETTINGS
    if unknown:
        raise ValueError("unknown settings: %s" % ", ".join(sorted(unknown)))
    store.repo(repo_id).update(settings)
    store.save()


# --- HTTP ----------------------------------------------------------------------

async def _body(request):
    try:
        value = json.loads(await request.read() or b"{}")
    except ValueError:
        raise web.HTTPBadRequest(text="invalid JSON") from None
    return value


def _ok(value=None):
    return web.json_response(value if value is not None else {})


def add_routes(app, server):
    store = server.store

    def handler(func):
        async def wrapped(request):
            try:
                return await func(request)
            except NotFound as e:
                raise web.HTTPNotFound(text="not found: %s" % e.args[0]) from None
            except (ValueError, TypeError, KeyError, FormatError) as e:
                raise web.HTTPBadRequest(text=str(e)) from None
        return wrapped

    def repo_id(request):
        rid = request.match_info["repo"].lower()
        store.repo(rid)
        return rid

    async def accounts(request):
        b = await _body(request)
        email = b.pop("email")
        return _ok(set_account(store, email, **b))

    async def repos(request):
        return _ok(create_repo(store, **await _body(request)))

    async def repo_get(request):
        return _ok(repo_info(store, repo_id(request)))

    async def settings(request):
        set_repo(store, repo_id(request), **await _body(request))
        return _ok(repo_info(store, repo_id(request)))

    async def tokens(request):
        b = await _body(request)
        if b.get("permission", "rw") not in ("rw", "r"):
            raise ValueError("permission must be rw or r")
        create_account(store, b["email"])
        return _ok({"token": store.new_token(repo_id(request), b["email"],
                                             b.get("permission", "rw"))})

    async def share(request):
        b = await _body(request)
        share_repo(store, repo_id(request), b["email"], b.get("permission", "rw"))
        return _ok()

    async def commit_folder_h(request):
        rid = repo_id(request)
        head = commit_folder(store, rid, **await _body(request))
        server.notify.head_changed(rid, head)
        return _ok({"commit_id": head})

    async def commit_tree_h(request):
        return _ok({"commit_id": commit_tree(store, repo_id(request), **await _body(request))})

    async def tree(request):
        return _ok(read_tree(store, repo_id(request), request.query.get("commit")))

    async def read_file_h(request):
        return web.Response(body=read_file(store, repo_id(request), **await _body(request)))

    async def commit_get(request):
        return _ok(store.commit(repo_id(request), request.match_info["id"]))

    async def lock(request):
        b = await _body(request)
        rid = repo_id(request)
        rec, path = store.repo(rid), b["path"].strip("/")
        rec["locks"][path] = b["email"]
        server.touch_locks(rec)
        server.notify.lock_changed(rid, path, b["email"])
        return _ok()

    async def unlock(request):
        b = await _body(request)
        rid = repo_id(request)
        rec, path = store.repo(rid), b["path"].strip("/")
        if rec["locks"].pop(path, None) is not None:
            server.notify.lock_changed(rid, path, None)
        server.touch_locks(rec)
        return _ok()

    async def folder_perms(request):
        b = await _body(request)
        rid = repo_id(request)
        rec = store.repo(rid)
        perms = {}
        for kind in ("user_perms", "group_perms"):
            perms[kind] = [{"path": p["path"], "permission": p["permission"]}
                           for p in b.get(kind, [])]
        old = rec["folder_perms"].get(b["email"], {})
        rec["folder_perms"][b["email"]] = perms
        server.touch_perms(rec)
        server.notify.perms_changed(rid, b["email"], old, perms)
        return _ok()

    async def notifications_get(request):
        return _ok(server.notify.info())

    async def notifications_push(request):
        b = await _body(request)
        text = b["text"] if "text" in b else json.dumps(b["event"])
        if not isinstance(text, str):
            raise ValueError("text must be a string")
        server.notify.push(text, b.get("repo_id"))
        return _ok()

    async def notifications_drop(request):
        await server.notify.drop()
        return _ok()

    async def expire_jwt(request):
        server.notify.expire(repo_id(request))
        return _ok()

    async def faults_add(request):
        b = await _body(request)
        server.set_faults(b if isinstance(b, list) else [b])
        return _ok()

    async def faults_clear(request):
        server.clear_faults()
        return _ok()

    async def counters_get(request):
        return _ok({"endpoints": dict(server.counters),
                    "ids": {k: dict(v) for k, v in server.id_counters.items()},
                    "connections": len(server.connections),
                    "token_hosts": dict(server.token_hosts),
                    "endless_sent": dict(server.endless_sent),
                    "endless_bodies": [dict(b) for b in server.endless_bodies]})

    async def counters_clear(request):
        server.counters.clear()
        server.id_counters.clear()
        server.token_hosts.clear()
        server.connections.clear()
        server.endless_sent.clear()
        server.endless_bodies.clear()
        return _ok()

    async def server_settings(request):
        b = await _body(request)
        if "protocol_version" in b:
            store.state["protocol_version"] = int(b["protocol_version"])
            store.save()
        return _ok({"protocol_version": store.state["protocol_version"]})

    r = app.router
    for method, path, func in [
            ("POST", "/_test/accounts", accounts),
            ("POST", "/_test/repos", repos),
            ("GET", "/_test/repos/{repo}", repo_get),
            ("POST", "/_test/repos/{repo}/settings", settings),
            ("POST", "/_test/repos/{repo}/tokens", tokens),
            ("POST", "/_test/repos/{repo}/share", share),
            ("POST", "/_test/repos/{repo}/commit-folder", commit_folder_h),
            ("POST", "/_test/repos/{repo}/commit-tree", commit_tree_h),
            ("GET", "/_test/repos/{repo}/tree", tree),
            ("POST", "/_test/repos/{repo}/read-file", read_file_h),
            ("GET", "/_test/repos/{repo}/commits/{id}", commit_get),
            ("POST", "/_test/repos/{repo}/lock", lock),
            ("POST", "/_test/repos/{repo}/unlock", unlock),
            ("PUT", "/_test/repos/{repo}/folder-perms", folder_perms),
            ("POST", "/_test/repos/{repo}/expire-jwt", expire_jwt),
            ("GET", "/_test/notifications", notifications_get),
            ("POST", "/_test/notifications/push", notifications_push),
            ("POST", "/_test/notifications/drop", notifications_drop),
            ("POST", "/_test/faults", faults_add),
            ("DELETE", "/_test/faults", faults_clear),
            ("GET", "/_test/counters", counters_get),
            ("DELETE", "/_test/counters", counters_clear),
            ("POST", "/_test/server", server_settings)]:
        r.add_route(method, path, handler(func))
    rest.add_control_routes(app, server, handler)
