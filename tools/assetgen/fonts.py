"""Fonts: each font name the game asks for is a copy of a free font from the Debian font packages."""
import os
import shutil


def build(item, out):
    shutil.copyfile(item["source"], os.path.join(out, item["file"]))
