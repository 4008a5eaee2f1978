"""The asset pack generator: the design document, the manifest and a generated pack agree, and the pack's
files are well formed, complete, deterministic and rebuilt only when something changed."""
import base64
import gzip
import hashlib
import json
import math
import os
import plistlib
import re
import struct
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get("PP_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(SOURCE, "tools", "assetgen")
SHARED = os.path.normpath(os.path.join(SOURCE, "..", "shared"))


def design_document():
    """The game's design document: the Markdown file shared beside the repository that opens with its
    Overview; None when there is none (a plain clone)."""
    for name in sorted(os.listdir(SHARED)) if os.path.isdir(SHARED) else []:
        path = os.path.join(SHARED, name)
        if name.endswith(".md"):
            with open(path, encoding="utf-8") as stream:
                if stream.readline().strip() == "# Overview":
                    return path
    return None


DOCUMENT = os.environ.get("PP_DOCUMENT") or design_document()
needs_document = unittest.skipUnless(
    DOCUMENT and os.path.isfile(DOCUMENT),
    f"no design document (a Markdown file opening with '# Overview') in {SHARED}, kept beside the repository")
sys.dont_write_bytecode = True
sys.path.insert(0, TOOL)

import art_scene  # noqa: E402
import manifest  # noqa: E402

ASSET_NAME = re.compile(r'"([^"]+\.(?:png|json|atlas|plist|mp3))"')
# Files the document names that the game writes itself, and a bare extension quoted in a sentence.
NOT_ASSETS = {"Image_Save.png", ".mp3"}
# The ranges of the printf-style names the document forms.
RANGES = {
    "LvlScreen_%d.png": [range(1, 5)],
    "Lvl_selection_dmy_character_%d.png": [range(1, 5)],
    "Setting_%d_1.png": [range(1, 6)],
    "card_%d.png": [range(1, 6)],
    "card_sticker_%d.png": [range(1, 31)],
    "card_thum_sticker_%d.png": [range(1, 31)],
    "DressUp_Charecter%d_body.png": [range(1, 5)],
    "char%d_use_dress_%d.png": [range(1, 5), range(1, 4)],
    "char%d_use_cap_%d.png": [range(1, 5), range(1, 4)],
    "char%d_use_goggles_%d.png": [range(1, 5), range(1, 4)],
    "char%d_thum_dress_%d.png": [range(1, 5), range(1, 4)],
    "char%d_thum_cap_%d.png": [range(1, 5), range(1, 4)],
    "char%d_thum_goggles_%d.png": [range(1, 5), range(1, 4)],
    "char%d_use_dress_1.png": [range(1, 5)],
    "char%d_use_cap_1.png": [range(1, 5)],
    "char%d_use_goggles_1.png": [range(1, 5)],
}
# Names written as a first and a last of a numbered run: "HeadAni_1.png" to "HeadAni_6.png".
RUN = re.compile(r'"([^"]*?)(\d+)(\.png)" to "\1(\d+)\3"')

# Every animation a scene sets or queues, by skeleton.
PET_ANIMATIONS = {"Happy", "Happy_EB", "Happy_Eb", "Idle", "Idle_Eb", "idle", "Down", "Up", "Left", "Right",
                  "Sad_Idle", "Sad_Idle_Eb", "Eat", "Pillow_Fight"}
USED_ANIMATIONS = {
    "Girl.json": {"Happy", "Sad", "Sad_Eb", "idle", "idle_Eb", "Down", "Up", "Left", "Right", "Ignore_Food",
                  "Eating", "Clapping_Step_1", "Clapping_Step_2", "Clapping_Step_3"},
    "Character_1.json": PET_ANIMATIONS, "Character_2.json": PET_ANIMATIONS,
    "character_3.json": PET_ANIMATIONS, "character_4_1.json": PET_ANIMATIONS,
    "DressUp_Character_1.json": {"Happy", "Happy_Eb", "Idle", "Idle_Eb"},
    "DressUp_Character_2.json": {"Happy", "Happy_Eb", "Happy_EB", "Idle", "Idle_Eb"},
    "DressUp_character_3.json": {"Happy", "Happy_Eb", "Idle", "Idle_Eb"},
    "DressUp_character_4_1.json": {"Happy", "Happy_Eb", "Happy_EB", "Idle", "Idle_Eb"},
}
# Animations queued once a second (main screen, story screen, character selection) last at most 1.0 s.
QUEUED_EACH_SECOND = {
    "Girl.json": {"Happy", "Sad_Eb", "idle_Eb", "Down", "idle", "Up"},
    "Character_1.json": {"Happy", "Happy_EB", "Idle", "Idle_Eb"},
    "character_4_1.json": {"Happy", "Happy_EB", "Idle", "Idle_Eb"},
    "DressUp_Character_1.json": {"Happy", "Happy_Eb", "Idle", "Idle_Eb"},
    "DressUp_Character_2.json": {"Happy", "Happy_EB", "Idle", "Idle_Eb", "Happy_Eb"},
    "DressUp_character_3.json": {"Happy", "Happy_Eb", "Idle", "Idle_Eb"},
    "DressUp_character_4_1.json": {"Happy", "Happy_EB", "Idle", "Idle_Eb", "Happy_Eb"},
}
FACE_BONE = {"DressUp_Character_1.json", "DressUp_Character_2.json", "DressUp_character_3.json",
             "DressUp_character_4_1.json"}


def document():
    with open(DOCUMENT, encoding="utf-8") as stream:
        return stream.read()


def expand(pattern, ranges):
    if not ranges:
        return [pattern]
    first, rest = ranges[0], ranges[1:]
    return [name for n in first for name in expand(pattern.replace("%d", str(n), 1), rest)]


def document_files(text):
    names = set()
    for name in ASSET_NAME.findall(text):
        if name in NOT_ASSETS:
            continue
        names.update(expand(name, RANGES[name]) if "%d" in name else [name])
    for stem, first, extension, last in RUN.findall(text):
        names.update(f"{stem}{n}{extension}" for n in range(int(first), int(last) + 1))
    return names


def document_fonts(text):
    styled = re.findall(r'"([^"]+)", \d+, \(', text)
    named = re.findall(r'font (?:file )?"([^"]+)"', text)
    return set(styled) | set(named)


def document_text_keys(text):
    section = text[text.index("*Keys the game looks up.*"):text.index("**Interfaces**", text.index("*Keys the game"))]
    keys = set()
    for line in section.splitlines():
        if line.startswith('| "'):
            keys.update(re.findall(r'"([^"]+)"', line.split("|")[1]))
    return keys


def png_header(path):
    with open(path, "rb") as stream:
        head = stream.read(26)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    width, height, depth, colour_type = struct.unpack(">IIBB", head[16:26])
    return width, height, colour_type


def generate(out, env=None):
    return subprocess.run(["/usr/bin/python3", os.path.join(TOOL, "assetgen.py"), "--out", out],
                          capture_output=True, text=True, env=env)


def pack_files(out):
    found = set()
    for folder, dirs, names in os.walk(out):
        dirs[:] = [d for d in dirs if not d.startswith(".")]
        found.update(os.path.relpath(os.path.join(folder, name), out) for name in names)
    return found


def digest_tree(out):
    result = {}
    for name in sorted(pack_files(out)):
        with open(os.path.join(out, name), "rb") as stream:
            result[name] = hashlib.sha256(stream.read()).hexdigest()
    return result


class PackTest(unittest.TestCase):
    """One generated pack, shared by the checks that only read it."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.out = os.path.join(cls.folder.name, "Resources")
        result = generate(cls.out)
        assert result.returncode == 0, result.stderr
        cls.items = manifest.load()
        cls.by_file = {item["file"]: item for item in cls.items}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    @property
    def text(self):
        return document()

    def path(self, name):
        return os.path.join(self.out, name)

    def of_kind(self, kind):
        return [item for item in self.items if item["kind"] == kind]


class DocumentManifestPackAgree(PackTest):
    @needs_document
    def test_every_file_the_document_names_is_in_the_manifest(self):
        missing = document_files(self.text) - set(manifest.all_files(self.items))
        self.assertEqual(set(), missing)

    @needs_document
    def test_the_document_finds_the_numbered_runs(self):
        names = document_files(self.text)
        for expected in ("HeadAni_3.png", "card_sticker_30.png", "char4_thum_goggles_3.png", "Setting_5_1.png",
                         "TRY  AGAIN .mp3", "AUDIO 04/WOW .mp3", "WE ARE GOING TO PLAY A PILLOW FIGHT .mp3"):
            self.assertIn(expected, names)

    @needs_document
    def test_every_printf_name_of_the_document_has_a_range(self):
        formats = {name for name in ASSET_NAME.findall(self.text) if "%d" in name}
        self.assertEqual(set(), formats - set(RANGES))

    def test_manifest_names_each_file_once(self):
        files = manifest.all_files(self.items)
        self.assertEqual(len(files), len(set(files)))

    def test_pack_holds_exactly_the_manifest_files(self):
        self.assertEqual(set(manifest.all_files(self.items)), pack_files(self.out))

    def test_every_item_says_what_it_is(self):
        for item in self.items:
            self.assertTrue(item.get("depicts"), item["file"])

    @needs_document
    def test_every_font_the_document_names_is_in_the_manifest(self):
        fonts = {item["font"] for item in self.of_kind("font")}
        self.assertEqual(set(), document_fonts(self.text) - fonts)

    def test_every_font_is_a_distinct_font_file(self):
        fonts = {item["font"]: item for item in self.of_kind("font")}
        self.assertIn("default", fonts)
        sources = [item["source"] for item in fonts.values()]
        self.assertEqual(len(sources), len(set(sources)))
        for name, item in fonts.items():
            self.assertEqual(f"fonts/{name}.ttf", item["file"])
            with open(self.path(item["file"]), "rb") as stream:
                self.assertIn(stream.read(4), (b"\x00\x01\x00\x00", b"OTTO"), name)


class Fonts(PackTest):
    def test_every_font_keeps_every_letter_of_the_texts_its_source_has(self):
        from fontTools.ttLib import TTFont
        table = self.by_file["MultiLanguage.plist"]["strings"]
        letters = {ord(c) for key, entry in table.items() for text in [key, *entry.values()] for c in text}
        for item in self.of_kind("font"):
            wanted = letters & set(TTFont(item["source"]).getBestCmap())
            kept = set(TTFont(self.path(item["file"])).getBestCmap())
            self.assertEqual(set(), wanted - kept, item["font"])


class Pictures(PackTest):
    def test_pictures_are_png_with_alpha_at_their_manifest_size(self):
        for item in self.of_kind("picture"):
            width, height, colour_type = png_header(self.path(item["file"]))
            self.assertEqual(tuple(item["size"]), (width, height), item["file"])
            self.assertEqual(6, colour_type, item["file"])

    def test_full_screen_backgrounds_cover_the_design_screen(self):
        for name in ("Splash.png", "main_Ipadbg.png", "LvlScreen_Bgipad.png", "PillowBg_ipad_background.png",
                     "card_ipad-background.png", "view_3_ ipad_background.png", "PonySelectionBG.png",
                     "DressUp_ipad_background.png"):
            width, height, _ = png_header(self.path(name))
            self.assertGreaterEqual(width, 1024, name)
            self.assertGreaterEqual(height, 768, name)

    def test_pictures_are_not_empty(self):
        import cairo
        for item in self.of_kind("picture"):
            image = cairo.ImageSurface.create_from_png(self.path(item["file"]))
            data = image.get_data()
            opaque = sum(1 for i in range(3, len(data), 4 * 7) if data[i] > 0)
            self.assertGreater(opaque, 0, item["file"])


class Skeletons(PackTest):
    def skeleton(self, name):
        with open(self.path(name), encoding="utf-8") as stream:
            return json.load(stream)

    def atlas_regions(self, name):
        return art_scene.read_atlas(self.path(name))

    def test_every_skeleton_the_document_uses_has_its_animations(self):
        for name, wanted in USED_ANIMATIONS.items():
            data = self.skeleton(name)
            self.assertEqual("3.8.99", data["skeleton"]["spine"])
            self.assertEqual(set(), wanted - set(data["animations"]), name)

    def test_animations_queued_every_second_last_at_most_a_second(self):
        for name, queued in QUEUED_EACH_SECOND.items():
            for animation in queued:
                self.assertLessEqual(duration(self.skeleton(name)["animations"][animation]), 1.0, (name, animation))

    def test_animations_move_something(self):
        for item in self.of_kind("skeleton"):
            for animation, timelines in self.skeleton(item["file"])["animations"].items():
                self.assertTrue(timelines.get("bones") or timelines.get("slots"), (item["file"], animation))

    def test_dressup_skeletons_have_a_face_bone(self):
        for name in FACE_BONE:
            self.assertIn("Face", [bone["name"] for bone in self.skeleton(name)["bones"]], name)

    def test_attachments_are_regions_of_the_atlas_on_its_page(self):
        for item in self.of_kind("skeleton"):
            data = self.skeleton(item["file"])
            page, regions = self.atlas_regions(item["atlas"])
            self.assertEqual(item["page"], page)
            page_width, page_height, _ = png_header(self.path(page))
            skin = data["skins"][0]
            self.assertEqual("default", skin["name"])
            for slot, attachments in skin["attachments"].items():
                for name, region in attachments.items():
                    self.assertIn(name, regions, (item["file"], slot))
                    x, y = map(int, regions[name]["xy"].split(", "))
                    w, h = map(int, regions[name]["size"].split(", "))
                    self.assertEqual((w, h), (region["width"], region["height"]))
                    self.assertLessEqual(x + w, page_width)
                    self.assertLessEqual(y + h, page_height)

    def test_timelines_name_existing_bones_slots_and_attachments(self):
        for item in self.of_kind("skeleton"):
            data = self.skeleton(item["file"])
            bones = {bone["name"] for bone in data["bones"]}
            slots = data["skins"][0]["attachments"]
            for animation in data["animations"].values():
                self.assertEqual(set(), set(animation.get("bones", {})) - bones)
                for slot, timelines in animation.get("slots", {}).items():
                    for key in timelines.get("attachment", []):
                        self.assertTrue(key["name"] is None or key["name"] in slots[slot], (item["file"], slot))


def duration(animation):
    times = [key["time"] for group in ("bones", "slots") for timelines in animation.get(group, {}).values()
             for keys in timelines.values() for key in keys]
    return max(times)


class Particles(PackTest):
    REQUIRED = ("maxParticles", "duration", "particleLifespan", "emitterType", "gravityx", "gravityy", "speed",
                "angle", "angleVariance", "startParticleSize", "finishParticleSize", "startColorRed",
                "finishColorAlpha", "blendFuncSource", "blendFuncDestination", "textureFileName")

    def test_particle_plists_are_complete_and_embed_their_texture(self):
        for item in self.of_kind("particles"):
            with open(self.path(item["file"]), "rb") as stream:
                values = plistlib.load(stream)
            for key in self.REQUIRED:
                self.assertIn(key, values, (item["file"], key))
            self.assertIn(values["emitterType"], (0, 1))
            picture = gzip.decompress(base64.b64decode(values["textureImageData"]))
            with open(self.path(values["textureFileName"]), "rb") as stream:
                self.assertEqual(stream.read(), picture, item["file"])


class Text(PackTest):
    @needs_document
    def test_every_key_the_game_looks_up_has_english_at_entry_13(self):
        with open(self.path("MultiLanguage.plist"), "rb") as stream:
            table = plistlib.load(stream)
        keys = document_text_keys(self.text)
        self.assertEqual(15, len(keys))
        for key in keys:
            self.assertIn(key, table)
            self.assertGreaterEqual(len(table[key]), 14, key)
            english = self.by_file["MultiLanguage.plist"]["strings"][key]["en"]
            self.assertEqual(english, table[key][13], key)


class Sounds(PackTest):
    def test_sounds_are_mp3(self):
        for item in self.items:
            if item["kind"] in ("voice", "effect", "music"):
                with open(self.path(item["file"]), "rb") as stream:
                    head = stream.read(3)
                self.assertTrue(head == b"ID3" or head[:2] in (b"\xff\xfb", b"\xff\xf3", b"\xff\xf2"), item["file"])

    def test_voice_lines_say_the_words_of_their_name(self):
        for item in self.of_kind("voice"):
            spoken = set(re.sub(r"[^a-z ]", "", item["text"].lower()).split())
            named = os.path.basename(item["file"])[:-4].lower().replace("'", "").split()
            shared = [word for word in named if word in spoken]
            self.assertGreaterEqual(2 * len(shared), len(named), item["file"])


def plus(a, b):
    return (a[0] + b[0], a[1] + b[1])


class Layouts(PackTest):
    """Pictures and skeletons sized and placed so the document's layouts and hit tests work."""

    def skeleton(self, name):
        with open(self.path(name + ".json"), encoding="utf-8") as stream:
            data = json.load(stream)
        world = {}
        for bone in data["bones"]:
            world[bone["name"]] = plus(world.get(bone.get("parent"), (0, 0)), (bone.get("x", 0), bone.get("y", 0)))
        return data, world

    def attachment_centre(self, name, slot, attachment):
        data, world = self.skeleton(name)
        bone = next(s["bone"] for s in data["slots"] if s["name"] == slot)
        region = data["skins"][0]["attachments"][slot][attachment]
        return plus(world[bone], (region["x"], region["y"])), region

    def size(self, name):
        return png_header(self.path(name))[:2]

    def test_a_tap_on_a_popped_up_pet_s_head_hits_it(self):
        hit = self.size("PopUp_Close.png")
        for name, up, scale, head_point in (("Character_1", (240, 256), 0.6, (270, 485)),
                                            ("Character_2", (240, 256), 0.6, (270, 485)),
                                            ("character_3", (750, 270), 0.5, (786, 461)),
                                            ("character_4_1", (750, 270), 0.5, (747, 465))):
            head, _ = self.attachment_centre(name, "head", "head")
            drawn = (up[0] + scale * head[0], up[1] + scale * head[1])
            for axis in (0, 1):
                self.assertLessEqual(abs(drawn[axis] - head_point[axis]), hit[axis] * 1.7 / 2, name)

    def test_the_sofas_hide_the_pets_bodies_but_not_their_heads(self):
        for sofa, centre, name, up, scale in (("Pillow_sofa_1.png", (312, 258), "Character_1", (240, 256), 0.6),
                                              ("Pillow_sofa_2.png", (724, 261), "character_3", (750, 270), 0.5)):
            top = centre[1] + self.size(sofa)[1] / 2
            torso, region = self.attachment_centre(name, "torso", "torso")
            head, head_region = self.attachment_centre(name, "head", "head")
            self.assertGreaterEqual(top, up[1] + scale * (torso[1] + region["height"] / 2) - 10, sofa)
            self.assertLess(top, up[1] + scale * head[1], sofa)

    def test_the_drop_square_is_on_each_character_s_mouth(self):
        for name, position, scale, mouth_point in (("Character_1", (161, 186), (-0.55, 0.55), (219, 413)),
                                                   ("character_3", (328, 223), (-0.53, 0.53), (386, 445)),
                                                   ("Character_2", (679, 214), (0.55, 0.55), (619, 450)),
                                                   ("character_4_1", (816, 201), (0.55, 0.55), (758, 432)),
                                                   ("Girl", (515, 96), (0.65, 0.65), (510, 441))):
            mouth, region = self.attachment_centre(name, "mouth", "mouth_smile")
            drawn = (position[0] + scale[0] * mouth[0], position[1] + scale[1] * mouth[1])
            self.assertLess(math.dist(drawn, (mouth_point[0] + 7, mouth_point[1] + 7)), 25, name)

    def inside(self, point, picture, centre, scale=1.0):
        width, height = self.size(picture)
        return abs(point[0] - centre[0]) <= width * scale / 2 and abs(point[1] - centre[1]) <= height * scale / 2

    def test_main_screen_hit_boxes_cover_their_buttons(self):
        self.assertTrue(self.inside((593, 268), "close.png", (592, 290), 3.0))
        self.assertTrue(self.inside((50 - 3 * 44, 635 - 25), "close.png", (43 - 3 * 44, 619)))

    def test_a_tap_on_a_food_picks_that_kind_first(self):
        foods = [("view_3_ cake.png", [(680, 358), (658, 349), (702, 352), (706, 342), (681, 345)]),
                 ("view_3_ chocolet.png", [(341, 358), (311, 354), (319, 344), (361, 351), (346, 342)]),
                 ("view_3_ sanwich.png", [(732, 314), (760, 315), (771, 307), (728, 307), (740, 301)]),
                 ("view_3_cup-cake.png", [(277, 329), (257, 324), (240, 320), (269, 318), (294, 320)]),
                 ("view_3_ candy.png", [(614, 316), (614, 316), (614, 316), (431, 319), (431, 319)])]
        for picture, homes in foods:
            for home in homes:
                first = next(kind for kind, places in foods for place in places if self.inside(home, kind, place))
                self.assertEqual(picture, first, home)

    def test_neighbouring_thumbnails_and_buttons_do_not_overlap(self):
        for picture, axis, places in (("card_thum_sticker_1.png", 0, (175, 343, 520, 674, 826)),
                                      ("char1_thum_dress_1.png", 1, (585, 419, 245)),
                                      ("DressUp_dress_off.png", 1, (566, 387, 225))):
            gaps = [abs(b - a) for a, b in zip(places, places[1:])]
            self.assertLess(self.size(picture)[axis], min(gaps), picture)

    def test_level_boards_stand_apart(self):
        width, height = self.size("LvlScreen_1.png")
        self.assertLess(width, 796 - 267)
        self.assertLess(height, 542 - 221)

    def test_the_card_fits_the_card_area_and_holds_the_text(self):
        width, height = self.size("card_1.png")
        self.assertLessEqual(width, 770 - 226)
        self.assertLessEqual(height, 680 - 310)
        self.assertGreater(width, 450)

    def test_unfolded_setting_buttons_stay_on_screen_and_apart(self):
        width = self.size("Setting_1_1.png")[0]
        for name in ("Setting_2_1.png", "Setting_3_1.png", "Setting_4_1.png", "Setting_5_1.png"):
            self.assertEqual(width, self.size(name)[0])
        self.assertLess(6 + 4 * width + width / 2 - 44, 1024)


def small_manifest(folder, items):
    path = os.path.join(folder, "manifest.json")
    with open(path, "w", encoding="utf-8") as stream:
        json.dump({"items": items}, stream)
    return path


class Regeneration(unittest.TestCase):
    ITEMS = [item for item in manifest.load() if item["file"] in ("close.png", "Girl.json", "GREAT .mp3")]

    def run_small(self, folder, items):
        out = os.path.join(folder, "pack")
        result = subprocess.run(["/usr/bin/python3", os.path.join(TOOL, "assetgen.py"), "--out", out,
                                 "--manifest", small_manifest(folder, items)], capture_output=True, text=True)
        self.assertEqual(0, result.returncode, result.stderr)
        return out, result.stdout

    def test_whole_pack_second_run_rebuilds_nothing_and_output_is_deterministic(self):
        with tempfile.TemporaryDirectory() as folder:
            first, second = os.path.join(folder, "a"), os.path.join(folder, "b")
            self.assertEqual(0, generate(first).returncode)
            self.assertIn("assetgen: 0 of", generate(first).stdout)
            self.assertEqual(0, generate(second).returncode)
            self.assertEqual(digest_tree(first), digest_tree(second))

    def test_only_changed_or_deleted_items_are_rebuilt(self):
        with tempfile.TemporaryDirectory() as folder:
            out, said = self.run_small(folder, self.ITEMS)
            self.assertIn("3 of 3", said)
            changed = [dict(item, size=[70, 70]) if item["file"] == "close.png" else item for item in self.ITEMS]
            out, said = self.run_small(folder, changed)
            self.assertIn("1 of 3", said)
            self.assertEqual((70, 70, 6), png_header(os.path.join(out, "close.png")))
            os.remove(os.path.join(out, "Girl.atlas"))
            out, said = self.run_small(folder, changed)
            self.assertIn("1 of 3", said)
            self.assertTrue(os.path.exists(os.path.join(out, "Girl.atlas")))

    def test_files_of_an_item_that_left_the_manifest_are_removed(self):
        with tempfile.TemporaryDirectory() as folder:
            out, _ = self.run_small(folder, self.ITEMS)
            out, _ = self.run_small(folder, [item for item in self.ITEMS if item["file"] != "Girl.json"])
            self.assertEqual({"close.png", "GREAT .mp3"}, pack_files(out))

    def test_a_missing_program_is_reported_with_its_package(self):
        with tempfile.TemporaryDirectory() as folder:
            result = generate(folder, env=dict(os.environ, PATH=folder))
            self.assertNotEqual(0, result.returncode)
            self.assertIn("Debian package sox", result.stderr)
            self.assertIn("Debian package espeak-ng", result.stderr)


if __name__ == "__main__":
    unittest.main()
