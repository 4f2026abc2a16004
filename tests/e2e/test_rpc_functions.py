"""The daemon's RPC functions as a client sees them on the socket: what is
registered where, argument checks with their codes and texts, and the calls
that need no server."""

import json
import os
import unittest

from harness import E2ETest, wait_until
from rpc_client import RpcClient, THREADED_RPC_SERVICE

UUID = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11"
NOT_A_UUID = "../../etc/passwd"


class RegistrationTest(E2ETest):
    def test_services_and_names(self):
        d = self.daemon()
        with RpcClient(d.socket_path, THREADED_RPC_SERVICE) as threaded:
            # The diff lives only on the threaded service, everything else
            # only on the main one.
            self.assertEqual(threaded.error_of("nimbrel_diff", UUID, "", "0" * 39, 0),
                             (503, "Invalid commit id"))
            self.assertEqual(threaded.error_of("nimbrel_get_config", "wktree")[0], 11004)
        self.assertEqual(d.client().error_of("nimbrel_diff", UUID, "", "0" * 40, 0)[0], 11004)
        # The worktree helper answers only under its short name.
        self.assertEqual(d.client().error_of("nimbrel_gen_default_worktree", "/tmp", "x")[0],
                         11004)

    def test_argument_kinds(self):
        d = self.daemon()
        # An "int" sent as a JSON string reads as 0: the call sets 0.
        self.assertEqual(d.call("nimbrel_set_config_int", "k", "12"), 0)
        self.assertEqual(d.call("nimbrel_get_config_int", "k"), 0)
        # Leading digits count; an absent key is 500.
        self.assertEqual(d.call("nimbrel_set_config", "k", "42abc"), 0)
        self.assertEqual(d.call("nimbrel_get_config_int", "k"), 42)
        self.assertRpcError(d, 500, "Config not exists", "nimbrel_get_config_int", "absent")


class ArgumentErrorsTest(E2ETest):
    def test_table(self):
        d = self.daemon()
        cases = [
            (503, "Argument should not be null", "nimbrel_destroy_repo", None),
            (503, "Invalid repo id", "nimbrel_destroy_repo", NOT_A_UUID),
            (503, "No such repository", "nimbrel_destroy_repo", UUID),
            (503, "Argument should not be null", "nimbrel_unsync_repos_by_account", None, "a@x"),
            (503, "Argument should not be null", "nimbrel_remove_repo_tokens_by_account",
             "http://s", None),
            (503, "Argument should not be null", "nimbrel_generate_magic_and_random_key",
             2, UUID, None, None, None),
            (503, "Invalid repo id", "nimbrel_get_repo", NOT_A_UUID),
            (501, "Can't find Repo %s" % UUID, "nimbrel_set_repo_token", UUID, "t"),
            (503, "Invalid path", "nimbrel_mark_file_locked", UUID, "/"),
            # The clone requests check the id first (a UUID, not any 36
            # characters), then the folder, then token and e-mail.
            (503, "Invalid repo id", "nimbrel_clone", UUID[:35], 1, "n", None, None, None,
             None, None, None, 0, None),
            (503, "Invalid repo id", "nimbrel_download", "x" * 36, 1, "n", "/tmp", "t", None,
             None, "a@x", None, 0, None),
            (503, "Worktre must be specified", "nimbrel_clone", UUID, 1, "n", None, "t", None,
             None, "a@x", None, 0, None),
            (503, "Argument can't be NULL", "nimbrel_download", UUID, 1, "n", "/tmp", "t", None,
             None, None, None, 0, None),
            (503, "Empty args", "gen_default_worktree", "/tmp", None),
            (500, "Worktree conflicts system path", "nimbrel_check_path_for_clone", d.data),
        ]
        for code, message, function, *args in cases:
            with self.subTest(function=function, args=args):
                self.assertRpcError(d, code, message, function, *args)
        # A valid but unknown library is not an error for the record call.
        self.assertIsNone(d.call("nimbrel_get_repo", UUID))
        # Nothing to remove for an unknown account.
        self.assertEqual(d.call("nimbrel_unsync_repos_by_account", "http://s/", "a@x"), 0)
        self.assertEqual(d.call("nimbrel_remove_repo_tokens_by_account", "http://s", "a@x"), 0)


class CloneTasksTest(E2ETest):
    def test_clone_tasks_are_listed_canceled_and_removed(self):
        lib = self.library(files={"a.txt": b"alpha\n"})
        d = self.daemon()
        folder = lib.clone(d)
        self.assertEqual(sorted(os.listdir(folder)), ["a.txt"])
        self.assertEqual(d.call("gen_default_worktree", d.worktree, "Docs"), folder + "-1")
        self.assertEqual(d.call("nimbrel_check_path_for_clone", folder + "2"), 0)
        self.assertRpcError(d, 500, "Worktree conflicts existing repo",
                            "nimbrel_check_path_for_clone", os.path.join(folder, "sub"))
        # Finished tasks are listed until removed; a finished task cannot be
        # canceled.
        self.assertEqual(d.call("nimbrel_cancel_clone_task", lib.id), -1)
        self.assertEqual(d.call("nimbrel_remove_clone_task", lib.id), 0)
        self.assertEqual(lib.clone_task(d), None)
        self.assertEqual(d.client().error_of("nimbrel_remove_clone_task", lib.id)[0], 500)

        # A clone from a server nobody answers waits in "error" (retried):
        # it is not removed, only canceled, and then removed.
        other = self.library(name="Other")
        more = json.dumps({"server_url": "http://127.0.0.1:9"})
        self.assertEqual(d.call("nimbrel_clone", other.id, 1, "Other",
                                os.path.join(d.worktree, "Other"), other.info["token"], None,
                                None, other.owner, None, 0, more), other.id)
        wait_until(lambda: other.clone_state(d) == "error", "the clone to fail")
        self.assertEqual(d.client().error_of("nimbrel_remove_clone_task", other.id)[0], 500)
        self.assertEqual(d.call("nimbrel_cancel_clone_task", other.id), 0)
        wait_until(lambda: other.clone_state(d) == "canceled", "the cancel")
        self.assertEqual(d.call("nimbrel_remove_clone_task", other.id), 0)
        self.assertEqual(d.call("nimbrel_get_clone_tasks"), [])


class EncryptionValuesTest(E2ETest):
    def test_values_of_a_new_encrypted_library(self):
        d = self.daemon()
        info = d.call("nimbrel_generate_magic_and_random_key", 4, UUID, "secret", None, None)
        self.assertEqual(info["repo-id"], UUID)
        self.assertEqual(info["enc-version"], 4)
        self.assertEqual(len(info["magic"]), 64)
        self.assertEqual(len(info["random-key"]), 96)
        self.assertEqual(len(info["salt"]), 64)
        self.assertEqual(info["pwd-hash"], "")
        hashed = d.call("nimbrel_generate_magic_and_random_key", 2, UUID, "secret",
                        "pbkdf2_sha256", "1000")
        self.assertEqual(hashed["magic"], "")
        self.assertEqual(len(hashed["pwd-hash"]), 64)
        self.assertIsNone(hashed["salt"])


if __name__ == "__main__":
    unittest.main()
