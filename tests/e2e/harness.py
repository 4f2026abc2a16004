"""Processes and checks of the end-to-end suite: the local test server, real
amberstrand-daemon processes on folders of their own, driven only through
their RPC socket, and the invariants every scenario ends with.

Nothing here imports daemon code: the daemon is a program found at
$AMBERSTRAND_DAEMON, the server tools/test-server/server.py. Every wait polls
for a condition with a generous bound and never assumes how long a step takes.
Each library's user operations, kills and rounds go to operations-<id>.log in
the run's folder. rpc_client.py speaks the RPC wire format without daemon code.
"""

import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request

from rpc_client import RpcClient, RpcError, THREADED_RPC_SERVICE, TransportError

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.abspath(os.path.join(HERE, "..", ".."))
SERVER = os.path.join(SOURCE, "tools", "test-server", "server.py")
DAEMON = os.environ.get("AMBERSTRAND_DAEMON",
                        os.path.join(SOURCE, "build-test", "daemon", "amberstrand-daemon"))

# Bound of every wait for the daemon to reach a state; a step that takes
# longer is a hang, not slowness.
WAIT = float(os.environ.get("E2E_WAIT", "180"))


def wait_until(cond, what, timeout=WAIT, interval=0.1):
    """Polls cond() until it returns something true and returns that;
    AssertionError naming `what` when the bound passes."""
    deadline = time.monotonic() + timeout
    while True:
        value = cond()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("gave up waiting for %s" % what)
        time.sleep(interval)


def sha1(data):
    return hashlib.sha1(data).hexdigest()


# --- the test server -----------------------------------------------------------

class TestServer:
    """tools/test-server as a process on a free port, with its control API."""

    def __init__(self, folder):
        self.folder = folder
        self.data = os.path.join(folder, "server-data")
        self.proc = None
        self.port = None
        self.start()

    def start(self):
        with open(os.path.join(self.folder, "server.log"), "ab") as log:
            self.proc = subprocess.Popen(
                ["/usr/bin/python3", "-B", SERVER, "--data", self.data, "--port", "0"],
                stdout=subprocess.PIPE, stderr=log)
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("the test server did not start")
        self.port = json.loads(line)["port"]

    def stop(self):
        if self.proc:
            if self.proc.poll() is None:
                self.proc.terminate()
                self.proc.wait()
            self.proc.stdout.close()
        self.proc = None

    @property
    def url(self):
        return "http://127.0.0.1:%d" % self.port

    def control(self, method, path, body=None, raw=False):
        data = None if body is None else json.dumps(body).encode()
        req = urllib.request.Request(self.url + "/_test" + path, data=data, method=method)
        try:
            with urllib.request.urlopen(req, timeout=60) as resp:
                out = resp.read()
        except urllib.error.HTTPError as e:
            raise AssertionError("%s %s: %s %s" % (method, path, e.code, e.read()[:300])) from None
        return out if raw else json.loads(out or b"{}")

    def create_repo(self, owner, name, **kw):
        return self.control("POST", "/repos", dict(kw, owner=owner, name=name))

    def token(self, repo_id, email, permission="rw"):
        return self.control("POST", "/repos/%s/tokens" % repo_id,
                            {"email": email, "permission": permission})["token"]

    def commit_folder(self, repo_id, folder, **kw):
        return self.control("POST", "/repos/%s/commit-folder" % repo_id,
                            dict(kw, folder=folder))["commit_id"]

    def tree(self, repo_id):
        return self.control("GET", "/repos/%s/tree" % repo_id)

    def head(self, repo_id):
        return self.control("GET", "/repos/%s" % repo_id)["head_commit_id"]

    def read_file(self, repo_id, path, commit=None, password=None):
        body = {"path": path}
        if commit:
            body["commit"] = commit
        if password:
            body["password"] = password
        return self.control("POST", "/repos/%s/read-file" % repo_id, body, raw=True)

    def fault(self, **spec):
        self.control("POST", "/faults", spec)

    def clear_faults(self):
        self.control("DELETE", "/faults")

    def counters(self):
        return self.control("GET", "/counters")

    def snapshot(self, repo_id, cache, password=None):
        """(files {path: bytes}, dirs set, head) of the server's head. `cache`
        maps file ids to contents across calls; an encrypted library's files
        are read with its password."""
        tree = self.tree(repo_id)
        files = {}
        for path, info in tree["files"].items():
            if info["id"] not in cache:
                cache[info["id"]] = self.read_file(repo_id, path, tree["commit_id"], password)
            files[path] = cache[info["id"]]
        return files, set(tree["dirs"]), tree["commit_id"]


