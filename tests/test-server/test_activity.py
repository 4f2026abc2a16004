"""Tests of the test server's activity, search, sharing, thumbnail and
upload-link routes: starred lists in both forms, the feed paged by offset,
commit changes computed from stored trees, search over the caller's
libraries, folder shares as state that reaches the library list, users and
groups, leaving a shared library, and multipart uploads that become
commits."""

import base64
import unittest
from urllib.parse import urlencode

from test_browse import multipart
from test_rest import ALICE, RestCase

BOB = "bob@example.com"
CAROL = "carol@example.com"


class ActivityCase(RestCase):
    def setUp(self):
        super().setUp()
        for email, name in ((BOB, "Bob"), (CAROL, "Carol")):
            self.server.control("POST", "/accounts", {"email": email, "name": name})
        self.token = self.login()[1]["token"]
        self.bob = self.server.control("POST", "/api-tokens", {"email": BOB})["token"]
        self.repo = self.server.control("POST", "/repos", {"owner": ALICE, "name": "lib"})["repo_id"]

    def req(self, method, path, query=None, form=None, token=None):
        if query:
            path += "?" + urlencode(query)
        return self.call(method, path, form=form, token=token or self.token)

    def commit(self, entries, repo=None):
        return self.server.control("POST", "/repos/%s/commit-tree" % (repo or self.repo), {
            "entries": [{"path": p, "content": c} for p, c in entries], "email": ALICE})[
                "commit_id"]


class ActivityTest(ActivityCase):
    def test_starred_lists_in_both_forms(self):
        self.server.control("POST", "/starred", {
            "email": ALICE, "repo_id": self.repo, "repo_name": "lib", "path": "/a.txt",
            "mtime": 7, "size": 3, "mtime_iso": "2024-01-02T03:04:05+00:00"})
        self.server.control("POST", "/starred", {
            "email": ALICE, "repo_id": self.repo, "repo_name": "lib", "path": "/",
            "is_dir": True})
        status, old, _ = self.req("GET", "/api2/starredfiles/")
        self.assertEqual(status, 200)
        self.assertEqual([(i["repo"], i["path"], i["mtime"], i["size"], i["dir"]) for i in old],
                         [(self.repo, "/a.txt", 7, 3, False), (self.repo, "/", 0, 0, True)])
        new = self.req("GET", "/api/v2.1/starred-items/")[1]["starred_item_list"]
        self.assertEqual([(i["path"], i["obj_name"], i["is_dir"], i["mtime"]) for i in new],
                         [("/a.txt", "a.txt", False, "2024-01-02T03:04:05+00:00"),
                          ("/", "lib", True, "")])
        self.assertEqual(self.req("GET", "/api2/starredfiles/", token=self.bob)[1], [])

    def test_feed_paged_by_offset_shifts(self):
        events = [{"op_type": "create", "time": "t%02d" % i} for i in range(30)]
        self.server.control("POST", "/activities", {"email": ALICE, "events": events})
        page = lambda n: [e["time"] for e in self.req(
            "GET", "/api/v2.1/activities/", {"page": n, "avatar_size": 36})[1]["events"]]
        self.assertEqual(page(1), ["t%02d" % i for i in range(25)])
        self.server.control("POST", "/activities", {
            "email": ALICE, "events": [{"op_type": "edit", "time": "n%d" % i} for i in range(3)]})
        # Three newer events push the last three of page 1 onto page 2.
        self.assertEqual(page(2), ["t22", "t23", "t24"] + ["t%02d" % i for i in range(25, 30)])
        self.assertEqual(page(3), [])
        self.assertEqual(self.req("GET", "/api/v2.1/activities/", token=self.bob)[1],
                         {"events": []})

    def test_commit_details_from_the_stored_trees(self):
        first = self.commit([(["a.txt"], "a"), (["old", "x.txt"], "x"), (["m.txt"], "1")])
        second = self.commit([(["new", "x.txt"], "x"), (["m.txt"], "2"), (["b.txt"], "b")])
        status, body, _ = self.req("GET", "/api2/repo_history_changes/%s/" % self.repo,
                                   {"commit_id": second})
        self.assertEqual(status, 200)
        self.assertEqual(body, {"added_files": ["b.txt"], "deleted_files": ["a.txt"],
                                "modified_files": ["m.txt"],
                                "renamed_files": ["old/x.txt", "new/x.txt"],
                                "added_dirs": ["new"], "deleted_dirs": ["old"]})
        self.assertEqual(self.req("GET", "/api2/repo_history_changes/%s/" % self.repo,
                                  {"commit_id": first})[1]["added_dirs"], ["old"])
        for query, token, want in (({"commit_id": "0" * 40}, None, 404),
                                   ({"commit_id": second}, self.bob, 404)):
            self.assertEqual(self.req("GET", "/api2/repo_history_changes/%s/" % self.repo,
                                      query, token=token)[0], want)

    def test_search_over_the_callers_libraries(self):
        other = self.server.control("POST", "/repos", {"owner": ALICE, "name": "o"})["repo_id"]
        bobs = self.server.control("POST", "/repos", {"owner": BOB, "name": "b"})["repo_id"]
        self.commit([(["Report.txt"], "r"), (["reports", "q1.txt"], "q")])
        self.commit([(["report-2.txt"], "r2")], other)
        self.commit([(["report-bob.txt"], "b")], bobs)

        def search(**q):
            body = self.req("GET", "/api2/search/", dict({"q": "report"}, **q))[1]
            return sorted(h["fullpath"] for h in body["results"]), body["has_more"]

        self.assertEqual(search(), (["/Report.txt", "/report-2.txt", "/reports/"], False))
        self.assertEqual(search(search_repo=other), (["/report-2.txt"], False))
        self.assertEqual(len(search(per_page=2)[0]), 2)
        self.assertTrue(search(per_page=2)[1])
        self.assertEqual(len(search(per_page=2, page=2)[0]), 1)
        hit = [h for h in self.req("GET", "/api2/search/", {"q": "q1"})[1]["results"]][0]
        self.assertEqual((hit["repo_id"], hit["name"], hit["size"], hit["is_dir"]),
                         (self.repo, "q1.txt", 1, False))
        self.assertRegex(hit["oid"], "^[0-9a-f]{40}$")

    def test_thumbnail_is_the_stored_file(self):
        png = base64.b64decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGNgYGAA"
                               "AAAEAAH2FzhVAAAAAElFTkSuQmCC")
        self.server.control("POST", "/repos/%s/commit-folder" % self.repo,
                            {"folder": self.folder({"p.png": png})})
        status, body, headers = self.req("GET", "/api2/repos/%s/thumbnail/" % self.repo,
                                         {"p": "/p.png", "size": 48})
        self.assertEqual((status, body), (200, png))
        self.assertEqual(self.req("GET", "/api2/repos/%s/thumbnail/" % self.repo,
                                  {"p": "/none.png", "size": 48})[0], 404)
        self.assertEqual(self.req("GET", "/api2/repos/%s/thumbnail/" % self.repo,
                                  {"p": "/p.png"}, token=self.bob)[0], 404)

    def folder(self, files):
        import os
        import tempfile
        d = tempfile.mkdtemp(dir=self.tmp)
        for name, data in files.items():
            with open(os.path.join(d, name), "wb") as f:
                f.write(data)
        return d


