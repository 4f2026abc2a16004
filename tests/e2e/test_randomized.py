"""A seeded random run: two daemons sync one library while random file
operations hit both folders and a daemon is killed (-9) and restarted now and
then. Each round ends with the suite's invariants: both folders agree with
the server, and every version a user wrote is at its path or in a conflict
copy of it.

    cd tests/e2e && E2E_SEED=1234 E2E_DURATION=1800 \\
        AMBERSTRAND_DAEMON=../../build-test/daemon/amberstrand-daemon \\
        /usr/bin/python3 -B -m unittest -v test_randomized

E2E_SEED is a number (default 11) or "random"; E2E_DURATION (seconds,
default 60) bounds the rounds started; E2E_ENCRYPTED=1 runs it on an
encrypted library; E2E_FAULTS=1 also has the server fail now and then
(refused or dropped requests, replies lost after the server acted). The seed is printed at the start and
with a failure. The operations of a seed replay exactly; when a kill lands
inside a step depends on the machine.
"""

import json
import os
import random
import sys
import time
import unittest

from harness import E2ETest

DEFAULT_SEED = 11
DIRS = ["", "d1/", "d1/d2/", "e/"]
NAMES = ["f%d.txt" % i for i in range(6)] + ["g.bin"]
# Server faults of a run with E2E_FAULTS=1, each for 1 to 3 requests.
FAULTS = [
    {"endpoint": "block-put", "drop_request_after": 1000},
    {"endpoint": "block-get", "drop_after": 100},
    {"endpoint": "commit-put", "status": 500},
    {"endpoint": "recv-fs", "status": 500},
    {"endpoint": "check-blocks", "status": 503},
    {"endpoint": "head-commit", "status": 502},
    {"endpoint": "update-branch", "status": 500},
    {"endpoint": "update-branch", "drop_after": 0},  # done, but the reply is lost
    {"endpoint": "fs-id-list", "drop_after": 10},
    {"endpoint": "pack-fs", "truncate": 50},
]


def random_content(rng):
    size = rng.choice([0, 1, 100, 5000, 70000, rng.randrange(1, 3 << 20)])
    return rng.getrandbits(8 * size).to_bytes(size, "little") if size else b""


class RandomizedTest(E2ETest):
    def test_random_operations_with_kills(self):
        # A fixed seed by default, so that a test run replays the same
        # operations; E2E_SEED=random draws one.
        seed = os.environ.get("E2E_SEED", str(DEFAULT_SEED))
        seed = random.SystemRandom().randrange(1 << 32) if seed == "random" else int(seed)
        duration = float(os.environ.get("E2E_DURATION", "60"))
        self.options = [o for o in ("E2E_ENCRYPTED", "E2E_FAULTS") if os.environ.get(o) == "1"]
        sys.stderr.write("randomized run: E2E_SEED=%d E2E_DURATION=%g%s\n" % (
            seed, duration, "".join(" %s=1" % o for o in self.options)))
        try:
            self.run_rounds(random.Random(seed), duration)
        except BaseException as e:
            raise AssertionError("randomized run failed with E2E_SEED=%d: %s" % (seed, e)) from e

    def run_rounds(self, rng, duration):
        encrypted = "E2E_ENCRYPTED" in self.options
        lib = self.library(files={"f0.txt": b"seed\n", "d1/f1.txt": b"seed 1\n"},
                           password="random run" if encrypted else None)
        daemons = [self.daemon("a"), self.daemon("b")]
        for d in daemons:
            # Confirmations of mass deletions are another scenario's subject.
            self.assertEqual(d.call("nimbrel_set_config_int", "delete_confirm_threshold",
                                    1 << 30), 0)
            lib.clone(d)
        lib.wait_settled(daemons)
        start = time.monotonic()
        rounds = 0
        while rounds < 2 or time.monotonic() - start < duration:
            rounds += 1
            self.one_round(rng, lib, daemons, rounds)
        sys.stderr.write("randomized run: %d rounds\n" % rounds)

    def one_round(self, rng, lib, daemons, n):
        lib.note("round %d" % n)
        # Edits meet the state both daemons last synced, as offline edits do.
        for d in daemons:
            self.assertEqual(d.call("nimbrel_disable_auto_sync"), 0)
        for d in daemons:
            for _ in range(rng.randint(1, 5)):
                self.random_operation(rng, lib, d)
        if "E2E_FAULTS" in self.options and rng.random() < 0.3:
            spec = dict(rng.choice(FAULTS), times=rng.randint(1, 3))
            lib.note("fault %s" % json.dumps(spec))
            self.server.fault(**spec)
        for d in daemons:
            self.assertEqual(d.call("nimbrel_enable_auto_sync"), 0)
        if rng.random() < 0.4:
            victim = rng.choice(daemons)
            polls = rng.randint(0, 30)
            # Some polls of the victim's sync state, then kill -9: the kill
            # lands somewhere in its commit, upload or download.
            for _ in range(polls):
                victim.call("nimbrel_get_repo_sync_task", lib.id)
                time.sleep(0.05)
            lib.note("%s kill after %d polls" % (victim.name, polls))
            victim.kill()
            victim.start()
        lib.wait_settled(daemons, "round %d to settle" % n)
        lib.check_invariants(daemons)

    def random_operation(self, rng, lib, daemon):
        rel = rng.choice(DIRS) + rng.choice(NAMES)
        full = lib.path(daemon, rel)
        if not os.path.isfile(full):
            if os.path.exists(full):
                return  # a folder of that name: nothing to do this time
            lib.write(daemon, rel, random_content(rng))
            return
        kind = rng.random()
        if kind < 0.5:
            lib.write(daemon, rel, random_content(rng))
        elif kind < 0.8:
            lib.delete(daemon, rel)
        else:
            target = rng.choice(DIRS) + rng.choice(NAMES)
            if os.path.exists(lib.path(daemon, target)):
                return
            lib.move(daemon, rel, target)


if __name__ == "__main__":
    unittest.main()