# --- daemons -------------------------------------------------------------------

class Daemon:
    """One amberstrand-daemon on config, data and worktree folders below
    `folder`. RPC calls go through `call`, which reconnects after a restart."""

    def __init__(self, folder, name="daemon"):
        self.name = name
        self.conf = os.path.join(folder, name, "conf")
        self.data = os.path.join(folder, name, "data")
        self.worktree = os.path.join(folder, name, "worktree")
        os.makedirs(os.path.join(self.conf, "logs"), exist_ok=True)
        os.makedirs(self.worktree, exist_ok=True)
        self.proc = None
        self._clients = {}
        self.start()

    @property
    def socket_path(self):
        return os.path.join(self.data, "nimbrel.sock")

    @property
    def log(self):
        return os.path.join(self.conf, "logs", "amberstrand.log")

    def start(self):
        with open(os.path.join(self.conf, "stderr.log"), "ab") as log:
            self.proc = subprocess.Popen(
                [DAEMON, "-c", self.conf, "-d", self.data, "-w", self.worktree],
                stdout=subprocess.DEVNULL, stderr=log)
        wait_until(self._connectable, "%s to serve its socket" % self.name)

    def _connectable(self):
        if self.proc.poll() is not None:
            raise AssertionError("%s exited with %s" % (self.name, self.proc.returncode))
        try:
            RpcClient(self.socket_path).close()
            return True
        except OSError:
            return False

    def _drop_clients(self):
        for c in self._clients.values():
            c.close()
        self._clients = {}

    def kill(self):
        """kill -9: no chance to finish anything."""
        self._drop_clients()
        if self.proc and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGKILL)
            self.proc.wait()

    def restart(self):
        self.kill()
        self.start()

    def stop(self):
        self.kill()

    def client(self, service=None):
        service = service or "nimbrel-rpcserver"
        if service not in self._clients:
            self._clients[service] = RpcClient(self.socket_path, service)
        return self._clients[service]

    def call(self, function, *args):
        service = THREADED_RPC_SERVICE if function == "nimbrel_diff" else None
        try:
            return self.client(service).call(function, *args)
        except TransportError:
            self._clients.pop(service or "nimbrel-rpcserver", None)
            raise

    def log_tail(self, n=60):
        try:
            with open(self.log, errors="replace") as f:
                return "".join(f.readlines()[-n:])
        except OSError:
            return ""


# --- folders and invariants ------------------------------------------------------

def local_snapshot(folder):
    """(files {path: bytes}, dirs set) of a library folder, paths relative and
    "/"-separated."""
    files, dirs = {}, set()
    for root, dirnames, filenames in os.walk(folder):
        rel = os.path.relpath(root, folder)
        for d in dirnames:
            dirs.add(d if rel == "." else rel + "/" + d)
        for f in filenames:
            path = f if rel == "." else rel + "/" + f
            try:
                with open(os.path.join(root, f), "rb") as fh:
                    files[path] = fh.read()
            except OSError:
                files[path] = None  # vanished while listed: not settled yet
    return files, dirs


def describe_difference(a, b, names=("local", "server")):
    out = []
    for p in sorted(set(a) | set(b)):
        if p not in a:
            out.append("%s only on %s" % (p, names[1]))
        elif p not in b:
            out.append("%s only on %s" % (p, names[0]))
        elif a[p] != b[p]:
            out.append("%s differs" % p)
    return "; ".join(out[:20])


def conflict_pattern(path):
    """Names the daemon or the server give conflict copies of `path`:
    "stem (NBConflict modifier time)[ (n)].ext" in the same folder."""
    slash = path.rfind("/")
    dot = path.rfind(".")
    if dot <= slash:
        dot = len(path)
    stem, ext = path[:dot], path[dot:]
    return re.compile(re.escape(stem) + r" \(NBConflict [^/]*\)( \(\d+\))?" + re.escape(ext) + "$")


def copies_of(files, path):
    """Contents at `path` and at its conflict copies."""
    pattern = conflict_pattern(path)
    return [data for p, data in files.items() if p == path or pattern.match(p)]


