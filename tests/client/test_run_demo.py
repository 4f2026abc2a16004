"""The run command as the README gives it: `./tools/run.sh`, typed in the
checkout on a desktop. The client's window comes up logged in to the demo
account with the demo library synced into run/home/Amberstrand/Demo; a file
dropped there reaches the server; Ctrl-C, or the client's own quit, ends
the client, its daemon and the server, and leaves nothing running; a second
run, typed in another folder with a relative BUILD_DIR, finds everything as
the first left it. The client logs the language it chose at debug level
(NIMBREL_CLIENT_DEBUG) and prints nothing of it to the terminal. The command
configures a tree whose first configure did not finish, and its client runs
beside a client the user installed, neither taken for a copy of the other.

    test_run_demo.py BUILD_TREE

The command runs in a checkout of its own: links to every file of this one,
with `build` a link to BUILD_TREE (a configured tree, which the script
builds as it is configured), so that run/ of this checkout is never touched.
Where a user namespace can be made, each run has a process namespace of its
own, as a fresh machine would: the client counts copies of itself by the
name it runs under, and the demo of another run of this test on the machine
must not be taken for one. The display, the session bus and the runtime
folder are private (run-desktop-test.sh); the window is read through the
accessibility bus.
"""

import configparser
import importlib.util
import json
import os
import queue
import shutil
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

# The script's own process helpers, so the test judges processes as it does.
_spec = importlib.util.spec_from_file_location("run_demo", os.path.join(ROOT, "tools",
                                                                        "run-demo.py"))
run_demo = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(run_demo)

DEMO_ID = "5e1f0a2b-0c3d-4e5f-8a9b-0c1d2e3f4a5b"
DEMO_OWNER = "demo@example.com"
DEMO_USER_NAME = "Demo User"
# Generous bounds that only end a broken run.
LIMIT = 300
BUILD = None
ENDED = "run-demo-test: the command ended with "
# A project in place of the checkout's whose programs are links to those of
# the build tree %(build)s; its configure stops while STOP_CONFIGURE is set.
SMALL_PROJECT = """cmake_minimum_required(VERSION 3.25)
project(small NONE)
if(DEFINED ENV{STOP_CONFIGURE})
  message(FATAL_ERROR "configure stopped")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/daemon)
foreach(program amberstrand-daemon amberstrand-client)
  add_custom_target(${program} COMMAND ${CMAKE_COMMAND} -E create_symlink
    %(build)s/daemon/${program} ${CMAKE_BINARY_DIR}/daemon/${program})
endforeach()
"""


def wait_until(cond, what, limit=LIMIT):
    deadline = time.monotonic() + limit
    while True:
        value = cond()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("gave up waiting for " + what)
        time.sleep(0.2)


def proc_field(pid, name):
    try:
        if name == "ns":
            return os.readlink("/proc/%d/ns/pid" % pid)
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except OSError:
        return None
    if fields[0] == "Z":
        return None
    return {"ppid": int(fields[1]), "session": int(fields[3])}[name]


def pids():
    return [int(n) for n in os.listdir("/proc") if n.isdigit()]


def daemons_of(data_dir):
    """Live amberstrand-daemon processes serving `data_dir`."""
    return [pid for pid in run_demo.daemons_of(data_dir) if not run_demo.ended(pid)]


def control(base, path, body=None):
    data = None if body is None else json.dumps(body).encode()
    req = urllib.request.Request(base + "/_test" + path, data=data,
                                 method="GET" if body is None else "POST")
    with urllib.request.urlopen(req, timeout=60) as resp:
        return json.loads(resp.read())


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def named(pid, name):
    """Whether `pid` carries the program name `name` as the client counts
    its copies: its comm and the base name of its argv[0]."""
    try:
        with open("/proc/%d/comm" % pid) as f:
            comm = f.read().rstrip("\n")
    except OSError:
        return False
    args = run_demo.process_args(pid)
    return comm == name[:15] and bool(args) and os.path.basename(args[0]) == name


def can_unshare():
    probe = subprocess.run(["unshare", "--user", "--map-root-user", "--pid", "--fork",
                            "--mount-proc", "true"], capture_output=True)
    return probe.returncode == 0


