"""Stored formats of the sync protocol: commits, file and directory objects in
both object versions, the fs object package and conflict names.

Written from the formats alone; it shares no code with the daemon, so a
format fault on either side shows up as a failing test. Every parser raises
FormatError on bad input; nothing here touches the disk.
"""

import hashlib
import json
import re
import struct
import time
import zlib

ZERO_ID = "0" * 40
S_IFDIR = 0o040000
S_IFREG = 0o100000
S_IFMT = 0o170000

_OBJ_ID = re.compile(r"^[0-9a-f]{40}$")
_UUID = re.compile(
    r"^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$")


class FormatError(ValueError):
    pass


def is_object_id(value):
    return isinstance(value, str) and _OBJ_ID.match(value) is not None


def is_uuid(value):
    return isinstance(value, str) and _UUID.match(value) is not None


def sha1_hex(data):
    return hashlib.sha1(data).hexdigest()


def is_dir_mode(mode):
    return (mode & S_IFMT) == S_IFDIR


def is_reg_mode(mode):
    return (mode & S_IFMT) == S_IFREG


# --- JSON text as the daemon's JSON library writes it ----------------------

_SHORT_ESCAPES = {'"': '\\"', "\\": "\\\\", "\b": "\\b", "\f": "\\f",
                  "\n": "\\n", "\r": "\\r", "\t": "\\t"}


def _dump_str(s):
    out = ['"']
    for ch in s:
        esc = _SHORT_ESCAPES.get(ch)
        if esc is not None:
            out.append(esc)
        elif ord(ch) < 0x20:
            out.append("\\u%04X" % ord(ch))
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def dump_json(value, sort_keys=False):
    """One-line JSON with ", " and ": " separators, non-ASCII as UTF-8."""
    if value is None:
        return "null"
    if value is True:
        return "true"
    if value is False:
        return "false"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, str):
        return _dump_str(value)
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(dump_json(v, sort_keys) for v in value) + "]"
    if isinstance(value, dict):
        keys = sorted(value) if sort_keys else list(value)
        return "{" + ", ".join(
            _dump_str(k) + ": " + dump_json(value[k], sort_keys) for k in keys) + "}"
    raise TypeError("cannot serialise %r" % (value,))


def load_json(data):
    try:
        return json.loads(data.decode("utf-8") if isinstance(data, bytes) else data)
    except (UnicodeDecodeError, ValueError) as e:
        raise FormatError("not JSON: %s" % e) from None


# --- Commits ---------------------------------------------------------------

def commit_id(root_id, creator, creator_name, desc, ctime):
    h = hashlib.sha1()
    h.update(root_id.encode() + b"\0")
    h.update(creator.encode() + b"\0")
    if creator_name is not None:
        h.update(creator_name.encode("utf-8") + b"\0")
    h.update(desc.encode("utf-8") + b"\0")
    h.update(struct.pack(">q", ctime))
    return h.hexdigest()


_ENC_LENGTHS = {1: (32, None, None), 2: (64, 96, None), 3: (64, 96, 64), 4: (64, 96, 64)}


def parse_commit(data, expected_id=None):
    """Parses and checks a commit object; returns its JSON object (a dict).

    The id is recomputed from root, creator, creator name, description and
    time; with expected_id it must match. Raises FormatError otherwise.
    """
    obj = load_json(data)
    if not isinstance(obj, dict):
        raise FormatError("commit is not a JSON object")
    root_id, repo_id, creator = obj.get("root_id"), obj.get("repo_id"), obj.get("creator")
    if not is_object_id(root_id):
        raise FormatError("bad root_id")
    if not is_uuid(repo_id):
        raise FormatError("bad repo_id")
    if not isinstance(creator, str) or len(creator) != 40:
        raise FormatError("bad creator")
    for key in ("parent_id", "second_parent_id"):
        value = obj.get(key)
        if value is not None and not is_object_id(value):
            raise FormatError("bad %s" % key)
    ctime = obj.get("ctime")
    if not isinstance(ctime, int) or isinstance(ctime, bool):
        raise FormatError("bad ctime")
    desc = obj.get("description", "")
    if not isinstance(desc, str):
        raise FormatError("bad description")
    creator_name = obj.get("creator_name")
    if creator_name is not None and not isinstance(creator_name, str):
        creator_name = None
    if obj.get("encrypted") == "true" and "enc_version" in obj:
        version = obj["enc_version"]
        if not isinstance(version, int) or not 0 <= version <= 4:
            raise FormatError("unknown encryption version %r" % (version,))
        if version:
            check = obj.get("magic") or obj.get("pwd_hash")
            want_check, want_key, want_salt = _ENC_LENGTHS[version]
            if not isinstance(check, str) or len(check) != want_check:
                raise FormatError("bad password check value")
            for key, want in (("key", want_key), ("salt", want_salt)):
                if want and (not isinstance(obj.get(key), str) or len(obj[key]) != want):
                    raise FormatError("bad %s" % key)
    computed = commit_id(root_id, creator, creator_name, desc, ctime)
    if expected_id is not None and computed != expected_id:
        raise FormatError("commit id %s does not match its content (%s)" % (expected_id, computed))
    obj["commit_id"] = computed
    return obj