class Library:
    """A library on the test server and the daemons that sync it, with the
    checks of the suite: everything agrees, and no version a user wrote is
    lost."""

    def __init__(self, server, info, owner, password=None):
        self.server = server
        self.info = info
        self.password = password  # of an encrypted library
        self.id = info["repo_id"]
        self.owner = owner
        self.folders = {}  # daemon -> library folder
        self.settled_files = None  # the server's files when all last agreed
        self.cache = {}    # file id -> contents
        # Versions users wrote that nothing they did afterwards replaced:
        # path -> {contents}. A write or deletion by a user replaces the
        # contents the user saw at the path.
        self.live = {}
        self.journal = None  # file of the user operations, when set
        # Writes (daemon, path, content seen, content written) and moves
        # (daemon, path, target, content) since the invariants were last
        # checked.
        self.writes, self.moves = [], []

    def note(self, text):
        """Adds a line to the journal of operations (kept with E2E_KEEP)."""
        if self.journal:
            with open(self.journal, "a") as f:
                f.write("%.3f %s\n" % (time.time(), text))

    # -- syncing

    def clone_args(self, daemon, folder=None, email=None, password=None):
        """Arguments of "nimbrel_clone" for this library into `folder` (the
        daemon's worktree folder by default); an encrypted library's values
        with its password, or with `password` when given."""
        folder = folder or os.path.join(daemon.worktree, self.info["name"])
        email = email or self.owner
        token = self.info["token"] if email == self.owner else self.server.token(self.id, email)
        more = {"server_url": self.server.url}
        enc = (None, None, None, 0)  # password, magic, random key, version
        if self.info["encrypted"]:
            i = self.info
            enc = (password or self.password, i["magic"], i["random_key"], i["enc_version"])
            more.update((k, i[k]) for k in ("pwd_hash", "pwd_hash_algo", "pwd_hash_params")
                        if i[k])
            if i["salt"]:
                more["repo_salt"] = i["salt"]
        return (self.id, self.info["version"], self.info["name"], folder, token, enc[0], enc[1],
                email, enc[2], enc[3], json.dumps(more))

    def clone(self, daemon, folder=None, email=None):
        args = self.clone_args(daemon, folder, email)
        folder = args[3]
        # Refused without an error until the daemon's start-up job is done.
        ret = wait_until(lambda: daemon.call("nimbrel_clone", *args),
                         "%s to take the clone" % daemon.name)
        assert ret == self.id, ret
        self.folders[daemon] = folder
        wait_until(lambda: self.clone_state(daemon) in ("done", "error"),
                   "the clone into %s" % folder)
        task = self.clone_task(daemon)
        assert task["state"] == "done", "clone ended %s (error %s)\n%s" % (
            task["state"], task["error"], daemon.log_tail())
        return folder

    def clone_task(self, daemon):
        for t in daemon.call("nimbrel_get_clone_tasks") or []:
            if t["repo-id"] == self.id:
                return t
        return None

    def clone_state(self, daemon):
        t = self.clone_task(daemon)
        return t and t["state"]

    def settled(self, daemons):
        """None when every daemon's folder and head equal the server's head
        (whose files are then kept in `settled_files`); otherwise the first
        difference found."""
        files, dirs, head = self.server.snapshot(self.id, self.cache, self.password)
        for d in daemons:
            lfiles, ldirs = local_snapshot(self.folders[d])
            if lfiles != files:
                return "%s: %s" % (d.name, describe_difference(lfiles, files))
            if ldirs != dirs:
                return "%s: folders %s vs %s" % (d.name, sorted(ldirs ^ dirs)[:10], "server")
            repo = d.call("nimbrel_get_repo", self.id)
            if not repo or repo["head-cmmt-id"] != head:
                return "%s: head %s, server %s" % (d.name, repo and repo["head-cmmt-id"], head)
        self.settled_files = files
        return None

    def wait_settled(self, daemons, what="the folders to agree with the server"):
        """Waits until settled, asking each daemon to sync now and then (as
        a user would), so that a server change is learnt without waiting for
        the periodic head check."""
        last = {"diff": None, "asked": 0.0}

        def check():
            now = time.monotonic()
            if now - last["asked"] > 3:
                for d in daemons:
                    try:
                        d.call("nimbrel_sync", self.id, None)
                    except RpcError:
                        pass
                last["asked"] = now
            last["diff"] = self.settled(daemons)
            return last["diff"] is None
        try:
            wait_until(check, what, interval=0.3)
        except AssertionError:
            raise AssertionError("%s: %s\n%s" % (what, last["diff"], "\n".join(
                "--- %s\n%s" % (d.name, d.log_tail()) for d in daemons))) from None

    # -- user operations, recorded for the loss check

    def path(self, daemon, rel):
        return os.path.join(self.folders[daemon], rel)

    def _replace(self, daemon, rel):
        try:
            with open(self.path(daemon, rel), "rb") as f:
                seen = f.read()
        except (FileNotFoundError, IsADirectoryError, NotADirectoryError):
            return None
        versions = self.live.get(rel)
        if versions:
            versions.discard(seen)
        return seen

    def _add(self, rel, data):
        """Records a version written at `rel`. Content equal to what every
        folder held there when all last agreed is no new version: a daemon
        rightly takes the file as unchanged (deleted and written again with
        the same bytes, say), and a version from elsewhere may replace it."""
        if self.settled_files is None or self.settled_files.get(rel) != data:
            self.live.setdefault(rel, set()).add(data)

    def write(self, daemon, rel, data):
        self.writes.append((daemon, rel, self._replace(daemon, rel), data))
        full = self.path(daemon, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)
        self._add(rel, data)
        self.note("%s write %s %d %s" % (daemon.name, rel, len(data), sha1(data)[:8]))

    def delete(self, daemon, rel):
        self._replace(daemon, rel)
        os.unlink(self.path(daemon, rel))
        self.note("%s delete %s" % (daemon.name, rel))

    def move(self, daemon, rel, target):
        """Renames a file: its contents leave `rel` for `target`."""
        self._replace(daemon, rel)
        with open(self.path(daemon, rel), "rb") as f:
            data = f.read()
        os.makedirs(os.path.dirname(self.path(daemon, target)), exist_ok=True)
        os.rename(self.path(daemon, rel), self.path(daemon, target))
        self._add(target, data)
        self.moves.append((daemon, rel, target, data))
        self.note("%s move %s %s %d %s" % (daemon.name, rel, target, len(data), sha1(data)[:8]))

    def _follow_moves(self, files):
        """A file one daemon moved while another edited it: the daemon that
        learns of the move first takes its edited file along to the new path
        (the edit follows the rename). There the edit replaces the content it
        was made on; it lives at the new path from now on."""
        for mover, src, target, moved in self.moves:
            for writer, rel, seen, v in self.writes:
                if (writer is not mover and rel == src and seen == moved
                        and v not in copies_of(files, rel) and v in copies_of(files, target)):
                    self.live.get(rel, set()).discard(v)
                    at_target = self.live.setdefault(target, set())
                    at_target.discard(moved)
                    at_target.add(v)

    def lost_versions(self, files):
        """Versions users wrote that are neither at their path nor in a
        conflict copy of it."""
        lost = []
        for rel, versions in sorted(self.live.items()):
            present = copies_of(files, rel)
            for v in versions:
                if v not in present:
                    lost.append("%s (%d bytes, %s)" % (rel, len(v), sha1(v)[:8]))
        return lost

    def check_invariants(self, daemons):
        """Every folder equals the server's tree, and no version is lost.
        Checked on the state in which all agreed: a daemon may still add a
        commit afterwards (a conflict copy of its own), which the next wait
        for agreement covers."""
        self.wait_settled(daemons)
        self._follow_moves(self.settled_files)
        self.writes, self.moves = [], []
        lost = self.lost_versions(self.settled_files)
        assert not lost, "lost versions: %s" % ", ".join(lost)


