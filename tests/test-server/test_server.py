"""Tests of the local sync test server, driven over plain HTTP.

Objects are built by hand here from the formats (JSON text, zlib, SHA-1), not
with the server's own code, so a format fault on the server shows up.
"""

import asyncio
import hashlib
import http.client
import json
import os
import shutil
import ssl
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER_DIR = os.path.join(HERE, "..", "..", "tools", "test-server")
SERVER = os.path.join(SERVER_DIR, "server.py")
ZERO = "0" * 40
CREATOR = "c" * 40


def sha1(data):
    return hashlib.sha1(data).hexdigest()


def dumps_sorted(obj):
    return json.dumps(obj, sort_keys=True, separators=(", ", ": "), ensure_ascii=False)


def file_object(block_ids, size):
    text = dumps_sorted({"block_ids": block_ids, "size": size, "type": 1,
                         "version": 1}).encode()
    return sha1(text), zlib.compress(text)


def dir_object(entries):
    """entries: list of (name, id, mode, size or None), kept in descending name order."""
    dirents = []
    for name, oid, mode, size in sorted(entries, key=lambda e: e[0].encode(), reverse=True):
        d = {"id": oid, "mode": mode, "mtime": 1700000000, "name": name}
        if size is not None:
            d.update(modifier="alice@example.com", size=size)
        dirents.append(d)
    text = dumps_sorted({"dirents": dirents, "type": 3, "version": 1}).encode()
    return sha1(text), zlib.compress(text)


def commit_id(root, creator, name, desc, ctime):
    return sha1(root.encode() + b"\0" + creator.encode() + b"\0"
                + (b"" if name is None else name.encode() + b"\0")
                + desc.encode() + b"\0" + struct.pack(">q", ctime))


def check_commit(test, cid, data):
    """The commit text is one line in the writer's form and its id follows the rule."""
    obj = json.loads(data)
    test.assertEqual(data, json.dumps(obj).encode())
    test.assertEqual(commit_id(obj["root_id"], obj["creator"], obj.get("creator_name"),
                               obj["description"], obj["ctime"]), cid)
    return obj


def commit_object(repo_id, root, parent, desc, ctime, second_parent=None):
    name = "alice@example.com"
    cid = commit_id(root, CREATOR, name, desc, ctime)
    obj = {"commit_id": cid, "root_id": root, "repo_id": repo_id, "creator_name": name,
           "creator": CREATOR, "description": desc, "ctime": ctime, "parent_id": parent,
           "second_parent_id": second_parent, "repo_name": "lib", "repo_desc": "",
           "repo_category": None, "version": 1}
    return cid, json.dumps(obj).encode()


def package(items):
    return b"".join(oid.encode() + struct.pack(">I", len(data)) + data for oid, data in items)


def unpack(body):
    out, pos = {}, 0
    while pos < len(body):
        n = struct.unpack(">I", body[pos + 40:pos + 44])[0]
        out[body[pos:pos + 40].decode()] = body[pos + 44:pos + 44 + n]
        pos += 44 + n
    return out


class Server:
    """The server as a child process on a temporary data folder."""

    def __init__(self, data, extra=(), tls=None):
        self.data, self.tls = data, tls
        self.proc = subprocess.Popen(
            ["/usr/bin/python3", SERVER, "--data", data, "--port", "0",
             "--fileserver-port", "0", *extra], stdout=subprocess.PIPE, text=True)
        ports = json.loads(self.proc.stdout.readline())
        self.port, self.fs_port = ports["port"], ports["fileserver_port"]
        self.notif_port = ports["notification_port"]
        self.conns = {}

    def stop(self):
        for c in self.conns.values():
            c.close()
        self.proc.terminate()
        self.proc.wait()
        self.proc.stdout.close()

    def request(self, method, path, body=None, token=None, direct=False, auth=False):
        """One request on a kept-alive connection; returns (status, body bytes)."""
        port = self.fs_port if direct else self.port
        conn = self.conns.get(port)
        if conn is None:
            conn = self.conns[port] = http.client.HTTPSConnection(
                "127.0.0.1", port, context=self.tls) if self.tls else \
                http.client.HTTPConnection("127.0.0.1", port)
        headers = {}
        if token:
            if auth:
                headers["Authorization"] = "Token " + token
            else:
                headers["Nimbrel-Repo-Token"] = token
        if isinstance(body, (list, dict)):
            body = json.dumps(body).encode()
        try:
            conn.request(method, path, body=body, headers=headers)
            resp = conn.getresponse()
            return resp.status, resp.read()
        except (http.client.HTTPException, OSError):
            conn.close()
            del self.conns[port]
            raise

    def control(self, method, path, body=None):
        status, data = self.request(method, "/_test" + path, body)
        if status != 200:
            raise AssertionError("control %s %s: %d %s" % (method, path, status, data))
        return json.loads(data) if data[:1] in (b"{", b"[") else data


