"""Idle memory of a daemon that synced large libraries.

idle_memory.py DAEMON WORKDIR LIBRARIES FILES

Generates one tree of FILES files in folders of 100, links it (hard links)
into LIBRARIES folders, creates as many libraries on the local test server
and lets one amberstrand-daemon clone each of them into its folder (a clone
into a folder that holds files: the daemon commits them and uploads the
commit). Every file holds the same bytes, so that only one block and one
file object travel: what is measured is what the daemon keeps per path, not
the transfer. Once every library agrees with the server and the daemon has
been idle for a while, prints its resident memory and the CPU it used while
idle. The daemon and the server are the end-to-end suite's (tests/e2e).
"""
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

IDLE_SECONDS = int(os.environ.get("IDLE_SECONDS", "20"))


def generate(root, files):
    for i in range(files):
        d = os.path.join(root, "d%03d" % (i // 1000), "s%02d" % (i // 100 % 10))
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, "f%06d.txt" % i), "wb") as f:
            f.write(b"the same bytes in every file\n")


def proc_status(pid):
    out = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, value = line.partition(":")
            out[key] = value.strip()
    return out


def largest_mappings(pid, n=8):
    """The n mappings of the process holding the most resident memory:
    [(kB, name)], anonymous ones named by their address range."""
    out, name = [], None
    with open("/proc/%d/smaps" % pid) as f:
        for line in f:
            first = line.split()[0]
            if "-" in first and not first.endswith(":"):
                parts = line.split()
                name = parts[5] if len(parts) > 5 else "[anon %s]" % parts[0]
            elif first == "Rss:":
                out.append((int(line.split()[1]), name))
    return sorted(out, reverse=True)[:n]


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    daemon_path, workdir, n_libs, n_files = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    os.environ["AMBERSTRAND_DAEMON"] = daemon_path
    os.environ.setdefault("E2E_WAIT", "1800")
    import harness  # after AMBERSTRAND_DAEMON is set

    tree = os.path.join(workdir, "tree")
    generate(tree, n_files)
    server = harness.TestServer(workdir)
    daemon = None
    try:
        daemon = harness.Daemon(workdir)
        start = time.monotonic()
        libs = []
        for i in range(n_libs):
            info = server.create_repo("alice@example.com", "Lib%02d" % i)
            lib = harness.Library(server, info, "alice@example.com")
            folder = os.path.join(daemon.worktree, "Lib%02d" % i)
            subprocess.run(["cp", "-al", tree, folder], check=True)
            lib.clone(daemon, folder)
            libs.append(lib)

        def synced(lib):
            repo = daemon.call("nimbrel_get_repo", lib.id)
            head = server.head(lib.id)
            return repo and repo["head-cmmt-id"] == head and len(server.tree(lib.id)["files"]) == n_files

        for lib in libs:
            harness.wait_until(lambda: synced(lib), "library %s to reach the server" % lib.id)
        print("synced %d libraries of %d files in %.0f s" % (n_libs, n_files, time.monotonic() - start))

        pid = daemon.proc.pid
        time.sleep(IDLE_SECONDS)  # the tasks end, the heads are checked again
        cpu0, t0 = cpu_seconds(pid), time.monotonic()
        time.sleep(IDLE_SECONDS)
        idle_cpu = (cpu_seconds(pid) - cpu0) / (time.monotonic() - t0)
        status = proc_status(pid)
        rss_mib = int(status["VmRSS"].split()[0]) / 1024
        hwm_mib = int(status["VmHWM"].split()[0]) / 1024
        print("daemon idle: RSS %.1f MiB (peak %.1f MiB), %.2f%% of a core, %s threads"
              % (rss_mib, hwm_mib, idle_cpu * 100, status["Threads"]))
        if os.environ.get("IDLE_DETAIL"):
            for kib, name in largest_mappings(pid):
                print("  %8.1f MiB  %s" % (kib / 1024, name))
        print("goal: RSS < 100 MiB with 10 libraries of 100,000 files (this run: %d of %d): %s"
              % (n_libs, n_files, "met" if rss_mib < 100 else "not met"))
    finally:
        if daemon:
            daemon.stop()
        server.stop()


if __name__ == "__main__":
    main()
