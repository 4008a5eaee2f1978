"""The pack's table of contents: manifest.json lists every item, and an item may write several files."""
import json
import os

MANIFEST_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "manifest.json")


def load(path=MANIFEST_PATH):
    with open(path, encoding="utf-8") as stream:
        return json.load(stream)["items"]


def files_of(item):
    """Every pack file an item writes: a skeleton also writes its atlas and atlas page, a particle
    system its texture."""
    names = [item["file"]]
    for companion in ("atlas", "page"):
        if companion in item:
            names.append(item[companion])
    if "texture" in item:
        names.append(item["texture"]["file"])
    return names


def all_files(items):
    return [name for item in items for name in files_of(item)]