class E2ETest(unittest.TestCase):
    """A test server and daemons started on demand, all stopped and their
    folders removed at the end (the folders stay when E2E_KEEP is set)."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="amberstrand-e2e-")
        self.daemons = []
        self.server = TestServer(self.tmp)
        self.addCleanup(self._cleanup)

    def _cleanup(self):
        for d in self.daemons:
            d.stop()
        self.server.stop()
        if os.environ.get("E2E_KEEP"):
            sys.stderr.write("kept %s\n" % self.tmp)
        else:
            shutil.rmtree(self.tmp, ignore_errors=True)

    def daemon(self, name="daemon"):
        d = Daemon(self.tmp, name)
        self.daemons.append(d)
        return d

    def library(self, name="Docs", owner="alice@example.com", files=None, password=None, **kw):
        """A library on the server, holding `files` ({path: bytes}) when
        given; encrypted with `password` when given."""
        if password:
            kw["password"] = password
        lib = Library(self.server, self.server.create_repo(owner, name, **kw), owner, password)
        lib.journal = os.path.join(self.tmp, "operations-%s.log" % lib.id[:8])
        if files:
            src = os.path.join(self.tmp, "seed-" + lib.id)
            for p, data in files.items():
                os.makedirs(os.path.dirname(os.path.join(src, p)), exist_ok=True)
                with open(os.path.join(src, p), "wb") as f:
                    f.write(data)
            self.server.commit_folder(lib.id, src, **({"password": password} if password else {}))
            lib.live = {p: {data} for p, data in files.items()}
        return lib

    def assertRpcError(self, daemon, code, message, function, *args):
        self.assertEqual(daemon.client().error_of(function, *args), (code, message),
                         "%s%r" % (function, args))
