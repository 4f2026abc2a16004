"""Tests of the test server's file-browser routes: listings of the real
library tree, changes that become new heads, locks in the protocol's lock
table, links kept per path, copy and move tasks with progress, and the
uploaded-bytes answer; the posts to the file server's upload and update
addresses, whole or in chunks."""

import json
import os
import re
import tempfile
import unittest
import uuid
from urllib.parse import quote, urlencode, urlsplit

from test_rest import ALICE, RestCase

BOB = "bob@example.com"


class BrowseCase(RestCase):
    def setUp(self):
        super().setUp()
        self.server.control("POST", "/accounts", {"email": BOB, "name": "Bob"})
        self.token = self.login()[1]["token"]
        self.bob = self.server.control("POST", "/api-tokens", {"email": BOB})["token"]
        self.repo = self.server.control("POST", "/repos", {"owner": ALICE, "name": "lib"})["repo_id"]
        self.other = self.server.control("POST", "/repos",
                                         {"owner": ALICE, "name": "other"})["repo_id"]
        self.server.control("POST", "/repos/%s/commit-tree" % self.repo, {"entries": [
            {"path": ["a.txt"], "content": "aaa"},
            {"path": ["docs", "b.txt"], "content": "bb"},
            {"path": ["docs", "B.txt"], "content": "B"}], "email": ALICE})
        self.server.control("POST", "/repos/%s/share" % self.repo,
                            {"email": BOB, "permission": "r"})

    def req(self, method, path, query=None, form=None, body=None, token=None, headers=None):
        if query:
            path += "?" + urlencode(query)
        if body is not None:
            body = json.dumps(body)
            headers = dict(headers or {}, **{"Content-Type": "application/json"})
        return self.call(method, path, form=form, body=body, token=token or self.token,
                         headers=headers)

    def files(self, repo=None):
        tree = self.server.control("GET", "/repos/%s/tree" % (repo or self.repo))
        return sorted(tree["files"]), sorted(tree["dirs"])

    def encrypted_library(self, name, content):
        """A library encrypted with "pw" holding the file `name`."""
        enc = self.server.control("POST", "/repos", {"owner": ALICE, "name": "secret",
                                                     "password": "pw"})["repo_id"]
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, name), "wb") as f:
                f.write(content)
            self.server.control("POST", "/repos/%s/commit-folder" % enc,
                                {"folder": folder, "password": "pw"})
        return enc

    def listing(self, path="/", token=None, repo=None):
        return self.req("GET", "/api2/repos/%s/dir/" % (repo or self.repo), {"p": path},
                        token=token)


