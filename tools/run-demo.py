#!/usr/bin/python3
"""Runs the local test server with a demo account and library, and either
the desktop client on the user's display or, without a display (or without
a client), the daemon alone; everything keeps running in the foreground
until Ctrl-C (or SIGTERM), or until the client quits.

    tools/run-demo.py [--client CLIENT] DAEMON RUN_DIR [arguments...]

With a client and a display (DISPLAY or WAYLAND_DISPLAY), the client runs
with a home of its own, RUN_DIR/home, whose ".nimbrelrc" preconfigures the
server, the demo account and an API token the server hands out, so it starts
logged in; its daemon syncs the demo library into
RUN_DIR/home/Amberstrand/Demo. Extra arguments go to the client.

The client runs as RUN_DIR/amberstrand-demo, a link to CLIENT: a client
counts the copies of itself by the name it runs under, so the demo and a
client the user installed (amberstrand-client) never take each other for a
second copy. Its runtime folder, where it listens for the file-manager
extension, is RUN_DIR/runtime, so the user's file manager keeps talking to
the user's own client.

Otherwise the daemon runs on RUN_DIR/config, RUN_DIR/data and
RUN_DIR/worktree, logging to standard output, and syncs the demo library
into RUN_DIR/worktree/Demo. Extra arguments go to the daemon.

The server keeps its data in RUN_DIR/server, so a second run finds the demo
library (a fixed id), the account and its token, and the client or the
daemon its folders. The server's port is $DEMO_SERVER_PORT (default 8000).
"""

import configparser
import json
import os
import signal
import subprocess
import sys
import time
import urllib.error
import urllib.request

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

from rpc_client import RpcClient, RpcError  # noqa: E402

DEMO_ID = "5e1f0a2b-0c3d-4e5f-8a9b-0c1d2e3f4a5b"
DEMO_OWNER = "demo@example.com"
DEMO_PASSWORD = "demo"
DEMO_USER_NAME = "Demo User"
DEMO_NAME = "Demo"
DEMO_FILES = {
    "README.txt": b"A demo library of the local test server.\n",
    "notes/todo.txt": b"- drop a file into the synced folder\n- change a file on the server\n",
    "notes/ideas.md": b"# Ideas\n\nNothing yet.\n",
}
# The device the client's API token is issued for: the same token on every
# run, so the account the client keeps stays valid.
DEMO_DEVICE = "amberstrand-run"
# The name the demo client runs under; no installed program carries it.
DEMO_PROGRAM = "amberstrand-demo"
# Generous bounds that only end a broken run.
LIMIT = 120


def control(base, method, path, body=None):
    data = None if body is None else json.dumps(body).encode()
    req = urllib.request.Request(base + "/_test" + path, data=data, method=method)
    with urllib.request.urlopen(req, timeout=60) as resp:
        return json.loads(resp.read() or b"{}")


def rest_get(base, path, api_token):
    req = urllib.request.Request(base + path, headers={"Authorization": "Token " + api_token})
    with urllib.request.urlopen(req, timeout=60) as resp:
        return json.loads(resp.read())


def wait_for(cond, what, timeout=LIMIT):
    deadline = time.monotonic() + timeout
    while not cond():
        if time.monotonic() > deadline:
            sys.exit("run: gave up waiting for %s" % what)
        time.sleep(0.2)


def demo_account(base):
    """Creates (or refreshes) the demo account with its password."""
    control(base, "POST", "/accounts", {"email": DEMO_OWNER, "password": DEMO_PASSWORD,
                                        "name": DEMO_USER_NAME})


def demo_library(base, run_dir):
    """The demo library's values, creating it (with a few files) on the
    first run."""
    try:
        control(base, "GET", "/repos/" + DEMO_ID)
    except urllib.error.HTTPError as e:
        if e.code != 404:
            raise
        control(base, "POST", "/repos", {"owner": DEMO_OWNER, "name": DEMO_NAME,
                                         "repo_id": DEMO_ID})
        seed = os.path.join(run_dir, "demo-files")
        for path, data in DEMO_FILES.items():
            os.makedirs(os.path.dirname(os.path.join(seed, path)), exist_ok=True)
            with open(os.path.join(seed, path), "wb") as f:
                f.write(data)
        control(base, "POST", "/repos/%s/commit-folder" % DEMO_ID,
                {"folder": seed, "description": "Demo files"})
    return control(base, "GET", "/repos/" + DEMO_ID)


