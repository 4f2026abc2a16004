"""The REST API of the test server, at the main port's root: ping, login
(with an optional second factor), server and account information, the
one-time web login token, the remote-wipe report, library passwords,
avatars and other images, the log-upload page, the browser sign-on, and the
libraries: the list, one library, download information, creating
libraries, sub-libraries, the default library and batches of sync tokens.

DESIGN: handlers run on the server's one event loop and keep their state in
the Store's JSON state ("accounts", "api_tokens", "s2fa_tokens", "sso",
"server_info", "media", "upload_links", "wiped_devices"), so a restarted
server keeps logins. API tokens belong to a login and a device (one token per
account and device id) and are kept apart from the library tokens of the
sync protocol. A user may use a library they own, one shared with them
(control "/repos/{id}/share") or one they hold a sync token of; any other
library is answered as unknown (404). Requests that need a login answer
401 without a valid "Authorization: Token ..." header. Addresses handed out (avatar images, the
sign-on page, upload links) name the scheme and host the request was sent
to.
"""

import base64
import hashlib
import json
import secrets
import struct
import time
import zlib
from urllib.parse import quote

from aiohttp import web

import activity
import browse
import crypto
import sharing
from store import NotFound

DEFAULT_SERVER_INFO = {"version": "9.0.5", "encrypted_library_version": 2, "features": []}