class SharingTest(ActivityCase):
    def setUp(self):
        super().setUp()
        self.gid = self.server.control("POST", "/groups", {
            "name": "team", "creator": ALICE, "members": [BOB]})["id"]
        self.commit([(["docs", "a.txt"], "a")])

    def shares(self):
        return self.req("GET", "/api2/repos/%s/dir/shared_items/" % self.repo, {"p": "/docs"})

    def bob_lists(self):
        return [(r["id"], r["type"], r["permission"])
                for r in self.req("GET", "/api2/repos/", token=self.bob)[1]]

    def test_folder_shares_as_state(self):
        route = "/api2/repos/%s/dir/shared_items/" % self.repo
        steps = [
            ("PUT", {"p": "/docs"}, {"permission": "rw", "share_type": "user", "username": BOB},
             200),
            ("PUT", {"p": "/docs"}, {"permission": "r", "share_type": "group",
                                     "group_id": str(self.gid)}, 200),
            ("PUT", {"p": "/docs"}, {"permission": "r", "share_type": "user",
                                     "username": "nobody@example.com"}, 400),
            ("POST", {"p": "/docs", "share_type": "user", "username": BOB}, {"permission": "r"},
             200),
            ("POST", {"p": "/docs", "share_type": "user", "username": CAROL},
             {"permission": "r"}, 404),
        ]
        for method, query, form, want in steps:
            self.assertEqual(self.req(method, route, query, form)[0], want, (method, form))
        self.assertEqual(self.shares()[1], [
            {"share_type": "user", "permission": "r",
             "user_info": {"name": BOB, "nickname": "Bob"}},
            {"share_type": "group", "permission": "r",
             "group_info": {"id": self.gid, "name": "team"}}])
        self.assertEqual(self.bob_lists(), [(self.repo, "srepo", "r")])
        # Only the owner sees or changes the folder's shares.
        self.assertEqual(self.req("GET", route, {"p": "/docs"}, token=self.bob)[0], 403)
        for query in ({"p": "/docs", "share_type": "user", "username": BOB},
                      {"p": "/docs", "share_type": "group", "group_id": str(self.gid)}):
            self.assertEqual(self.req("DELETE", route, query)[0], 200)
        self.assertEqual(self.shares()[1], [])
        self.assertEqual(self.bob_lists(), [])

    def test_users_groups_and_leaving(self):
        users = self.req("GET", "/api2/search-user/", {"q": "b"})[1]["users"]
        self.assertEqual([(u["email"], u["name"]) for u in users], [(BOB, "Bob")])
        self.assertEqual(self.req("GET", "/api2/search-user/", {"q": "zzz"})[1], {"users": []})
        self.server.control("POST", "/groups", {"name": "other", "creator": CAROL})
        self.assertEqual(self.req("GET", "/api2/groups/", {"with_msg": "false"})[1],
                         [{"id": self.gid, "name": "team", "creator": ALICE}])
        self.assertEqual(len(self.req("GET", "/api2/groups/", token=self.bob)[1]), 1)

        self.server.control("POST", "/repos/%s/share" % self.repo,
                            {"email": BOB, "permission": "rw"})
        route = "/api2/beshared-repos/%s/" % self.repo
        for query, want in (({"share_type": "personal", "from": CAROL}, 404),
                            ({"share_type": "group", "from": ALICE}, 400),
                            ({"share_type": "personal", "from": ALICE}, 200),
                            ({"share_type": "personal", "from": ALICE}, 404)):
            self.assertEqual(self.req("DELETE", route, query, token=self.bob)[0], want, query)
        self.assertEqual(self.bob_lists(), [])