def rpc_connect(sock_path, alive):
    """An RPC client of the daemon at `sock_path` once it answers; `alive`
    says whether the process that serves (or starts) it still runs."""
    client = []

    def try_connect():
        alive()
        folder = os.path.dirname(sock_path)
        try:
            # A path longer than a socket address holds is reached through
            # its open folder, as the daemon binds it.
            fd = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
        except OSError:
            return False
        try:
            client.append(RpcClient("/proc/self/fd/%d/%s" % (fd, os.path.basename(sock_path))))
            return True
        except OSError:
            return False
        finally:
            os.close(fd)
    wait_for(try_connect, "the daemon's socket")
    return client[0]


def clone(rpc, repo_id, version, name, folder, token, email, more):
    """Clones a library into `folder` unless the daemon has it already."""
    if rpc.call("nimbrel_get_repo", repo_id):
        return
    # Refused without an error until the daemon's start-up job is done.
    wait_for(lambda: rpc.call("nimbrel_clone", repo_id, version, name, folder, token,
                              None, None, email, None, 0, json.dumps(more)),
             "the daemon to take the clone")

    def state():
        for t in rpc.call("nimbrel_get_clone_tasks") or []:
            if t["repo-id"] == repo_id and t["state"] in ("done", "error"):
                return t
        return None
    wait_for(state, "the clone")
    task = state()
    if task["state"] != "done":
        sys.exit("run: the clone failed: %s" % rpc.call("nimbrel_sync_error_id_to_str",
                                                          task["error"]))