def png(width=1, height=1, rgb=(0x80, 0x60, 0x20)):
    """A small PNG of one colour, made without an image library."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    rows = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


DEFAULT_AVATAR = png(4, 4)


def _json(value, status=200, headers=None):
    return web.Response(status=status, text=json.dumps(value),
                        content_type="application/json", headers=headers)


def _avatar_key(email):
    return hashlib.sha1(email.encode("utf-8")).hexdigest()


def _page(title, text):
    return ("<!DOCTYPE html><html><head><title>%s</title></head>"
            "<body><h1>%s</h1><p>%s</p></body></html>" % (title, title, text))


def _origin(request):
    return "%s://%s" % (request.scheme, request.host)


class RestApi:
    def __init__(self, server):
        self.server = server
        self.store = server.store
        state = self.store.state
        for key in ("api_tokens", "s2fa_tokens", "sso", "media", "upload_links", "web_login"):
            state.setdefault(key, {})
        state.setdefault("wiped_devices", [])
        state.setdefault("server_info", dict(DEFAULT_SERVER_INFO))
        self.browse = browse.BrowseApi(self)
        self.activity = activity.ActivityApi(self)
        self.sharing = sharing.SharingApi(self)

    # (endpoint name, method, path, handler name)
    ROUTES = [
        ("api-ping", "GET", "/api2/ping/", "ping"),
        ("auth-token", "POST", "/api2/auth-token/", "auth_token"),
        ("server-info", "GET", "/api2/server-info/", "server_info"),
        ("account-info", "GET", "/api2/account/info/", "account_info"),
        ("client-login", "POST", "/api2/client-login/", "client_login"),
        ("device-wiped", "POST", "/api2/device-wiped/", "device_wiped"),
        ("repo-password", "POST", "/api2/repos/{repo}/", "repo_password"),
        ("avatar", "GET", "/api2/avatars/user/{email}/resized/{size}/", "avatar"),
        ("image", "GET", "/image-view/avatars/{key}/{size}/{name}", "avatar_image"),
        ("logo", "GET", "/media/{name:.+}", "media"),
        ("log-upload-page", "GET", "/api/v2.1/upload-links/{token}/upload/", "upload_page"),
        ("upload-post", "POST", "/upload-api/{token}", "upload_post"),
        ("update-post", "POST", "/update-api/{token}", "update_post"),
        ("sso-link", "POST", "/api2/client-sso-link/", "sso_link"),
        ("sso-status", "GET", "/api2/client-sso-link/{token}/", "sso_status"),
        ("sso-page", "GET", "/client-sso/{token}/", "sso_page"),
        ("shib-login", "GET", "/shib-login", "shib_login"),
        ("shib-done", "GET", "/shib-login/done", "shib_done"),
        ("repos-list", "GET", "/api2/repos/", "repos_list"),
        ("repo-create", "POST", "/api2/repos/", "repo_create"),
        ("repo-get", "GET", "/api2/repos/{repo}/", "repo_get"),
        ("download-info", "GET", "/api2/repos/{repo}/download-info/", "download_info"),
        ("sub-repo", "GET", "/api2/repos/{repo}/dir/sub_repo/", "sub_repo"),
        ("default-repo", "GET", "/api2/default-repo/", "default_repo"),
        ("default-repo-create", "POST", "/api2/default-repo/", "default_repo_create"),
        ("repo-tokens", "GET", "/api2/repo-tokens/", "repo_tokens"),
        ("echo", "*", "/_test/echo{tail:.*}", "echo"),
    ]

    def add_routes(self, app, endpoints):
        """Adds every route; `endpoints` maps each handler to its name, so
        the server's middleware counts, logs and faults it."""
        for name, method, path, func in self.ROUTES:
            handler = getattr(self, "h_" + func)
            endpoints[handler] = name
            app.router.add_route(method, path, handler)
        self.browse.add_routes(app, endpoints)
        self.activity.add_routes(app, endpoints)
        self.sharing.add_routes(app, endpoints)

    # --- accounts and tokens ----------------------------------------------------

    def account(self, email):
        rec = self.store.state["accounts"].get(email)
        if rec is None:
            raise NotFound(email)
        return rec

    def find_login(self, username):
        """The e-mail of the account whose e-mail or user name is `username`."""
        accounts = self.store.state["accounts"]
        if username in accounts:
            return username
        for email, rec in accounts.items():
            if rec.get("username") == username:
                return email
        return None

    def issue_token(self, email, device=None):
        """The API token of the account on that device (a new one for a new
        device); the device's values are recorded with it."""
        device = dict(device or {})
        tokens = self.store.state["api_tokens"]
        device_id = device.get("device_id", "")
        for token, rec in tokens.items():
            if rec["email"] == email and rec.get("device_id", "") == device_id and device_id:
                rec.update(device)
                self.store.save()
                return token
        token = secrets.token_hex(20)
        tokens[token] = dict(device, email=email)
        self.store.save()
        return token

    def login_of(self, request):
        """The e-mail whose API token the request carries; 401 otherwise."""
        auth = request.headers.get("Authorization", "")
        token = auth[6:].strip() if auth.startswith("Token ") else ""
        rec = self.store.state["api_tokens"].get(token) if token else None
        if rec is None:
            raise web.HTTPUnauthorized(text=json.dumps({"detail": "Invalid token"}),
                                       content_type="application/json")
        return rec["email"]

    # --- handlers ----------------------------------------------------------------

    async def h_ping(self, request):
        return _json("pong")

    async def h_auth_token(self, request):
        form = await request.post()
        email = self.find_login(form.get("username", ""))
        rec = self.store.state["accounts"].get(email) if email else None
        if rec is None or rec.get("password") is None or \
                form.get("password", "") != rec["password"]:
            return _json({"non_field_errors": ["Unable to login with provided credentials."]},
                         400)
        headers = {}
        code = rec.get("otp")
        trusted = self.store.state["s2fa_tokens"].get(request.headers.get("X-NIMBREL-S2FA", ""))
        if code and trusted != email:
            given = request.headers.get("X-NIMBREL-OTP")
            if not given:
                return _json({"detail": "Two factor auth token is missing."}, 401,
                             {"X-NIMBREL-OTP": "required"})
            if given != code:
                return _json({"non_field_errors": ["Two factor auth token is invalid."]}, 400)
            if request.headers.get("X-NIMBREL-2FA-TRUST-DEVICE") == "1":
                s2fa = secrets.token_hex(16)
                self.store.state["s2fa_tokens"][s2fa] = email
                headers["X-NIMBREL-S2FA"] = s2fa
        device = {k: form.get(k, "") for k in ("platform", "device_id", "device_name",
                                                 "client_version", "platform_version")}
        return _json({"token": self.issue_token(email, device)}, headers=headers)

    async def h_server_info(self, request):
        return _json(self.store.state["server_info"])

    async def h_account_info(self, request):
        email = self.login_of(request)
        rec = self.account(email)
        info = {"email": email, "name": rec.get("name", rec.get("username", "")),
                "contact_email": rec.get("contact_email", ""),
                "total": rec.get("total", -2), "usage": rec.get("usage", 0)}
        if "nickname" in rec:
            info["nickname"] = rec["nickname"]
        return _json(info)

    async def h_client_login(self, request):
        self.login_of(request)
        return _json({"token": secrets.token_hex(16)})

    async def h_device_wiped(self, request):
        form = await request.post()
        rec = self.store.state["api_tokens"].pop(form.get("token", ""), None)
        if rec is None:
            return _json({"error_msg": "Invalid token"}, 400)
        self.store.state["wiped_devices"].append(
            {"email": rec["email"], "device_id": rec.get("device_id", "")})
        self.store.save()
        return _json({})

    async def h_repo_password(self, request):
        email = self.login_of(request)
        repo_id = request.match_info["repo"].lower()
        rec = self.store.state["repos"].get(repo_id)
        if rec is None:
            return _json({"error_msg": "Library not found."}, 404)
        if self.store.repo_permission(repo_id, email) is None:
            return _json({"error_msg": "Permission denied."}, 403)
        form = await request.post()
        if not rec["enc"] or not crypto.check_password(repo_id, rec["enc"],
                                                       form.get("password", "")):
            return _json({"error_msg": "Wrong password"}, 400)
        self.store.state.setdefault("repo_passwords", {}).setdefault(email, {})[repo_id] = \
            form["password"]
        self.store.save()
        return _json({"success": True})

    async def h_avatar(self, request):
        self.login_of(request)
        email = request.match_info["email"]
        rec = self.store.state["accounts"].get(email, {})
        mtime = rec.get("avatar_mtime", 0)
        # The image is named by a digest of the e-mail, as a server names its
        # files: whatever the address holds, the url has no escape in it.
        url = "%s/image-view/avatars/%s/%s/%d.png" % (
            _origin(request), _avatar_key(email), quote(request.match_info["size"]), mtime)
        return _json({"url": url, "is_default": "avatar" not in rec, "mtime": mtime})

    async def h_avatar_image(self, request):
        rec = next((r for e, r in self.store.state["accounts"].items()
                    if _avatar_key(e) == request.match_info["key"]), {})
        data = base64.b64decode(rec["avatar"]) if "avatar" in rec else DEFAULT_AVATAR
        return web.Response(body=data, content_type="image/png")

    async def h_media(self, request):
        item = self.store.state["media"].get(request.match_info["name"])
        if item is None:
            raise web.HTTPNotFound()
        # A validator, so that a client's HTTP cache keeps the file.
        return web.Response(body=base64.b64decode(item["data"]),
                            content_type=item.get("content_type", "application/octet-stream"),
                            headers={"Last-Modified": "Thu, 01 Jan 2026 00:00:00 GMT"})

    def upload_target(self, token):
        """Where a post to an upload address stores: {"repo_id", "folders"
        (the paths the body's own folders go below), "email"?, "password"?}
        for a log-upload link of the control API, an upload link of the file
        browser or an upload address of the file server (whose posts name
        their folder from the library's root); None for an unknown token."""
        link = self.store.state["upload_links"].get(token)
        if link is None:
            link = self.store.state.get("upload_dir_links", {}).get(token)
        if link is not None:
            return dict(link, folders=[link.get("path", "/")]) if "repo_id" in link else link
        link = self.browse.transfer_link(token, "upload")
        return None if link is None else dict(link, folders=[])

    async def h_upload_page(self, request):
        if self.upload_target(request.match_info["token"]) is None:
            return _json({"error_msg": "Link not found."}, 404)
        return _json({"upload_link": "%s/upload-api/%s" % (_origin(request),
                                                            request.match_info["token"])})

    def _live_library(self, link):
        rec = self.store.state["repos"].get((link or {}).get("repo_id", ""))
        return None if rec is None or rec["deleted"] else rec

    async def _multipart(self, request):
        return parse_multipart(request.headers.get("Content-Type", ""), await request.read())

    async def h_upload_post(self, request):
        """A multipart POST to an upload address: the part "file" becomes a
        new file below "parent_dir" and "relative_path" (a taken name gets a
        number); with "Content-Range" it is one chunk of it (browse.post_upload).
        The answer is the file's object id."""
        link = self.upload_target(request.match_info["token"])
        rec = self._live_library(link)
        if rec is None:
            return _json({"error_msg": "Link not found."}, 404)
        try:
            fields, name, data = await self._multipart(request)
        except ValueError as e:
            return _json({"error_msg": str(e)}, 400)
        try:
            oid = browse.post_upload(
                self.store, link["repo_id"],
                link["folders"] + [fields.get("parent_dir", "/"), fields.get("relative_path", "")],
                name, data, link.get("email") or rec["owner"],
                request.headers.get("Content-Range"), link.get("password"))
        except browse.Refused as e:
            return _json({"error_msg": e.text}, e.status)
        except NotFound:
            return _json({"error_msg": "Folder not found."}, 404)
        return web.Response(text=oid)

    async def h_update_post(self, request):
        """A multipart POST to an update address: the part "file" replaces
        the file "target_file" (a path from the library's root); the query's
        "head" (the commit the client edited) is only logged. The answer is
        the file's new object id."""
        link = self.browse.transfer_link(request.match_info["token"], "update")
        if self._live_library(link) is None:
            return _json({"error_msg": "Link not found."}, 404)
        try:
            fields, _, data = await self._multipart(request)
        except ValueError as e:
            return _json({"error_msg": str(e)}, 400)
        try:
            oid = browse.store_update(self.store, link["repo_id"], fields.get("target_file", ""),
                                      data, link["email"], link.get("password"))
        except browse.Refused as e:
            return _json({"error_msg": e.text}, e.status)
        except NotFound:
            return _json({"error_msg": "File not found."}, 404)
        return web.Response(text=oid)

    async def h_sso_link(self, request):
        token = secrets.token_hex(16)
        self.store.state["sso"][token] = {
            "status": "waiting", "email": None,
            "device": {k[5:]: v for k, v in request.query.items() if k.startswith("shib_")}}
        self.store.save()
        return _json({"link": "%s/client-sso/%s/" % (_origin(request), token)})

    async def h_sso_status(self, request):
        rec = self.store.state["sso"].get(request.match_info["token"])
        if rec is None:
            return _json({"error_msg": "Not found."}, 404)
        if rec["status"] != "success":
            return _json({"status": rec["status"]})
        return _json({"status": "success", "username": rec["email"],
                      "apiToken": self.issue_token(rec["email"], rec["device"])})

    def web_login_email(self):
        """The account the web pages sign in as (control "/web-login")."""
        email = self.store.state["web_login"].get("email")
        if not email or email not in self.store.state["accounts"]:
            raise web.HTTPForbidden(text="no web login account set")
        return email

    async def h_sso_page(self, request):
        """The page the browser opens: signs the /_test account in at once."""
        rec = self.store.state["sso"].get(request.match_info["token"])
        if rec is None:
            return web.Response(status=404, text="Unknown sign-on.")
        rec.update(status="success", email=self.web_login_email())
        self.store.save()
        return web.Response(text=_page("Signed in", "You may close this page."),
                            content_type="text/html")

    async def h_shib_login(self, request):
        """The web login page: sends the browser on to the page that sets the
        cookie, as a single-sign-on provider does after its own login."""
        self.web_login_email()
        raise web.HTTPFound("/shib-login/done")

    async def h_shib_done(self, request):
        email = self.web_login_email()
        mode = self.store.state["web_login"].get("cookie", "valid")
        token = self.issue_token(email, {"device_id": "web-" + secrets.token_hex(8)})
        cookies = []
        if mode == "valid":
            cookies.append('"%s@%s"; Path=/' % (email, token))
        elif mode == "second":
            other = self.issue_token(email, {"device_id": "web-" + secrets.token_hex(8)})
            cookies.append('"%s@%s"; Path=/' % (email, token))
            cookies.append('"second-%s@%s"; Path=/shib-login' % (email, other))
        elif mode == "domain":
            cookies.append('"%s@%s"; Path=/; Domain=other.invalid' % (email, token))
        elif mode == "no-at":
            cookies.append('"%s"; Path=/' % token)
        resp = web.Response(text=_page("Web login", "Signed in as %s." % email),
                            content_type="text/html")
        for value in cookies:
            resp.headers.add("Set-Cookie", "talvon_auth=" + value)
        return resp

    # --- libraries ---------------------------------------------------------------

    def library_of(self, request, email):
        """The library the path names, when the user may use it; 404 for an
        unknown library and for one of another user alike."""
        repo_id = request.match_info["repo"].lower()
        if self.store.repo_permission(repo_id, email) is None:
            raise web.HTTPNotFound(text=json.dumps({"error_msg": "Library not found."}),
                                   content_type="application/json")
        return repo_id

    def repo_json(self, repo_id, email):
        """A library as the list and the single fetch describe it."""
        rec = self.store.repo(repo_id)
        head = self.store.commit(repo_id, rec["head"])
        _, size = self.store.tree_stats(repo_id, rec["version"], head["root_id"])
        owner = rec["owner"]
        owner_rec = self.store.state["accounts"].get(owner, {})
        obj = {"type": "repo" if owner == email else "srepo", "id": repo_id,
               "name": rec["name"], "desc": rec["desc"], "mtime": head["ctime"], "size": size,
               "root": head["root_id"], "head_commit_id": rec["head"],
               "encrypted": bool(rec["enc"]), "permission": self.store.repo_permission(
                   repo_id, email), "virtual": bool(rec.get("virtual")),
               "version": rec["version"], "owner": owner,
               "owner_name": owner_rec.get("name", owner_rec.get("username", ""))}
        if rec["enc"]:
            obj["enc_version"] = rec["enc"]["enc_version"]
        return obj

    def download_info_json(self, request, repo_id, email):
        """What a client needs to sync the library, with a new sync token."""
        rec = self.store.repo(repo_id)
        head = self.store.commit(repo_id, rec["head"])
        perm = self.store.repo_permission(repo_id, email)
        info = {"repo_id": repo_id, "repo_name": rec["name"], "repo_desc": rec["desc"],
                "repo_version": rec["version"], "mtime": head["ctime"],
                "head_commit_id": rec["head"], "email": email, "permission": perm,
                "token": self.store.new_token(repo_id, email, perm),
                "relay_addr": request.url.host, "relay_port": str(request.url.port),
                "encrypted": 1 if rec["enc"] else 0}
        enc = rec["enc"]
        if enc:
            info.update(enc_version=enc["enc_version"], magic=enc.get("magic", ""),
                        random_key=enc.get("random_key", ""))
            if enc["enc_version"] >= 3:
                info["salt"] = enc.get("salt", "")
            for key in ("pwd_hash", "pwd_hash_algo", "pwd_hash_params"):
                if enc.get(key):
                    info[key] = enc[key]
        return info

    async def h_repos_list(self, request):
        email = self.login_of(request)
        mine = [rid for rid, rec in self.store.state["repos"].items()
                if not rec.get("virtual") and not rec["deleted"] and
                (rec["owner"] == email or email in rec.get("shares", {}))]
        return _json([self.repo_json(rid, email) for rid in sorted(mine)])

    async def h_repo_get(self, request):
        email = self.login_of(request)
        return _json(self.repo_json(self.library_of(request, email), email))

    async def h_download_info(self, request):
        email = self.login_of(request)
        return _json(self.download_info_json(request, self.library_of(request, email), email))

    async def h_repo_create(self, request):
        import control
        email = self.login_of(request)
        form = await request.post()
        if not form.get("name"):
            return _json({"error_msg": "Name is required."}, 400)
        args = {"owner": email, "name": form["name"], "desc": form.get("desc", "")}
        info = self.store.state["server_info"]
        try:
            if "repo_id" in form or "magic" in form or "pwd_hash" in form:
                args["repo_id"] = form.get("repo_id", "")
                args["enc_values"] = dict(form)
            elif "passwd" in form:
                args["password"] = form["passwd"]
                args["enc_version"] = int(info.get("encrypted_library_version", 2))
                args["pwd_hash_algo"] = info.get("encrypted_library_pwd_hash_algo") or None
                args["pwd_hash_params"] = info.get("encrypted_library_pwd_params") or None
            created = control.create_repo(self.store, **args)
        except ValueError as e:
            return _json({"error_msg": str(e)}, 400)
        return _json(self.download_info_json(request, created["repo_id"], email))

    async def h_sub_repo(self, request):
        import control
        email = self.login_of(request)
        parent = self.library_of(request, email)
        path, name = request.query.get("p", ""), request.query.get("name", "")
        if not path or not name:
            return _json({"error_msg": "p and name are required."}, 400)
        try:
            sub = control.create_sub_repo(self.store, parent, path, name, email,
                                          request.query.get("password"))
        except ValueError as e:
            return _json({"error_msg": str(e)}, 400)
        except NotFound:
            return _json({"error_msg": "Folder not found."}, 404)
        return _json({"sub_repo_id": sub})

    def default_repo_of(self, email):
        repo_id = self.account(email).get("default_repo")
        return repo_id if repo_id in self.store.state["repos"] else None

    async def h_default_repo(self, request):
        repo_id = self.default_repo_of(self.login_of(request))
        return _json({"exists": True, "repo_id": repo_id} if repo_id else {"exists": False})

    async def h_default_repo_create(self, request):
        import control
        email = self.login_of(request)
        repo_id = self.default_repo_of(email)
        if repo_id is None:
            repo_id = control.create_repo(self.store, email, "My Library",
                                          "My Library")["repo_id"]
            self.account(email)["default_repo"] = repo_id
            self.store.save()
        return _json({"repo_id": repo_id})

    async def h_repo_tokens(self, request):
        email = self.login_of(request)
        tokens = {}
        for repo_id in repo_token_ids(request):
            perm = self.store.repo_permission(repo_id, email)
            if perm is not None:
                tokens[repo_id] = self.store.new_token(repo_id, email, perm)
        return _json(tokens)

    async def h_echo(self, request):
        return _json(await describe(request))


