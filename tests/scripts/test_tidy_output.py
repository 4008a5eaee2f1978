"""scripts/tidy-output, as make test runs it: short progress, problems whole, skips with their reasons."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SOURCE = os.environ.get("PP_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
TIDY = os.path.join(SOURCE, "scripts", "tidy-output")


def tidy(*arguments):
    """What tidy-output prints (not on a terminal) and its exit code."""
    done = subprocess.run([sys.executable, TIDY, *arguments], capture_output=True, text=True)
    return done.stdout.splitlines(), done.returncode


def printing(text, exit_code=0):
    """A command that prints text and exits with exit_code, ignoring the arguments put after it."""
    program = f"import sys; sys.stdout.write({text!r}); sys.exit({exit_code})"
    return [sys.executable, "-c", program]


class BuildOutput(unittest.TestCase):
    def test_progress_a_line_a_tenth_custom_steps_and_problems_whole_no_chatter(self):
        steps = "".join(f"[{p:3d}%] Building CXX object engine/src/f{p}.cpp.o\n" for p in range(0, 101, 2))
        log = (
            "-- The CXX compiler identification is GNU 12.2.0\n"
            "gmake[2]: Entering directory '/b'\n"
            "[  0%] Generating the asset pack\n"
            "assetgen: 358 of 358 items written to /b/Resources\n"
            + steps
            + "/s/engine/src/f.cpp:3:1: error: 'x' was not declared\n"
            "gmake[2]: Leaving directory '/b'\n"
            "configure: cmake -S . -B build-web\n"
        )
        lines, code = tidy("build", "--", *printing(log, 2))
        self.assertEqual(code, 2)
        self.assertEqual(lines[:2], ["[  0%] Generating the asset pack",
                                     "assetgen: 358 of 358 items written to /b/Resources"])
        self.assertEqual(lines[2:-1], [f"[{p:3d}%] Building CXX object engine/src/f{p}.cpp.o"
                                       for p in range(10, 101, 10)])
        self.assertEqual(lines[-1], "/s/engine/src/f.cpp:3:1: error: 'x' was not declared")


class TestOutput(unittest.TestCase):
    CTEST = textwrap.dedent("""\
        Test project /b
              Start  1: A.Passes
              Start  2: B.Fails
        1/3 Test  #1: A.Passes .........................   Passed    0.07 sec
        2/3 Test  #2: B.Fails # GetParam() = 0.5 .......***Failed    0.10 sec
        expected 3, got 4
        3/3 Test  #3: browser_page .....................   Passed   18.39 sec

        67% tests passed, 1 tests failed out of 3

        The following tests did not run:
        \t 4 - C.Skips (Skipped)
        The following tests FAILED:
        \t  2 - B.Fails (Failed)
        Errors while running CTest
        """)

    def test_passes_are_counted_failures_and_the_summary_kept_whole(self):
        lines, code = tidy("tests", "/dev/null", "--name", "browser_page=browser test", "--",
                           *printing(self.CTEST, 8))
        self.assertEqual(code, 8)
        self.assertEqual(lines, [
            "tests: 1 of 3 done",
            "B.Fails: ***Failed (0.10 sec)",
            "expected 3, got 4",
            "tests: 3 of 3 done",
            "",
            "67% tests passed, 1 tests failed out of 3",
            "",
            "The following tests FAILED:",
            "\t  2 - B.Fails (Failed)",
            "Errors while running CTest",
            "browser test: passed, 18.39 sec",
        ])


def junit(cases):
    """A ctest JUnit file of (name, output) skipped cases."""
    body = "".join(f'<testcase name="{name}" status="notrun"><skipped message="SKIP"/>'
                   f"<system-out>{output}</system-out></testcase>" for name, output in cases)
    return f'<?xml version="1.0"?><testsuite tests="{len(cases)}">{body}</testsuite>'


class SkipsOutput(unittest.TestCase):
    def test_each_skip_with_its_reason_once_and_where_it_skipped_when_not_everywhere(self):
        gtest = ("[ RUN      ] AtlasTest.Reads\n/s/Atlas_test.cpp:64: Skipped\n"
                 "third-party exports not found: /shared/spine/\n[  SKIPPED ] AtlasTest.Reads (0 ms)\n")
        check = "SKIPPED: the build kept no dependency files to check\n"
        with tempfile.TemporaryDirectory() as folder:
            gcc, clang = (os.path.join(folder, name, "results.xml") for name in ("gcc", "clang"))
            for file, cases in ((gcc, [("AtlasTest.Reads", gtest), ("no_sdl", check)]),
                                (clang, [("AtlasTest.Reads", gtest)])):
                os.makedirs(os.path.dirname(file))
                with open(file, "w", encoding="utf-8") as stream:
                    stream.write(junit(cases))
            lines, code = tidy("skips", gcc, clang)
        self.assertEqual(code, 0)
        self.assertEqual(lines, [
            "skipped (2):",
            "  AtlasTest.Reads: third-party exports not found: /shared/spine/",
            f"  no_sdl (in {os.path.dirname(gcc)} only): the build kept no dependency files to check",
        ])


if __name__ == "__main__":
    unittest.main()