def process_args(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            return [a.decode(errors="replace") for a in f.read().split(b"\0")[:-1]]
    except OSError:
        return []


def daemons_of(data_dir):
    """Pids of the user's amberstrand-daemon processes serving `data_dir`."""
    want = os.path.realpath(data_dir)
    pids = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        args = process_args(int(name))
        if not args or os.path.basename(args[0]) != "amberstrand-daemon":
            continue
        for flag, value in zip(args, args[1:]):
            if flag in ("-d", "--nimbdir") and os.path.realpath(value) == want:
                pids.append(int(name))
    return pids


def ended(pid):
    """True when `pid` is gone or a zombie nobody has reaped yet."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            stat = f.read()
    except OSError:
        return True
    return stat[stat.rfind(")") + 2:].startswith("Z")


def stop_daemons_of(data_dir):
    """Waits for the client's daemon to follow the client; one left behind
    (the client was killed, say) is stopped."""
    deadline = time.monotonic() + 30
    while any(not ended(p) for p in daemons_of(data_dir)) and time.monotonic() < deadline:
        time.sleep(0.2)
    for sig in (signal.SIGTERM, signal.SIGKILL):
        left = [p for p in daemons_of(data_dir) if not ended(p)]
        for pid in left:
            try:
                os.kill(pid, sig)
            except OSError:
                pass
        deadline = time.monotonic() + 10
        while left and any(not ended(p) for p in left) and time.monotonic() < deadline:
            time.sleep(0.2)


def ini_value(text):
    """A value of ".nimbrelrc" (an INI file) quoted, so that a comma or a
    semicolon in a path stays part of it."""
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def demo_program(client_path, run_dir):
    """The client program under the demo's own name: a link in `run_dir`,
    made again on every run, so it follows the build tree of this one."""
    link = os.path.join(run_dir, DEMO_PROGRAM)
    made = link + ".new"
    try:
        os.unlink(made)
    except FileNotFoundError:
        pass
    os.symlink(client_path, made)
    os.replace(made, link)
    return link


def client_env(home, runtime):
    """The environment of the client: the user's display and session bus,
    and a home, configuration folders and runtime folder of its own. The
    display and the bus, when the user's runtime folder holds them, are
    named by their full paths."""
    env = dict(os.environ)
    for name in ("DOVEL_CONF_DIR", "NIMBREL_DATA_DIR"):
        env.pop(name, None)
    users_runtime = os.environ.get("XDG_RUNTIME_DIR")
    if users_runtime:
        wayland = env.get("WAYLAND_DISPLAY")
        if wayland and not os.path.isabs(wayland):
            env["WAYLAND_DISPLAY"] = os.path.join(users_runtime, wayland)
        bus = os.path.join(users_runtime, "bus")
        if not env.get("DBUS_SESSION_BUS_ADDRESS") and os.path.exists(bus):
            env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    os.chmod(runtime, 0o700)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_STATE_HOME=os.path.join(home, ".local", "state"),
               XDG_RUNTIME_DIR=runtime)
    return env


def preconfigure(home, base, api_token):
    """~/.nimbrelrc: the account and the sync folder, which a new client
    takes on its first start. A client that has started before keeps the
    account it took, so its file is left as it is; the server's address
    must then be the same as before."""
    rc = os.path.join(home, ".nimbrelrc")
    if os.path.isdir(os.path.join(home, ".dovel")) and os.path.exists(rc):
        kept = configparser.ConfigParser(interpolation=None)
        kept.read(rc)
        before = kept.get("preconfigure", "PreconfigureServerAddr", fallback='""')[1:-1]
        if before != base:
            print("run: the client keeps its account at %s, but the server listens at %s: "
                  "run with the port of the first run (DEMO_SERVER_PORT), or remove %s for "
                  "a new client" % (before, base, home), flush=True)
        return
    os.makedirs(home, exist_ok=True)
    values = [("PreconfigureServerAddr", base), ("PreconfigureUsername", DEMO_OWNER),
              ("PreconfigureUserToken", api_token), ("PreconfigureDirectory", home)]
    text = "[preconfigure]\n" + "".join("%s=%s\n" % (k, ini_value(v)) for k, v in values)
    with open(rc + ".tmp", "w") as f:
        f.write(text)
    os.replace(rc + ".tmp", rc)


def client_data_dir(home, alive):
    """The client's data folder once it has chosen it (the first line of
    "amberstrand.ini" in its configuration folder)."""
    ini = os.path.join(home, ".dovel", "amberstrand.ini")
    found = []

    def read():
        alive()
        try:
            with open(ini, encoding="utf-8") as f:
                line = f.readline().strip()
        except OSError:
            return False
        if line:
            found.append(line)
        return bool(line)
    wait_for(read, "the client's folders")
    return found[0]


def run_client(client_path, run_dir, base, args, children):
    home = os.path.join(run_dir, "home")
    api_token = control(base, "POST", "/api-tokens",
                        {"email": DEMO_OWNER, "device_id": DEMO_DEVICE})["token"]
    preconfigure(home, base, api_token)
    client = subprocess.Popen([demo_program(client_path, run_dir), *args],
                              env=client_env(home, os.path.join(run_dir, "runtime")), cwd=home)
    children.append(client)
    data_dir = None
    try:
        def alive():
            if client.poll() is not None:
                sys.exit("run: the client exited with %s" % client.returncode)
        data_dir = client_data_dir(home, alive)
        rpc = rpc_connect(os.path.join(data_dir, "nimbrel.sock"), alive)

        def client_up():
            # The client names itself to its daemon once it has taken its
            # account and shown its window.
            alive()
            try:
                return bool(rpc.call("nimbrel_get_config", "client_id"))
            except RpcError:
                return False
        wait_for(client_up, "the client to come up")
        repo = rpc.call("nimbrel_get_repo", DEMO_ID)
        if repo:
            folder = repo["worktree"]
        else:
            # What "Sync this library" asks of the server and the daemon.
            folder = os.path.join(rpc.call("nimbrel_get_config", "wktree"), DEMO_NAME)
            info = rest_get(base, "/api2/repos/%s/download-info/" % DEMO_ID, api_token)
            more = {"is_readonly": 0, "server_url": base + "/", "repo_salt": "",
                    "username": DEMO_OWNER}
            clone(rpc, DEMO_ID, info["repo_version"], DEMO_NAME, folder, info["token"],
                  info["email"], more)
        rpc.close()
        print("run: the client (home %s) is logged in as %s and syncs the demo library %s "
              "into %s (control API %s/_test); quit it or press Ctrl-C to stop"
              % (home, DEMO_OWNER, DEMO_ID, folder, base), flush=True)
        while all(p.poll() is None for p in children):
            time.sleep(0.5)
        if client.poll() is None:
            sys.exit("run: the server stopped")
        if client.returncode != 0:
            sys.exit("run: the client exited with %s" % client.returncode)
    finally:
        # Its daemon follows the client, which quits on SIGTERM as on the
        # user's quit.
        if client.poll() is None:
            client.terminate()
        try:
            client.wait(60)
        except subprocess.TimeoutExpired:
            client.kill()
            client.wait()
        if data_dir:
            stop_daemons_of(data_dir)


def run_daemon(daemon_path, run_dir, base, args, children):
    conf, data, worktree = (os.path.join(run_dir, n) for n in ("config", "data", "worktree"))
    os.makedirs(os.path.join(conf, "logs"), exist_ok=True)
    info = demo_library(base, run_dir)
    token = control(base, "POST", "/repos/%s/tokens" % DEMO_ID, {"email": DEMO_OWNER})["token"]
    daemon = subprocess.Popen([daemon_path, "-c", conf, "-d", data, "-w", worktree,
                               "-l", "-", *args])
    children.append(daemon)

    def alive():
        if daemon.poll() is not None:
            sys.exit("run: the daemon exited with %s" % daemon.returncode)
    rpc = rpc_connect(os.path.join(data, "nimbrel.sock"), alive)
    folder = os.path.join(worktree, DEMO_NAME)
    clone(rpc, DEMO_ID, info["version"], DEMO_NAME, folder, token, DEMO_OWNER,
          {"server_url": base})
    rpc.close()
    print("run: %s syncs the demo library %s of %s (control API %s/_test); Ctrl-C stops"
          % (folder, DEMO_ID, DEMO_OWNER, base), flush=True)
    while all(p.poll() is None for p in children):
        time.sleep(0.5)
    sys.exit("run: the %s stopped" % ("daemon" if daemon.poll() is not None else "server"))


def main(argv):
    # Paths are taken from the folder the script was started in; the client
    # runs in a folder of its own.
    client_path = None
    if argv[:1] == ["--client"]:
        client_path, argv = os.path.abspath(argv[1]), argv[2:]
    daemon_path, run_dir, args = os.path.abspath(argv[0]), os.path.abspath(argv[1]), argv[2:]
    port = os.environ.get("DEMO_SERVER_PORT", "8000")
    display = os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY")
    if client_path and not display:
        print("run: no display, so the daemon runs without the client; to see the client, "
              "run ./tools/run.sh on a desktop, or on a virtual display: xvfb-run -a "
              "./tools/run.sh", flush=True)
    children = []

    def on_term(*_):
        sys.exit(0)
    signal.signal(signal.SIGTERM, on_term)
    signal.signal(signal.SIGHUP, on_term)
    try:
        server = subprocess.Popen(
            ["/usr/bin/python3", "-B", os.path.join(HERE, "test-server", "server.py"),
             "--data", os.path.join(run_dir, "server"), "--port", port],
            stdout=subprocess.PIPE)
        children.append(server)
        line = server.stdout.readline()
        if not line:
            sys.exit("run: the test server did not start (is port %s free?)" % port)
        base = "http://127.0.0.1:%d" % json.loads(line)["port"]
        demo_account(base)
        if client_path and display:
            demo_library(base, run_dir)
            run_client(client_path, run_dir, base, args, children)
        else:
            run_daemon(daemon_path, run_dir, base, args, children)
    except KeyboardInterrupt:
        pass
    finally:
        # Ctrl-C reaches the children too; whatever still runs is stopped.
        for p in reversed(children):
            if p.poll() is None:
                p.terminate()
        for p in children:
            p.wait()


if __name__ == "__main__":
    main(sys.argv[1:])