class ServerCase(unittest.TestCase):
    """A server on a temporary data folder, stopped and removed after each test."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tmp)
        self.server = Server(os.path.join(self.tmp, "data"), self.server_args)
        self.addCleanup(lambda: self.server.stop())

    server_args = ()


class LibraryCase(ServerCase):
    """A server with one library of alice's and helpers to change it."""

    def setUp(self):
        super().setUp()
        lib = self.server.control("POST", "/repos", {"owner": "alice@example.com",
                                                      "name": "lib"})
        self.repo, self.token, self.head = lib["repo_id"], lib["token"], lib["head_commit_id"]

    def repo_req(self, method, tail, body=None, token=None, **kw):
        return self.server.request(method, "/nimbhttp/repo/%s/%s" % (self.repo, tail),
                                   body, token or self.token, **kw)

    def upload(self, files, parent, desc="change", ctime=1700000100, blocks=True,
               token=None):
        """Uploads a flat tree {name: content} the way the daemon does; returns
        (commit id, status of the branch move, its body)."""
        token = token or self.token
        entries, objects = [], []
        needed = json.loads(self.repo_req("POST", "check-blocks/",
                                          [sha1(c) for c in files.values()], token)[1])
        for name, content in files.items():
            bid = sha1(content)
            if blocks and bid in needed:
                self.assertEqual(self.repo_req("PUT", "block/" + bid, content, token)[0], 200)
            fid, fdata = file_object([bid], len(content))
            objects.append((fid, fdata))
            entries.append((name, fid, 0o100644, len(content)))
        root, rdata = dir_object(entries)
        objects.append((root, rdata))
        cid, cdata = commit_object(self.repo, root, parent, desc, ctime)
        self.assertEqual(self.repo_req("PUT", "commit/" + cid, cdata, token)[0], 200)
        status, missing = self.repo_req("POST", "check-fs/", [o for o, _ in objects], token)
        self.assertEqual(status, 200)
        wanted = [(o, d) for o, d in objects if o in json.loads(missing)]
        self.assertEqual(self.repo_req("POST", "recv-fs/", package(wanted), token)[0], 200)
        status, body = self.repo_req("PUT", "commit/HEAD/?head=" + cid, token=token)
        return cid, status, body.decode()

    def server_head(self):
        status, body = self.repo_req("GET", "commit/HEAD")
        self.assertEqual(status, 200)
        return json.loads(body)["head_commit_id"]

    def commit_folder(self, files, desc="server change"):
        folder = tempfile.mkdtemp(dir=self.tmp)
        for name, content in files.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(content)
        return self.server.control("POST", "/repos/%s/commit-folder" % self.repo,
                                   {"folder": folder, "description": desc,
                                    "email": "bob@example.com"})["commit_id"]

    def read_file(self, path, commit=None):
        return self.server.control("POST", "/repos/%s/read-file" % self.repo,
                                   {"path": path, "commit": commit})


