"""Scenarios of two-way sync driven through the RPC socket alone: clone,
local and server edits, conflicts with the server's merge, deletion
confirmation, kill -9 in the middle of a commit, an upload or a checkout,
server faults and hostile server input. Every scenario ends with the suite's
invariants: the folders agree with the server and no version is lost."""

import json
import os
import stat
import unittest

from harness import E2ETest, local_snapshot, wait_until

SEED_FILES = {
    "a.txt": b"alpha\n",
    "docs/b.md": b"# bravo\n",
    "docs/deep/c.bin": bytes(range(256)) * 40,
}


def pause(daemons):
    """Stops automatic syncing, so that edits made now meet the state the
    daemons last synced, as edits made offline do."""
    for d in daemons:
        assert d.call("nimbrel_disable_auto_sync") == 0


def resume(daemons):
    for d in daemons:
        assert d.call("nimbrel_enable_auto_sync") == 0


def sync_state(daemon, lib):
    task = daemon.call("nimbrel_get_repo_sync_task", lib.id)
    return task and task["state"]


class CloneAndEditTest(E2ETest):
    def test_clone_local_edits_and_server_edits(self):
        lib = self.library(files=SEED_FILES)
        a = self.daemon("a")
        lib.clone(a)
        lib.wait_settled([a])
        repo = a.call("nimbrel_get_repo", lib.id)
        self.assertEqual(repo["worktree"], lib.folders[a])
        self.assertEqual(repo["name"], "Docs")

        # Local edits reach the server.
        lib.write(a, "a.txt", b"alpha 2\n")
        lib.write(a, "new/d.txt", b"delta\n")
        lib.delete(a, "docs/b.md")
        lib.wait_settled([a])
        lib.check_invariants([a])

        # A second daemon sees them, and its edits reach the first one.
        b = self.daemon("b")
        lib.clone(b)
        lib.wait_settled([a, b])
        lib.write(b, "docs/deep/e.txt", b"echo\n")
        lib.delete(b, "a.txt")
        lib.wait_settled([a, b])
        lib.check_invariants([a, b])

        # The transfer and sync records answer for a known library.
        # Path states: the root and a file, with and without the slashes a
        # client sends; a file the user locked; the root while syncing is off.
        # A sync that the wait asked for may still run a moment (the root
        # then says "syncing").
        status = lambda path, is_dir: a.call("nimbrel_get_path_sync_status", lib.id, path, is_dir)
        wait_until(lambda: [status("/", 1), status("", 1), status("/docs/deep/e.txt/", 0)] ==
                   ["synced", "synced", "synced"], "the path states to be synced")
        self.assertEqual(a.call("nimbrel_mark_file_locked", lib.id, "/docs/deep/e.txt"), 0)
        self.assertEqual(status("docs/deep/e.txt", 0), "locked_by_me")
        pause([a])
        self.assertEqual(status("/", 1), "paused")
        resume([a])

        wait_until(lambda: sync_state(a, lib) == "synchronized", "the sync task to end")
        task = a.call("nimbrel_find_transfer_task", lib.id)
        self.assertEqual((task["state"], task["rt-state"]), ("finished", "finished"))

    def test_logout_and_removal_keep_the_files(self):
        docs = self.library(files=SEED_FILES)
        other = self.library(name="Other", files={"o.txt": b"other\n"})
        a = self.daemon("a")
        docs.clone(a)
        other.clone(a)
        docs.wait_settled([a])
        other.wait_settled([a])

        # Logging out drops the tokens: the libraries stop with error 38.
        self.assertEqual(a.call("nimbrel_remove_repo_tokens_by_account", self.server.url + "/",
                                docs.owner), 0)
        for lib in (docs, other):
            task = a.call("nimbrel_get_repo_sync_task", lib.id)
            self.assertEqual((task["state"], task["error"], task["repo-id"]),
                             ("error", 38, lib.id))

        # Removing a library, or every library of the account, leaves the
        # folders and their files alone.
        self.assertEqual(a.call("nimbrel_destroy_repo", docs.id), 0)
        self.assertEqual(a.call("nimbrel_unsync_repos_by_account", self.server.url, docs.owner), 0)
        self.assertEqual(a.call("nimbrel_get_repo_list", -1, -1), [])
        self.assertEqual(local_snapshot(docs.folders[a])[0], SEED_FILES)
        self.assertEqual(local_snapshot(other.folders[a])[0], {"o.txt": b"other\n"})

    def test_conflicting_edits_keep_both_versions(self):
        lib = self.library(files=SEED_FILES)
        a, b = self.daemon("a"), self.daemon("b")
        lib.clone(a)
        lib.clone(b)
        lib.wait_settled([a, b])
        pause([a, b])
        lib.write(a, "a.txt", b"from a\n")
        lib.write(b, "a.txt", b"from b\n")
        lib.write(b, "docs/b.md", b"b edits, a deletes\n")
        lib.delete(a, "docs/b.md")
        resume([a, b])
        lib.wait_settled([a, b])
        lib.check_invariants([a, b])
        files, _, _ = self.server.snapshot(lib.id, lib.cache)
        self.assertEqual({v for p, v in files.items() if p.startswith("a")},
                         {b"from a\n", b"from b\n"}, sorted(files))
        self.assertEqual(files["docs/b.md"], b"b edits, a deletes\n")


