#!/usr/bin/python3
"""The extension in the real Nautilus, with the real client, its daemon and
the test server.

Nautilus reads extensions only from its compiled-in folder, so it runs in a
private mount namespace with a folder of the test bind-mounted over that
one: the module comes from the build tree and the system is never touched.
Where no namespace can be made (a user without the right) the test says so
and is skipped (exit 77). Everything else is private too: a virtual display
with a window manager, a session bus with the accessibility bus on it, a
temporary home and runtime folder, the test server on a free port.

What the module asks of Nautilus is read from its log at debug level; what
Nautilus shows, from its accessibility tree (each grid item is named, and
holds one image per emblem).

    real_nautilus.py                      the test
    real_nautilus.py --screenshots OUTDIR pictures of a badged folder and of
                                          the context menu

AMBERSTRAND_CLIENT and AMBERSTRAND_NAUTILUS_MODULE name the programs (the
build tree's by default).

The display is Xvfb with openbox; the client runs under a name of its own
(so it never counts the user's client as a copy); the selected item's context
menu is opened with xdotool. tools/screenshots.sh takes its pictures through
--screenshots (scenes nautilus-*, on a screen composited by xcompmgr so that
menus keep their look).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))

from harness import Library, TestServer, wait_until  # noqa: E402
from rpc_client import RpcClient, TransportError  # noqa: E402

BUILD = os.path.join(SOURCE, os.environ.get("BUILD_DIR", "build-test"))
CLIENT = os.environ.get("AMBERSTRAND_CLIENT",
                        os.path.join(BUILD, "daemon", "amberstrand-client"))


def default_module():
    folder = os.path.join(BUILD, "finder-extension")
    plain = os.path.join(folder, "libamberstrand-nautilus-plain.so")
    return plain if os.path.exists(plain) else os.path.join(folder, "libamberstrand-nautilus.so")


MODULE = os.environ.get("AMBERSTRAND_NAUTILUS_MODULE") or default_module()
SKIP = 77
WAIT = 180
OWNER = "a@example.com"
ITEM_MENU_ENTRY = "Rename\u2026"
MENU_TITLES = {"Get Download Link", "Get Internal Link", "Lock This File", "Unlock This File",
               "Locked by ...", "View File History", "Share to a user", "Share to a group",
               "Get Upload Link"}


def extension_dir():
    out = subprocess.run(["pkg-config", "--variable=extensiondir", "libnautilus-extension-4"],
                         capture_output=True, text=True)
    return out.stdout.strip()


def why_not_runnable(ext_folder):
    """None when Nautilus can run here with the module, else the reason."""
    for tool in ("nautilus", "Xvfb", "dbus-daemon", "openbox", "xdotool", "unshare"):
        if not shutil.which(tool):
            return "%s is not installed" % tool
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        return "at-spi-bus-launcher is not installed"
    if not os.path.exists(MODULE):
        return "the module %s is not built" % MODULE
    target = extension_dir()
    if not target or not os.path.isdir(target):
        return "Nautilus's extension folder is unknown"
    probe = subprocess.run(["unshare", "-m", "sh", "-c", 'mount --bind "$0" "$1"',
                            ext_folder, target], capture_output=True, text=True)
    if probe.returncode != 0:
        return "no private mount namespace can be made here: %s" % (
            probe.stderr.strip() or "unshare failed")
    return None


class Processes:
    """Children started in groups of their own, ended by their ids."""

    def __init__(self):
        self.procs = []

    def start(self, args, log, env, **kw):
        with open(log, "ab") as f:
            proc = subprocess.Popen(args, stdout=f, stderr=subprocess.STDOUT, env=env,
                                    stdin=subprocess.DEVNULL, start_new_session=True, **kw)
        self.procs.append(proc)
        return proc

    def stop(self, proc, sig=signal.SIGTERM, timeout=60):
        if proc.poll() is None:
            try:
                os.killpg(proc.pid, sig)
            except ProcessLookupError:
                pass
            try:
                proc.wait(timeout)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
        # What the group left behind goes too.
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    def stop_all(self):
        for proc in reversed(self.procs):
            self.stop(proc)
        self.procs = []


class World:
    """The test server with one library, the client that syncs it, and a
    desktop session in which Nautilus runs with the module."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="amberstrand-nautilus.")
        self.procs = Processes()
        self.client = None
        self.nautilus = None
        self.home = os.path.join(self.root, "home")
        self.runtime = os.path.join(self.root, "runtime")
        self.ext = os.path.join(self.root, "extensions")
        self.worktree = os.path.join(self.root, "sync", "Amberstrand")
        self.library = os.path.join(self.worktree, "Lib")
        self.elsewhere = os.path.join(self.root, "elsewhere")
        self.nautilus_log = os.path.join(self.root, "nautilus.log")
        for d in (self.home, self.ext, self.worktree, self.elsewhere):
            os.makedirs(d)
        os.mkdir(self.runtime, 0o700)
        os.symlink(MODULE, os.path.join(self.ext, "libamberstrand-nautilus.so"))
        # A start of the client counts the running programs of its own name
        # and, finding another, hands over to it or, with nothing to hand
        # over to, shows "already running" and waits. It runs under a name
        # of this test's own (as testClientProgram names it) so that neither
        # the user's client nor another test's is taken for a copy of it.
        self.client_program = os.path.join(self.root, "ambtest-%d" % os.getpid())
        os.symlink(CLIENT, self.client_program)
        with open(os.path.join(self.elsewhere, "x.txt"), "w") as f:
            f.write("not in a library\n")
        # The emblems, as an installation puts them into the icon theme.
        emblems = os.path.join(self.home, ".local", "share", "icons", "hicolor", "scalable",
                               "emblems")
        os.makedirs(emblems)
        icons = os.path.join(SOURCE, "finder-extension", "icons")
        for name in os.listdir(icons):
            shutil.copy(os.path.join(icons, name), emblems)
        with open(os.path.join(self.home, ".nimbrelrc"), "w") as f:
            f.write("[preconfigure]\nPreconfigureDirectory=%s\nHideConfigurationWizard=1\n"
                    % os.path.join(self.root, "sync"))
        self.base_env = dict(
            os.environ,
            HOME=self.home,
            XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
            XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
            XDG_STATE_HOME=os.path.join(self.home, ".local", "state"),
            XDG_RUNTIME_DIR=self.runtime,
            LC_ALL="C.UTF-8",
            TZ="UTC")
        for name in ("LD_PRELOAD", "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "LANGUAGE"):
            self.base_env.pop(name, None)
        self.server = TestServer(self.root)

    def close(self):
        self.procs.stop_all()
        if self.server:
            self.server.stop()
        shutil.rmtree(self.root, ignore_errors=True)

    # -- the library and the client

    def make_library(self, files):
        info = self.server.create_repo(OWNER, "Lib")
        seed = os.path.join(self.root, "seed")
        for path, data in files.items():
            os.makedirs(os.path.dirname(os.path.join(seed, path)), exist_ok=True)
            with open(os.path.join(seed, path), "w") as f:
                f.write(data)
        self.server.commit_folder(info["repo_id"], seed, email=OWNER)
        return Library(self.server, info, OWNER)

    def client_env(self):
        return dict(
            self.base_env,
            DOVEL_CONF_DIR=os.path.join(self.home, ".dovel"),
            NIMBREL_DATA_DIR=os.path.join(self.worktree, ".amberstrand-data"),
            QT_QPA_PLATFORM="offscreen",
            # Nothing of the desktop: the client's bus is none.
            DBUS_SESSION_BUS_ADDRESS="unix:path=%s" % os.path.join(self.root, "no-bus"),
            ASAN_OPTIONS="detect_leaks=0:abort_on_error=1")

    def start_client(self):
        self.client = self.procs.start([self.client_program],
                                       os.path.join(self.root, "client.log"), self.client_env())
        try:
            wait_until(self.daemon_answers, "the client's daemon to answer", WAIT)
        except AssertionError as e:
            raise AssertionError("%s\n%s" % (e, self.client_logs())) from None

    def stop_client(self):
        self.procs.stop(self.client)
        # The client ends its daemon on the way out.
        wait_until(lambda: not self.daemon_connectable(), "the client's daemon to end", WAIT)

    @property
    def daemon_socket(self):
        return os.path.join(self.worktree, ".amberstrand-data", "nimbrel.sock")

    def daemon_answers(self):
        if self.client and self.client.poll() is not None:
            raise AssertionError("the client ended with %s:\n%s" % (
                self.client.returncode, self.client_logs()))
        return self.daemon_connectable()

    def daemon_connectable(self):
        try:
            RpcClient(self.daemon_socket).close()
            return True
        except OSError:
            return False

    def client_logs(self):
        """The tails of what the client and its daemon wrote."""
        return "\n".join("-- %s:\n%s" % (name, self.tail(name)) for name in (
            "client.log", os.path.join(self.home, ".dovel", "logs", "applet.log"),
            os.path.join(self.home, ".dovel", "logs", "amberstrand.log")))

    def tail(self, name, n=40):
        try:
            with open(os.path.join(self.root, name), errors="replace") as f:
                return "".join(f.readlines()[-n:])
        except OSError:
            return ""

    # -- the desktop session and Nautilus

    def start_desktop(self, composited=False):
        read_end, write_end = os.pipe()
        self.procs.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x900x24",
                          "-nolisten", "tcp"], os.path.join(self.root, "xvfb.log"),
                         self.base_env, pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as f:
            display = f.readline().strip()
        if not display:
            raise AssertionError("Xvfb did not start:\n" + self.tail("xvfb.log"))
        self.procs.start(
            ["dbus-daemon", "--config-file=%s" % os.path.join(SOURCE, "tests", "client",
                                                             "session-bus.conf"),
             "--nofork", "--print-address=1"],
            os.path.join(self.root, "bus.log"), self.base_env)
        address = wait_until(lambda: self.first_line("bus.log"), "the session bus", WAIT)
        self.desktop_env = dict(self.base_env, DISPLAY=":" + display,
                                DBUS_SESSION_BUS_ADDRESS=address)
        self.procs.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                         os.path.join(self.root, "atspi.log"), self.desktop_env)
        self.procs.start(["openbox", "--sm-disable"], os.path.join(self.root, "openbox.log"),
                         self.desktop_env)
        if composited:
            # Menus keep their rounded, shadowed look only on a composited
            # screen (else their margins are drawn black).
            self.procs.start(["xcompmgr"], os.path.join(self.root, "xcompmgr.log"),
                             self.desktop_env)
        # The accessibility tree is read in this process.
        os.environ["DISPLAY"] = self.desktop_env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        self.atspi = Atspi
        wait_until(self.a11y_bus_up, "the accessibility bus", WAIT)

    def first_line(self, name):
        try:
            with open(os.path.join(self.root, name)) as f:
                line = f.readline()
            return line.strip() if line.endswith("\n") else None
        except OSError:
            return None

    def a11y_bus_up(self):
        return subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.desktop_env, capture_output=True).returncode == 0

    def nautilus_env(self):
        return dict(self.desktop_env,
                    GSETTINGS_BACKEND="memory", GIO_USE_VFS="local",
                    GIO_USE_VOLUME_MONITOR="unix", GSK_RENDERER="cairo",
                    LIBGL_ALWAYS_SOFTWARE="1",
                    G_MESSAGES_DEBUG="amberstrand-nautilus",
                    AMBERSTRAND_FM_EXTENSION_INTERVALS_MS="500,300")

    def start_nautilus(self, folder):
        target = extension_dir()
        self.nautilus = self.procs.start(
            ["unshare", "-m", "sh", "-c", 'mount --bind "$0" "$1" && exec nautilus --new-window "$2"',
             self.ext, target, folder], self.nautilus_log, self.nautilus_env())
        wait_until(lambda: self.window(os.path.basename(folder)), "Nautilus's window", WAIT)

    def nautilus_remote(self, *args):
        """A call of the running Nautilus (over the session bus)."""
        subprocess.run(["nautilus"] + list(args), env=self.nautilus_env(), timeout=WAIT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def module_log(self):
        with open(self.nautilus_log, errors="replace") as f:
            text = f.read()
        return re.findall(r"amberstrand-nautilus-DEBUG: [0-9:.]+: ([^\n]*?)(?=\*\*|\(|\n|$)",
                          text)

    def badged_synced(self, names, since):
        """Whether each item `names` of the library's window shows one
        emblem, the module having added the synced one (the state a library
        settles in) after its first `since` log lines: an item holds one
        image per emblem, and the log names the emblem."""
        added = self.module_log()[since:]
        grid = self.grid(os.path.basename(self.library))
        return all(grid.get(name) == 1 and
                   "emblem synced on %s/%s" % (self.library, name) in added for name in names)

    def logged(self, line):
        return line in self.module_log()

    # -- what Nautilus shows

    def app(self):
        if self.nautilus.poll() is not None:
            raise AssertionError("Nautilus ended with %s:\n%s" % (
                self.nautilus.returncode, self.tail("nautilus.log")))
        desktop = self.atspi.get_desktop(0)
        desktop.clear_cache()
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "org.gnome.Nautilus":
                return app
        return None

    def walk(self, node, visit):
        """Calls visit(node) on `node` and its descendants; a true answer
        stops the descent below that node."""
        try:
            if visit(node):
                return
            count = node.get_child_count()
        except Exception:
            return  # gone while read
        for i in range(count):
            child = node.get_child_at_index(i)
            if child is not None:
                self.walk(child, visit)

    def window(self, title):
        app = self.app()
        if app is None:
            return None
        for i in range(app.get_child_count()):
            frame = app.get_child_at_index(i)
            if frame is not None and frame.get_name() == title:
                return frame
        return None

    def grid(self, title):
        """{item name: emblem images} of the grid in the window `title`."""
        frame = self.window(title)
        items = {}
        if frame is None:
            return items

        def cell(node):
            if node.get_role_name() != "table cell" or node.get_name() == "NautilusGridCell":
                return False
            images = []
            self.walk(node, lambda n: images.append(n.get_name())
                      if n.get_role_name() == "image" else None)
            items[node.get_name()] = len([i for i in images if i != "GtkPicture"])
            return True

        self.walk(frame, cell)
        return items

    def menu_items(self):
        names = []
        app = self.app()
        if app is not None:
            self.walk(app, lambda n: names.append(n.get_name())
                      if n.get_role_name() == "menu item" else None)
        return set(names)

    def selected(self, title, name):
        """Whether the item `name` is selected, and has the keyboard focus,
        in the window `title`."""
        frame = self.window(title)
        found = []

        def cell(node):
            if node.get_role_name() != "table cell" or node.get_name() != "NautilusGridCell":
                return False
            names = [node.get_child_at_index(i).get_name()
                     for i in range(node.get_child_count())]
            if name in names:
                states = node.get_state_set()
                found.append(states.contains(self.atspi.StateType.SELECTED)
                             and states.contains(self.atspi.StateType.FOCUSED))
            return True

        if frame is not None:
            self.walk(frame, cell)
        return found == [True]

    def context_menu(self, path):
        """Selects `path` in a window of its folder and opens its context
        menu with the keyboard; the entries shown."""
        self.nautilus_remote("--select", path)
        title = os.path.basename(os.path.dirname(path))
        wait_until(lambda: self.selected(title, os.path.basename(path)),
                   "%s to be selected" % path, WAIT)

        def window_id():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                                  env=self.desktop_env, capture_output=True,
                                  text=True).stdout.split()

        wid = wait_until(window_id, "the window of %s" % title, WAIT)[-1]
        subprocess.run(["xdotool", "windowactivate", "--sync", wid], env=self.desktop_env,
                       capture_output=True, check=True)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "shift+F10"],
                       env=self.desktop_env, capture_output=True, check=True)

        def item_menu():
            items = self.menu_items()
            # Only an item's menu offers to rename (the folder's own does not).
            return items if ITEM_MENU_ENTRY in items else None

        return wait_until(item_menu, "the context menu of %s" % path, WAIT)

    def close_menu(self):
        subprocess.run(["xdotool", "key", "Escape"], env=self.desktop_env, capture_output=True,
                       check=True)
        wait_until(lambda: not self.menu_items(), "the menu to close", WAIT)

    def screenshot(self, out, scene, title):
        """OUTDIR/<scene>.png: the window `title`, with what it shows above
        it (its menus)."""
        from PIL import ImageGrab
        shell = subprocess.run(["xdotool", "search", "--name", "^%s$" % title,
                                "getwindowgeometry", "--shell"], env=self.desktop_env,
                               capture_output=True, text=True, check=True).stdout
        geometry = dict(line.split("=", 1) for line in shell.split())
        x, y, w, h = (int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        image = ImageGrab.grab(xdisplay=self.desktop_env["DISPLAY"])
        image.crop((x, y, x + w, y + h)).save(os.path.join(out, scene + ".png"))
        print("%s.png" % scene, flush=True)


def open_world(test):
    """A World for `test`, or the skip with its reason."""
    world = World()
    reason = why_not_runnable(world.ext)
    if reason:
        world.close()
        raise unittest.SkipTest(reason)
    test.addCleanup(world.close)
    return world


class RealNautilusTest(unittest.TestCase):
    def test_badges_menus_and_client_restarts(self):
        world = open_world(self)
        library = world.make_library({"a.txt": "a\n", "docs/b.txt": "b\n"})
        world.start_client()
        library.clone(ClientDaemon(world), folder=world.library)
        world.stop_client()

        # The library's folder is open while the client is away: no badges.
        world.start_desktop()
        world.start_nautilus(world.library)
        wait_until(lambda: set(world.grid("Lib")) >= {"a.txt", "docs"}, "the library's items",
                   WAIT)
        self.assertEqual({"a.txt": 0, "docs": 0},
                         {k: v for k, v in world.grid("Lib").items() if k in ("a.txt", "docs")})
        self.assertFalse([l for l in world.module_log() if l.startswith("emblem")])

        # The client starts: the items already shown get their badges.
        def badged(since):
            return lambda: world.badged_synced(("a.txt", "docs"), since)

        def unbadged():
            grid = world.grid("Lib")
            return grid.get("a.txt") == 0 and grid.get("docs") == 0

        before = len(world.module_log())
        world.start_client()
        wait_until(badged(before), "the emblems once the client answers", WAIT)

        # The client restarts: the badges go with it and come back, the items
        # asked again through their invalidation.
        world.stop_client()
        wait_until(unbadged, "the emblems to go with the client", WAIT)
        before = len(world.module_log())
        world.start_client()
        wait_until(badged(before), "the emblems after the client's restart", WAIT)
        self.assertIn("invalidate %s/a.txt" % world.library, world.module_log()[before:])

        # A file outside every library: Nautilus's menu without ours.
        outside = os.path.join(world.elsewhere, "x.txt")
        entries = world.context_menu(outside)
        self.assertFalse(entries & MENU_TITLES, entries)
        self.assertTrue(world.logged("no menu for %s" % outside))
        world.close_menu()

        # A file of the library: the client's commands are there.
        entries = world.context_menu(os.path.join(world.library, "a.txt"))
        self.assertTrue({"Get Download Link", "Lock This File", "View File History"} <= entries,
                        entries)
        world.close_menu()


class ClientDaemon:
    """The client's daemon as Library.clone drives a daemon."""

    name = "the client's daemon"

    def __init__(self, world):
        self.world = world

    def call(self, function, *args):
        try:
            with RpcClient(self.world.daemon_socket) as client:
                return client.call(function, *args)
        except (OSError, TransportError):
            return None

    def log_tail(self):
        return self.world.tail("client.log")


def screenshots(out):
    """Pictures of a badged folder and of the context menu in Nautilus."""
    world = World()
    try:
        reason = why_not_runnable(world.ext)
        if reason:
            print("Nautilus pictures skipped: %s" % reason)
            return 0
        library = world.make_library({"Report.txt": "r\n", "Photos/p.txt": "p\n",
                                      "Notes/n.txt": "n\n"})
        world.start_client()
        library.clone(ClientDaemon(world), folder=world.library)
        world.start_desktop(composited=bool(shutil.which("xcompmgr")))
        world.start_nautilus(world.library)
        # Room for the whole menu below the items, and for the whole path.
        subprocess.run(["xdotool", "search", "--name", "^Lib$", "windowsize", "1200", "720",
                        "windowmove", "0", "0"], env=world.desktop_env, check=True)
        wait_until(lambda: world.badged_synced(("Report.txt", "Photos", "Notes"), 0),
                   "the emblems", WAIT)
        time.sleep(1)  # the last emblem drawn; a picture, not an assertion
        world.screenshot(out, "nautilus-badged-folder", "Lib")
        world.context_menu(os.path.join(world.library, "Report.txt"))
        time.sleep(1)
        world.screenshot(out, "nautilus-context-menu", "Lib")
        world.close_menu()
        return 0
    finally:
        world.close()


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--screenshots":
        sys.exit(screenshots(os.path.abspath(sys.argv[2])))
    result = unittest.main(exit=False, verbosity=2).result
    if result.skipped and result.wasSuccessful() and not result.failures:
        for _, reason in result.skipped:
            print("SKIPPED: %s" % reason)
        sys.exit(SKIP)
    sys.exit(0 if result.wasSuccessful() else 1)