def make_commit(repo_id, root_id, creator, creator_name, desc, ctime=None,
                parent_id=None, second_parent_id=None, repo_name="", repo_desc="",
                enc=None, version=1, new_merge=False, conflict=False,
                device_name=None, client_version=None):
    """Builds a commit; returns (id, JSON text as bytes). enc: dict with
    enc_version, magic, key, salt, pwd_hash, pwd_hash_algo, pwd_hash_params."""
    if ctime is None:
        ctime = int(time.time())
    cid = commit_id(root_id, creator, creator_name, desc, ctime)
    obj = {"commit_id": cid, "root_id": root_id, "repo_id": repo_id}
    if creator_name is not None:
        obj["creator_name"] = creator_name
    obj.update({"creator": creator, "description": desc, "ctime": ctime,
                "parent_id": parent_id, "second_parent_id": second_parent_id,
                "repo_name": repo_name, "repo_desc": repo_desc, "repo_category": None})
    if device_name is not None:
        obj["device_name"] = device_name
    if client_version is not None:
        obj["client_version"] = client_version
    if enc:
        ver = enc["enc_version"]
        obj["encrypted"] = "true"
        obj["enc_version"] = ver
        if ver >= 1 and not enc.get("pwd_hash"):
            obj["magic"] = enc["magic"]
        if ver >= 2:
            obj["key"] = enc["random_key"]
        if ver >= 3:
            obj["salt"] = enc["salt"]
        if enc.get("pwd_hash"):
            obj["pwd_hash"] = enc["pwd_hash"]
            obj["pwd_hash_algo"] = enc["pwd_hash_algo"]
            obj["pwd_hash_params"] = enc["pwd_hash_params"]
    if version:
        obj["version"] = version
    if conflict:
        obj["conflict"] = 1
    if new_merge:
        obj["new_merge"] = 1
    return cid, dump_json(obj).encode("utf-8")


# --- File and directory objects --------------------------------------------

class Dirent:
    __slots__ = ("name", "id", "mode", "mtime", "modifier", "size")

    def __init__(self, name, id, mode, mtime=0, modifier=None, size=0):
        self.name, self.id, self.mode = name, id, mode
        self.mtime, self.modifier, self.size = mtime, modifier, size

    @property
    def is_dir(self):
        return is_dir_mode(self.mode)

    @property
    def is_file(self):
        return is_reg_mode(self.mode)

    def same_content(self, other):
        return other is not None and self.id == other.id and \
            (self.mode & S_IFMT) == (other.mode & S_IFMT)

    def copy(self, **changes):
        d = Dirent(self.name, self.id, self.mode, self.mtime, self.modifier, self.size)
        for k, v in changes.items():
            setattr(d, k, v)
        return d


def name_bytes(name):
    return name.encode("utf-8", "surrogateescape")


def sort_dirents(entries):
    """Descending byte order of names, the order every directory keeps."""
    return sorted(entries, key=lambda e: name_bytes(e.name), reverse=True)


def obj_version(repo_version):
    return 0 if repo_version <= 0 else 1


class FileObject:
    def __init__(self, block_ids, size):
        self.block_ids, self.size = list(block_ids), size


def serialize_file(block_ids, size, repo_version):
    """Returns (id, stored bytes) of a file object."""
    if obj_version(repo_version) == 0:
        raw = b"".join(bytes.fromhex(b) for b in block_ids)
        return sha1_hex(raw), struct.pack(">Iq", 1, size) + raw
    text = dump_json({"block_ids": list(block_ids), "size": size, "type": 1, "version": 1},
                     sort_keys=True).encode("utf-8")
    return sha1_hex(text), zlib.compress(text)


def serialize_dir(entries, repo_version):
    """Returns (id, stored bytes) of a directory; (ZERO_ID, None) when empty."""
    entries = list(entries)
    if not entries:
        return ZERO_ID, None
    if obj_version(repo_version) == 0:
        h = hashlib.sha1()
        out = [struct.pack(">I", 3)]
        for e in entries:
            nb = name_bytes(e.name)
            h.update(e.id.encode() + nb + struct.pack("<I", e.mode))
            out.append(struct.pack(">I", e.mode) + e.id.encode() + struct.pack(">I", len(nb)) + nb)
        return h.hexdigest(), b"".join(out)
    dirents = []
    for e in entries:
        d = {"id": e.id, "mode": e.mode, "mtime": e.mtime, "name": e.name}
        if is_reg_mode(e.mode):
            if e.modifier is not None:
                d["modifier"] = e.modifier
            d["size"] = e.size
        dirents.append(d)
    text = dump_json({"dirents": dirents, "type": 3, "version": 1},
                     sort_keys=True).encode("utf-8")
    return sha1_hex(text), zlib.compress(text)


def _decompress(data):
    try:
        return zlib.decompress(data)
    except zlib.error as e:
        raise FormatError("cannot decompress: %s" % e) from None