class BulkServerChangeTest(E2ETest):
    def server_commit(self, lib, seed, email):
        head = self.server.commit_folder(lib.id, seed, email=email)
        lib.live = {}
        for root, _, names in os.walk(seed):
            for n in names:
                with open(os.path.join(root, n), "rb") as f:
                    lib.live[os.path.relpath(os.path.join(root, n), seed)] = {f.read()}
        return head

    def test_checked_out_files_are_no_local_edits(self):
        """Another user's commits change hundreds of files, then rename their
        folder, while nothing changes here: the files the checkouts write are
        not taken for local edits, so the next commit of this daemon holds
        only what its user did (its parent is the server's commit, and every
        other file keeps the server's version and modifier)."""
        files = {"bulk/%03d.txt" % i: b"first %d\n" % i for i in range(300)}
        lib = self.library(files=files)
        a = self.daemon("a")
        lib.clone(a)
        lib.wait_settled([a])

        seed = os.path.join(self.tmp, "seed-" + lib.id)
        for path in files:
            with open(os.path.join(seed, path), "wb") as f:
                f.write(b"second " + path.encode() + os.urandom(50000))
        self.server_commit(lib, seed, "bob@example.com")
        lib.wait_settled([a], "the changed files to arrive")
        os.rename(os.path.join(seed, "bulk"), os.path.join(seed, "moved"))
        server_head = self.server_commit(lib, seed, "bob@example.com")
        lib.wait_settled([a], "the renamed folder to arrive")
        server_files = self.server.tree(lib.id)["files"]

        lib.write(a, "marker.txt", b"the user's only change\n")
        lib.wait_settled([a], "the user's change to reach the server")
        head = self.server.head(lib.id)
        commit = self.server.control("GET", "/repos/%s/commits/%s" % (lib.id, head))
        self.assertEqual(commit["parent_id"], server_head)
        now = self.server.tree(lib.id)["files"]
        self.assertEqual(sorted(now), sorted(list(server_files) + ["marker.txt"]))
        changed = [p for p in server_files if now[p] != server_files[p]]
        self.assertEqual(changed, [])
        lib.check_invariants([a])


class EncryptedLibraryTest(E2ETest):
    def test_encrypted_libraries_sync_both_ways(self):
        """Blocks the daemons encrypt are read back by the server with the
        password, and the server's are decrypted by the daemons: a library
        checked by magic (version 2) and one by a salted password hash
        (version 4)."""
        libs = [self.library(name="Secret", files=SEED_FILES, password="correct horse",
                             enc_version=2),
                self.library(name="Vault", files={"v.txt": b"vault\n"}, password="battery",
                             enc_version=4, pwd_hash_algo="pbkdf2_sha256")]
        a, b = self.daemon("a"), self.daemon("b")
        for lib in libs:
            # Until its start-up job is done a daemon refuses without an error.
            wrong = lib.clone_args(a, password="wrong")
            self.assertEqual(wait_until(lambda: a.client().error_of("nimbrel_clone", *wrong),
                                        "an answer to a wrong password"),
                             (500, "Incorrect password"))
            lib.clone(a)
            lib.clone(b)
        for lib in libs:
            lib.wait_settled([a, b])
            lib.write(a, "new/from-a.txt", b"a wrote this\n" * 1000)
            lib.write(b, "from-b.bin", os.urandom(300000))
        for lib in libs:
            lib.wait_settled([a, b])
            lib.check_invariants([a, b])
            self.assertTrue(a.call("nimbrel_get_repo", lib.id)["encrypted"])


