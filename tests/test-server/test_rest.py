"""Tests of the test server's REST API and its control calls, driven over
plain HTTP with the standard library's client."""

import base64
import hashlib
import http.client
import json
import os
import ssl
import subprocess
import unittest
from urllib.parse import quote, urlencode, urlsplit

from test_server import Server, ServerCase

ALICE = "alice@example.com"
DEVICE = {"platform": "linux", "device_id": "d" * 40, "device_name": "box",
          "client_version": "9.0.21", "platform_version": ""}


class RestCase(ServerCase):
    def call(self, method, path, form=None, token=None, headers=None, body=None, server=None):
        """One REST request on a fresh connection: (status, parsed JSON or
        bytes, response headers)."""
        server = server or self.server
        h = dict(headers or {})
        if token:
            h["Authorization"] = "Token " + token
        if form is not None:
            body = urlencode(form)
            h["Content-Type"] = "application/x-www-form-urlencoded"
        conn = http.client.HTTPSConnection("127.0.0.1", server.port, context=server.tls) \
            if server.tls else http.client.HTTPConnection("127.0.0.1", server.port)
        try:
            conn.request(method, path, body=body, headers=h)
            resp = conn.getresponse()
            data = resp.read()
        finally:
            conn.close()
        try:
            data = json.loads(data)
        except ValueError:
            pass
        return resp.status, data, resp.headers

    def login(self, username=ALICE, password="secret", headers=None, device=DEVICE):
        return self.call("POST", "/api2/auth-token/",
                         dict(device, username=username, password=password), headers=headers)

    def setUp(self):
        super().setUp()
        self.server.control("POST", "/accounts", {"email": ALICE, "password": "secret",
                                                  "name": "Alice", "total": 1000,
                                                  "usage": 10})