def header_params(value):
    """(value, {parameter: text}) of a header such as Content-Disposition,
    parameter names in lower case; quoted texts lose their quotes and their
    quoted pairs ("\\x" is "x"), so a quoted name may hold ";" and '"'."""
    params, i, n = {}, 0, len(value)

    def token(stop):
        nonlocal i
        start = i
        while i < n and value[i] not in stop:
            i += 1
        return value[start:i].strip()

    kind = token(";")
    while i < n:
        i += 1  # the ";"
        key = token("=;").lower()
        text = ""
        if i < n and value[i] == "=":
            i += 1
            while i < n and value[i] in " \t":
                i += 1
            if i < n and value[i] == '"':
                i += 1
                out = []
                while i < n and value[i] != '"':
                    if value[i] == "\\" and i + 1 < n:
                        i += 1
                    out.append(value[i])
                    i += 1
                i += 1  # the closing quote
                text = "".join(out)
                token(";")
            else:
                text = token(";")
        if key:
            params[key] = text
    return kind, params


def parse_multipart(content_type, body):
    """({field: text}, file name, file bytes) of a multipart/form-data body
    with one part named "file"; ValueError for anything else."""
    kind, params = header_params(content_type)
    if kind.lower() != "multipart/form-data":
        raise ValueError("not multipart/form-data")
    boundary = params.get("boundary")
    if not boundary:
        raise ValueError("no boundary")
    fields, name, data = {}, None, None
    delimiter = b"--" + boundary.encode()
    sections = body.split(delimiter)
    if len(sections) < 3 or not sections[-1].startswith(b"--"):
        raise ValueError("malformed multipart body")
    for section in sections[1:-1]:
        head, sep, content = section.partition(b"\r\n\r\n")
        if not sep or not content.endswith(b"\r\n"):
            raise ValueError("malformed part")
        content = content[:-2]
        disposition = ""
        for line in head.decode("utf-8", "replace").split("\r\n"):
            key, _, value = line.partition(":")
            if key.strip().lower() == "content-disposition":
                disposition = value
        _, params = header_params(disposition)
        if params.get("name") == "file":
            name, data = params.get("filename", ""), content
        elif "name" in params:
            fields[params["name"]] = content.decode("utf-8")
    if data is None:
        raise ValueError("no part named file")
    return fields, name, data


