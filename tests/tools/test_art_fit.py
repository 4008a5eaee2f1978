"""The generated art agrees with the places the game gives its pieces: worn items sit where they fly to, the
pets stay whole on screen and clear of the title and buttons, card pictures keep their decoration out of
the text boxes, every label reads against what is drawn behind it, and the ground under the fixed buttons
is plain. The places are the levels' own numbers; the checks look at the generated pictures."""
import collections
import math
import os
import plistlib
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art_scene import (WHITE, Pack, Screen, apply, contrast, multiply, narrowed_layer, opaque_box,  # noqa: E402
                       overlap, placed, screen_box, Fonts)

SOURCE = os.environ.get("PP_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(SOURCE, "tools", "assetgen")
PACK = None


def setUpModule():
    global PACK, FOLDER
    FOLDER = tempfile.TemporaryDirectory()
    out = os.path.join(FOLDER.name, "Resources")
    result = subprocess.run(["/usr/bin/python3", os.path.join(TOOL, "assetgen.py"), "--out", out],
                            capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    PACK = Pack(out)


def tearDownModule():
    FOLDER.cleanup()


def text_of(key):
    with open(PACK.path("MultiLanguage.plist"), "rb") as stream:
        return plistlib.load(stream)[key][13]


# The dress-up rig of each pet: skeleton, its place, the face's anchor, the goggles' and cap's places
# and scales on the face, and the points the goggles and the cap fly to.
DRESS_UP = {
    1: ("DressUp_Character_1", (555, 69), (0.5, 0.5), ((179, 71), 1.0), ((39, 14), 1.1), (509, 527), (562, 680)),
    2: ("DressUp_Character_2", (562, 82), (0.18, 0.6), ((94, 93), 1.0), ((-5, 68), 1.0), (509, 527), (562, 680)),
    3: ("DressUp_character_3", (557, 84), (0.1, 0.4), ((100, 41), 1.0), ((-20, 55), 1.0), (529, 525), (630, 660)),
    4: ("DressUp_character_4_1", (570, 76), (0.1, 0.54), ((109, 109), 1.0), ((-51, 94), 1.0), (545, 515),
        (590, 630)),
}
DRESS_POINTS = {1: (630, 351), 2: (713, 304), 3: (724, 289), 4: (707, 283)}
BACK_HAIR = {1: (488, 344), 2: (476, 328)}
# The character selection: skeleton place and relative scale (inside the container), container offset,
# face anchor, whether the face rides its bone, and the goggles' and cap's places on the face.
SELECTION = {
    1: ((327, 177), 0.6, (441, 7), (0.05, 0.55), True, (65, 86), (-71, 33)),
    2: ((600, 253), 0.55, (0, 0), (0.18, 0.6), True, (91, 93), (-19, 62)),
    3: ((164, 269), 0.5, (179, -79), (0.1, 0.4), False, (-33, 565), (65, 605)),
    4: ((786, 245), 0.45, (-622, 49), (0.1, 0.54), True, (118, 112), (-52, 100)),
}
EXPRESSIONS = ("Happy", "Happy_Eb", "Idle", "Idle_Eb")
ITEM_TURN = 210


def face_transform(pet, skeleton, animation=None, time=0.0, anchor=None, on_bone=True):
    """The face sprite's transform in its skeleton's space: it follows the Face bone's world position and
    scale and the bone's own rotation."""
    face = f"DressUp_character_{pet}_face.png"
    width, height = PACK.size(face)
    anchor = anchor or DRESS_UP[pet][2]
    anchor_points = (anchor[0] * width, anchor[1] * height)
    if not on_bone:
        return placed((0, 0), 0, (1, 1), anchor_points)
    world, rotation = PACK.skeleton(skeleton).pose(animation, time)
    m = world["Face"]
    scale = (math.hypot(m[0], m[2]), math.hypot(m[1], m[3]))
    return placed((m[4], m[5]), -rotation["Face"], scale, anchor_points)


def worn_item(pet, kind, item, animation=None, time=0.0):
    """The image, transform (layer points) and turn of a worn cap or goggles in the dress-up."""
    skeleton, at, _, goggles, cap, _, _ = DRESS_UP[pet]
    place, scale = goggles if kind == "goggles" else cap
    image = f"char{pet}_use_{kind}_{item}.png"
    width, height = PACK.size(image)
    face = multiply(placed(at), face_transform(pet, skeleton, animation, time))
    return image, multiply(face, placed(place, ITEM_TURN, (scale, scale), (width / 2, height / 2)))


def dressed_pet(screen, pet, animation, time, layer, items=True):
    """The dress-up rig wearing dress 1, cap 1 and goggles 1, in the pose of that moment."""
    skeleton, at = DRESS_UP[pet][:2]
    parts = [lambda: draw_rig_skeleton(screen, pet, animation, time, layer, with_items=False)] if pet == 3 else []
    if pet in BACK_HAIR:
        parts.append(lambda: screen.sprite(PACK, f"Dressup_Backhair_{pet}.png", BACK_HAIR[pet], layer=layer))
    parts.append(lambda: screen.sprite(PACK, f"DressUp_Charecter{pet}_body.png", (658, 312), layer=layer))
    parts.append(lambda: screen.sprite(PACK, f"char{pet}_use_dress_1.png", DRESS_POINTS[pet], layer=layer))
    parts.append(lambda: draw_rig_skeleton(screen, pet, animation, time, layer, with_items=items))
    for part in parts:
        part()


def draw_rig_skeleton(screen, pet, animation, time, layer, with_items):
    skeleton, at = DRESS_UP[pet][:2]
    screen.skeleton(PACK, skeleton, at, animation=animation, time=time, layer=layer)
    face = multiply(multiply(layer, placed(at)), face_transform(pet, skeleton, animation, time))
    screen.paint(PACK.image(f"DressUp_character_{pet}_face.png"), face)
    if with_items:
        for kind in ("goggles", "cap"):
            image, transform = worn_item(pet, kind, 1, animation, time)
            screen.paint(PACK.image(image), multiply(layer, transform))


def main_axis(image, box=None):
    """The direction (degrees counter-clockwise, modulo 180) along which a picture's ink lies longest."""
    box = box or (0, 0, image.get_width(), image.get_height())
    pixels = Screen.of(image).pixels((box[0], box[1], box[0] + box[2], box[1] + box[3]))
    points = [(i % box[2], -(i // box[2])) for i, p in enumerate(pixels) if p[3] > 128]
    mx, my = (sum(c) / len(points) for c in zip(*points))
    xx = sum((px - mx) ** 2 for px, _ in points)
    yy = sum((py - my) ** 2 for _, py in points)
    xy = sum((px - mx) * (py - my) for px, py in points)
    return math.degrees(0.5 * math.atan2(2 * xy, xx - yy))


def poses(skeleton, animations):
    return [(name, t) for name in animations for t in PACK.skeleton(skeleton).key_times(name)]


class WornItems(unittest.TestCase):
    def test_a_worn_cap_and_goggles_sit_where_they_fly_to(self):
        for pet, (_, _, _, _, _, goggles_target, cap_target) in DRESS_UP.items():
            for kind, target in (("goggles", goggles_target), ("cap", cap_target)):
                for item in (1, 2, 3):
                    _, transform = worn_item(pet, kind, item)
                    width, height = PACK.size(f"char{pet}_use_{kind}_{item}.png")
                    anchor = apply(transform, (width / 2, height / 2))
                    self.assertLess(math.dist(anchor, target), 2.0, (pet, kind, item, anchor))

    def test_worn_goggles_sit_on_the_eyes_and_caps_on_the_head_in_both_scenes(self):
        for pet, (skeleton, _, _, (goggles, _), (cap, _), _, _) in DRESS_UP.items():
            eyes = self.centre(skeleton, "eyes", "eyes_open")
            head = self.centre(skeleton, "head", "head")
            head_radius = PACK.skeleton(skeleton).data["skins"][0]["attachments"]["head"]["head"]["height"] / 2
            # A cap rests on the head: its centre lies no further out than half a cap above the head.
            cap_reach = head_radius + PACK.size(f"char{pet}_use_cap_1.png")[1] / 2 + 20
            selection = SELECTION[pet]
            for scene, anchor, on_bone, (goggles_at, cap_at) in (
                    ("dress-up", DRESS_UP[pet][2], True, (goggles, cap)),
                    ("selection", selection[3], selection[4], selection[5:])):
                face = face_transform(pet, skeleton, anchor=anchor, on_bone=on_bone)
                self.assertLess(math.dist(apply(face, goggles_at), eyes), 20, (pet, scene))
                self.assertLess(math.dist(apply(face, cap_at), head), cap_reach, (pet, scene))

    def test_worn_goggles_lie_along_the_eyes(self):
        for pet, (skeleton, *_rest) in DRESS_UP.items():
            data = PACK.skeleton(skeleton)
            x, y = data.regions["eyes_open"]
            region = data.data["skins"][0]["attachments"]["eyes"]["eyes_open"]
            eyes = main_axis(data.page_image, (x, y, region["width"], region["height"]))
            image, transform = worn_item(pet, "goggles", 1)
            worn = math.degrees(math.atan2(transform[2], transform[0])) + main_axis(PACK.image(image))
            self.assertLess(abs((worn - eyes + 90) % 180 - 90), 3, (pet, worn, eyes))

    @staticmethod
    def centre(skeleton, slot, attachment):
        data = PACK.skeleton(skeleton)
        world, _ = data.pose()
        bone = next(s["bone"] for s in data.data["slots"] if s["name"] == slot)
        region = data.data["skins"][0]["attachments"][slot][attachment]
        return apply(world[bone], (region["x"], region["y"]))


class PetsStayWhole(unittest.TestCase):
    # The dress-up's own previous and done buttons, where they stand while the pet is dressed.
    BUTTONS = (("stting_Pre.png", (703, 713)), ("stting_Done.png", (966 + 88, 713)))

    def test_the_dressed_pet_stays_on_screen_and_clear_of_the_buttons_in_every_expression(self):
        for pet, (skeleton, *_rest) in DRESS_UP.items():
            for layer, picture in ((narrowed_layer(), "screen"), (narrowed_layer(1.0), "share picture")):
                for animation, time in poses(skeleton, EXPRESSIONS):
                    screen = Screen()
                    dressed_pet(screen, pet, animation, time, layer)
                    left, top, right, bottom = opaque_box(screen.surface)
                    self.assertGreater(top, 0, (pet, picture, animation, time))
                    self.assertLess(right, 1024, (pet, picture, animation, time))
                    if picture == "screen":
                        for button, at in self.BUTTONS:
                            self.assertEqual(0, overlap(screen.surface, button_picture(button, at).surface),
                                             (pet, button, animation, time))

    def test_the_character_selection_s_pets_leave_its_title_and_back_button_clear(self):
        title = label_box(Fonts(PACK), text_of("Choose Your Character"), "GROBOLD", 48, (522, 683), 550)
        covered = Screen()
        covered.ctx.rectangle(*screen_to_user(screen_box(narrowed_layer(), title)))
        covered.ctx.fill()
        back = button_picture("back.png", (66 - 110, 708)).surface
        for pet, (at, scale, container, *_rest) in SELECTION.items():
            skeleton = DRESS_UP[pet][0]
            for animation, time in poses(skeleton, EXPRESSIONS):
                screen = Screen()
                screen.skeleton(PACK, skeleton, (at[0] + container[0], at[1] + container[1]), (scale, scale),
                                animation, time)
                self.assertEqual(0, overlap(covered.surface, screen.surface), (pet, animation, time))
                self.assertEqual(0, overlap(back, screen.surface), (pet, animation, time))

    def test_the_main_screen_s_pets_leave_the_title_clear(self):
        title = Screen()
        title.sprite(PACK, "English.png", (741, 615))
        pictures = Screen()
        for name, at, scale in (("mainscreen_chair.png", (519, 310), (1, 1)),
                                ("Lvl_selection_dmy_character_3.png", (907, 187), (0.8, 0.8)),
                                ("Dressup_Char4_Dress.png", (930, 183), (0.9, 0.9)),
                                ("Lvl_selection_dmy_character_2.png", (147, 247), (-0.8, 0.8)),
                                ("Dressup_Char2_Dress.png", (142, 246), (-0.8, 0.8)),
                                ("main_Table.png", (517, 187), (1, 1))):
            pictures.sprite(PACK, name, at, scale)
        self.assertEqual(0, overlap(title.surface, pictures.surface))
        for skeleton, at, scale in (("DressUp_character_4_1", (833, 9), (0.8, 0.8)),
                                    ("DressUp_Character_2", (222, 65), (-0.8, 0.8)),
                                    ("Girl", (497, 82), (0.6, 0.6))):
            for animation, time in poses(skeleton, PACK.skeleton(skeleton).data["animations"]):
                screen = Screen()
                screen.skeleton(PACK, skeleton, at, scale, animation, time)
                self.assertEqual(0, overlap(title.surface, screen.surface), (skeleton, animation, time))


def screen_to_user(box):
    """A screen box (left, top, right, bottom) as a rectangle (x, y, width, height) of a Screen's points."""
    left, top, right, bottom = box
    return left, 768 - bottom, right - left, bottom - top


def button_picture(name, at, scale=1.0):
    screen = Screen()
    screen.sprite(PACK, name, at, (scale, scale))
    return screen


# Text styles of the card: title, text and closing, each with its text key, font, size and colour; each
# style's layer stands at its own offset.
STYLE_PLACES = (((504, 602), 450), ((510, 484), 400), ((509, 395), 400))
STYLES = {
    1: ((0, 0), [("FirstTitle", "Joint By PizzaDude", 42, (246, 86, 156)),
                 ("FirstText", "Joint By PizzaDude", 35, (182, 106, 238)),
                 ("Love", "Joint By PizzaDude", 26, (223, 50, 45))]),
    2: ((-20, 0), [("second Title", "Joint By PizzaDude", 50, (64, 182, 184)),
                   ("Second text", "Always In My Heart", 50, (183, 2, 0)),
                   ("Love", "Always In My Heart", 24, (29, 78, 79))]),
    3: ((-10, 0), [("third Title", "CF Haunted House", 50, (42, 162, 229)),
                   ("third text", "GROBOLD", 26, (232, 108, 152)),
                   ("Love", "CF Haunted House", 25, (186, 0, 14))]),
    4: ((0, 0), [("forth title", "HVD Comic Serif Pro", 50, (142, 14, 208)),
                 ("forth text", "HVD Comic Serif Pro", 32, (215, 35, 35)),
                 ("Love", "Always In My Heart", 26, (186, 0, 14))]),
    5: ((0, 0), [("fifth title", "ArtTimes", 50, (204, 22, 56)),
                 ("fifth text", "Atilla", 28, (213, 8, 105)),
                 ("Love", "Atilla", 26, (191, 17, 47))]),
}
CARD_AT = (492, 489)
# The least contrast a label needs against what lies behind it.
READABLE = 4.5


def label_box(fonts, text, font, size, centre, wrap=0):
    """A label's box (left, bottom, right, top) in its layer's points: centred on its position."""
    width, height = fonts.box_size(text, font, size, wrap)
    return (centre[0] - width / 2, centre[1] - height / 2, centre[0] + width / 2, centre[1] + height / 2)


def card_labels(fonts):
    for style, (offset, labels) in STYLES.items():
        for (key, font, size, colour), (centre, wrap) in zip(labels, STYLE_PLACES):
            at = (centre[0] + offset[0], centre[1] + offset[1])
            yield style, key, colour, label_box(fonts, text_of(key), font, size, at, wrap)


def readable_on_a_card(colour):
    """A card's ground under a text box serves all five styles, and some of their colours are too dark
    for any ground but a light one: the cards are light. A colour that even white cannot carry to 4.5:1
    is held to what white gives it."""
    return min(READABLE, contrast(colour, WHITE)) - 0.01


def most_common(pixels):
    return collections.Counter(p[:3] for p in pixels).most_common(1)[0][0]


def unlike(pixels, ground, tolerance=24):
    return [p for p in pixels if max(abs(a - b) for a, b in zip(p[:3], ground)) > tolerance]


class CardPictures(unittest.TestCase):
    def setUp(self):
        self.fonts = Fonts(PACK)

    def card_pixels(self, card, box):
        """The card picture's pixels under a box of layer points."""
        width, height = PACK.size(card)
        left, bottom = CARD_AT[0] - width / 2, CARD_AT[1] - height / 2
        return Screen.of(PACK.image(card)).pixels(
            (box[0] - left, height - (box[3] - bottom), box[2] - left, height - (box[1] - bottom)))

    def test_every_text_style_s_boxes_lie_on_plain_paper_of_every_card(self):
        for card in (f"card_{n}.png" for n in range(1, 6)):
            paper = most_common(Screen.of(PACK.image(card)).pixels())
            width, height = PACK.size(card)
            for style, key, _, box in card_labels(self.fonts):
                self.assertGreaterEqual(box[0], CARD_AT[0] - width / 2, (card, style, key))
                self.assertLessEqual(box[2], CARD_AT[0] + width / 2, (card, style, key))
                self.assertLessEqual(box[3], CARD_AT[1] + height / 2, (card, style, key))
                self.assertEqual([], unlike(self.card_pixels(card, box), paper)[:3], (card, style, key))

    def test_every_text_style_reads_on_every_card(self):
        for card in (f"card_{n}.png" for n in range(1, 6)):
            for style, key, colour, box in card_labels(self.fonts):
                pixels = self.card_pixels(card, box)
                weak = [p for p in pixels if contrast(p, colour) < readable_on_a_card(colour)]
                self.assertLess(len(weak), 0.01 * len(pixels), (card, style, key, weak[:3]))


class Labels(unittest.TestCase):
    """The labels of the other screens, against the art their scene draws behind them."""

    def setUp(self):
        self.fonts = Fonts(PACK)

    def assert_reads(self, screen, box, colour, layer=None):
        pixels = screen.pixels(screen_box(layer or narrowed_layer(), box))
        weak = [p for p in pixels if contrast(p, colour) < READABLE]
        self.assertLess(len(weak), 0.01 * len(pixels), (colour, len(weak), len(pixels), weak[:3]))

    def test_the_pillow_fight_s_labels_read_on_the_room(self):
        screen = Screen()
        screen.sprite(PACK, "PillowBg_ipad_background.png", (512, 384), (1.5, 1))
        screen.sprite(PACK, "Pillow_sofa_1.png", (312, 258))
        screen.sprite(PACK, "Pillow_sofa_2.png", (724, 261))
        for key in ("GREAT", "YOU MISSED"):
            with self.subTest(key):
                self.assert_reads(screen, label_box(self.fonts, text_of(key), "GROBOLD", 100, (514, 500)),
                                  (0, 0, 255))

    def test_the_story_reads_in_its_bubble(self):
        screen = Screen()
        screen.sprite(PACK, "PillowBg_ipad_background.png", (512, 384), (1.5, 1))
        screen.sprite(PACK, "Main_popup.png", (705 - 50, 556))
        box = label_box(self.fonts, text_of("Storyy"), "Cars", 25, (698 - 50, 597), 200)
        self.assert_reads(screen, box, (235, 67, 145))

    def test_the_character_selection_s_title_reads_on_the_room(self):
        screen = Screen()
        screen.sprite(PACK, "PonySelectionBG.png", (512, 384), (1.5, 1))
        box = label_box(self.fonts, text_of("Choose Your Character"), "GROBOLD", 48, (522, 683), 550)
        self.assert_reads(screen, box, (0, 0, 0))


# The setting panel's gear, and its previous-level and next-level buttons where a level keeps them; the
# panel itself stands 44 points left.
GEAR = ("Setting_1_1.png", (6 - 44, 713))
PREVIOUS_LEVEL = ("stting_Pre.png", (6 - 44, 613))
NEXT_LEVEL = ("setting_next.png", (1024 - 50 + 132 - 44, 713))


def sticker_panel_buttons():
    previous, following = PACK.size("card_Pre.png")[0], PACK.size("card_next.png")[0]
    row = previous + 835 + following
    return [("card_Pre.png", (511 - row / 2 + previous / 2, 181)),
            ("card_next.png", (511 + row / 2 - following / 2, 181)), ("card_close.png", (931, 140 + 107))]


def scenes_with_buttons():
    """Each screen's background (and its x scale inside the narrowed layer), the art drawn over it under
    the buttons, and its buttons at their resting places."""
    return {
        "main screen": ("main_Ipadbg.png", 1.25, [], [("Setting_4_1.png", (50 - 132, 704)),
                                                       ("main_Sound_On.png", (50 - 132, 635 - 25))]),
        "level selection": ("LvlScreen_Bgipad.png", 1.5, [], [("stting_Home.png", (66 - 110, 708))]),
        "story": ("PillowBg_ipad_background.png", 1.5, [], [("Main_next_bitton.png", (928 + 44, 89 + 70))]),
        "card": ("card_ipad-background.png", 1.5, [("CardView_Panel.png", (503, 181))],
                 [GEAR, NEXT_LEVEL, ("Card_card_button.png", (276, 181)), ("Card_text_button.png", (508, 181)),
                  ("Card_sticker_button.png", (738, 181))]),
        "sticker panel": ("card_ipad-background.png", 1.5, [("card_panel.png", (513, 74 + 107))],
                          sticker_panel_buttons()),
        "pillow fight": ("PillowBg_ipad_background.png", 1.5, [], [GEAR, PREVIOUS_LEVEL, NEXT_LEVEL]),
        "refreshments": ("view_3_ ipad_background.png", 1.5, [], [GEAR, PREVIOUS_LEVEL, NEXT_LEVEL]),
        "character selection": ("PonySelectionBG.png", 1.5, [], [("back.png", (66 - 110, 708))]),
        "dress-up": ("DressUp_ipad_background.png", 1.5, [],
                     [GEAR, ("stting_Done.png", (966 + 88, 713)), ("stting_Pre.png", (703, 713)),
                      ("stting_Pre.png", (47 - 44, 620)), ("Setting_2_1.png", (47 - 44, 713)),
                      ("Setting_5_1.png", (143 - 44, 713))]),
    }


def edges(screen, box, step=12):
    """The pixels of a screen box that differ from their right or lower neighbour by more than a step:
    the outlines of decoration, where a plain ground, even a shaded one, has none."""
    left, top, right, bottom = (int(round(v)) for v in box)
    width = right - left + 1
    pixels = screen.pixels((left, top, right + 1, bottom + 1))
    found = []
    for row in range(bottom - top):
        for column in range(width - 1):
            here = pixels[row * width + column]
            for there in (pixels[row * width + column + 1], pixels[(row + 1) * width + column]):
                if max(abs(a - b) for a, b in zip(here[:3], there[:3])) > step:
                    found.append((left + column, top + row))
                    break
    return found, (bottom - top) * (width - 1)


class ButtonGrounds(unittest.TestCase):
    """The art keeps its decoration from under the buttons that stand at fixed places on it."""

    def test_every_fixed_button_stands_on_plain_ground(self):
        for scene, (background, stretch, art, buttons) in scenes_with_buttons().items():
            screen = Screen()
            screen.sprite(PACK, background, (512, 384), (stretch, 1))
            for name, at in art:
                screen.sprite(PACK, name, at)
            for button, at in buttons:
                width, height = PACK.size(button)
                box = (at[0] - width / 2, at[1] - height / 2, at[0] + width / 2, at[1] + height / 2)
                found, area = edges(screen, screen_box(narrowed_layer(), box))
                with self.subTest(scene=scene, button=button, at=at):
                    self.assertLess(len(found), 0.005 * area, found[:3])


if __name__ == "__main__":
    unittest.main()