class RestApiTest(RestCase):
    def test_login_tokens_and_account_information(self):
        self.assertEqual(self.call("GET", "/api2/ping/")[:2], (200, "pong"))
        for user, password in ((ALICE, "wrong"), ("nobody@example.com", "secret")):
            status, body, _ = self.login(user, password)
            self.assertEqual(status, 400)
            self.assertIn("non_field_errors", body)
        status, body, headers = self.login()
        self.assertEqual(status, 200)
        token = body["token"]
        self.assertIsNone(headers.get("X-NIMBREL-S2FA"))
        # One token per account and device; login by user name works too.
        self.assertEqual(self.login("alice")[1]["token"], token)
        other = self.login(device=dict(DEVICE, device_id="e" * 40))[1]["token"]
        self.assertNotEqual(other, token)
        tokens = self.server.control("GET", "/api-tokens")["tokens"]
        self.assertEqual(tokens[token], dict(DEVICE, email=ALICE))

        self.assertEqual(self.call("GET", "/api2/account/info/")[0], 401)
        self.assertEqual(self.call("GET", "/api2/account/info/", token="bad")[0], 401)
        status, info, _ = self.call("GET", "/api2/account/info/", token=token)
        self.assertEqual((status, info), (200, {"email": ALICE, "name": "Alice",
                                                "contact_email": "", "total": 1000,
                                                "usage": 10}))
        self.server.control("POST", "/accounts", {"email": ALICE, "name": None,
                                                  "nickname": "Al", "total": -2})
        info = self.call("GET", "/api2/account/info/", token=token)[1]
        self.assertEqual((info["name"], info["nickname"], info["total"]), ("alice", "Al", -2))

        status, body, _ = self.call("POST", "/api2/client-login/", token=token)
        self.assertEqual(status, 200)
        self.assertEqual(len(body["token"]), 32)
        self.assertEqual(self.call("POST", "/api2/client-login/")[0], 401)

        # The wipe report carries the token in its form and ends it.
        self.assertEqual(self.call("POST", "/api2/device-wiped/", {"token": token})[0], 200)
        self.assertEqual(self.call("GET", "/api2/account/info/", token=token)[0], 401)
        self.assertEqual(self.call("POST", "/api2/device-wiped/", {"token": token})[0], 400)
        self.assertEqual(self.server.control("GET", "/api-tokens")["wiped_devices"],
                         [{"email": ALICE, "device_id": "d" * 40}])

        made = self.server.control("POST", "/api-tokens", {"email": ALICE})["token"]
        self.assertEqual(self.call("GET", "/api2/account/info/", token=made)[0], 200)
        self.server.control("DELETE", "/api-tokens/" + made)
        self.assertEqual(self.call("GET", "/api2/account/info/", token=made)[0], 401)

    def test_second_factor(self):
        self.server.control("POST", "/accounts", {"email": ALICE, "otp": "123456"})
        status, body, headers = self.login()
        self.assertEqual((status, headers.get("X-NIMBREL-OTP")), (401, "required"))
        self.assertEqual(self.login(headers={"X-NIMBREL-OTP": "000000"})[0], 400)
        status, body, headers = self.login(headers={"X-NIMBREL-OTP": "123456"})
        self.assertEqual(status, 200)
        self.assertIsNone(headers.get("X-NIMBREL-S2FA"))
        status, _, headers = self.login(headers={"X-NIMBREL-OTP": "123456",
                                                 "X-NIMBREL-2FA-TRUST-DEVICE": "1"})
        s2fa = headers.get("X-NIMBREL-S2FA")
        self.assertEqual(status, 200)
        self.assertTrue(s2fa)
        # The remembered token skips the code; a made-up one does not.
        self.assertEqual(self.login(headers={"X-NIMBREL-S2FA": s2fa})[0], 200)
        self.assertEqual(self.login(headers={"X-NIMBREL-S2FA": "forged"})[0], 401)
        self.server.control("POST", "/accounts", {"email": ALICE, "otp": None})
        self.assertEqual(self.login()[0], 200)

    def test_server_information_and_library_password(self):
        status, info, _ = self.call("GET", "/api2/server-info/")
        self.assertEqual((status, info["version"]), (200, "9.0.5"))
        changed = self.server.control("POST", "/server-info",
                                      {"version": "11.0.1", "features": ["file-search"],
                                       "encrypted_library_version": None,
                                       "desktop-custom-logo": "media/custom/logo.png"})
        self.assertEqual(self.call("GET", "/api2/server-info/")[1], changed)
        self.assertNotIn("encrypted_library_version", changed)

        lib = self.server.control("POST", "/repos", {"owner": ALICE, "name": "secret",
                                                     "password": "pw", "enc_version": 2})
        plain = self.server.control("POST", "/repos", {"owner": ALICE, "name": "plain"})
        token = self.login()[1]["token"]
        path = "/api2/repos/%s/" % lib["repo_id"]
        self.assertEqual(self.call("POST", path, {"password": "pw"})[0], 401)
        self.assertEqual(self.call("POST", path, {"password": "pw"}, token)[0], 200)
        self.assertEqual(self.call("POST", path, {"password": "no"}, token)[0], 400)
        self.assertEqual(self.call("POST", "/api2/repos/%s/" % plain["repo_id"],
                                   {"password": "pw"}, token)[0], 400)
        self.server.control("POST", "/accounts", {"email": "bob@example.com", "password": "b"})
        bob = self.login("bob@example.com", "b")[1]["token"]
        self.assertEqual(self.call("POST", path, {"password": "pw"}, bob)[0], 403)
        self.assertEqual(self.call("POST", "/api2/repos/%s/" % ("0" * 8 + "-0000-0000-0000-"
                                                              + "0" * 12),
                                   {"password": "pw"}, token)[0], 404)

    def test_avatars_logos_and_upload_page(self):
        token = self.login()[1]["token"]
        path = "/api2/avatars/user/%s/resized/72/" % ALICE
        self.assertEqual(self.call("GET", path)[0], 401)
        status, body, _ = self.call("GET", path, token=token)
        self.assertEqual((status, body["mtime"], body["is_default"]), (200, 0, True))
        image = urlsplit(body["url"])
        self.assertEqual(image.netloc, "127.0.0.1:%d" % self.server.port)
        status, data, headers = self.call("GET", image.path)
        self.assertEqual((status, data[:8], headers["Content-Type"]),
                         (200, b"\x89PNG\r\n\x1a\n", "image/png"))

        mine = b"\x89PNG\r\n\x1a\nnot really"
        self.server.control("POST", "/accounts",
                            {"email": ALICE, "avatar": base64.b64encode(mine).decode()})
        body = self.call("GET", path, token=token)[1]
        self.assertEqual((body["mtime"], body["is_default"]), (1, False))
        self.assertEqual(self.call("GET", urlsplit(body["url"]).path)[1], mine)

        # An address holding "/", "?", "#" or "%" is one path segment; the
        # image is named by a digest, so its url needs no escape.
        odd = "x/y?z#w%@example.com"
        status, body, _ = self.call("GET", "/api2/avatars/user/%s/resized/72/"
                                    % quote(odd, safe=""), token=token)
        self.assertEqual((status, body["is_default"]), (200, True))
        self.assertNotIn("%", body["url"])
        self.assertEqual(self.call("GET", urlsplit(body["url"]).path)[1][:8],
                         b"\x89PNG\r\n\x1a\n")

        self.assertEqual(self.call("GET", "/media/custom/logo.png")[0], 404)
        self.server.control("POST", "/media", {"name": "custom/logo.png", "text": "no image",
                                               "content_type": "text/plain"})
        _, body, headers = self.call("GET", "/media/custom/logo.png")
        self.assertEqual(body, b"no image")
        # A validator, without which an HTTP cache would not keep the file.
        self.assertTrue(headers.get("Last-Modified"))

        link = self.server.control("POST", "/upload-links")
        self.assertRegex(link["token"], "^[0-9a-f]{20}$")
        status, body, _ = self.call("GET", link["page"])
        self.assertEqual(body["upload_link"], "http://127.0.0.1:%d/upload-api/%s"
                         % (self.server.port, link["token"]))
        self.assertEqual(self.call("GET", "/api/v2.1/upload-links/%s/upload/" % ("0" * 20))[0],
                         404)

    def test_browser_sign_on(self):
        query = urlencode({"shib_" + k: v for k, v in DEVICE.items()})
        status, body, _ = self.call("POST", "/api2/client-sso-link/?" + query)
        self.assertEqual(status, 200)
        token = urlsplit(body["link"]).path.split("/")[2]
        status_path = "/api2/client-sso-link/%s/" % token
        self.assertEqual(self.call("GET", status_path)[1], {"status": "waiting"})
        self.assertEqual(self.server.control("GET", "/sso")[token]["device"], DEVICE)
        self.server.control("POST", "/sso/" + token, {"status": "success", "email": ALICE})
        status, body, _ = self.call("GET", status_path)
        self.assertEqual((body["status"], body["username"]), ("success", ALICE))
        self.assertEqual(self.call("GET", "/api2/account/info/", token=body["apiToken"])[0], 200)
        self.assertEqual(self.call("GET", "/api2/client-sso-link/unknown/")[0], 404)

        other = self.call("POST", "/api2/client-sso-link/")[1]["link"].split("/")[4]
        self.server.control("POST", "/sso/" + other, {"status": "error"})
        self.assertEqual(self.call("GET", "/api2/client-sso-link/%s/" % other)[1],
                         {"status": "error"})

    def test_web_pages_of_sign_on(self):
        # Without an account to sign in as, the pages refuse.
        self.assertEqual(self.call("GET", "/shib-login")[0], 403)
        self.server.control("POST", "/web-login", {"email": ALICE})
        self.server.control("DELETE", "/requests")
        status, _, headers = self.call("GET", "/shib-login?shib_platform=linux&shib_device_id=d")
        self.assertEqual((status, headers["Location"]), (302, "/shib-login/done"))
        logged = self.server.control("GET", "/requests")[0]
        self.assertEqual(logged["query"], {"shib_platform": "linux", "shib_device_id": "d"})

        def cookies(mode):
            self.server.control("POST", "/web-login", {"email": ALICE, "cookie": mode})
            status, _, headers = self.call("GET", "/shib-login/done")
            self.assertEqual(status, 200)
            return headers.get_all("Set-Cookie") or []

        # The cookie's token is a new API token of the account.
        [valid] = cookies("valid")
        value, path = valid.split("; ")
        self.assertEqual(path, "Path=/")
        email, token = value[len('talvon_auth="'):-1].rsplit("@", 1)
        self.assertEqual(email, ALICE)
        self.assertEqual(self.call("GET", "/api2/account/info/", token=token)[1]["email"], ALICE)
        self.assertEqual(cookies("none"), [])
        first, second = cookies("second")
        self.assertTrue(first.startswith('talvon_auth="%s@' % ALICE))
        self.assertTrue(second.startswith('talvon_auth="second-%s@' % ALICE))
        self.assertIn("Domain=other.invalid", cookies("domain")[0])
        [no_at] = cookies("no-at")
        self.assertNotIn("@", no_at)

        # The browser's page ends its sign-on for the same account.
        link = self.call("POST", "/api2/client-sso-link/")[1]["link"]
        token = urlsplit(link).path.split("/")[2]
        self.assertEqual(self.call("GET", urlsplit(link).path)[0], 200)
        status, body, _ = self.call("GET", "/api2/client-sso-link/%s/" % token)
        self.assertEqual((body["status"], body["username"]), ("success", ALICE))
        self.assertEqual(self.call("GET", "/client-sso/unknown/")[0], 404)

    def test_echo_log_and_faults(self):
        self.server.control("DELETE", "/requests")
        status, echo, _ = self.call("DELETE", "/_test/echo/x?a=b%20c&p=%2Fd", body=b"k=v",
                                    headers={"X-Custom": "1"})
        self.assertEqual((status, echo["method"], echo["path"], echo["query"], echo["body"]),
                         (200, "DELETE", "/_test/echo/x", {"a": "b c", "p": "/d"}, "k=v"))
        self.assertEqual(echo["headers"]["X-Custom"], "1")
        echo = self.call("PUT", "/_test/echo", {"name": "a b", "plus": "+"})[1]
        self.assertEqual(echo["form"], {"name": "a b", "plus": "+"})
        log = self.server.control("GET", "/requests")
        self.assertEqual([(e["endpoint"], e["method"]) for e in log],
                         [("echo", "DELETE"), ("echo", "PUT")])
        self.assertEqual(log[1]["form"], {"name": "a b", "plus": "+"})

        # A redirect chain of two, then the real answer; extra answer headers.
        target = "http://localhost:%d/_test/echo/next" % self.server.port
        self.server.control("POST", "/faults", [
            {"endpoint": "echo", "location": target, "times": 2},
            {"endpoint": "account-info", "status": 401, "body": "{}", "times": 1,
             "headers": {"X-NIMBREL-OTP": "required"}},
            {"endpoint": "server-info", "truncate": 5, "times": 1}])
        for _ in range(2):
            status, _, headers = self.call("GET", "/_test/echo/first")
            self.assertEqual((status, headers["Location"]), (302, target))
        self.assertEqual(self.call("GET", "/_test/echo/first")[0], 200)
        status, _, headers = self.call("GET", "/api2/account/info/")
        self.assertEqual((status, headers["X-NIMBREL-OTP"]), (401, "required"))
        self.assertEqual(self.call("GET", "/api2/server-info/")[1], b'{"ver')
        counters = self.server.control("GET", "/counters")["endpoints"]
        self.assertEqual((counters["echo"], counters["server-info"]), (5, 1))

    def test_certificate_swap_reaches_new_connections(self):
        def make(name):
            cert, key = (os.path.join(self.tmp, name + ext) for ext in (".pem", ".key"))
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                            "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                            "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert],
                           check=True, capture_output=True)
            return cert, key

        first, second = make("first"), make("second")
        server = Server(os.path.join(self.tmp, "tls"), ["--cert", first[0], "--key", first[1]],
                        tls=ssl._create_unverified_context())
        self.addCleanup(server.stop)

        def presented():
            conn = http.client.HTTPSConnection("127.0.0.1", server.port, context=server.tls)
            conn.request("GET", "/api2/ping/")
            der = conn.sock.getpeercert(binary_form=True)
            conn.getresponse().read()
            conn.close()
            return hashlib.sha256(der).hexdigest()

        def fingerprint(path):
            with open(path) as f:
                return hashlib.sha256(ssl.PEM_cert_to_DER_cert(f.read())).hexdigest()

        self.assertEqual(presented(), fingerprint(first[0]))
        server.control("POST", "/tls", {"cert": second[0], "key": second[1]})
        self.assertEqual(presented(), fingerprint(second[0]))
        status, _ = self.server.request("POST", "/_test/tls",
                                        {"cert": second[0], "key": second[1]})
        self.assertEqual(status, 400)


