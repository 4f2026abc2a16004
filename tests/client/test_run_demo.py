"""The run command's client step (tools/run-demo.py with a client and a
display): the client comes up logged in to the demo account, lists its
libraries and syncs the demo library; Ctrl-C, or the client's own quit,
ends the client, its daemon and the server; a second run finds everything as
the first left it.

    test_run_demo.py CLIENT DAEMON

The client runs under a name of its own (a link), so that a client the user
runs on this machine, named amberstrand-client, is not taken for a second
copy of it, nor it for one of the user's. Runs on a display of its own with
a home of its own (run-desktop-test.sh).
"""

import configparser
import importlib.util
import json
import os
import queue
import re
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.request

sys.dont_write_bytecode = True
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from rpc_client import RpcClient  # noqa: E402

RUN_DEMO = os.path.join(ROOT, "tools", "run-demo.py")
# The script's own process helpers, so the test judges processes as it does.
_spec = importlib.util.spec_from_file_location("run_demo", RUN_DEMO)
run_demo = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(run_demo)
ended = run_demo.ended
DEMO_ID = "5e1f0a2b-0c3d-4e5f-8a9b-0c1d2e3f4a5b"
DEMO_OWNER = "demo@example.com"
# Generous bounds that only end a broken run.
LIMIT = 180
CLIENT = DAEMON = None


def wait_until(cond, what, limit=LIMIT):
    deadline = time.monotonic() + limit
    while True:
        value = cond()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("gave up waiting for " + what)
        time.sleep(0.2)


def session_of(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            stat = f.read()
    except OSError:
        return None
    return int(stat[stat.rfind(")") + 2:].split()[3])


def live_processes(pred):
    pids = []
    for name in os.listdir("/proc"):
        if name.isdigit() and pred(int(name)) and not ended(int(name)):
            pids.append(int(name))
    return pids


def daemons_of(data_dir):
    """Live amberstrand-daemon processes serving `data_dir`."""
    return [pid for pid in run_demo.daemons_of(data_dir) if not ended(pid)]


def control(base, path):
    with urllib.request.urlopen(base + "/_test" + path, timeout=60) as resp:
        return json.loads(resp.read())


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Run:
    """One run of the script, in a session of its own as a terminal starts
    it; its output is copied to the test's."""

    def __init__(self, client, run_dir, port):
        self.proc = subprocess.Popen(
            ["/usr/bin/python3", "-B", RUN_DEMO, "--client", client, DAEMON, run_dir],
            stdout=subprocess.PIPE, text=True, start_new_session=True,
            env=dict(os.environ, DEMO_SERVER_PORT=str(port)))
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        with self.proc.stdout:
            for line in self.proc.stdout:
                sys.stderr.write(line)
                self.lines.put(line)
        self.lines.put(None)

    def ready(self):
        """The server's address, once the script says the client is up."""
        deadline = time.monotonic() + LIMIT
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=1)
            except queue.Empty:
                continue
            if line is None:
                raise AssertionError("the script ended with %s" % self.proc.wait())
            found = re.search(r"control API (http://\S+)/_test", line)
            if line.startswith("run: the client") and found:
                return found.group(1)
        raise AssertionError("the script never said the client is up")

    def processes(self):
        """Everything still running in the script's session: the script,
        the server, the client and its daemon."""
        return live_processes(lambda pid: session_of(pid) == self.proc.pid)


class RunDemoTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.client = os.path.join(self.root, "nimb-run-demo-client")
        os.symlink(CLIENT, self.client)
        self.run_dir = os.path.join(self.root, "run")
        self.home = os.path.join(self.run_dir, "home")
        self.port = free_port()

    def client_env(self):
        env = dict(os.environ, HOME=self.home,
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"))
        env.pop("DOVEL_CONF_DIR", None)
        env.pop("NIMBREL_DATA_DIR", None)
        return env

    def data_dir(self):
        with open(os.path.join(self.home, ".dovel", "amberstrand.ini")) as f:
            return f.readline().strip()

    def check_logged_in_and_synced(self, base):
        # The account is the preconfigured one, with the token the server
        # issued for it.
        rc = configparser.ConfigParser()
        rc.read(os.path.join(self.home, ".nimbrelrc"))
        token = rc["preconfigure"]["PreconfigureUserToken"].strip('"')
        self.assertEqual(control(base, "/api-tokens")["tokens"][token]["email"], DEMO_OWNER)
        data_dir = self.data_dir()
        self.assertTrue(data_dir.startswith(self.home + "/"), data_dir)

        def accounts():
            try:
                db = sqlite3.connect("file:%s?mode=ro" % os.path.join(data_dir, "accounts.db"),
                                     uri=True)
            except sqlite3.Error:
                return []
            try:
                rows = db.execute("SELECT url, username, token FROM Accounts").fetchall()
            except sqlite3.Error:
                return []
            finally:
                db.close()
            return [(u.rstrip("/"), n, t) for u, n, t in rows]
        wait_until(accounts, "the client to keep an account")
        self.assertEqual(accounts(), [(base, DEMO_OWNER, token)])

        # Logged in: the client asks for the demo account's library list by
        # itself, with that token.
        def listed():
            return [r for r in control(base, "/requests")
                    if r["endpoint"] == "repos-list" and
                    {k.lower(): v for k, v in r["headers"].items()}.get("authorization")
                    == "Token " + token]
        wait_until(listed, "the client to list the demo account's libraries")
        self.assertIn(DEMO_ID, [r["id"] for r in self.libraries(base, token)])

        # The demo library is synced by the client's daemon, inside the home.
        fd = os.open(data_dir, os.O_RDONLY | os.O_DIRECTORY)
        try:
            with RpcClient("/proc/self/fd/%d/nimbrel.sock" % fd) as rpc:
                repo = rpc.call("nimbrel_get_repo", DEMO_ID)
        finally:
            os.close(fd)
        self.assertEqual(repo["worktree"], os.path.join(self.home, "Amberstrand", "Demo"))
        with open(os.path.join(repo["worktree"], "README.txt")) as f:
            self.assertIn("demo library", f.read())
        return data_dir

    def libraries(self, base, token):
        req = urllib.request.Request(base + "/api2/repos/",
                                     headers={"Authorization": "Token " + token})
        with urllib.request.urlopen(req, timeout=60) as resp:
            return json.loads(resp.read())

    def assert_nothing_left(self, run, seen, data_dir):
        for pid in seen:
            wait_until(lambda: ended(pid), "process %d to end" % pid)
        self.assertEqual(run.processes(), [])
        self.assertEqual(daemons_of(data_dir), [])

    def test_client_logged_in_then_everything_ends(self):
        # First run: the client starts logged in; Ctrl-C ends everything.
        run = Run(self.client, self.run_dir, self.port)
        try:
            base = run.ready()
            data_dir = self.check_logged_in_and_synced(base)
            seen = run.processes()
            daemons = daemons_of(data_dir)
            self.assertEqual(len(daemons), 1)
            self.assertTrue(set(daemons) <= set(seen), (daemons, seen))
            self.assertGreaterEqual(len(seen), 4)  # script, server, client, daemon
            os.killpg(run.proc.pid, signal.SIGINT)
            self.assertEqual(run.proc.wait(LIMIT), 0)
            self.assert_nothing_left(run, seen, data_dir)
        finally:
            self.stop(run)

        # Second run: the same account, and the library where the first
        # left it; the client's quit ends everything.
        run = Run(self.client, self.run_dir, self.port)
        try:
            base = run.ready()
            self.assertEqual(self.check_logged_in_and_synced(base), data_dir)
            seen = run.processes()
            subprocess.run([self.client, "--stop"], env=self.client_env(), timeout=LIMIT,
                           stdout=subprocess.DEVNULL)
            self.assertEqual(run.proc.wait(LIMIT), 0)
            self.assert_nothing_left(run, seen, data_dir)
        finally:
            self.stop(run)

    def stop(self, run):
        """A failed case still leaves nothing of its session running."""
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(run.proc.pid, sig)
            except ProcessLookupError:
                break
            try:
                run.proc.wait(LIMIT)
                break
            except subprocess.TimeoutExpired:
                pass


if __name__ == "__main__":
    CLIENT, DAEMON = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