class ServerTest(LibraryCase):
    def test_upload_fast_forward_then_download_what_is_missing(self):
        for direct, prefix in ((False, "/nimbhttp"), (True, "")):
            status, body = self.server.request("GET", prefix + "/protocol-version",
                                               direct=direct)
            self.assertEqual((status, json.loads(body)), (200, {"version": 2}))

        first, status, _ = self.upload({"a.txt": b"alpha", "b.txt": b"beta"}, self.head)
        self.assertEqual(status, 200)
        self.assertEqual(self.server_head(), first)
        second, status, _ = self.upload({"a.txt": b"alpha", "b.txt": b"BETA"}, first,
                                        ctime=1700000200)
        self.assertEqual(status, 200)

        # The other layout and the other token header see the same library.
        status, body = self.server.request("GET", "/repo/%s/commit/HEAD" % self.repo,
                                           token=self.token, direct=True, auth=True)
        self.assertEqual(json.loads(body)["head_commit_id"], second)
        status, body = self.server.request("POST", "/nimbhttp/repo/head-commits-multi/",
                                           [self.repo, "0" * 8 + "-0000-0000-0000-" + "0" * 12])
        self.assertEqual(json.loads(body), {self.repo: second})

        # A clone gets every object; an update only what the old head lacks.
        clone = json.loads(self.repo_req("GET", "fs-id-list/?server-head=" + second)[1])
        update = json.loads(self.repo_req(
            "GET", "fs-id-list/?server-head=%s&client-head=%s" % (second, first))[1])
        root = self.server.control("GET", "/repos/%s/commits/%s"
                                   % (self.repo, second))["root_id"]
        new_file, _ = file_object([sha1(b"BETA")], 4)
        self.assertEqual(len(clone), 3)
        self.assertEqual(sorted(update), sorted([root, new_file]))

        status, body = self.repo_req("POST", "pack-fs/", update)
        objects = unpack(body)
        self.assertEqual(set(objects), set(update))
        self.assertEqual(zlib.decompress(objects[new_file]),
                         b'{"block_ids": ["%s"], "size": 4, "type": 1, "version": 1}'
                         % sha1(b"BETA").encode())
        self.assertEqual(self.repo_req("GET", "block/" + sha1(b"BETA"))[1], b"BETA")
        self.assertEqual(json.loads(self.repo_req("GET", "block-map/" + new_file)[1]), [4])
        self.assertEqual(json.loads(self.repo_req("POST", "check-blocks/",
                                                  [sha1(b"BETA"), "f" * 40])[1]), ["f" * 40])
        self.assertEqual(self.read_file("b.txt"), b"BETA")

        counters = self.server.control("GET", "/counters")
        self.assertEqual(counters["ids"]["block-put"],
                         {sha1(c): 1 for c in (b"alpha", b"beta", b"BETA")})
        self.assertEqual(counters["ids"]["block-get"], {sha1(b"BETA"): 1})

    def test_server_made_objects_follow_the_formats(self):
        folder = os.path.join(self.tmp, "fixture")
        for d in ("sub", "void"):
            os.makedirs(os.path.join(folder, d))
        for name, content in (("a.txt", b"0123456789"), ("empty.txt", b""),
                              ("sub/b.txt", b"bee")):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(content)
            os.chmod(os.path.join(folder, name), 0o644)
        head = self.server.control("POST", "/repos/%s/commit-folder" % self.repo,
                                   {"folder": folder, "email": "bob@example.com",
                                    "block_size": 4})["commit_id"]
        commit = check_commit(self, head, self.repo_req("GET", "commit/" + head)[1])
        self.assertEqual(list(commit), [
            "commit_id", "root_id", "repo_id", "creator_name", "creator", "description",
            "ctime", "parent_id", "second_parent_id", "repo_name", "repo_desc",
            "repo_category", "version"])
        self.assertEqual((commit["parent_id"], commit["second_parent_id"]), (self.head, None))

        ids = json.loads(self.repo_req("GET", "fs-id-list/?server-head=" + head)[1])
        objects = {}
        for oid, data in unpack(self.repo_req("POST", "pack-fs/", ids)[1]).items():
            text = zlib.decompress(data)
            self.assertEqual(sha1(text), oid)
            objects[oid] = json.loads(text)
            self.assertEqual(dumps_sorted(objects[oid]).encode(), text)
        self.assertEqual(sorted(objects), sorted(ids))
        root = objects[commit["root_id"]]["dirents"]
        self.assertEqual([d["name"] for d in root], ["void", "sub", "empty.txt", "a.txt"])
        self.assertEqual({d["name"]: (d["id"] == ZERO, d["mode"], d.get("size"),
                                      d.get("modifier")) for d in root},
                         {"void": (True, 0o40000, None, None),
                          "sub": (False, 0o40000, None, None),
                          "empty.txt": (True, 0o100644, 0, "bob@example.com"),
                          "a.txt": (False, 0o100644, 10, "bob@example.com")})
        a = objects[root[3]["id"]]
        self.assertEqual((a["size"], a["type"], a["version"]), (10, 1, 1))
        self.assertEqual(b"".join(self.repo_req("GET", "block/" + b)[1] for b in a["block_ids"]),
                         b"0123456789")

    def test_branch_move_needs_all_objects_and_accepts_a_resend(self):
        cid, status, body = self.upload({"a.txt": b"alpha"}, self.head, blocks=False)
        self.assertEqual(status, 446)
        self.assertIn(sha1(b"alpha"), body)
        self.assertEqual(self.server_head(), self.head)

        self.repo_req("PUT", "block/" + sha1(b"alpha"), b"alpha")
        for _ in range(2):  # the same head again after a crash is fine
            self.assertEqual(self.repo_req("PUT", "commit/HEAD/?head=" + cid)[0], 200)
        self.assertEqual(self.server_head(), cid)
        self.assertEqual(self.repo_req("PUT", "commit/HEAD/?head=" + "e" * 40)[0], 446)

    def test_merge_with_and_without_conflict(self):
        cases = [
            # server side, uploaded side, expected files, conflict
            ({"a.txt": b"a1", "b.txt": b"b0"}, {"a.txt": b"a0", "b.txt": b"b2"},
             {"a.txt": b"a1", "b.txt": b"b2"}, False),
            ({"a.txt": b"mine", "b.txt": b"b0"}, {"a.txt": b"theirs", "b.txt": b"b0"},
             {"a.txt": b"theirs", "b.txt": b"b0", "CONFLICT": b"mine"}, True),
        ]
        for server_files, up_files, expected, conflict in cases:
            with self.subTest(conflict=conflict):
                lib = self.server.control("POST", "/repos", {"owner": "alice@example.com",
                                                              "name": "lib"})
                self.repo, self.token = lib["repo_id"], lib["token"]
                base, _, _ = self.upload({"a.txt": b"a0", "b.txt": b"b0"},
                                         lib["head_commit_id"])
                server_head = self.commit_folder(server_files)
                uploaded, status, _ = self.upload(up_files, base, ctime=1700000300)
                self.assertEqual(status, 200)
                head = self.server_head()
                commit = check_commit(self, head, self.repo_req("GET", "commit/" + head)[1])
                self.assertEqual((commit["parent_id"], commit["second_parent_id"]),
                                 (server_head, uploaded))
                self.assertEqual(commit.get("new_merge"), 1)
                self.assertEqual(commit.get("conflict", 0), int(conflict))
                files = self.server.control("GET", "/repos/%s/tree" % self.repo)["files"]
                if conflict:
                    copy = [p for p in files if p.startswith("a (NBConflict bob@example.com ")]
                    self.assertEqual(len(copy), 1)
                    self.assertRegex(copy[0], r"^a \(NBConflict bob@example\.com "
                                              r"\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d\)\.txt$")
                    expected = dict(expected)
                    expected[copy[0]] = expected.pop("CONFLICT")
                self.assertEqual({p: self.read_file(p) for p in files}, expected)

    def test_refusals(self):
        first, _, _ = self.upload({"a.txt": b"a0", "docs": b"x"}, self.head)
        bob = self.server.control("POST", "/repos/%s/tokens" % self.repo,
                                  {"email": "bob@example.com", "permission": "rw"})["token"]
        reader = self.server.control("POST", "/repos/%s/tokens" % self.repo,
                                     {"email": "carol@example.com", "permission": "r"})["token"]
        status, body = self.repo_req("GET", "permission-check/?op=upload", token=reader)
        self.assertEqual((status, json.loads(body)), (403, {"reason": "no write permission"}))
        self.assertEqual(self.repo_req("GET", "permission-check/?op=download",
                                       token=reader)[0], 200)
        self.assertEqual(self.repo_req("GET", "permission-check/?op=upload",
                                       token="bad")[0], 403)
        self.server.control("POST", "/repos/%s/settings" % self.repo, {"unsyncable_path": "/x"})
        status, body = self.repo_req("GET", "permission-check/?op=download")
        self.assertEqual((status, json.loads(body)),
                         (403, {"reason": "unsyncable share permission", "unsyncable_path": "/x"}))
        self.server.control("POST", "/repos/%s/settings" % self.repo, {"unsyncable_path": None})

        def settings(**values):
            self.server.control("POST", "/repos/%s/settings" % self.repo, values)

        cases = [
            ("locked", lambda: self.server.control(
                "POST", "/repos/%s/lock" % self.repo,
                {"path": "a.txt", "email": "bob@example.com"}),
             lambda: self.server.control("POST", "/repos/%s/unlock" % self.repo,
                                         {"path": "a.txt"}),
             403, "File a.txt is locked"),
            ("folder permission", lambda: self.server.control(
                "PUT", "/repos/%s/folder-perms" % self.repo,
                {"email": "alice@example.com", "user_perms": [{"path": "/", "permission": "r"}],
                 "group_perms": [{"path": "/a.txt", "permission": "rw"}]}),
             lambda: self.server.control("PUT", "/repos/%s/folder-perms" % self.repo,
                                         {"email": "alice@example.com"}),
             403, "Update to path /a.txt is not allowed by folder permission settings"),
            ("file limit", lambda: settings(file_limit=1), lambda: settings(file_limit=None),
             403, "Too many files in library"),
            ("quota", lambda: settings(quota=5), lambda: settings(quota=None), 443, None),
        ]
        for name, apply, undo, want_status, want_body in cases:
            with self.subTest(name):
                apply()
                _, status, body = self.upload({"a.txt": b"a1-longer", "docs": b"x"}, first,
                                              desc=name)
                self.assertEqual(status, want_status)
                if want_body is not None:
                    self.assertEqual(body, want_body)
                self.assertEqual(self.server_head(), first)
                undo()
        self.assertEqual(self.upload({"a.txt": b"a1-longer", "docs": b"x"}, first)[1], 200)

        settings(quota=20)
        self.assertEqual(self.repo_req("GET", "quota-check/?delta=1")[0], 200)
        self.assertEqual(self.repo_req("GET", "quota-check/?delta=100")[0], 443)
        self.assertEqual(self.repo_req("GET", "quota-check/?delta=-100")[0], 200)
        # A lock of the owner does not stop the owner; the file's lock is
        # taken and given back over the protocol.
        self.assertEqual(self.repo_req("PUT", "lock-file?p=a.txt", token=bob)[0], 200)
        self.assertEqual(self.repo_req("PUT", "unlock-file?p=a.txt")[0], 403)
        self.assertEqual(self.repo_req("PUT", "unlock-file?p=a.txt", token=bob)[0], 200)
        settings(corrupted=True)
        self.assertEqual(json.loads(self.repo_req("GET", "commit/HEAD")[1])["is_corrupted"], 1)
        self.assertEqual(self.repo_req("GET", "block/" + sha1(b"a0"))[0], 445)
        settings(corrupted=False, deleted=True)
        self.assertEqual(self.repo_req("GET", "commit/HEAD")[0], 444)

    def test_bad_objects_are_refused_and_not_stored(self):
        good_id, good = file_object([sha1(b"x")], 1)
        text = b'{"block_ids": [], "size": 0, "type": 1, "version": 1}'
        cid, cdata = commit_object(self.repo, ZERO, self.head, "d", 1700000100)
        cases = [
            ("recv-fs/", package([(good_id, good), ("1" * 40, zlib.compress(text))])),
            ("recv-fs/", package([(good_id, good)])[:-3]),
            ("recv-fs/", package([(good_id, good[:-1])])),
            ("commit/" + "2" * 40, cdata),
            ("commit/" + cid, cdata.replace(b'"d"', b'"e"')),
            ("commit/" + cid, b"{not json"),
        ]
        for tail, body in cases:
            with self.subTest(tail):
                method = "POST" if tail.startswith("recv") else "PUT"
                self.assertEqual(self.repo_req(method, tail, body)[0], 400)
        status, body = self.repo_req("POST", "check-fs/", [good_id])
        self.assertEqual(json.loads(body), [good_id])
        self.assertEqual(self.repo_req("GET", "commit/" + cid)[0], 404)

    def test_version_0_library(self):
        lib = self.server.control("POST", "/repos", {"owner": "alice@example.com",
                                                      "name": "old", "version": 0})
        self.repo, self.token = lib["repo_id"], lib["token"]
        content = b"old format"
        raw = bytes.fromhex(sha1(content))
        fid, fdata = sha1(raw), struct.pack(">Iq", 1, len(content)) + raw
        mode, name = 0o100644, b"f.txt"
        root = sha1(fid.encode() + name + struct.pack("<I", mode))
        rdata = struct.pack(">I", 3) + struct.pack(">I", mode) + fid.encode() \
            + struct.pack(">I", len(name)) + name
        # A directory whose entry was changed after its id was taken is refused.
        bad = rdata[:-1] + b"X"
        self.assertEqual(self.repo_req("POST", "recv-fs/", package([(root, bad)]))[0], 400)
        self.assertEqual(self.repo_req("POST", "recv-fs/",
                                       package([(fid, fdata), (root, rdata)]))[0], 200)
        self.repo_req("PUT", "block/" + sha1(content), content)
        cid, cdata = commit_object(self.repo, root, lib["head_commit_id"], "v0", 1700000100)
        self.assertEqual(self.repo_req("PUT", "commit/" + cid, cdata)[0], 200)
        self.assertEqual(self.repo_req("PUT", "commit/HEAD/?head=" + cid)[0], 200)
        self.assertEqual(self.read_file("f.txt"), content)
        # A merge writes version-0 directories the daemon can read back.
        self.commit_folder({"f.txt": b"server", "g.txt": b"new"})
        self.assertEqual(self.upload_v0_change(cid, content), 200)
        files = self.server.control("GET", "/repos/%s/tree" % self.repo)["files"]
        self.assertEqual(sorted(files), ["f.txt", "g.txt"])
        self.assertEqual(self.read_file("f.txt"), b"server")

    def upload_v0_change(self, parent, content):
        """Uploads a commit with an unchanged tree of one file on parent."""
        raw = bytes.fromhex(sha1(content))
        fid = sha1(raw)
        root = sha1(fid.encode() + b"f.txt" + struct.pack("<I", 0o100644))
        cid, cdata = commit_object(self.repo, root, parent, "same", 1700000200)
        self.repo_req("PUT", "commit/" + cid, cdata)
        return self.repo_req("PUT", "commit/HEAD/?head=" + cid)[0]

    def test_faults(self):
        first, _, _ = self.upload({"a.txt": b"a0", "b.txt": b"b0"}, self.head)
        ids = json.loads(self.repo_req("GET", "fs-id-list/?server-head=" + first)[1])
        full = self.repo_req("POST", "pack-fs/", ids)[1]

        def fault(**spec):
            self.server.control("DELETE", "/faults")
            self.server.control("POST", "/faults", spec)

        fault(endpoint="pack-fs", omit_ids=ids[:1], times=1)
        self.assertEqual(set(unpack(self.repo_req("POST", "pack-fs/", ids)[1])), set(ids[1:]))
        self.assertEqual(self.repo_req("POST", "pack-fs/", ids)[1], full)

        fault(endpoint="pack-fs", truncate=50)
        self.assertEqual(self.repo_req("POST", "pack-fs/", ids), (200, full[:50]))

        fault(endpoint="block-get", id=sha1(b"b0"), status=404, body="gone")
        self.assertEqual(self.repo_req("GET", "block/" + sha1(b"b0")), (404, b"gone"))
        self.assertEqual(self.repo_req("GET", "block/" + sha1(b"a0")), (200, b"a0"))

        fault(endpoint="protocol-version", layout="nimbhttp", status=404)
        self.assertEqual(self.server.request("GET", "/nimbhttp/protocol-version")[0], 404)
        self.assertEqual(self.server.request("GET", "/protocol-version", direct=True)[0], 200)

        fault(endpoint="block-get", drop_after=1)
        with self.assertRaises(http.client.IncompleteRead):
            self.repo_req("GET", "block/" + sha1(b"a0"))
        # A body that never ends: the answer, then spaces up to the bound,
        # then the connection closes in the middle of the body.
        fault(endpoint="block-get", endless=1 << 20)
        with self.assertRaises(http.client.IncompleteRead) as cut:
            self.repo_req("GET", "block/" + sha1(b"a0"))
        self.assertEqual(cut.exception.partial[:2], b"a0")
        self.assertEqual(len(cut.exception.partial), 1 << 20)
        self.assertEqual(self.server.control("GET", "/counters")["endless_sent"],
                         {"block-get": 1 << 20})
        # Each body is reported with how its connection ended: by the server
        # at the bound, or by a client that hung up in the middle.
        fault(endpoint="block-get", endless=1 << 30)
        quitter = http.client.HTTPConnection("127.0.0.1", self.server.port)
        quitter.request("GET", "/nimbhttp/repo/%s/block/%s" % (self.repo, sha1(b"b0")),
                        headers={"Nimbrel-Repo-Token": self.token})
        self.assertEqual(len(quitter.getresponse().read(100000)), 100000)
        quitter.close()
        while self.server.control("GET", "/counters")["endless_bodies"][-1]["closed"] is None:
            time.sleep(0.01)
        first, second = self.server.control("GET", "/counters")["endless_bodies"]
        self.assertEqual(first, {"endpoint": "block-get", "sent": 1 << 20, "closed": "server"})
        self.assertEqual(second["closed"], "client")
        self.assertGreaterEqual(second["sent"], 100000)
        self.assertLess(second["sent"], 1 << 30)
        fault(endpoint="block-put", drop_request_after=10)
        with self.assertRaises((http.client.HTTPException, OSError)):
            self.repo_req("PUT", "block/" + sha1(b"z" * 100000), b"z" * 100000)
        self.assertEqual(json.loads(self.repo_req("POST", "check-blocks/",
                                                  [sha1(b"z" * 100000)])[1]),
                         [sha1(b"z" * 100000)])
        self.server.control("DELETE", "/faults")
        self.assertEqual(self.repo_req("GET", "block/" + sha1(b"a0")), (200, b"a0"))

        # A delayed request waits until the faults are cleared.
        fault(endpoint="protocol-version", delay=600)
        held = http.client.HTTPConnection("127.0.0.1", self.server.port)
        self.addCleanup(held.close)
        held.request("GET", "/nimbhttp/protocol-version")
        while self.server.control("GET", "/counters")["endpoints"]["protocol-version"] < 3:
            time.sleep(0.01)
        self.server.control("DELETE", "/faults")
        self.assertEqual(held.getresponse().status, 200)

        counters = self.server.control("GET", "/counters")
        self.assertEqual(counters["endpoints"]["pack-fs"], 4)
        self.assertEqual(counters["ids"]["block-get"][sha1(b"a0")], 4)

    def test_batch_requests_and_tokens(self):
        self.upload({"a.txt": b"a0"}, self.head)
        self.server.control("PUT", "/repos/%s/folder-perms" % self.repo,
                            {"email": "alice@example.com",
                             "user_perms": [{"path": "/docs", "permission": "r"}]})
        self.server.control("POST", "/repos/%s/lock" % self.repo,
                            {"path": "a.txt", "email": "bob@example.com"})
        for endpoint, key, want in (
                ("folder-perm", "user_perms", [{"path": "/docs", "permission": "r"}]),
                ("locked-files", "locked_files", [{"path": "a.txt", "by_me": 0}])):
            request = [{"repo_id": self.repo, "token": self.token, "ts": 0},
                       {"repo_id": self.repo, "token": "wrong", "ts": 0}]
            status, body = self.server.request("POST", "/nimbhttp/repo/" + endpoint, request)
            answer = json.loads(body)
            self.assertEqual(len(answer), 1)
            self.assertEqual(answer[0][key], want)
            # Asking again with the answer's time stamp brings nothing new.
            request[0]["ts"] = answer[0]["ts"]
            self.assertEqual(json.loads(self.server.request(
                "POST", "/nimbhttp/repo/" + endpoint, request[:1])[1]), [])

        jwt = json.loads(self.repo_req("GET", "jwt-token")[1])["jwt_token"]
        self.assertEqual(len(jwt.split(".")), 3)
        self.assertEqual(self.server.request("GET", "/nimbhttp/notification/ping")[0], 404)
        self.assertEqual(self.server.request("GET", "/notification/ping")[0], 200)
        self.server.control("POST", "/server", {"protocol_version": 3})
        self.assertEqual(json.loads(self.server.request("GET", "/nimbhttp/protocol-version")[1]),
                         {"version": 3})

    def test_redirect_fault_and_connection_counters(self):
        self.server.control("DELETE", "/counters")
        target = "http://localhost:%d/nimbhttp/protocol-version" % self.server.port
        self.server.control("POST", "/faults", {"endpoint": "head-commit", "times": 1,
                                                "location": target})
        conn = http.client.HTTPConnection("127.0.0.1", self.server.port)
        self.addCleanup(conn.close)
        conn.request("GET", "/nimbhttp/repo/%s/commit/HEAD" % self.repo,
                     headers={"Nimbrel-Repo-Token": self.token})
        resp = conn.getresponse()
        resp.read()
        self.assertEqual((resp.status, resp.getheader("Location")), (302, target))
        # The fault was used up: the next answer is the real one, on the same
        # connection, and both token requests count for the Host they named.
        conn.request("GET", "/nimbhttp/repo/%s/commit/HEAD" % self.repo,
                     headers={"Authorization": "Token " + self.token})
        resp = conn.getresponse()
        self.assertEqual(resp.status, 200)
        resp.read()
        other = http.client.HTTPConnection("127.0.0.1", self.server.port)
        self.addCleanup(other.close)
        other.request("GET", "/nimbhttp/protocol-version")
        other.getresponse().read()
        counters = self.server.control("GET", "/counters")
        self.assertEqual(counters["token_hosts"], {"127.0.0.1:%d" % self.server.port: 2})
        # conn, other and the control API's own connection (not a protocol
        # request, so not counted).
        self.assertEqual(counters["connections"], 2)
        self.server.control("DELETE", "/counters")
        counters = self.server.control("GET", "/counters")
        self.assertEqual((counters["connections"], counters["token_hosts"]), (0, {}))

    def test_tls(self):
        cert, key = os.path.join(self.tmp, "cert.pem"), os.path.join(self.tmp, "key.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                        "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                        "-keyout", key, "-out", cert], check=True, capture_output=True)
        server = Server(os.path.join(self.tmp, "tls-data"), ["--cert", cert, "--key", key],
                        tls=ssl.create_default_context(cafile=cert))
        self.addCleanup(server.stop)
        for direct, path in ((False, "/nimbhttp/protocol-version"), (True, "/protocol-version")):
            self.assertEqual(server.request("GET", path, direct=direct)[0], 200)

    def test_restart_keeps_data(self):
        first, _, _ = self.upload({"a.txt": b"kept"}, self.head)
        self.server.stop()
        self.server = Server(self.server.data)
        self.assertEqual(self.server_head(), first)
        self.assertEqual(self.read_file("a.txt"), b"kept")