def repo_token_ids(request):
    """The library ids a sync-token request asks for ("repos", joined by ",")."""
    return [i.strip().lower() for i in request.query.get("repos", "").split(",") if i.strip()]


# How much of a body the request log keeps: enough for every form and the
# head of a multipart post, while a run of 1 MiB chunks stays small.
LOGGED_BODY = 16 * 1024


async def describe(request):
    """What a request carried: method, path, decoded query and form, headers,
    the body as text (its first LOGGED_BODY bytes) and the body's size."""
    body = await request.read()
    form = {}
    if request.content_type == "application/x-www-form-urlencoded":
        form = {k: v for k, v in (await request.post()).items()}
    return {"method": request.method, "path": request.path, "host": request.host,
            "query": dict(request.query), "raw_query": request.raw_path.partition("?")[2],
            "headers": dict(request.headers), "form": form,
            "body": body[:LOGGED_BODY].decode("utf-8", "replace"), "body_size": len(body)}


# --- test control ------------------------------------------------------------------

def add_control_routes(app, server, handler):
    rest, store = server.rest, server.store

    async def body(request):
        try:
            return json.loads(await request.read() or b"{}")
        except ValueError:
            raise web.HTTPBadRequest(text="invalid JSON") from None

    rest.browse.add_control_routes(app, handler, body)
    rest.activity.add_control_routes(app, handler, body)
    rest.sharing.add_control_routes(app, handler, body)

    async def api_tokens_add(request):
        b = await body(request)
        rest.account(b["email"])
        return web.json_response({"token": rest.issue_token(
            b["email"], {"device_id": b.get("device_id", "")})})

    async def api_tokens_get(request):
        return web.json_response({"tokens": store.state["api_tokens"],
                                  "wiped_devices": store.state["wiped_devices"]})

    async def api_token_delete(request):
        store.state["api_tokens"].pop(request.match_info["token"], None)
        store.save()
        return web.json_response({})

    async def server_info(request):
        info = store.state["server_info"]
        for key, value in (await body(request)).items():
            if value is None:
                info.pop(key, None)
            else:
                info[key] = value
        store.save()
        return web.json_response(info)

    async def sso_list(request):
        return web.json_response(store.state["sso"])

    async def sso_end(request):
        b = await body(request)
        rec = store.state["sso"].get(request.match_info["token"])
        if rec is None:
            raise NotFound(request.match_info["token"])
        if b.get("status", "success") == "success":
            rest.account(b["email"])
        rec.update(status=b.get("status", "success"), email=b.get("email"))
        store.save()
        return web.json_response(rec)

    async def web_login(request):
        b = await body(request)
        if b.get("email") is not None:
            rest.account(b["email"])
        store.state["web_login"] = {"email": b.get("email"), "cookie": b.get("cookie", "valid")}
        store.save()
        return web.json_response(store.state["web_login"])

    async def media(request):
        b = await body(request)
        data = b["data"] if "data" in b else base64.b64encode(b["text"].encode()).decode()
        base64.b64decode(data, validate=True)
        store.state["media"][b["name"]] = {"data": data,
                                           "content_type": b.get("content_type", "image/png")}
        store.save()
        return web.json_response({"url": "/media/" + b["name"]})

    async def upload_links(request):
        """A log-upload page; with "repo_id" and "path" ("/") its link
        stores uploads into that folder of the library."""
        b = await body(request)
        token = secrets.token_hex(10)
        link = {"created": int(time.time())}
        if "repo_id" in b:
            store.repo(b["repo_id"].lower())
            link.update(repo_id=b["repo_id"].lower(), path=b.get("path", "/"),
                        email=b.get("email"))
        store.state["upload_links"][token] = link
        store.save()
        return web.json_response({"token": token,
                                  "page": "/api/v2.1/upload-links/%s/upload/" % token})

    async def requests_get(request):
        return web.json_response(server.request_log)

    async def requests_clear(request):
        server.request_log.clear()
        return web.json_response({})

    async def tls(request):
        b = await body(request)
        if server.ssl_context is None:
            raise ValueError("the server does not serve TLS")
        # New connections get the new certificate; open ones keep theirs.
        server.ssl_context.load_cert_chain(b["cert"], b["key"])
        return web.json_response({})

    for method, path, func in [
            ("POST", "/_test/api-tokens", api_tokens_add),
            ("GET", "/_test/api-tokens", api_tokens_get),
            ("DELETE", "/_test/api-tokens/{token}", api_token_delete),
            ("POST", "/_test/server-info", server_info),
            ("GET", "/_test/sso", sso_list),
            ("POST", "/_test/sso/{token}", sso_end),
            ("POST", "/_test/web-login", web_login),
            ("POST", "/_test/media", media),
            ("POST", "/_test/upload-links", upload_links),
            ("GET", "/_test/requests", requests_get),
            ("DELETE", "/_test/requests", requests_clear),
            ("POST", "/_test/tls", tls)]:
        app.router.add_route(method, path, handler(func))