class Run:
    """One run of the command, typed in `folder` as a terminal starts it:
    a session (and, where it can be made, a process namespace) of its own,
    whose foreground group Ctrl-C reaches. Its output is copied to the
    test's. The shell around it stays until `close`, so that what the
    command left running can be seen after it ends."""

    def __init__(self, folder, command, env, namespace):
        shell = 'cd "$0" && "$@"; echo "%s$?"; read -r _ || true' % ENDED
        argv = ["bash", "-c", shell, folder] + command
        if namespace:
            argv = ["unshare", "--user", "--map-root-user", "--pid", "--fork",
                    "--mount-proc"] + argv
        self.namespace = namespace
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True,
                                     start_new_session=True, env=env)
        self.output = []
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.shell = self.proc.pid
        if namespace:
            self.shell = wait_until(
                lambda: next((p for p in pids() if proc_field(p, "ppid") == self.proc.pid),
                             None), "the command's shell")
            self.ns = wait_until(lambda: proc_field(self.shell, "ns"), "its namespace")

    def _read(self):
        with self.proc.stdout:
            for line in self.proc.stdout:
                sys.stderr.write(line)
                self.output.append(line)
                self.lines.put(line)
        self.lines.put(None)

    def next_line(self, pred, what):
        deadline = time.monotonic() + LIMIT
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=1)
            except queue.Empty:
                continue
            if line is not None and pred(line):
                return line
            if line is None or line.startswith(ENDED):
                raise AssertionError("the command ended before " + what)
        raise AssertionError("gave up waiting for " + what)

    def ready(self):
        """The server's address, once the script says the client is up."""
        line = self.next_line(lambda l: l.startswith("run: the client") and "control API" in l,
                              "the script to say the client is up")
        return line.split("control API ", 1)[1].split("/_test", 1)[0]

    def ended(self):
        """The command's exit status, once it has ended."""
        line = self.next_line(lambda l: l.startswith(ENDED), "the command to end")
        return int(line[len(ENDED):])

    def processes(self):
        """Everything of the run still running but the shell around it."""
        if self.namespace:
            mine = [p for p in pids() if proc_field(p, "ns") == self.ns]
        else:
            mine = [p for p in pids() if proc_field(p, "session") == self.proc.pid]
        return sorted(p for p in mine if p not in (self.shell, self.proc.pid))

    def ctrl_c(self):
        os.killpg(self.proc.pid, signal.SIGINT)

    def close(self):
        """Ends the shell; a failed case still leaves nothing running."""
        if self.proc.poll() is None:
            self.proc.stdin.close()
            try:
                self.proc.wait(30)
                return
            except subprocess.TimeoutExpired:
                pass
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(self.proc.pid, sig)
            except ProcessLookupError:
                return
            try:
                self.proc.wait(LIMIT)
                return
            except subprocess.TimeoutExpired:
                pass


class Accessibility:
    """The private session bus's accessibility bus, and the client's
    window as its tree shows it."""

    def __init__(self):
        self.launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher",
                                          "--launch-immediately"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0,
            "the accessibility bus")
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        self.atspi = Atspi

    def close(self):
        self.launcher.terminate()
        self.launcher.wait()

    def shown_texts(self, app_name):
        """The names (a label's is its text) of every showing node of the application
        `app_name`."""
        desktop = self.atspi.get_desktop(0)
        desktop.clear_cache()
        texts = set()

        def walk(node, depth):
            if node is None or depth > 40:
                return
            try:
                states = node.get_state_set()
                if not states.contains(self.atspi.StateType.SHOWING):
                    return
                texts.add(node.get_name() or "")
                for i in range(node.get_child_count()):
                    walk(node.get_child_at_index(i), depth + 1)
            except Exception:  # a node that went while being read
                return
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == app_name:
                for j in range(app.get_child_count()):
                    walk(app.get_child_at_index(j), 0)
        return texts


class RunCommandTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.a11y = Accessibility()
        cls.namespace = can_unshare()
        if not cls.namespace:
            sys.stderr.write("no user namespace here: the runs share this machine's "
                             "processes\n")

    @classmethod
    def tearDownClass(cls):
        cls.a11y.close()

    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root, True)
        self.checkout = os.path.join(self.root, "checkout")
        os.mkdir(self.checkout)
        for name in os.listdir(ROOT):
            if name not in ("run", "build", ".git"):
                os.symlink(os.path.join(ROOT, name), os.path.join(self.checkout, name))
        os.symlink(BUILD, os.path.join(self.checkout, "build"))
        self.home = os.path.join(self.checkout, "run", "home")
        self.worktree = os.path.join(self.home, "Amberstrand", "Demo")
        self.port = free_port()

    def env(self, **more):
        return dict(os.environ, DEMO_SERVER_PORT=str(self.port), NIMBREL_CLIENT_DEBUG="1",
                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **more)

    def start(self, folder, command, **env):
        run = Run(folder, command, self.env(**env), self.namespace)
        self.addCleanup(run.close)
        return run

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

        # The demo library is synced by the client's daemon, inside the home.
        fd = os.open(data_dir, os.O_RDONLY | os.O_DIRECTORY)
        try:
            with RpcClient("/proc/self/fd/%d/nimbrel.sock" % fd) as rpc:
                repo = rpc.call("nimbrel_get_repo", DEMO_ID)
        finally:
            os.close(fd)
        self.assertEqual(repo["worktree"], self.worktree)
        with open(os.path.join(self.worktree, "README.txt")) as f:
            self.assertIn("demo library", f.read())

        # The window shows the account and lists the library, as synced.
        def window_shows():
            texts = self.a11y.shown_texts("Amberstrand Client")
            return DEMO_USER_NAME in texts and "Demo" in texts
        wait_until(window_shows, "the window to show the account and its library")
        return data_dir

    def check_drop_reaches_server(self, base, name):
        with open(os.path.join(self.worktree, name), "w") as f:
            f.write("dropped by the test\n")
        wait_until(lambda: name in {p.strip("/") for p in
                                    control(base, "/repos/%s/tree" % DEMO_ID)["files"]},
                   "the dropped file to reach the server")

    def check_language_logged_not_printed(self, run, data_dir):
        self.assertFalse([l for l in run.output if "lang = " in l or "first way" in l],
                         "the language reached the terminal")
        with open(os.path.join(self.home, ".dovel", "logs", "applet.log"),
                  errors="replace") as f:
            self.assertIn("lang = ", f.read())

    def check_nothing_left(self, run, data_dir):
        self.assertEqual(run.ended(), 0)
        self.assertEqual(run.processes(), [])
        self.assertEqual(daemons_of(data_dir), [])

    def test_configure_left_unfinished(self):
        # A first configure that stopped leaves a cache and no build file:
        # the command configures the tree again and goes on. The checkout's
        # project is a small one whose two programs are links to those of
        # BUILD, so that the configure and build take no time.
        os.unlink(os.path.join(self.checkout, "CMakeLists.txt"))
        with open(os.path.join(self.checkout, "CMakeLists.txt"), "w") as f:
            f.write(SMALL_PROJECT % {"build": BUILD})
        tree = os.path.join(self.root, "tree")
        stopped = subprocess.run(["cmake", "-S", self.checkout, "-B", tree, "-G", "Ninja"],
                                 env=dict(os.environ, STOP_CONFIGURE="1"),
                                 capture_output=True, text=True)
        self.assertNotEqual(stopped.returncode, 0, stopped.stdout)
        self.assertTrue(os.path.exists(os.path.join(tree, "CMakeCache.txt")))
        self.assertFalse(os.path.exists(os.path.join(tree, "build.ninja")))

        run = self.start(self.checkout, ["./tools/run.sh"], BUILD_DIR=tree)
        run.ready()
        run.ctrl_c()
        self.check_nothing_left(run, self.data_dir())

    def test_beside_an_installed_client(self):
        # A program named as the installed client runs where the command
        # runs (in its process namespace, so that the demo sees it): the
        # demo comes up, and nothing of the run but that program carries the
        # installed client's name, so the user's own client starts beside
        # the demo. The demo's file-manager port is in its own runtime
        # folder, not in the user's.
        installed = os.path.join(self.root, "bin", "amberstrand-client")
        os.mkdir(os.path.dirname(installed))
        os.symlink(shutil.which("sleep"), installed)
        run = self.start(self.checkout, ["bash", "-c", '"$0" infinity & exec ./tools/run.sh',
                                         installed])
        users = wait_until(lambda: [p for p in run.processes()
                                    if named(p, "amberstrand-client")],
                           "the installed client's stand-in")
        self.addCleanup(subprocess.run, ["kill", "-KILL", str(users[0])],
                        stderr=subprocess.DEVNULL)
        base = run.ready()
        data_dir = self.check_logged_in_and_synced(base)
        self.assertEqual([p for p in run.processes() if named(p, "amberstrand-client")], users)
        self.assertEqual(len([p for p in run.processes() if named(p, "amberstrand-demo")]), 1)
        port = "org.amberstrand.client.finder-sync"
        demos = os.path.join(self.checkout, "run", "runtime", port)
        # A socket's path holds at most 107 bytes; a longer one is no port.
        if len(os.fsencode(demos)) < 108:
            wait_until(lambda: os.path.exists(demos), "the demo's file-manager port")
            self.assertFalse(os.path.exists(os.path.join(os.environ["XDG_RUNTIME_DIR"], port)))
        run.ctrl_c()
        self.assertEqual(run.ended(), 0)
        self.assertEqual(run.processes(), users)
        self.assertEqual(daemons_of(data_dir), [])

    def test_run_command(self):
        # Typed in the checkout, as the README gives it; Ctrl-C ends it.
        run = self.start(self.checkout, ["./tools/run.sh"])
        base = run.ready()
        data_dir = self.check_logged_in_and_synced(base)
        self.check_drop_reaches_server(base, "dropped.txt")
        self.assertEqual(len(daemons_of(data_dir)), 1)
        self.assertGreaterEqual(len(run.processes()), 4)  # script, server, client, daemon
        run.ctrl_c()
        self.check_nothing_left(run, data_dir)
        self.check_language_logged_not_printed(run, data_dir)
        run.close()

        # Typed in another folder, with a relative build tree: the same
        # account and library; the client's quit ends everything.
        run = self.start(self.root, ["checkout/tools/run.sh"], BUILD_DIR="checkout/build")
        base = run.ready()
        self.assertEqual(self.check_logged_in_and_synced(base), data_dir)
        client = os.path.join(BUILD, "daemon", "amberstrand-client")
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"))
        env.pop("DOVEL_CONF_DIR", None)
        env.pop("NIMBREL_DATA_DIR", None)
        subprocess.run([client, "--stop"], env=env, timeout=LIMIT, stdout=subprocess.DEVNULL)
        self.check_nothing_left(run, data_dir)


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