class EncryptedLibraryTest(ServerCase):
    def test_encrypted_libraries_round_trip(self):
        folder = os.path.join(self.tmp, "fixture")
        os.makedirs(os.path.join(folder, "sub"))
        content = os.urandom(70000)
        with open(os.path.join(folder, "sub", "f.bin"), "wb") as f:
            f.write(content)
        for version, algo in ((2, None), (3, None), (4, "pbkdf2_sha256")):
            with self.subTest(version=version, algo=algo):
                lib = self.server.control("POST", "/repos", {
                    "owner": "alice@example.com", "name": "secret", "password": "pw",
                    "enc_version": version, "pwd_hash_algo": algo})
                self.assertEqual(len(lib["random_key"]), 96)
                self.assertEqual(len(lib["salt"]), 64 if version >= 3 else 0)
                self.assertEqual(len(lib["pwd_hash"] or lib["magic"]), 64)
                repo = lib["repo_id"]
                self.server.control("POST", "/repos/%s/commit-folder" % repo,
                                    {"folder": folder, "password": "pw", "block_size": 32768})
                head = self.server.control("GET", "/repos/%s/commits/%s" % (
                    repo, self.server.control("GET", "/repos/" + repo)["head_commit_id"]))
                self.assertEqual((head["encrypted"], head["enc_version"], head.get("key")),
                                 ("true", version, lib["random_key"]))
                tree = self.server.control("GET", "/repos/%s/tree" % repo)
                self.assertEqual(tree["files"]["sub/f.bin"]["size"], len(content))
                self.assertEqual(self.server.control(
                    "POST", "/repos/%s/read-file" % repo,
                    {"path": "sub/f.bin", "password": "pw"}), content)
                status, _ = self.server.request(
                    "POST", "/_test/repos/%s/read-file" % repo,
                    {"path": "sub/f.bin", "password": "wrong"})
                self.assertEqual(status, 400)
                # Blocks are stored encrypted: padded ciphertext of 3 blocks.
                file_id = tree["files"]["sub/f.bin"]["id"]
                sizes = json.loads(self.server.request(
                    "GET", "/nimbhttp/repo/%s/block-map/%s" % (repo, file_id),
                    token=lib["token"])[1])
                self.assertEqual(sizes, [32784, 32784, 4480])

    def test_recipes_match_the_openssl_command_line(self):
        sys.dont_write_bytecode = True
        sys.path.insert(0, SERVER_DIR)
        import crypto
        key, iv = crypto.bytes_to_key(b"pw", bytes.fromhex("3e71b4a09f58c2d6"), 1, 16, 16)
        out = subprocess.run(["openssl", "enc", "-aes-128-cbc", "-md", "sha1", "-P",
                              "-S", "3e71b4a09f58c2d6", "-pass", "pass:pw"],
                             capture_output=True, text=True, check=True).stdout
        values = {k.strip(): v.strip() for k, _, v in
                  (line.partition("=") for line in out.splitlines())}
        self.assertEqual((values["key"].lower(), values["iv"].lower()), (key.hex(), iv.hex()))
        for version, cipher in ((1, "aes-128-cbc"), (2, "aes-256-cbc"), (3, "aes-128-ecb")):
            key, iv = crypto.derive_key(b"some input", version,
                                        "ab" * 32 if version == 3 else None) \
                if version != 1 else (os.urandom(16), os.urandom(16))
            data = os.urandom(40)
            args = ["openssl", "enc", "-" + cipher, "-K", key[:16 if version != 2 else 32].hex()]
            if version != 3:
                args += ["-iv", iv.hex()]
            expected = subprocess.run(args, input=data, capture_output=True, check=True).stdout
            self.assertEqual(crypto.encrypt(data, version, key, iv), expected)
            self.assertEqual(crypto.decrypt(expected, version, key, iv), data)