class DeletionConfirmationTest(E2ETest):
    def confirmation(self, daemon):
        """The content of the next "sync.del_confirmation" message."""
        def next_one():
            while True:
                msg = daemon.call("nimbrel_get_sync_notification")
                if msg is None:
                    return None
                if msg["type"] == "sync.del_confirmation":
                    return json.loads(msg["content"]) if isinstance(msg["content"], str) \
                        else msg["content"]
        return wait_until(next_one, "a deletion confirmation")

    def test_upload_waits_for_the_answer(self):
        files = {"f%d.txt" % i: b"%d\n" % i for i in range(6)}
        lib = self.library(files=files)
        a = self.daemon("a")
        self.assertEqual(a.call("nimbrel_set_config_int", "delete_confirm_threshold", 3), 0)
        lib.clone(a)
        lib.wait_settled([a])

        # Resync: the deletions are dropped and the server's files return.
        for i in range(4):
            os.unlink(lib.path(a, "f%d.txt" % i))
        conf = self.confirmation(a)
        self.assertEqual(conf["repo_name"], "Docs")
        self.assertEqual(len(self.server.tree(lib.id)["files"]), 6)
        self.assertEqual(a.call("nimbrel_add_del_confirmation", conf["confirmation_id"], 1), 0)
        lib.wait_settled([a], "the resync to bring the files back")

        # Go ahead: the deletions reach the server.
        for i in range(4):
            lib.delete(a, "f%d.txt" % i)
        conf = self.confirmation(a)
        self.assertEqual(a.call("nimbrel_add_del_confirmation", conf["confirmation_id"], 0), 0)
        lib.wait_settled([a])
        self.assertEqual(sorted(self.server.tree(lib.id)["files"]), ["f4.txt", "f5.txt"])
        lib.check_invariants([a])


class KillTest(E2ETest):
    """kill -9 at a chosen step, then a restart on the same folders: the
    daemon ends where an uninterrupted run would have."""

    def kill_when(self, daemon, lib, states):
        """Kills the daemon once its sync task of the library is in one of
        `states` (or, when the step was too quick to be seen, once settled)."""
        wait_until(lambda: sync_state(daemon, lib) in states or lib.settled([daemon]) is None,
                   "the sync to reach %s" % (states,))
        daemon.kill()

    def kill_while_held(self, victim, endpoint, change):
        """Holds the server's answers at `endpoint`, makes the change, kills
        the victim once its request waits there, then restarts it."""
        self.server.control("DELETE", "/counters")
        self.server.fault(endpoint=endpoint, delay=600)
        change()
        wait_until(lambda: self.server.counters()["endpoints"].get(endpoint),
                   "a request to %s" % endpoint)
        victim.kill()
        self.server.clear_faults()
        victim.start()

    def test_kill_during_upload_and_checkout(self):
        lib = self.library(files=SEED_FILES)
        a, b = self.daemon("a"), self.daemon("b")
        lib.clone(a)
        lib.clone(b)
        lib.wait_settled([a, b])
        # The upload at its branch move, then the checkout fetching blocks.
        self.kill_while_held(a, "update-branch",
                             lambda: lib.write(a, "up.bin", os.urandom(3 << 20)))
        lib.wait_settled([a, b])
        self.kill_while_held(b, "block-get", lambda: lib.write(a, "down.bin", os.urandom(2 << 20)))
        lib.wait_settled([a, b])
        lib.check_invariants([a, b])

    def test_kill_during_commit(self):
        lib = self.library(files=SEED_FILES)
        a = self.daemon("a")
        lib.clone(a)
        lib.wait_settled([a])
        for i in range(200):
            lib.write(a, "many/%03d.txt" % i, os.urandom(4096))
        lib.write(a, "big.bin", os.urandom(24 << 20))
        self.kill_when(a, lib, ("committing",))
        a.start()
        lib.wait_settled([a])
        lib.check_invariants([a])


class ServerFaultTest(E2ETest):
    def test_dropped_connections_errors_and_refusals(self):
        lib = self.library(files=SEED_FILES)
        a, b = self.daemon("a"), self.daemon("b")
        lib.clone(a)
        lib.clone(b)
        lib.wait_settled([a, b])

        # Dropped connections and 5xx answers a few times: retried until
        # they pass.
        self.server.fault(endpoint="block-put", drop_request_after=1000, times=2)
        self.server.fault(endpoint="commit-put", status=500, times=2)
        self.server.fault(endpoint="block-get", drop_after=100, times=2)
        self.server.fault(endpoint="head-commit", status=502, times=2)
        lib.write(a, "x.bin", os.urandom(1 << 20))
        lib.write(a, "docs/b.md", b"changed under faults\n")
        lib.wait_settled([a, b])

        # A refusal (quota) stops the upload with an error until lifted.
        self.server.control("POST", "/repos/%s/settings" % lib.id, {"quota": 1})
        lib.write(a, "over.bin", os.urandom(1 << 20))
        wait_until(lambda: sync_state(a, lib) == "error", "the quota refusal")
        self.assertNotIn("over.bin", self.server.tree(lib.id)["files"])
        self.server.control("POST", "/repos/%s/settings" % lib.id, {"quota": None})
        lib.wait_settled([a, b])
        lib.check_invariants([a, b])


