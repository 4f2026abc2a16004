#!/usr/bin/python3
"""Runs the local test server with a demo account and library and the daemon
on folders inside the checkout, and clones the demo library into the
daemon's worktree through its RPC socket; both keep running in the
foreground until Ctrl-C (or SIGTERM) stops them.

    tools/run-demo.py DAEMON RUN_DIR [daemon arguments...]

The server keeps its data in RUN_DIR/server, so a second run finds the demo
library (a fixed id) and the daemon its clone. The server's port is
$DEMO_SERVER_PORT (default 8000).
"""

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

from rpc_client import RpcClient  # noqa: E402

DEMO_ID = "5e1f0a2b-0c3d-4e5f-8a9b-0c1d2e3f4a5b"
DEMO_OWNER = "demo@example.com"
DEMO_NAME = "Demo"
DEMO_FILES = {
    "README.txt": b"A demo library of the local test server.\n",
    "notes/todo.txt": b"- drop a file into the synced folder\n- change a file on the server\n",
    "notes/ideas.md": b"# Ideas\n\nNothing yet.\n",
}


def control(base, method, path, body=None):
    data = None if body is None else json.dumps(body).encode()
    req = urllib.request.Request(base + "/_test" + path, data=data, method=method)
    with urllib.request.urlopen(req, timeout=60) as resp:
        return json.loads(resp.read() or b"{}")


def wait_for(cond, what, timeout=120):
    deadline = time.monotonic() + timeout
    while not cond():
        if time.monotonic() > deadline:
            sys.exit("run: gave up waiting for %s" % what)
        time.sleep(0.2)


def demo_library(base, run_dir):
    """The demo library's values with a fresh token, creating it (with a few
    files) on the first run."""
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
    info = control(base, "GET", "/repos/" + DEMO_ID)
    info["token"] = control(base, "POST", "/repos/%s/tokens" % DEMO_ID,
                            {"email": DEMO_OWNER})["token"]
    return info


def connect(sock_path, daemon):
    client = []

    def try_connect():
        if daemon.poll() is not None:
            sys.exit("run: the daemon exited with %s" % daemon.returncode)
        try:
            client.append(RpcClient(sock_path))
            return True
        except OSError:
            return False
    wait_for(try_connect, "the daemon's socket")
    return client[0]


def clone(rpc, base, info, folder):
    if rpc.call("nimbrel_get_repo", DEMO_ID):
        return
    more = json.dumps({"server_url": base})
    # Refused without an error until the daemon's start-up job is done.
    wait_for(lambda: rpc.call("nimbrel_clone", DEMO_ID, info["version"], DEMO_NAME, folder,
                              info["token"], None, None, DEMO_OWNER, None, 0, more),
             "the daemon to take the clone")

    def state():
        for t in rpc.call("nimbrel_get_clone_tasks") or []:
            if t["repo-id"] == DEMO_ID and t["state"] in ("done", "error"):
                return t
        return None
    wait_for(state, "the clone")
    task = state()
    if task["state"] != "done":
        sys.exit("run: the clone failed: %s" % rpc.call("nimbrel_sync_error_id_to_str",
                                                          task["error"]))


def main(argv):
    daemon_path, run_dir, daemon_args = argv[0], os.path.abspath(argv[1]), argv[2:]
    conf, data, worktree = (os.path.join(run_dir, n) for n in ("config", "data", "worktree"))
    os.makedirs(os.path.join(conf, "logs"), exist_ok=True)
    port = os.environ.get("DEMO_SERVER_PORT", "8000")
    children = []

    def on_term(*_):
        sys.exit(0)
    signal.signal(signal.SIGTERM, on_term)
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
        info = demo_library(base, run_dir)

        daemon = subprocess.Popen([daemon_path, "-c", conf, "-d", data, "-w", worktree,
                                   "-l", "-", *daemon_args])
        children.append(daemon)
        rpc = connect(os.path.join(data, "nimbrel.sock"), daemon)
        folder = os.path.join(worktree, DEMO_NAME)
        clone(rpc, base, info, folder)
        rpc.close()
        print("run: %s syncs the demo library %s of %s (control API %s/_test); Ctrl-C stops"
              % (folder, DEMO_ID, DEMO_OWNER, base), flush=True)
        while all(p.poll() is None for p in children):
            time.sleep(0.5)
        sys.exit("run: the %s stopped" % ("daemon" if daemon.poll() is not None else "server"))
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