class BrowseTest(BrowseCase):
    def test_listing_of_the_head(self):
        status, body, headers = self.listing("/docs")
        self.assertEqual(status, 200)
        self.assertRegex(headers["oid"], "^[0-9a-f]{40}$")
        self.assertEqual(headers["dir_perm"], "rw")
        self.assertEqual([(e["name"], e["type"], e["size"], e["permission"], e["is_locked"])
                          for e in body],
                         [("B.txt", "file", 1, "rw", False), ("b.txt", "file", 2, "rw", False)])
        root = self.listing("/")[1]
        self.assertEqual([(e["name"], e["type"]) for e in root], [("docs", "dir"),
                                                                  ("a.txt", "file")])
        self.assertEqual(self.listing("/", token=self.bob)[2]["dir_perm"], "r")
        for path, status in (("/nope", 404), ("/a.txt", 404), ("/../x", 400)):
            self.assertEqual(self.listing(path)[0], status, path)
        self.assertEqual(self.listing("/", token="bad")[0], 401)
        self.assertEqual(self.listing("/", repo="0" * 36)[0], 404)

    def test_changes_become_heads(self):
        base = "/api2/repos/%s/" % self.repo
        ok = (200, {"success": True})
        cases = [
            ("POST", "dir/", {"p": "/new/deep"}, {"operation": "mkdir"}, 404),
            ("POST", "dir/", {"p": "/new/deep"}, {"operation": "mkdir",
                                                  "create_parents": "true"}, ok),
            ("POST", "dir/", {"p": "/docs"}, {"operation": "mkdir"}, 400),
            ("POST", "file/", {"p": "/a.txt"}, {"operation": "rename", "newname": "c.txt"}, ok),
            ("POST", "file/", {"p": "/c.txt"}, {"operation": "rename", "newname": "../x"}, 400),
            ("POST", "dir/", {"p": "/new"}, {"operation": "rename", "newname": "old"}, ok),
            ("DELETE", "file/", {"p": "/old"}, None, 404),
            ("DELETE", "dir/", {"p": "/old"}, None, ok),
        ]
        for method, route, query, form, want in cases:
            status, body, _ = self.req(method, base + route, query, form=form)
            got = (status, body) if isinstance(want, tuple) else status
            self.assertEqual(got, want, (method, route, query, form))
        self.assertEqual(self.files(), (["c.txt", "docs/B.txt", "docs/b.txt"], ["docs"]))
        status, _, _ = self.req("DELETE", "/api/v2.1/repos/batch-delete-item/",
                                body={"repo_id": self.repo, "parent_dir": "/docs",
                                      "dirents": ["b.txt", "missing"]})
        self.assertEqual(status, 200)
        self.assertEqual(self.files()[0], ["c.txt", "docs/B.txt"])
        # A reader may not change anything.
        self.assertEqual(self.req("DELETE", base + "file/", {"p": "/c.txt"}, token=self.bob)[0],
                         403)

    def test_download_and_upload_addresses(self):
        status, url, headers = self.req("GET", "/api2/repos/%s/file/" % self.repo,
                                        {"p": "/docs/b.txt"})
        self.assertEqual(status, 200)
        listed = {e["name"]: e["id"] for e in self.listing("/docs")[1]}
        self.assertEqual(headers["oid"], listed["b.txt"])
        path = re.sub("^https?://[^/]+", "", url)
        self.assertEqual(self.call("GET", path)[:2], (200, b"bb"))
        for kind, p, want in (("upload-link", "/docs", 200), ("upload-link", "/a.txt", 404),
                              ("update-link", "/docs", 200), ("update-link", "/a.txt", 404)):
            status, body, _ = self.req("GET", "/api2/repos/%s/%s/" % (self.repo, kind), {"p": p})
            self.assertEqual(status, want, (kind, p))
            if status == 200:
                self.assertTrue(body.startswith("http://127.0.0.1:"))

    def test_locks_in_the_protocol_table(self):
        route = "/api2/repos/%s/file/" % self.repo
        self.assertEqual(self.req("PUT", route, form={"p": "/docs/b.txt",
                                                      "operation": "lock"})[0], 200)
        tree = {e["name"]: e for e in self.listing("/docs")[1]}
        self.assertEqual((tree["b.txt"]["is_locked"], tree["b.txt"]["locked_by_me"],
                          tree["b.txt"]["lock_owner"], tree["b.txt"]["lock_owner_name"]),
                         (True, True, ALICE, "Alice"))
        self.assertFalse(tree["B.txt"]["is_locked"])
        self.assertFalse(self.listing("/docs", token=self.bob)[1][1]["locked_by_me"])
        self.assertEqual(self.server.control("GET", "/repos/%s" % self.repo)["repo_id"],
                         self.repo)
        # Another user cannot unlock; a missing file cannot be locked.
        self.server.control("POST", "/repos/%s/share" % self.repo,
                            {"email": BOB, "permission": "rw"})
        self.assertEqual(self.req("PUT", route, form={"p": "docs/b.txt", "operation": "unlock"},
                                  token=self.bob)[0], 403)
        self.assertEqual(self.req("PUT", route, form={"p": "/x", "operation": "lock"})[0], 404)
        self.assertEqual(self.req("PUT", route, form={"p": "/docs/b.txt",
                                                      "operation": "unlock"})[0], 200)
        self.assertFalse(self.listing("/docs")[1][1]["is_locked"])

    def test_share_links_per_path(self):
        path = "/docs/b.txt"
        query = "/api/v2.1/share-links/?repo_id=%s&path=%s" % (self.repo, quote(path, safe=""))
        self.assertEqual(self.req("GET", query)[:2], (200, []))
        create = "/api/v2.1/share-links/"
        status, link, _ = self.req("POST", create, form={
            "repo_id": self.repo, "path": path, "password": "12345678",
            "expiration_time": "2030-01-02T03:04:05+02:00"})
        self.assertEqual(status, 200)
        self.assertEqual((link["path"], link["expire_date"]), (path, "2030-01-02T03:04:05+02:00"))
        self.assertEqual([l["link"] for l in self.req("GET", query)[1]], [link["link"]])
        refusals = [({"repo_id": self.repo, "path": path}, 400, "Share link b.txt already exists."),
                    ({"repo_id": self.repo, "path": "/a.txt", "password": "short"}, 400,
                     "Password is too short."),
                    ({"repo_id": self.repo, "path": "/a.txt", "expiration_time": "soon"}, 400,
                     "expiration_time invalid."),
                    ({"repo_id": self.repo, "path": "/missing"}, 404, None)]
        for form, want, text in refusals:
            status, body, _ = self.req("POST", create, form=form)
            self.assertEqual(status, want, form)
            if text:
                self.assertEqual(body["error_msg"], text)

    def test_tasks_with_progress_and_batches(self):
        self.server.control("POST", "/tasks", {"polls": 2})
        status, body, _ = self.req("POST", "/api/v2.1/repos/async-batch-copy-item/", body={
            "src_repo_id": self.repo, "src_parent_dir": "/", "src_dirents": ["a.txt", "docs"],
            "dst_repo_id": self.other, "dst_parent_dir": "/"})
        self.assertEqual(status, 200)
        progress = [self.req("GET", "/api/v2.1/query-copy-move-progress/",
                             {"task_id": body["task_id"]})[1] for _ in range(3)]
        self.assertEqual([(p["successful"], p["failed"]) for p in progress],
                         [(False, False), (False, False), (True, False)])
        self.assertEqual(self.files(self.other)[0], ["a.txt", "docs/B.txt", "docs/b.txt"])
        # The copied file reads back in the other library.
        self.assertEqual(self.server.control("POST", "/repos/%s/read-file" % self.other,
                                             {"path": "docs/b.txt"}), b"bb")

        self.server.control("POST", "/tasks", {"polls": 0})
        status, body, _ = self.req("POST", "/api/v2.1/copy-move-task/", form={
            "src_repo_id": self.repo, "src_parent_dir": "/", "src_dirent_name": "a.txt",
            "dst_repo_id": self.repo, "dst_parent_dir": "/docs", "operation": "move",
            "dirent_type": "FILE"})
        self.assertEqual(status, 200)
        self.assertTrue(self.req("GET", "/api/v2.1/query-copy-move-progress/",
                                 {"task_id": body["task_id"]})[1]["successful"])
        self.assertEqual(self.files()[0], ["docs/B.txt", "docs/a.txt", "docs/b.txt"])

        self.server.control("POST", "/tasks", {"fail": True})
        body = self.req("POST", "/api/v2.1/repos/async-batch-move-item/", body={
            "src_repo_id": self.repo, "src_parent_dir": "/docs", "src_dirents": ["a.txt"],
            "dst_repo_id": self.repo, "dst_parent_dir": "/"})[1]
        self.assertTrue(self.req("GET", "/api/v2.1/query-copy-move-progress/",
                                 {"task_id": body["task_id"]})[1]["failed"])
        self.assertEqual(self.req("GET", "/api/v2.1/query-copy-move-progress/",
                                  {"task_id": "nope"})[0], 404)

        batch = {"src_repo_id": self.repo, "src_parent_dir": "/docs", "src_dirents": ["b.txt"],
                 "dst_repo_id": self.repo, "dst_parent_dir": "/docs"}
        self.assertEqual(self.req("POST", "/api/v2.1/repos/sync-batch-copy-item/",
                                  body=batch)[0], 200)
        self.assertIn("docs/b (1).txt", self.files()[0])
        batch.update(src_parent_dir="/", src_dirents=["docs"], dst_parent_dir="/docs")
        self.assertEqual(self.req("POST", "/api/v2.1/repos/sync-batch-move-item/",
                                  body=batch)[0], 400)

    def test_encrypted_download_needs_the_password(self):
        enc = self.encrypted_library("s.txt", b"hidden bytes")
        link = lambda: self.req("GET", "/api2/repos/%s/file/" % enc, {"p": "/s.txt"})
        self.assertEqual(link()[0], 400)
        self.assertEqual(self.req("POST", "/api2/repos/%s/" % enc, form={"password": "no"})[0], 400)
        self.assertEqual(link()[0], 400)
        self.assertEqual(self.req("POST", "/api2/repos/%s/" % enc, form={"password": "pw"})[0], 200)
        status, url, _ = link()
        self.assertEqual(status, 200)
        self.assertEqual(self.req("GET", urlsplit(url).path)[1], b"hidden bytes")
        # The password is the user's: another user with access still needs it.
        self.server.control("POST", "/repos/%s/share" % enc, {"email": BOB, "permission": "r"})
        self.assertEqual(self.req("GET", "/api2/repos/%s/file/" % enc, {"p": "/s.txt"},
                                  token=self.bob)[0], 400)

    def test_uploaded_bytes_smart_and_upload_links(self):
        route = "/api/v2.1/repos/%s/file-uploaded-bytes/" % self.repo
        status, body, headers = self.req("GET", route, {"parent_dir": "/docs",
                                                        "file_name": "big.bin"})
        self.assertEqual((status, body, headers["Accept-Ranges"]),
                         (200, {"uploadedBytes": 0}, "bytes"))
        self.server.control("POST", "/repos/%s/uploaded-bytes" % self.repo,
                            {"path": "docs/big.bin", "bytes": 4096})
        self.assertEqual(self.req("GET", route, {"parent_dir": "docs",
                                                 "file_name": "big.bin"})[1],
                         {"uploadedBytes": 4096})

        smart = "/api/v2.1/smart-link/"
        for path, is_dir, want in (("/docs", "true", 200), ("/docs", "false", 404),
                                   ("/a.txt", "false", 200), ("/a.txt", "yes", 400)):
            status, body, _ = self.req("GET", smart, {"repo_id": self.repo, "path": path,
                                                      "is_dir": is_dir})
            self.assertEqual(status, want, (path, is_dir))
        self.assertTrue(self.req("GET", smart, {"repo_id": self.repo, "path": "/a.txt",
                                                "is_dir": "false"})[1]["smart_link"]
                        .endswith("/a.txt"))

        create = "/api/v2.1/upload-links/"
        status, link, _ = self.req("POST", create, form={"repo_id": self.repo, "path": "//docs"})
        self.assertEqual((status, link["path"]), (200, "/docs"))
        self.assertEqual(self.req("POST", create, form={"repo_id": self.repo,
                                                        "path": "/docs/"})[1]["link"],
                         link["link"])
        self.assertEqual(self.req("POST", create, form={"repo_id": self.repo,
                                                        "path": "/a.txt"})[0], 404)
        self.assertEqual(self.req("POST", create, form={"repo_id": self.repo, "path": "/docs"},
                                  token=self.bob)[0], 403)