class Websocket:
    """A client of the notification service, driven step by step."""

    PROTOCOL = "notification.amberstrand.org"

    def __init__(self, url):
        import aiohttp

        async def open_session():
            return aiohttp.ClientSession()
        self.loop = asyncio.new_event_loop()
        self.session = self.run(open_session())
        self.ws = self.run(self.session.ws_connect(url, protocols=(self.PROTOCOL,)))

    def run(self, coro):
        return self.loop.run_until_complete(coro)

    def send(self, kind, repos):
        self.run(self.ws.send_str(json.dumps({"type": kind, "content": {"repos": repos}})))

    def receive(self):
        """The next text message (parsed when it is JSON), or None once closed."""
        import aiohttp
        msg = self.run(self.ws.receive(timeout=60))
        if msg.type != aiohttp.WSMsgType.TEXT:
            return None
        try:
            return json.loads(msg.data)
        except ValueError:
            return msg.data

    def close(self):
        self.run(self.ws.close())
        self.run(self.session.close())
        self.loop.close()


class NotificationTest(LibraryCase):
    server_args = ("--notification-port", "0")

    def connect(self, port=None, path="/notification"):
        ws = Websocket("ws://127.0.0.1:%d%s" % (port or self.server.port, path))
        self.addCleanup(ws.close)
        return ws

    def jwt(self):
        return json.loads(self.repo_req("GET", "jwt-token")[1])["jwt_token"]

    def wait_subscriptions(self, want):
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            info = self.server.control("GET", "/notifications")
            if info["subscriptions"] == want:
                return info
            time.sleep(0.05)
        self.fail("subscriptions never became %r" % want)

    def expect_next(self, ws, *events):
        """The next messages are these, and nothing comes before a marker
        pushed after them."""
        self.server.control("POST", "/notifications/push", {"text": "marker"})
        for event in events:
            self.assertEqual(ws.receive(), event)
        self.assertEqual(ws.receive(), "marker")

    def test_subscriptions_receive_their_librarys_events(self):
        other = self.server.control("POST", "/repos", {"owner": "alice@example.com",
                                                        "name": "other"})
        ws = self.connect()
        ws.send("subscribe", [{"id": self.repo, "jwt_token": self.jwt()},
                              {"id": other["repo_id"], "jwt_token": self.jwt()},
                              {"id": other["repo_id"], "jwt_token": "forged.token.sig"}])
        self.assertEqual(self.wait_subscriptions({self.repo: 1})["refused"], 2)

        head = self.commit_folder({"a.txt": b"a"})
        self.expect_next(ws, {"type": "repo-update",
                              "content": {"repo_id": self.repo, "commit_id": head}})
        self.assertEqual(self.repo_req("PUT", "lock-file?p=/a.txt")[0], 200)
        self.server.control("POST", "/repos/%s/unlock" % self.repo, {"path": "a.txt"})
        lock = {"repo_id": self.repo, "path": "a.txt", "change_event": "locked",
                "lock_user": "alice@example.com"}
        unlock = {"repo_id": self.repo, "path": "a.txt", "change_event": "unlocked"}
        self.expect_next(ws, {"type": "file-lock-changed", "content": lock},
                         {"type": "file-lock-changed", "content": unlock})

        def perms(user, group=()):
            self.server.control("PUT", "/repos/%s/folder-perms" % self.repo,
                                {"email": "alice@example.com",
                                 "user_perms": [{"path": p, "permission": v} for p, v in user],
                                 "group_perms": [{"path": p, "permission": v}
                                                 for p, v in group]})

        def perm_event(path, kind, event, perm):
            return {"type": "folder-perm-changed",
                    "content": {"repo_id": self.repo, "path": path, "type": kind,
                                "change_event": event, "perm": perm}}

        perms([("/docs", "r")], [("/team", "rw")])
        perms([("/docs", "rw")])
        self.expect_next(ws, perm_event("/docs", "user", "add", "r"),
                         perm_event("/team", "group", "add", "rw"),
                         perm_event("/docs", "user", "modify", "rw"),
                         perm_event("/team", "group", "del", "rw"))
        # Another user's permissions are not this subscription's business.
        self.server.control("PUT", "/repos/%s/folder-perms" % self.repo,
                            {"email": "bob@example.com",
                             "user_perms": [{"path": "/x", "permission": "r"}]})
        self.expect_next(ws)

        ws.send("unsubscribe", [{"id": self.repo}])
        self.wait_subscriptions({})
        self.commit_folder({"a.txt": b"b"})
        self.expect_next(ws)

    def test_expired_token_dropped_connection_and_notification_port(self):
        ws = self.connect(self.server.notif_port, "/")
        old = self.jwt()
        ws.send("subscribe", [{"id": self.repo, "jwt_token": old}])
        self.wait_subscriptions({self.repo: 1})
        self.server.control("POST", "/repos/%s/expire-jwt" % self.repo)
        self.expect_next(ws, {"type": "jwt-expired", "content": {"repo_id": self.repo}})
        self.assertEqual(self.server.control("GET", "/notifications")["subscriptions"], {})

        ws.send("subscribe", [{"id": self.repo, "jwt_token": old}])
        ws.send("subscribe", [{"id": self.repo, "jwt_token": self.jwt()}])
        self.assertEqual(self.wait_subscriptions({self.repo: 1})["refused"], 1)

        self.server.control("POST", "/notifications/push",
                            {"event": {"type": "repo-update"}, "repo_id": self.repo})
        self.assertEqual(ws.receive(), {"type": "repo-update"})
        self.server.control("POST", "/notifications/drop")
        self.assertIsNone(ws.receive())
        info = self.server.control("GET", "/notifications")
        self.assertEqual((info["connections"], info["accepted"]), (0, 1))


if __name__ == "__main__":
    unittest.main()
