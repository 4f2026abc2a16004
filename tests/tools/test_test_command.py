"""The test command as the README gives it, `BUILD_DIR=<tree> ./tools/test.sh`,
on a tree the run command made (configured without tests) and on a tree that
holds no test at all: the tests are turned on, and finding none fails.

    test_test_command.py

The command runs in a checkout of its own: links to every file of this one
but the top CMakeLists.txt, which is a project of one test (or none), so that
the script's own configure, build and ctest run in seconds and nothing of
this checkout is touched.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# A project with the options the script sets, whose one test (when
# AMBERSTRAND_TESTS is on and the project has one) leaves a mark.
PROJECT = """cmake_minimum_required(VERSION 3.25)
project(tiny NONE)
option(AMBERSTRAND_TESTS "Build the tests" ON)
option(AMBERSTRAND_SANITIZE "Sanitizers" OFF)
if(AMBERSTRAND_TESTS)
  enable_testing()
  %s
endif()
"""
ONE_TEST = "add_test(NAME tiny_test COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/ran)"


class TestCommandTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root, True)
        self.checkout = os.path.join(self.root, "checkout")
        os.mkdir(self.checkout)
        for name in os.listdir(ROOT):
            if not name.startswith(".") and name != "CMakeLists.txt" and \
                    not name.startswith("build") and name != "run":
                os.symlink(os.path.join(ROOT, name), os.path.join(self.checkout, name))
        self.tree = os.path.join(self.root, "tree")

    def project(self, tests):
        with open(os.path.join(self.checkout, "CMakeLists.txt"), "w") as f:
            f.write(PROJECT % tests)

    def configure_as_run_command(self):
        # The options the run command gives a new tree.
        subprocess.run(["cmake", "-S", self.checkout, "-B", self.tree, "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DAMBERSTRAND_TESTS=OFF"],
                       check=True, stdout=subprocess.DEVNULL)

    def test_command(self):
        env = dict(os.environ, BUILD_DIR="tree")
        env.pop("CTEST_PARALLEL_LEVEL", None)
        cases = [
            # (case, what the project holds, whether the command passes, the test ran)
            ("one test", ONE_TEST, True, True),
            ("no test", "", False, False),
        ]
        for case, tests, passes, ran in cases:
            with self.subTest(case):
                shutil.rmtree(self.tree, True)
                self.project(tests)
                self.configure_as_run_command()
                # Typed in the folder above the checkout, with a relative tree.
                done = subprocess.run([os.path.join("checkout", "tools", "test.sh"), "-j", "1"],
                                      cwd=self.root, env=env, capture_output=True, text=True)
                output = done.stdout + done.stderr
                self.assertEqual(done.returncode == 0, passes, output)
                self.assertEqual(os.path.exists(os.path.join(self.tree, "ran")), ran, output)


if __name__ == "__main__":
    unittest.main(verbosity=2)