class UploadLinkTest(ActivityCase):
    def post(self, address, fields, name, data, boundary=None):
        content_type, parts = multipart(fields, name, data, boundary)
        path = address.split(str(self.server.port), 1)[1]
        return self.call("POST", path, body=parts, headers={"Content-Type": content_type})

    def page(self, token):
        return self.call("GET", "/api/v2.1/upload-links/%s/upload/" % token)

    def test_upload_becomes_a_commit(self):
        self.commit([(["logs", "old.txt"], "o")])
        link = self.server.control("POST", "/upload-links",
                                   {"repo_id": self.repo, "path": "/logs"})
        status, body, _ = self.page(link["token"])
        self.assertEqual(status, 200)
        data = bytes(range(256)) * 5000
        status, oid, _ = self.post(body["upload_link"], {"parent_dir": "/"}, "a.zip", data)
        self.assertEqual(status, 200)
        self.post(body["upload_link"], {"parent_dir": "/", "relative_path": "x/y"}, "a.zip", b"2")
        self.post(body["upload_link"], {"parent_dir": "/"}, "a.zip", b"3")
        tree = self.server.control("GET", "/repos/%s/tree" % self.repo)["files"]
        self.assertEqual(sorted(tree), ["logs/a (1).zip", "logs/a.zip", "logs/old.txt",
                                        "logs/x/y/a.zip"])
        self.assertEqual(tree["logs/a.zip"]["id"], oid.decode())
        got = self.server.control("POST", "/repos/%s/read-file" % self.repo,
                                  {"path": "logs/a.zip"})
        self.assertEqual(got, data)

    def test_browser_links_unknown_links_and_deleted_libraries(self):
        self.commit([(["in", "k.txt"], "k")])
        made = self.req("POST", "/api/v2.1/upload-links/", form={"repo_id": self.repo,
                                                                 "path": "/in"})[1]
        address = self.page(made["token"])[1]["upload_link"]
        self.assertEqual(self.post(address, {"parent_dir": "/"}, "f.bin", b"x")[0], 200)
        self.assertIn("in/f.bin", self.server.control("GET", "/repos/%s/tree" % self.repo)[
            "files"])
        self.assertEqual(self.page("0" * 20)[0], 404)
        bare = self.server.control("POST", "/upload-links")
        self.assertEqual(self.post(self.page(bare["token"])[1]["upload_link"],
                                   {"parent_dir": "/"}, "f.bin", b"x")[0], 404)
        self.assertEqual(self.post(address, {"parent_dir": "/"}, "f.bin", b"x",
                                   boundary="b")[0], 200)
        self.assertEqual(self.call("POST", address.split(str(self.server.port), 1)[1],
                                   body=b"junk", headers={"Content-Type": "text/plain"})[0], 400)
        self.server.control("POST", "/repos/%s/settings" % self.repo, {"deleted": True})
        self.assertEqual(self.post(address, {"parent_dir": "/"}, "f.bin", b"x")[0], 404)


if __name__ == "__main__":
    unittest.main()