def written_outside(daemon, lib):
    """Files holding hostile content anywhere in the daemon's folders but its
    library folder and its own stores."""
    top = os.path.dirname(daemon.worktree)
    found = []
    for root, _, names in os.walk(top):
        if any(root == f or root.startswith(f + os.sep)
               for f in (lib.folders[daemon], daemon.data, daemon.conf)):
            continue
        for n in names:
            with open(os.path.join(root, n), "rb") as fh:
                if fh.read(7) == b"hostile":
                    found.append(os.path.join(root, n))
    return found


class HostileServerTest(E2ETest):
    def test_names_that_escape_the_folder_are_refused(self):
        lib = self.library(files=SEED_FILES)
        a = self.daemon("a")
        lib.clone(a)
        lib.wait_settled([a])
        outside = os.path.join(os.path.dirname(lib.folders[a]), "outside.txt")
        with open(outside, "wb") as f:
            f.write(b"not the library's\n")

        # A server commit whose tree holds names with "..", or with "/".
        entries = [{"path": ["ok.txt"], "content": "fine\n"},
                   {"path": ["sub", ".."], "content": "hostile sub dotdot\n"},
                   {"path": ["..", "outside.txt"], "content": "hostile escape\n"},
                   {"path": ["a/../../outside.txt"], "content": "hostile slash\n"}]
        self.server.control("POST", "/repos/%s/commit-tree" % lib.id, {"entries": entries})
        a.call("nimbrel_sync", lib.id, None)
        wait_until(lambda: os.path.exists(lib.path(a, "ok.txt")) or
                   sync_state(a, lib) == "error", "the hostile commit to be handled")
        with open(outside, "rb") as f:
            self.assertEqual(f.read(), b"not the library's\n")
        self.assertEqual(written_outside(a, lib), [])
        # Each name that cannot be written is the user's to see, as sync
        # error 6; one with "/" as it reads, never as the path it would make.
        invalid = lambda: sorted(e["path"] for e in a.call("nimbrel_get_file_sync_errors", 0, 100)
                                 if e["err-id"] == 6)
        wait_until(lambda: invalid() == ["..", "a/../../outside.txt", "sub/.."],
                   "errors on .., a/../../outside.txt and sub/..")

        # A library name with "/" renames no folder outside the worktree.
        self.server.control("POST", "/repos/%s/settings" % lib.id, {"name": "../Escaped"})
        self.server.commit_folder(lib.id, os.path.join(self.tmp, "seed-" + lib.id))
        lib.wait_settled([a])
        self.assertEqual([n for n in os.listdir(a.worktree) + os.listdir(
            os.path.dirname(a.worktree)) if "Escaped" in n], [])
        self.assertEqual(written_outside(a, lib), [])

    def test_lock_paths_outside_the_folder_change_nothing(self):
        # Locks come from the server's locked-files answers here: without a
        # notification service the daemon asks for them every 30 s.
        self.server.fault(endpoint="ping", status=404)
        lib = self.library(files=SEED_FILES)
        a = self.daemon("a")
        self.assertEqual(a.call("nimbrel_set_server_property", self.server.url, "is_pro",
                                "true"), 0)
        lib.clone(a)
        lib.wait_settled([a])
        outside = os.path.join(os.path.dirname(lib.folders[a]), "outside.txt")
        with open(outside, "wb") as f:
            f.write(b"x")
        os.chmod(outside, 0o644)
        lock = "/repos/%s/lock" % lib.id
        self.server.control("POST", lock, {"path": "a.txt", "email": "bob@example.com"})
        # A file locked by another user loses its write bit.
        wait_until(lambda: not os.stat(lib.path(a, "a.txt")).st_mode & stat.S_IWUSR,
                   "the lock of a.txt to be applied")

        # An answer naming paths outside the folder is refused as a whole:
        # nothing outside changes, nor the library's other file.
        for path in ("../outside.txt", "/../../outside.txt", "docs/b.md"):
            self.server.control("POST", lock, {"path": path, "email": "bob@example.com"})
        asked = self.server.counters()["endpoints"].get("locked-files", 0)
        # One answer naming the bad paths is enough; the first malformed
        # answer may also end the periodic checks for this run.
        wait_until(lambda: self.server.counters()["endpoints"].get("locked-files", 0) >= asked + 1,
                   "the daemon to ask for the locked files again")
        self.assertEqual(stat.S_IMODE(os.stat(outside).st_mode), 0o644)
        self.assertTrue(os.stat(lib.path(a, "docs/b.md")).st_mode & stat.S_IWUSR)


if __name__ == "__main__":
    unittest.main()
