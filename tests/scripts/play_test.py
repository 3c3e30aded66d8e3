"""Runs ./play in a copy of the tree where nothing is built and every build or install step would leave a mark."""
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
STEPS = ["cmake", "ninja", "apt-get", "sudo", "dpkg-query"]


class HelpTest(unittest.TestCase):
    def test_help_answers_at_once_without_building_or_installing(self):
        with tempfile.TemporaryDirectory() as root:
            tree = Path(root, "tree")
            (tree / "scripts").mkdir(parents=True)
            shutil.copy(ROOT / "play", tree / "play")
            shutil.copy(ROOT / "scripts" / "setup.sh", tree / "scripts" / "setup.sh")
            shutil.copy(ROOT / "scripts" / "packages.txt", tree / "scripts" / "packages.txt")
            tools = Path(root, "tools")
            tools.mkdir()
            marks = Path(root, "marks")
            for step in STEPS:
                tool = tools / step
                tool.write_text(f"#!/bin/sh\necho {step} >> {marks}\nexit 1\n")
                tool.chmod(0o755)
            environment = dict(os.environ, PATH=f"{tools}:{os.environ['PATH']}")
            for option in ["--help", "-h"]:
                result = subprocess.run([tree / "play", option], capture_output=True, text=True, env=environment,
                                        timeout=30)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn("Usage: ./play", result.stdout)
                self.assertIn("--data-dir", result.stdout)
            self.assertFalse(marks.exists(), marks.read_text() if marks.exists() else "")


if __name__ == "__main__":
    unittest.main()