BOB = "bob@example.com"
CAROL = "carol@example.com"
NO_REPO = "0" * 8 + "-0000-0000-0000-" + "0" * 12


class RestLibraryTest(RestCase):
    """The library routes: the list, one library, download information with
    its sync token, creating libraries, sub-libraries, the default library
    and batches of sync tokens."""

    def setUp(self):
        super().setUp()
        for email in (BOB, CAROL):
            self.server.control("POST", "/accounts", {"email": email, "name": email[:3]})
        self.token = self.login()[1]["token"]
        self.mine = self.server.control("POST", "/repos", {"owner": ALICE, "name": "mine"})
        self.shared = self.server.control("POST", "/repos", {"owner": BOB, "name": "bobs"})
        self.foreign = self.server.control("POST", "/repos", {"owner": CAROL, "name": "carols"})
        self.server.control("POST", "/repos/%s/share" % self.shared["repo_id"],
                            {"email": ALICE, "permission": "r"})

    def get(self, path, token=None):
        """(status, body) of a GET with alice's token."""
        return self.call("GET", path, token=token or self.token)[:2]

    def test_list_and_single_library(self):
        self.assertEqual(self.call("GET", "/api2/repos/")[0], 401)
        status, repos = self.get("/api2/repos/")
        self.assertEqual(status, 200)
        by_id = {r["id"]: r for r in repos}
        self.assertEqual(set(by_id), {self.mine["repo_id"], self.shared["repo_id"]})
        mine, shared = by_id[self.mine["repo_id"]], by_id[self.shared["repo_id"]]
        self.assertEqual((mine["type"], mine["permission"], mine["owner"], mine["name"]),
                         ("repo", "rw", ALICE, "mine"))
        self.assertEqual((shared["type"], shared["permission"], shared["owner"],
                          shared["owner_name"]), ("srepo", "r", BOB, "bob"))
        self.assertEqual((mine["encrypted"], mine["virtual"], mine["head_commit_id"]),
                         (False, False, self.mine["head_commit_id"]))

        # Ending the share takes the library out of the list and out of reach.
        self.server.control("POST", "/repos/%s/share" % self.shared["repo_id"],
                            {"email": ALICE, "permission": None})
        self.assertEqual([r["id"] for r in self.get("/api2/repos/")[1]], [self.mine["repo_id"]])

        status, one = self.get("/api2/repos/%s/" % self.mine["repo_id"])
        self.assertEqual((status, one), (200, mine))
        for repo_id in (self.foreign["repo_id"], self.shared["repo_id"], NO_REPO):
            self.assertEqual(self.get("/api2/repos/%s/" % repo_id)[0], 404)
            self.assertEqual(self.get("/api2/repos/%s/download-info/" % repo_id)[0], 404)

    def test_download_info_hands_out_fresh_sync_tokens(self):
        path = "/api2/repos/%s/download-info/" % self.mine["repo_id"]
        first, second = self.get(path)[1], self.get(path)[1]
        self.assertNotEqual(first["token"], second["token"])
        self.assertEqual((first["repo_id"], first["repo_name"], first["email"],
                          first["encrypted"], first["repo_version"]),
                         (self.mine["repo_id"], "mine", ALICE, 0, 1))
        self.assertNotIn("enc_version", first)
        status, _ = self.server.request("GET", "/nimbhttp/repo/%s/commit/HEAD"
                                        % self.mine["repo_id"], token=first["token"])
        self.assertEqual(status, 200)

        # An encrypted library of version 4 hands out its values, the salt
        # and a password hash among them.
        enc = self.server.control("POST", "/repos", {
            "owner": ALICE, "name": "enc", "password": "pw", "enc_version": 4,
            "pwd_hash_algo": "pbkdf2_sha256", "pwd_hash_params": "1000"})
        info = self.get("/api2/repos/%s/download-info/" % enc["repo_id"])[1]
        self.assertEqual((info["encrypted"], info["enc_version"], info["salt"], info["pwd_hash"],
                          info["pwd_hash_algo"], info["pwd_hash_params"], info["random_key"]),
                         (1, 4, enc["salt"], enc["pwd_hash"], "pbkdf2_sha256", "1000",
                          enc["random_key"]))

    def test_create_forms(self):
        form = {"name": "plain", "desc": "d"}
        status, info, _ = self.call("POST", "/api2/repos/", form, self.token)
        self.assertEqual((status, info["repo_name"], info["encrypted"], info["email"]),
                         (200, "plain", 0, ALICE))
        self.assertEqual(self.server.control("GET", "/repos/" + info["repo_id"])["desc"], "d")
        self.assertEqual(self.call("POST", "/api2/repos/", {"desc": "x"}, self.token)[0], 400)
        self.assertEqual(self.call("POST", "/api2/repos/", form)[0], 401)

        # "passwd": the server makes the values, of the version it announces.
        self.server.control("POST", "/server-info", {"encrypted_library_version": 3})
        info = self.call("POST", "/api2/repos/", dict(form, passwd="pw"), self.token)[1]
        self.assertEqual((info["encrypted"], info["enc_version"], len(info["salt"])), (1, 3, 64))
        check = "/api2/repos/%s/" % info["repo_id"]
        self.assertEqual(self.call("POST", check, {"password": "pw"}, self.token)[0], 200)
        self.assertEqual(self.call("POST", check, {"password": "no"}, self.token)[0], 400)

        # Values the client made are stored as given; the magic of version 2
        # is PBKDF2-SHA256 over id and password with the fixed salt.
        repo_id = "1b2c3d4e-5f60-4718-8293-a4b5c6d7e8f9"
        magic = hashlib.pbkdf2_hmac("sha256", (repo_id + "pw").encode(),
                                    bytes.fromhex("3e71b4a09f58c2d6"), 1000, 32).hex()
        client = dict(form, enc_version="2", repo_id=repo_id, magic=magic,
                      random_key="ab" * 48)
        status, info, _ = self.call("POST", "/api2/repos/", client, self.token)
        self.assertEqual((status, info["repo_id"], info["magic"], info["random_key"],
                          info["enc_version"]), (200, repo_id, magic, "ab" * 48, 2))
        self.assertEqual(self.call("POST", "/api2/repos/%s/" % repo_id, {"password": "pw"},
                                   self.token)[0], 200)
        for bad in (client,  # the id is in use
                    dict(client, repo_id="not-a-uuid"),
                    dict(client, repo_id=NO_REPO[:-1] + "1", magic="xyz"),
                    dict(client, repo_id=NO_REPO[:-1] + "2", enc_version="7"),
                    dict(client, repo_id=NO_REPO[:-1] + "3", random_key="")):
            self.assertEqual(self.call("POST", "/api2/repos/", bad, self.token)[0], 400, bad)

    def test_sub_library_of_a_folder(self):
        folder = os.path.join(self.tmp, "src")
        os.makedirs(os.path.join(folder, "docs", "deep"))
        with open(os.path.join(folder, "docs", "deep", "a.txt"), "wb") as f:
            f.write(b"alpha")
        self.server.control("POST", "/repos/%s/commit-folder" % self.mine["repo_id"],
                            {"folder": folder})
        path = "/api2/repos/%s/dir/sub_repo/?p=/docs/&name=Docs" % self.mine["repo_id"]
        status, body = self.get(path)
        self.assertEqual(status, 200)
        sub = body["sub_repo_id"]
        self.assertEqual(self.get(path)[1], {"sub_repo_id": sub})
        tree = self.server.control("GET", "/repos/%s/tree" % sub)
        self.assertEqual(list(tree["files"]), ["deep/a.txt"])
        self.assertEqual(self.server.control("POST", "/repos/%s/read-file" % sub,
                                             {"path": "deep/a.txt"}), b"alpha")
        one = self.get("/api2/repos/%s/" % sub)[1]
        self.assertEqual((one["virtual"], one["name"]), (True, "Docs"))
        self.assertNotIn(sub, [r["id"] for r in self.get("/api2/repos/")[1]])

        self.assertEqual(self.get(path.replace("/docs/", "/none"))[0], 404)

    def test_sub_library_of_an_encrypted_library(self):
        folder = os.path.join(self.tmp, "enc-src")
        os.makedirs(os.path.join(folder, "docs"))
        with open(os.path.join(folder, "docs", "a.txt"), "wb") as f:
            f.write(b"secret alpha")
        for enc_version, algo in ((2, None), (4, "pbkdf2_sha256")):
            body = {"owner": ALICE, "name": "e", "password": "pw", "enc_version": enc_version}
            if algo:
                body["pwd_hash_algo"] = algo
            enc = self.server.control("POST", "/repos", body)["repo_id"]
            self.server.control("POST", "/repos/%s/commit-folder" % enc,
                                {"folder": folder, "password": "pw"})
            path = "/api2/repos/%s/dir/sub_repo/?p=/docs&name=Docs" % enc
            self.assertEqual(self.get(path)[0], 400)
            self.assertEqual(self.get(path + "&password=no")[0], 400)
            status, body = self.get(path + "&password=pw")
            self.assertEqual(status, 200)
            sub = body["sub_repo_id"]
            info = self.server.control("GET", "/repos/" + sub)
            self.assertTrue(info["encrypted"])
            self.assertEqual(info["enc_version"], enc_version)
            # The same password opens it, checked against its own id.
            check = "/api2/repos/%s/" % sub
            self.assertEqual(self.call("POST", check, {"password": "pw"}, self.token)[0], 200)
            self.assertEqual(self.call("POST", check, {"password": "no"}, self.token)[0], 400)
            self.assertEqual(self.server.control("POST", "/repos/%s/read-file" % sub,
                                                 {"path": "a.txt", "password": "pw"}),
                             b"secret alpha")

    def test_default_library(self):
        self.assertEqual(self.get("/api2/default-repo/"), (200, {"exists": False}))
        made = self.call("POST", "/api2/default-repo/", token=self.token)[1]["repo_id"]
        self.assertEqual(self.get("/api2/default-repo/")[1], {"exists": True, "repo_id": made})
        self.assertEqual(self.call("POST", "/api2/default-repo/", token=self.token)[1],
                         {"repo_id": made})
        self.assertEqual(self.server.control("GET", "/repos/" + made)["name"], "My Library")

    def test_sync_token_batches(self):
        ids = [self.mine["repo_id"], self.shared["repo_id"], self.foreign["repo_id"], NO_REPO]
        status, tokens = self.get("/api2/repo-tokens/?repos=" + ",".join(ids))
        self.assertEqual((status, set(tokens)), (200, set(ids[:2])))
        status, _ = self.server.request("GET", "/nimbhttp/repo/%s/commit/HEAD"
                                        % self.shared["repo_id"], token=tokens[ids[1]])
        self.assertEqual(status, 200)
        self.assertEqual(self.get("/api2/repo-tokens/")[1], {})
        counters = self.server.control("GET", "/counters")
        self.assertEqual(counters["endpoints"]["repo-tokens"], 2)
        self.assertEqual(counters["ids"]["repo-tokens"], {i: 1 for i in ids})

        # A fault narrowed to one library hits only a batch that holds it.
        self.server.control("POST", "/faults", {"endpoint": "repo-tokens", "status": 500,
                                                "repo_id": ids[1].upper()})
        self.assertEqual(self.get("/api2/repo-tokens/?repos=" + ids[0])[0], 200)
        self.assertEqual(self.get("/api2/repo-tokens/?repos=%s,%s" % (ids[0], ids[1]))[0], 500)


if __name__ == "__main__":
    unittest.main()
