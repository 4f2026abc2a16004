"""Storage of the test server: accounts, tokens, libraries and their heads in
one JSON state file, and per library the commits, fs objects and blocks as
files named by id, all under the data folder, so a restarted server keeps
everything.

Only the server's event loop uses a Store (one thread); every write goes to a
temporary file that is renamed into place. Objects are verified before they
are stored.
"""

import json
import os
import secrets
import tempfile

import formats
from formats import ZERO_ID, FormatError


def _write_atomic(path, data):
    folder = os.path.dirname(path)
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


class NotFound(KeyError):
    pass


class Store:
    def __init__(self, root):
        self.root = os.path.abspath(root)
        os.makedirs(self.root, exist_ok=True)
        self._state_path = os.path.join(self.root, "state.json")
        if os.path.exists(self._state_path):
            with open(self._state_path, "rb") as f:
                self.state = json.load(f)
        else:
            self.state = {"secret": secrets.token_hex(32), "protocol_version": 2,
                          "accounts": {}, "tokens": {}, "repos": {}}
            self.save()
        self._fs_cache = {}
        self._commit_cache = {}
        self._complete_dirs = {}

    def save(self):
        _write_atomic(self._state_path,
                      json.dumps(self.state, indent=1, sort_keys=True).encode())

    # --- records ---------------------------------------------------------

    def repo(self, repo_id):
        rec = self.state["repos"].get(repo_id)
        if rec is None:
            raise NotFound(repo_id)
        return rec

    def token_info(self, token):
        return self.state["tokens"].get(token) if token else None

    def repo_permission(self, repo_id, email):
        """"rw" or "r" when the user may use the library: its owner, a user
        it is shared with, or a holder of one of its sync tokens; else None."""
        rec = self.state["repos"].get(repo_id)
        if rec is None or not email:
            return None
        if rec["owner"] == email:
            return "rw"
        shared = rec.get("shares", {}).get(email)
        if shared:
            return shared
        for t in self.state["tokens"].values():
            if t["repo_id"] == repo_id and t["email"] == email:
                return t.get("permission", "rw")
        return None

    def new_token(self, repo_id, email, permission="rw"):
        token = secrets.token_hex(20)
        self.state["tokens"][token] = {"repo_id": repo_id, "email": email,
                                       "permission": permission}
        self.save()
        return token

    # --- object files ----------------------------------------------------

    def _path(self, repo_id, kind, oid):
        if not formats.is_uuid(repo_id) or not formats.is_object_id(oid):
            raise FormatError("bad id")
        return os.path.join(self.root, "repos", repo_id.lower(), kind, oid)

    def _read(self, repo_id, kind, oid):
        try:
            with open(self._path(repo_id, kind, oid), "rb") as f:
                return f.read()
        except FileNotFoundError:
            raise NotFound(oid) from None

    def _exists(self, repo_id, kind, oid):
        return os.path.exists(self._path(repo_id, kind, oid))

    # commits

    def has_commit(self, repo_id, cid):
        return formats.is_object_id(cid) and self._exists(repo_id, "commits", cid)

    def put_commit(self, repo_id, cid, data):
        """Verifies and stores a commit; FormatError when it is bad."""
        obj = formats.parse_commit(data, cid)
        if obj["repo_id"].lower() != repo_id.lower():
            raise FormatError("commit belongs to another library")
        _write_atomic(self._path(repo_id, "commits", cid), data)
        return obj

    def commit_bytes(self, repo_id, cid):
        return self._read(repo_id, "commits", cid)

    def commit(self, repo_id, cid):
        """The parsed commit (shared and cached: commits never change)."""
        key = (repo_id, cid)
        obj = self._commit_cache.get(key)
        if obj is None:
            obj = self._commit_cache[key] = formats.parse_commit(self.commit_bytes(repo_id, cid))
        return obj

    # fs objects

    def has_fs(self, repo_id, oid):
        return oid == ZERO_ID or self._exists(repo_id, "fs", oid)

    def put_fs_objects(self, repo_id, version, items):
        """Verifies every (id, bytes) first and stores them only when all
        are sound, so a bad package leaves nothing behind."""
        for oid, data in items:
            formats.parse_fs_object(oid, data, version)
        for oid, data in items:
            _write_atomic(self._path(repo_id, "fs", oid), data)

    def fs_bytes(self, repo_id, oid):
        return self._read(repo_id, "fs", oid)

    def fs_object(self, repo_id, version, oid):
        """A FileObject or a list of Dirent; the empty id is an empty directory."""
        if oid == ZERO_ID:
            return []
        key = (repo_id, oid)
        obj = self._fs_cache.get(key)
        if obj is None:
            obj = formats.parse_fs_object(oid, self.fs_bytes(repo_id, oid), version,
                                          verify=False)
            self._fs_cache[key] = obj
        return obj

    def dir_entries(self, repo_id, version, oid):
        obj = self.fs_object(repo_id, version, oid)
        if not isinstance(obj, list):
            raise FormatError("%s is not a directory" % oid)
        return obj

    def file_object(self, repo_id, version, oid):
        if oid == ZERO_ID:
            return formats.FileObject([], 0)
        obj = self.fs_object(repo_id, version, oid)
        if isinstance(obj, list):
            raise FormatError("%s is not a file" % oid)
        return obj

    def write_dir(self, repo_id, version, entries):
        oid, data = formats.serialize_dir(formats.sort_dirents(entries), version)
        if data is not None and not self.has_fs(repo_id, oid):
            _write_atomic(self._path(repo_id, "fs", oid), data)
        return oid

    def write_file_object(self, repo_id, version, block_ids, size):
        """Stores a file object; an empty file is the empty id, never stored."""
        if not block_ids:
            return ZERO_ID
        oid, data = formats.serialize_file(block_ids, size, version)
        if not self.has_fs(repo_id, oid):
            _write_atomic(self._path(repo_id, "fs", oid), data)
        return oid

    # blocks

    def has_block(self, repo_id, bid):
        return self._exists(repo_id, "blocks", bid)

    def put_block(self, repo_id, bid, data):
        _write_atomic(self._path(repo_id, "blocks", bid), data)

    def block(self, repo_id, bid):
        return self._read(repo_id, "blocks", bid)

    def block_size(self, repo_id, bid):
        try:
            return os.path.getsize(self._path(repo_id, "blocks", bid))
        except FileNotFoundError:
            raise NotFound(bid) from None

    def copy_tree(self, src, dst, version, root_id):
        """Copies the fs objects and blocks of a tree from one library's
        storage into another's."""
        for oid in self.object_ids(src, version, root_id):
            if not self.has_fs(dst, oid):
                _write_atomic(self._path(dst, "fs", oid), self.fs_bytes(src, oid))
        for _, e in self.walk(src, version, root_id):
            if e.is_file and e.id != ZERO_ID:
                for bid in self.file_object(src, version, e.id).block_ids:
                    if not self.has_block(dst, bid):
                        self.put_block(dst, bid, self.block(src, bid))

    # --- trees -----------------------------------------------------------

    def walk(self, repo_id, version, root_id, prefix=""):
        """Yields (path, Dirent) of every entry below a directory, parents first."""
        for e in self.dir_entries(repo_id, version, root_id):
            path = prefix + e.name
            yield path, e
            if e.is_dir:
                yield from self.walk(repo_id, version, e.id, path + "/")

    def object_ids(self, repo_id, version, root_id):
        """Every non-empty object id of a tree, the root included."""
        ids = set() if root_id == ZERO_ID else {root_id}
        for _, e in self.walk(repo_id, version, root_id):
            if e.id != ZERO_ID and (e.is_dir or e.is_file):
                ids.add(e.id)
        return ids

    def file_size(self, repo_id, version, e):
        if formats.obj_version(version):
            return e.size
        return self.file_object(repo_id, version, e.id).size

    def tree_stats(self, repo_id, version, root_id):
        """(number of files, total bytes) of a tree."""
        count = total = 0
        for _, e in self.walk(repo_id, version, root_id):
            if e.is_file:
                count += 1
                total += self.file_size(repo_id, version, e)
        return count, total

    def missing_in_tree(self, repo_id, version, root_id):
        """Description of the first object or block of a tree that is not
        stored, or None when the whole tree is present."""
        complete = self._complete_dirs.setdefault(repo_id, set())

        def check_dir(oid):
            if oid == ZERO_ID or oid in complete:
                return None
            if not self.has_fs(repo_id, oid):
                return "directory object %s" % oid
            for e in self.dir_entries(repo_id, version, oid):
                if e.is_dir:
                    missing = check_dir(e.id)
                elif e.is_file and e.id != ZERO_ID:
                    missing = check_file(e.id)
                else:
                    missing = None
                if missing:
                    return missing
            complete.add(oid)
            return None

        def check_file(oid):
            if not self.has_fs(repo_id, oid):
                return "file object %s" % oid
            for bid in self.file_object(repo_id, version, oid).block_ids:
                if not self.has_block(repo_id, bid):
                    return "block %s" % bid
            return None

        return check_dir(root_id)

    def build_tree(self, repo_id, version, tree):
        """Writes a nested dict {name: Dirent or dict} as directory objects;
        returns the root id."""
        entries = []
        for name, value in tree.items():
            if isinstance(value, dict):
                oid = self.build_tree(repo_id, version, value)
                entries.append(formats.Dirent(name, oid, formats.S_IFDIR))
            else:
                entries.append(value.copy(name=name))
        return self.write_dir(repo_id, version, entries)

    def nested_tree(self, repo_id, version, root_id):
        """A tree as a nested dict {name: Dirent or dict} (the inverse of build_tree)."""
        out = {}
        for e in self.dir_entries(repo_id, version, root_id):
            out[e.name] = self.nested_tree(repo_id, version, e.id) if e.is_dir else e
        return out