def multipart(fields, quoted_name, data, boundary=None):
    """(content type, body) of a multipart post as the client builds it;
    `quoted_name` goes between the quotes of the file part's filename as
    given."""
    boundary = boundary or "_.Nimbrel._{%s}" % uuid.uuid4()
    body = b""
    for key, value in fields.items():
        body += ("--%s\r\nContent-Disposition: form-data; name=\"%s\"\r\n\r\n%s\r\n" % (
            boundary, key, value)).encode()
    body += ("--%s\r\nContent-Disposition: form-data; name=\"file\"; filename=\"%s\"\r\n"
             "Content-Type: application/octet-stream\r\n\r\n" % (boundary, quoted_name)).encode()
    body += data + ("\r\n--%s--\r\n" % boundary).encode()
    return "multipart/form-data; boundary=" + boundary, body


class FileServerPostTest(BrowseCase):
    """Posts to the addresses of upload-link/ and update-link/."""

    def address(self, kind, folder, repo=None):
        status, url, _ = self.req("GET", "/api2/repos/%s/%s-link/" % (repo or self.repo, kind),
                                  {"p": folder})
        self.assertEqual(status, 200, (kind, folder))
        return url

    def post(self, url, fields, name, data, headers=None, query=""):
        content_type, body = multipart(fields, name, data)
        path = urlsplit(url).path + query
        return self.call("POST", path, body=body,
                         headers=dict(headers or {}, **{"Content-Type": content_type}))

    def read(self, path, repo=None, password=None):
        b = {"path": path}
        if password:
            b["password"] = password
        return self.server.control("POST", "/repos/%s/read-file" % (repo or self.repo), b)

    def held(self, folder, name):
        return self.req("GET", "/api/v2.1/repos/%s/file-uploaded-bytes/" % self.repo,
                        {"parent_dir": folder, "file_name": name})[1]["uploadedBytes"]

    def test_upload_and_update_posts(self):
        up = self.address("upload", "/docs")
        # The body's parent_dir counts from the library's root, whatever
        # folder the address was asked for.
        status, oid, _ = self.post(up, {"parent_dir": "/", "relative_path": "r/s"}, "n.bin",
                                   b"new")
        self.assertEqual(status, 200)
        self.assertEqual(self.post(up, {"parent_dir": "/docs"}, 'q\\"uo\\\\te;d.txt',
                                   b"q")[0], 200)
        files = self.server.control("GET", "/repos/%s/tree" % self.repo)["files"]
        self.assertEqual(files["r/s/n.bin"]["id"], oid.decode())
        self.assertIn('docs/q"uo\\te;d.txt', files)

        update = self.address("update", "/docs")
        status, new_id, _ = self.post(update, {"target_file": "/docs/b.txt"}, "b.txt",
                                      b"changed", query="?head=" + "c" * 40)
        self.assertEqual(status, 200)
        self.assertEqual(self.read("docs/b.txt"), b"changed")
        files = self.server.control("GET", "/repos/%s/tree" % self.repo)["files"]
        self.assertEqual(files["docs/b.txt"]["id"], new_id.decode())
        logged = self.server.control("GET", "/requests")[-1]
        self.assertEqual((logged["endpoint"], logged["query"]), ("update-post",
                                                                 {"head": "c" * 40}))
        refused = [(update, {"target_file": "/docs/none.txt"}, 404),
                   (update, {"target_file": "/docs"}, 404),
                   (up.replace("upload-api", "update-api"), {"target_file": "/a.txt"}, 404),
                   (update.replace("update-api", "upload-api"), {"parent_dir": "/"}, 404)]
        for url, fields, want in refused:
            self.assertEqual(self.post(url, fields, "x", b"x")[0], want, (url, fields))
        # A reader gets no address.
        self.assertEqual(self.req("GET", "/api2/repos/%s/upload-link/" % self.repo,
                                  {"p": "/"}, token=self.bob)[0], 403)

    def test_chunks_gather_in_a_held_part(self):
        up = self.address("upload", "/docs")
        data = bytes(range(256)) * 40
        chunk = lambda first, last, total=len(data): {
            "Content-Range": "bytes %d-%d/%d" % (first, last, total),
            "Content-Disposition": "attachment; filename=\"big.bin\""}
        self.assertEqual(self.post(up, {"parent_dir": "/docs"}, "big.bin", data[:4000],
                                   chunk(0, 3999))[:2], (200, b""))
        self.assertEqual(self.held("/docs", "big.bin"), 4000)
        refusals = [(data[:10], chunk(0, 9)),            # not where the held part ends
                    (data[4000:4010], chunk(4000, 4010)),  # a length that does not match
                    (data[4000:4010], "bytes 4000-4009")]  # no total
        for piece, headers in refusals:
            headers = headers if isinstance(headers, dict) else {"Content-Range": headers}
            self.assertEqual(self.post(up, {"parent_dir": "/docs"}, "big.bin", piece,
                                       headers)[0], 400, headers)
        status, oid, _ = self.post(up, {"parent_dir": "/docs"}, "big.bin", data[4000:],
                                   chunk(4000, len(data) - 1))
        self.assertEqual(status, 200)
        self.assertEqual(self.read("docs/big.bin"), data)
        self.assertEqual(self.held("/docs", "big.bin"), 0)
        files = self.server.control("GET", "/repos/%s/tree" % self.repo)["files"]
        self.assertEqual(files["docs/big.bin"]["id"], oid.decode())
        # A held part (here set by the control API) goes with a whole post.
        self.server.control("POST", "/repos/%s/uploaded-bytes" % self.repo,
                            {"path": "/docs/w.bin", "bytes": 1 << 20})
        self.assertEqual(self.held("docs", "w.bin"), 1 << 20)
        self.assertEqual(self.post(up, {"parent_dir": "/docs"}, "w.bin", b"w")[0], 200)
        self.assertEqual(self.held("/docs", "w.bin"), 0)

    def test_encrypted_library_addresses_need_the_password(self):
        enc = self.encrypted_library("s.txt", b"old")
        for kind in ("upload", "update"):
            self.assertEqual(self.req("GET", "/api2/repos/%s/%s-link/" % (enc, kind),
                                      {"p": "/"})[0], 400, kind)
        self.assertEqual(self.req("POST", "/api2/repos/%s/" % enc, form={"password": "pw"})[0],
                         200)
        self.assertEqual(self.post(self.address("upload", "/", enc), {"parent_dir": "/"},
                                   "n.txt", b"plain text")[0], 200)
        self.assertEqual(self.post(self.address("update", "/", enc), {"target_file": "/s.txt"},
                                   "s.txt", b"new text")[0], 200)
        self.assertEqual(self.read("n.txt", enc, "pw"), b"plain text")
        self.assertEqual(self.read("s.txt", enc, "pw"), b"new text")
        # Stored encrypted: the library's blocks do not hold the text.
        blocks = os.path.join(self.server.data, "repos", enc, "blocks")
        for name in os.listdir(blocks):
            with open(os.path.join(blocks, name), "rb") as f:
                self.assertNotIn(b"plain text", f.read())


if __name__ == "__main__":
    unittest.main()