def _parse_v0_dir(data):
    if len(data) < 4 or struct.unpack(">I", data[:4])[0] != 3:
        raise FormatError("not a directory")
    entries, pos = [], 4
    while len(data) - pos > 48:
        mode = struct.unpack(">I", data[pos:pos + 4])[0]
        oid = data[pos + 4:pos + 44].decode("ascii", "replace")
        n = struct.unpack(">I", data[pos + 44:pos + 48])[0]
        if n > len(data) - pos - 48:
            raise FormatError("bad directory entry length")
        n = min(n, 255)
        name = data[pos + 48:pos + 48 + n].decode("utf-8", "surrogateescape")
        entries.append(Dirent(name, oid, mode))
        pos += 48 + n
    return entries


def _parse_v0_file(data):
    if len(data) < 12 or struct.unpack(">I", data[:4])[0] != 1 or (len(data) - 12) % 20:
        raise FormatError("corrupt file object")
    size = struct.unpack(">q", data[4:12])[0]
    return FileObject([data[i:i + 20].hex() for i in range(12, len(data), 20)], size)


def _check_int(value, what):
    if not isinstance(value, int) or isinstance(value, bool):
        raise FormatError("%s is not an integer" % what)
    return value


def parse_fs_object(oid, data, repo_version, verify=True):
    """Decodes a stored fs object: a FileObject or a list of Dirent.

    With verify, the id must match the content (version 1: SHA-1 of the
    decompressed text; version 0: the id rule of its type)."""
    if oid == ZERO_ID:
        raise FormatError("the empty id is never stored")
    if obj_version(repo_version) == 0:
        kind = struct.unpack(">I", data[:4])[0] if len(data) >= 4 else 0
        if kind == 3:
            entries = _parse_v0_dir(data)
            if verify and serialize_dir(entries, 0)[0] != oid:
                raise FormatError("directory %s does not match its id" % oid)
            return entries
        if kind == 1:
            f = _parse_v0_file(data)
            if verify and sha1_hex(data[12:]) != oid:
                raise FormatError("file %s does not match its id" % oid)
            return f
        raise FormatError("invalid object type %d" % kind)
    text = _decompress(data)
    if verify and sha1_hex(text) != oid:
        raise FormatError("object %s does not match its id" % oid)
    obj = load_json(text)
    if not isinstance(obj, dict):
        raise FormatError("object is not a JSON object")
    if _check_int(obj.get("version"), "version") <= 0:
        raise FormatError("object version must be above 0")
    kind = obj.get("type")
    if kind == 1:
        ids = obj.get("block_ids")
        if not isinstance(ids, list) or not all(is_object_id(b) for b in ids):
            raise FormatError("bad block_ids")
        return FileObject(ids, _check_int(obj.get("size"), "size"))
    if kind == 3:
        dirents = obj.get("dirents")
        if not isinstance(dirents, list):
            raise FormatError("no dirents")
        entries = []
        for d in dirents:
            if not isinstance(d, dict) or not is_object_id(d.get("id")) \
                    or not isinstance(d.get("name"), str):
                raise FormatError("bad dirent")
            mode = _check_int(d.get("mode"), "mode")
            e = Dirent(d["name"], d["id"], mode, _check_int(d.get("mtime", 0), "mtime"))
            if is_reg_mode(mode):
                if not isinstance(d.get("modifier"), str):
                    raise FormatError("dirent without modifier")
                e.modifier = d["modifier"]
                e.size = _check_int(d.get("size"), "size")
            entries.append(e)
        return entries
    raise FormatError("invalid fs type %r" % (kind,))


# --- Fs object package -------------------------------------------------------

def pack_objects(items):
    """items: iterable of (id, bytes) -> package bytes."""
    return b"".join(oid.encode() + struct.pack(">I", len(data)) + data for oid, data in items)


def unpack_objects(body):
    """Package bytes -> list of (id, bytes); FormatError on a cut record."""
    out, pos = [], 0
    while pos < len(body):
        if len(body) - pos < 44:
            raise FormatError("incomplete package header")
        oid = body[pos:pos + 40].decode("ascii", "replace")
        n = struct.unpack(">I", body[pos + 40:pos + 44])[0]
        if len(body) - pos - 44 < n:
            raise FormatError("incomplete package record")
        if not is_object_id(oid):
            raise FormatError("bad object id in package")
        out.append((oid, body[pos + 44:pos + 44 + n]))
        pos += 44 + n
    return out


# --- Conflict names ------------------------------------------------------------

def conflict_path(path, modifier, mtime):
    """Name of the conflict copy of path, made by modifier at mtime (local time)."""
    stamp = time.strftime("%Y-%m-%d-%H-%M-%S", time.localtime(mtime))
    marker = "NBConflict %s %s" % (modifier, stamp) if modifier else "NBConflict %s" % stamp
    slash = path.rfind("/")
    dot = path.rfind(".")
    if dot > slash:
        return "%s (%s).%s" % (path[:dot], marker, path[dot + 1:])
    return "%s (%s)" % (path, marker)
