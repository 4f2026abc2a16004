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


# Every function a client may call, with arguments of its kinds that change
# nothing: registered means any answer but "unknown function" (11004).
MAIN_FUNCTIONS = [
    ("nimbrel_sync_error_id_to_str", 0), ("nimbrel_add_del_confirmation", "0" * 40, 0),
    ("nimbrel_get_config", "x"), ("nimbrel_set_config", None, None),
    ("nimbrel_get_config_int", "x"), ("nimbrel_set_config_int", None, 0),
    ("nimbrel_set_upload_rate_limit", 0), ("nimbrel_set_download_rate_limit", 0),
    ("nimbrel_unsync_repos_by_account", None, None),
    ("nimbrel_remove_repo_tokens_by_account", None, None),
    ("nimbrel_set_repo_token", None, None), ("nimbrel_get_upload_rate",),
    ("nimbrel_get_download_rate",), ("nimbrel_destroy_repo", None),
    ("nimbrel_set_repo_property", None, None, None), ("nimbrel_get_repo_property", None, None),
    ("nimbrel_update_repos_server_host", None, None), ("nimbrel_is_auto_sync_enabled",),
    ("nimbrel_disable_auto_sync",), ("nimbrel_enable_auto_sync",),
    ("gen_default_worktree", None, None), ("nimbrel_check_path_for_clone", None),
    ("nimbrel_clone", None, 1, None, None, None, None, None, None, None, 0, None),
    ("nimbrel_download", None, 1, None, None, None, None, None, None, None, 0, None),
    ("nimbrel_cancel_clone_task", UUID), ("nimbrel_get_clone_tasks",),
    ("nimbrel_remove_clone_task", UUID), ("nimbrel_sync", None, None),
    ("nimbrel_get_repo_list", 0, 0), ("nimbrel_get_repo", None),
    ("nimbrel_get_repo_sync_task", UUID), ("nimbrel_find_transfer_task", UUID),
    ("nimbrel_get_path_sync_status", None, None, 0), ("nimbrel_mark_file_locked", None, None),
    ("nimbrel_mark_file_unlocked", None, None),
    ("nimbrel_generate_magic_and_random_key", 2, None, None, None, None),
    ("nimbrel_get_server_property", None, None), ("nimbrel_set_server_property", None, None, None),
    ("nimbrel_get_file_sync_errors", 0, 1), ("nimbrel_del_file_sync_error_by_id", -1),
    ("nimbrel_get_sync_notification",),
]


class RegistrationTest(E2ETest):
    def test_every_function_is_registered(self):
        d = self.daemon()
        self.assertEqual(len(MAIN_FUNCTIONS), 41)
        for function, *args in MAIN_FUNCTIONS:
            with self.subTest(function=function):
                err = d.client().error_of(function, *args)
                self.assertFalse(err and err[0] == 11004, err)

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


class SyncSwitchesTest(E2ETest):
    def test_auto_sync_and_rate_limits(self):
        d = self.daemon()
        self.assertEqual(d.call("nimbrel_is_auto_sync_enabled"), 1)
        wait_until(lambda: d.call("nimbrel_disable_auto_sync") == 0, "the daemon to start")
        self.assertEqual(d.call("nimbrel_is_auto_sync_enabled"), 0)
        self.assertEqual(d.call("nimbrel_enable_auto_sync"), 0)
        self.assertEqual(d.call("nimbrel_is_auto_sync_enabled"), 1)
        # A limit below 0 is stored as 0: no limit.
        for function, key, value, stored in [
                ("nimbrel_set_upload_rate_limit", "upload_limit", -5, 0),
                ("nimbrel_set_download_rate_limit", "download_limit", 1000, 1000)]:
            self.assertEqual(d.call(function, value), 0)
            self.assertEqual(d.call("nimbrel_get_config_int", key), stored)
        self.assertEqual(d.call("nimbrel_get_upload_rate"), 0)
        self.assertEqual(d.call("nimbrel_get_download_rate"), 0)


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
            (503, "Repo ID should not be null", "nimbrel_sync", None, None),
            (503, "Argument should not be null", "nimbrel_get_path_sync_status", UUID, None, 0),
            (503, "Argument should not be null", "nimbrel_add_del_confirmation", None, 0),
            (500, "Worktree conflicts system path", "nimbrel_check_path_for_clone", d.data),
        ]
        for code, message, function, *args in cases:
            with self.subTest(function=function, args=args):
                self.assertRpcError(d, code, message, function, *args)
        # A valid but unknown library is not an error for the record call.
        self.assertIsNone(d.call("nimbrel_get_repo", UUID))
        # Unknown libraries have no sync or transfer task; that is no error.
        self.assertIsNone(d.call("nimbrel_get_repo_sync_task", UUID))
        self.assertIsNone(d.call("nimbrel_find_transfer_task", UUID))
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
