#!/usr/bin/env python3
"""Writes the placeholder asset pack that manifest.json describes, rebuilding only what changed."""
import argparse
import hashlib
import json
import multiprocessing
import os
import shutil
import sys

# The build runs this from the source tree, which it must leave as it found it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import manifest  # noqa: E402

TOOL_DIR = os.path.dirname(os.path.abspath(__file__))
STAMP_DIR = ".stamps"

# Command-line programs each kind of item runs, with the Debian package that brings them.
PROGRAMS = {
    "voice": [("espeak-ng", "espeak-ng"), ("lame", "lame")],
    "effect": [("sox", "sox"), ("lame", "lame")],
    "music": [("sox", "sox"), ("lame", "lame")],
}


def builder(kind):
    """The build function of a kind; imported late so a missing cairo is reported, not raised."""
    if kind in ("voice", "effect", "music"):
        import sounds
        return {"voice": sounds.build_voice, "effect": sounds.build_effect, "music": sounds.build_music}[kind]
    module = {"picture": "pictures", "particles": "particles", "skeleton": "skeletons",
              "font": "fonts", "text": "text"}[kind]
    return __import__(module).build


def sources_hash():
    digest = hashlib.sha256()
    for name in sorted(os.listdir(TOOL_DIR)):
        if name.endswith(".py"):
            with open(os.path.join(TOOL_DIR, name), "rb") as stream:
                digest.update(name.encode() + stream.read())
    return digest.hexdigest()


def item_hash(item, sources):
    return hashlib.sha256((sources + json.dumps(item, sort_keys=True)).encode()).hexdigest()


def stamp_path(out, item):
    return os.path.join(out, STAMP_DIR, item["file"] + ".stamp")


def is_current(out, item, wanted):
    try:
        with open(stamp_path(out, item), encoding="utf-8") as stream:
            stamp = json.load(stream)
    except (OSError, ValueError):
        return False
    return stamp["hash"] == wanted and all(os.path.exists(os.path.join(out, f)) for f in manifest.files_of(item))


def write_stamp(out, item, wanted):
    path = stamp_path(out, item)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as stream:
        json.dump({"hash": wanted, "files": manifest.files_of(item)}, stream)


def remove_stale(out, items):
    """Deletes the files of items that left the manifest, known by the stamps they left behind."""
    root = os.path.join(out, STAMP_DIR)
    listed = {item["file"] + ".stamp" for item in items}
    for folder, _, names in os.walk(root):
        for name in names:
            relative = os.path.relpath(os.path.join(folder, name), root)
            if relative in listed:
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as stream:
                for old in json.load(stream).get("files", []):
                    if os.path.exists(os.path.join(out, old)):
                        os.remove(os.path.join(out, old))
            os.remove(os.path.join(folder, name))


def missing_requirements(items):
    problems = set()
    kinds = {item["kind"] for item in items}
    for kind in kinds:
        for program, package in PROGRAMS.get(kind, []):
            if shutil.which(program) is None:
                problems.add(f"program '{program}' is missing: install the Debian package {package}")
    if kinds & {"picture", "skeleton", "particles"}:
        try:
            import cairo  # noqa: F401
        except ImportError:
            problems.add("Python module 'cairo' is missing: install the Debian package python3-cairo "
                         "and run this tool with /usr/bin/python3")
    if "font" in kinds:
        try:
            import fontTools  # noqa: F401
        except ImportError:
            problems.add("Python module 'fontTools' is missing: install the Debian package python3-fonttools "
                         "and run this tool with /usr/bin/python3")
    for item in items:
        if item["kind"] == "font" and not os.path.exists(item["source"]):
            problems.add(f"font file {item['source']} is missing: install the Debian package {item['package']}")
    return sorted(problems)


def build_one(task):
    item, out = task
    for name in manifest.files_of(item):
        os.makedirs(os.path.dirname(os.path.join(out, name)), exist_ok=True)
    builder(item["kind"])(item, out)
    return item["file"]


# Slowest kinds first, so the pool's last tasks are short ones.
KIND_ORDER = ["music", "voice", "effect", "skeleton", "picture", "particles", "font", "text"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="folder of the asset pack")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--manifest", default=manifest.MANIFEST_PATH, help="the list of items to write")
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    items = manifest.load(args.manifest)
    sources = sources_hash()
    wanted = {item["file"]: item_hash(item, sources) for item in items}
    pending = [item for item in items if not is_current(out, item, wanted[item["file"]])]
    problems = missing_requirements(pending)
    if problems:
        for problem in problems:
            print(f"assetgen: {problem}", file=sys.stderr)
        return 1
    os.makedirs(out, exist_ok=True)
    remove_stale(out, items)
    pending.sort(key=lambda item: KIND_ORDER.index(item["kind"]))
    by_file = {item["file"]: item for item in pending}
    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        for done in pool.imap_unordered(build_one, [(item, out) for item in pending]):
            write_stamp(out, by_file[done], wanted[done])
    print(f"assetgen: {len(pending)} of {len(items)} items written to {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
