"""Rooms, furniture, panels and bubbles."""
import math

import props
import pets
import shapes
from pictures import drawer
from shapes import colour, darker, ellipse, lighter, paint, rounded_rect, star

WHITE = (1, 1, 1)

# Each room: wall colours top to bottom, floor colour, floor height as a share of the picture, wall decoration.
ROOMS = {
    "party": ("#b388ff", "#f3c4ff", "#ffcf9e", 0.3, "bunting"),
    "playroom": ("#8e7cf0", "#c9b8ff", "#ffd9a8", 0.22, "stars"),
    "bedroom": ("#b9c3ff", "#e3e7ff", "#c98f5d", 0.32, "window"),
    "craft": ("#ffd6ec", "#fff0f8", "#ffd6ec", 0.0, "dots"),
    "dining": ("#ffd59e", "#fff1d6", "#f7c7c7", 0.32, "shelf"),
    "selection": ("#d7a6ff", "#ffd6f5", "#ff9ecf", 0.3, "mirror"),
    "dressing": ("#ffb3d9", "#ffe3f1", "#e0b3ff", 0.3, "wardrobe"),
}


def walls(ctx, w, h, top, bottom, floor, floor_share):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(shapes.gradient(ctx, 0, 0, 0, h, [(0, top), (1, bottom)]))
    ctx.fill()
    if floor_share:
        floor_top = h * (1 - floor_share)
        ctx.rectangle(0, floor_top, w, h - floor_top)
        ctx.set_source(shapes.gradient(ctx, 0, floor_top, 0, h, [(0, darker(floor, 0.1)), (1, floor)]))
        ctx.fill()
        ctx.rectangle(0, floor_top - 10, w, 14)
        paint(ctx, lighter(floor, 0.5), None)


def under_corner_buttons(x, y, reach):
    """Whether something reaching that far from (x, y) would lie under the buttons that the levels stand
    in the top corners (the panel's gear with the previous-level button below it on the left, the
    next-level or back button on the right), on a background stretched one and a half times as the
    levels stretch it."""
    return (x - reach < 180 and y - reach < 210) or (x + reach > 850 and y - reach < 115)


def deco_bunting(ctx, w, h):
    # The flags start right of the main screen's sound buttons.
    for i in range(2, 21):
        x = i * w / 20
        y = 4 + 14 * math.sin(math.pi * i / 20)
        shapes.polygon(ctx, [(x - 20, y), (x + 20, y), (x, y + 36)])
        paint(ctx, ["#ff6b9d", "#feca57", "#48dbfb", "#2ed573"][i % 4], WHITE, 3)
    for x, y, shade in ((90, 330, "#ff4757"), (150, 290, "#48dbfb"), (930, 320, "#feca57"), (870, 280, "#a55eea")):
        ctx.move_to(x, y + 55)
        ctx.curve_to(x - 10, y + 110, x + 10, y + 150, x, y + 200)
        ctx.set_source_rgb(0.4, 0.3, 0.4)
        ctx.set_line_width(2)
        ctx.stroke()
        ellipse(ctx, x, y, 42, 54)
        paint(ctx, shade, darker(shade), 3)


def deco_stars(ctx, w, h):
    for i in range(26):
        x = (i * 397) % w
        y = 40 + (i * 263) % int(h * 0.7)
        if under_corner_buttons(x, y, 22):
            continue
        star(ctx, x, y, 10 + i % 3 * 6, 5 + i % 3 * 2)
        paint(ctx, (1, 1, 0.8, 0.75), None)


def window(ctx, x, y, w, h):
    """A window on a day sky."""
    rounded_rect(ctx, x - 14, y - 14, w + 28, h + 28, 12)
    paint(ctx, "#ffffff", "#8a6d5a", 4)
    rounded_rect(ctx, x, y, w, h, 6)
    ctx.set_source(shapes.gradient(ctx, 0, y, 0, y + h, [(0, "#74c0fc"), (1, "#d0f0ff")]))
    ctx.fill()
    ctx.set_source_rgb(*WHITE)
    ctx.set_line_width(8)
    ctx.move_to(x + w / 2, y)
    ctx.line_to(x + w / 2, y + h)
    ctx.move_to(x, y + h / 2)
    ctx.line_to(x + w, y + h / 2)
    ctx.stroke()


def deco_window(ctx, w, h):
    """A window with its curtains drawn for the night. The pillow fight's labels pop up over it in pure
    blue, so everything here is light."""
    for i in range(0, w, 64):
        ctx.rectangle(i, 0, 32, h * 0.72)
        paint(ctx, (1, 1, 1, 0.08), None)
    x, y, width, height = w * 0.38, 70, w * 0.24, 220
    rounded_rect(ctx, x - 14, y - 14, width + 28, height + 28, 12)
    paint(ctx, "#ffffff", "#e3d4f5", 4)
    for left in (x, x + width / 2):
        ctx.rectangle(left, y, width / 2, height)
        paint(ctx, "#ffe0f1", None)
        for fold in (0.25, 0.5, 0.75):
            ctx.move_to(left + width / 2 * fold, y)
            ctx.line_to(left + width / 2 * fold, y + height)
        ctx.set_source_rgb(*colour("#ffc9e6"))
        ctx.set_line_width(3)
        ctx.stroke()
    for i in range(9):
        shapes.sparkle(ctx, x + width * ((i * 0.37) % 1), y + height * ((i * 0.61) % 0.9 + 0.05), 7)
    for sign in (-1, 1):
        cx = w * 0.5 + sign * w * 0.17
        shapes.polygon(ctx, [(cx - 40, 40), (cx + 40, 40), (cx + 30 * sign, 330), (cx - 30 * sign + sign * 20, 330)])
        paint(ctx, "#ffb3ea", "#f7a8d8", 3)
    rounded_rect(ctx, w * 0.28, 20, w * 0.44, 26, 12)
    paint(ctx, "#c98f5d", None)


def deco_dots(ctx, w, h):
    for row in range(0, h + 60, 60):
        for col in range(0, w + 60, 60):
            offset = 30 if (row // 60) % 2 else 0
            if under_corner_buttons(col + offset, row, 12):
                continue
            ellipse(ctx, col + offset, row, 9, 9)
            paint(ctx, ["#ffb8dc", "#c8e6ff", "#fff1a8"][(row // 60 + col // 60) % 3], None)


def deco_shelf(ctx, w, h):
    window(ctx, 210, 80, 200, 200)
    rounded_rect(ctx, 540, 130, 300, 18, 6)
    paint(ctx, "#c98f5d", "#8a5a3a", 3)
    for i, shade in enumerate(["#ff6b81", "#48dbfb", "#feca57", "#a55eea"]):
        rounded_rect(ctx, 560 + i * 70, 70, 50, 60, 10)
        paint(ctx, shade, darker(shade), 3)
    floor_top = h * 0.68
    for col in range(0, w, 64):
        for row in range(int(floor_top), h, 64):
            if (col // 64 + row // 64) % 2:
                ctx.rectangle(col, row, 64, 64)
                paint(ctx, (1, 1, 1, 0.35), None)


def deco_mirror(ctx, w, h):
    shapes.heart(ctx, w / 2, 250, 330)
    paint(ctx, "#e0f7ff", "#ff9ff3", 14)
    shapes.sparkle(ctx, w / 2 - 60, 200, 20)
    shapes.sparkle(ctx, w / 2 + 70, 260, 14)
    deco_stars(ctx, w, int(h * 0.6))


def deco_wardrobe(ctx, w, h):
    """A wardrobe and a string of lights, both kept from under the buttons along the top."""
    rounded_rect(ctx, w * 0.78, 130, 190, 430, 16)
    paint(ctx, "#ffffff", "#c56cf0", 6)
    ctx.move_to(w * 0.78 + 95, 140)
    ctx.line_to(w * 0.78 + 95, 550)
    ctx.set_line_width(4)
    ctx.stroke()
    for dx in (80, 110):
        ellipse(ctx, w * 0.78 + dx, 340, 7, 7)
        paint(ctx, "#feca57", None)
    for i in range(7):
        x = w * 0.28 + i * 50
        y = 50 + 18 * math.sin(i * 0.9)
        ellipse(ctx, x, y, 9, 12)
        paint(ctx, ["#fff6a0", "#ff9ff3", "#9ff3ff"][i % 3], None)
    ctx.move_to(w * 0.28 - 20, 40)
    for i in range(7):
        ctx.line_to(w * 0.28 + i * 50, 40 + 18 * math.sin(i * 0.9))
    ctx.set_source_rgb(0.5, 0.4, 0.5)
    ctx.set_line_width(2)
    ctx.stroke()


DECORATIONS = {"bunting": deco_bunting, "stars": deco_stars, "window": deco_window, "dots": deco_dots,
               "shelf": deco_shelf, "mirror": deco_mirror, "wardrobe": deco_wardrobe}


@drawer("background")
def background(ctx, w, h, room):
    top, bottom, floor, floor_share, decoration = ROOMS[room]
    walls(ctx, w, h, top, bottom, floor, floor_share)
    DECORATIONS[decoration](ctx, w, h)


@drawer("splash")
def splash(ctx, w, h):
    walls(ctx, w, h, "#1b1f5e", "#6c4fc4", "#3c8d5a", 0.18)
    deco_stars(ctx, w, int(h * 0.7))
    shapes.crescent(ctx, w * 0.82, h * 0.18, 60, "#fff3b0")
    rounded_rect(ctx, w * 0.36, h * 0.5, w * 0.28, h * 0.34, 10)
    paint(ctx, "#ffcf9e", "#8a5a3a", 5)
    shapes.polygon(ctx, [(w * 0.33, h * 0.51), (w * 0.5, h * 0.33), (w * 0.67, h * 0.51)])
    paint(ctx, "#ff6b81", "#a4222d", 5)
    for i, x in enumerate((0.38, 0.5, 0.62)):
        rounded_rect(ctx, w * x - 44, h * 0.56, 88, 88, 10)
        paint(ctx, "#fff3b0", "#8a5a3a", 4)
        pets.portrait(ctx, i + 1, w * x, h * 0.56 + 50, 80)
    pets.portrait(ctx, 4, w * 0.5, h * 0.74, 120, "open")
    ctx.save()
    ctx.translate(w / 2 - 230, 30)
    props.title(ctx, 460, 210)
    ctx.restore()


@drawer("armchair")
def armchair(ctx, w, h):
    rounded_rect(ctx, w * 0.12, h * 0.04, w * 0.76, h * 0.7, 60)
    paint(ctx, "#ff9ff3", "#b03a67", 5)
    for x in (0.02, 0.74):
        rounded_rect(ctx, w * x, h * 0.36, w * 0.24, h * 0.5, 30)
        paint(ctx, "#ff7eb6", "#b03a67", 5)
    rounded_rect(ctx, w * 0.2, h * 0.6, w * 0.6, h * 0.26, 20)
    paint(ctx, "#ffb8dc", "#b03a67", 5)
    for x in (0.16, 0.8):
        ctx.rectangle(w * x, h * 0.86, 14, h * 0.12)
        paint(ctx, "#8a5a3a", None)


@drawer("party_table")
def party_table(ctx, w, h):
    for x in (0.12, 0.84):
        ctx.rectangle(w * x, h * 0.5, 20, h * 0.48)
        paint(ctx, "#a0714f", "#5e4330", 3)
    rounded_rect(ctx, w * 0.02, h * 0.36, w * 0.96, h * 0.3, 16)
    paint(ctx, "#ff9ff3", "#b03a67", 4)
    for i in range(10):
        ellipse(ctx, w * (0.07 + i * 0.096), h * 0.66, w * 0.05, h * 0.06)
        paint(ctx, "#ff9ff3", None)
    ctx.save()
    ctx.translate(w * 0.4, h * 0.0)
    props.food_cake(ctx, w * 0.2, h * 0.4)
    ctx.restore()
    for x, food in ((0.12, "cupcake"), (0.72, "candy"), (0.26, "chocolate"), (0.82, "cupcake")):
        ctx.save()
        ctx.translate(w * x, h * 0.2)
        props.FOODS[food](ctx, w * 0.09, h * 0.18)
        ctx.restore()


@drawer("shadow")
def shadow(ctx, w, h):
    pattern = shapes.cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    pattern.add_color_stop_rgba(0, 0.2, 0.1, 0.3, 0.45)
    pattern.add_color_stop_rgba(1, 0.2, 0.1, 0.3, 0)
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(w / 2, h / 2)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.set_source(pattern)
    ctx.fill()
    ctx.restore()


BOARD_COLOURS = {1: "#ff9ff3", 2: "#48dbfb", 3: "#feca57", 4: "#a55eea"}


def board_picture(ctx, w, h, theme):
    if theme == "card":
        props.card(ctx, w, h, 1)
        ctx.save()
        ctx.translate(w * 0.3, h * 0.3)
        props.motif_heart(ctx, h * 0.5)
        ctx.restore()
        shapes.text(ctx, "Come!", w * 0.62, h * 0.5, h * 0.22, "#ff6b9d")
    elif theme == "pillow":
        pets.portrait(ctx, 1, w * 0.32, h * 0.42, h * 0.7, "o")
        ctx.save()
        ctx.translate(w * 0.4, h * 0.36)
        ctx.rotate(-0.3)
        props.pillow(ctx, w * 0.5, h * 0.5)
        ctx.restore()
        for i in range(5):
            ctx.save()
            ctx.translate(w * (0.12 + i * 0.19), h * (0.12 + 0.3 * (i % 2)))
            ctx.rotate(i * 0.9)
            props.particle_texture(ctx, h * 0.2, h * 0.2, "feather")
            ctx.restore()
    elif theme == "food":
        for i, food in enumerate(("cake", "cupcake", "sandwich")):
            ctx.save()
            ctx.translate(w * (0.04 + i * 0.32), h * 0.24)
            props.FOODS[food](ctx, w * 0.3, h * 0.56)
            ctx.restore()
    else:
        pets.item_icon(ctx, w * 0.25, h * 0.62, h * 0.62, "dress")
        pets.dressed_portrait(ctx, 4, w * 0.68, h * 0.56, h * 0.85)


@drawer("level_board")
def level_board(ctx, w, h, number, theme):
    trim = BOARD_COLOURS[number]
    rounded_rect(ctx, 6, 6, w - 12, h - 12, 28)
    paint(ctx, lighter(trim, 0.6), trim, 10)
    ctx.save()
    ctx.translate(w * 0.12, h * 0.12)
    board_picture(ctx, w * 0.76, h * 0.66, theme)
    ctx.restore()
    ellipse(ctx, w * 0.14, h * 0.8, 36, 36)
    paint(ctx, trim, WHITE, 5)
    shapes.text(ctx, str(number), w * 0.14, h * 0.8, 44, WHITE, outline=darker(trim), width=4)


@drawer("speech_bubble")
def speech_bubble(ctx, w, h):
    """A night-blue bubble: the story is told in pink on it, which needs a dark ground to read."""
    night, rim = "#1a1038", "#ff6b9d"
    shapes.polygon(ctx, [(w * 0.2, h * 0.8), (w * 0.02, h * 0.99), (w * 0.38, h * 0.84)])
    paint(ctx, night, rim, 5)
    rounded_rect(ctx, 6, 6, w - 12, h * 0.84, 50)
    paint(ctx, night, rim, 6)
    shapes.polygon(ctx, [(w * 0.21, h * 0.8), (w * 0.05, h * 0.96), (w * 0.36, h * 0.83)])
    paint(ctx, night, None)


@drawer("thought_bubble")
def thought_bubble(ctx, w, h):
    for cx, cy, r in ((0.12, 0.94, 0.04), (0.22, 0.84, 0.06)):
        ellipse(ctx, w * cx, h * cy, w * r, w * r)
        paint(ctx, WHITE, "#a29bfe", 3)
    lobes = [(0.3, 0.45, 0.22), (0.5, 0.3, 0.26), (0.72, 0.42, 0.22), (0.55, 0.58, 0.24), (0.32, 0.6, 0.18)]
    for cx, cy, r in lobes:
        ellipse(ctx, w * cx, h * cy, w * r, h * r)
        paint(ctx, WHITE, "#a29bfe", 6)
    for cx, cy, r in lobes:
        ellipse(ctx, w * cx, h * cy, w * r - 4, h * r - 4)
        paint(ctx, WHITE, None)


@drawer("panel")
def panel(ctx, w, h, tint):
    rounded_rect(ctx, 5, 5, w - 10, h - 10, min(w, h) * 0.2)
    ctx.set_source(shapes.gradient(ctx, 0, 0, 0, h, [(0, lighter(tint, 0.4)), (1, tint)]))
    ctx.fill_preserve()
    ctx.set_source_rgb(*WHITE)
    ctx.set_line_width(8)
    ctx.stroke()
    ctx.set_dash([12, 10])
    rounded_rect(ctx, 18, 18, w - 36, h - 36, min(w, h) * 0.15)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.set_dash([])


@drawer("sofa")
def sofa(ctx, w, h, tint):
    """A sofa whose high back hides a pet's body; the seat is in the lower half."""
    # The back's top stays below the pillow fight's labels.
    rounded_rect(ctx, w * 0.08, h * 0.06, w * 0.84, h * 0.58, 50)
    paint(ctx, tint, darker(tint), 5)
    for x in (0.14, 0.52):
        rounded_rect(ctx, w * x, h * 0.1, w * 0.34, h * 0.44, 36)
        paint(ctx, lighter(tint, 0.2), darker(tint), 4)
    rounded_rect(ctx, w * 0.1, h * 0.52, w * 0.8, h * 0.26, 26)
    paint(ctx, lighter(tint, 0.3), darker(tint), 5)
    for x in (0.0, 0.8):
        rounded_rect(ctx, w * x, h * 0.36, w * 0.2, h * 0.5, 34)
        paint(ctx, tint, darker(tint), 5)
    for x in (0.08, 0.86):
        rounded_rect(ctx, w * x, h * 0.86, w * 0.06, h * 0.12, 6)
        paint(ctx, "#8a5a3a", None)


def chair_back(ctx, w, h, tint, back):
    if back == "heart":
        shapes.heart(ctx, w / 2, h * 0.25, w * 0.3)
        paint(ctx, lighter(tint, 0.5), None)
    elif back == "cross":
        ctx.set_source_rgb(*lighter(tint, 0.6))
        ctx.set_line_width(w * 0.05)
        for sign in (1, -1):
            ctx.move_to(w * 0.24, h * (0.25 - sign * 0.13))
            ctx.line_to(w * 0.76, h * (0.25 + sign * 0.13))
        ctx.stroke()
    else:
        for x in (0.34, 0.5, 0.66):
            rounded_rect(ctx, w * x - w * 0.03, h * 0.12, w * 0.06, h * 0.26, 6)
            paint(ctx, lighter(tint, 0.45), None)


@drawer("dining_chair")
def dining_chair(ctx, w, h, tint, back):
    wood = "#c98f5d"
    for x in (0.14, 0.78):
        rounded_rect(ctx, w * x, h * 0.06, w * 0.08, h * 0.92, 6)
        paint(ctx, wood, darker(wood), 3)
    rounded_rect(ctx, w * 0.14, h * 0.06, w * 0.72, h * 0.38, 30)
    paint(ctx, tint, darker(tint), 4)
    chair_back(ctx, w, h, tint, back)
    rounded_rect(ctx, w * 0.06, h * 0.56, w * 0.88, h * 0.12, 10)
    paint(ctx, wood, darker(wood), 4)
    rounded_rect(ctx, w * 0.1, h * 0.5, w * 0.8, h * 0.1, 10)
    paint(ctx, lighter(tint, 0.3), darker(tint), 3)


@drawer("dining_table")
def dining_table(ctx, w, h):
    """A long table seen from the front; its cloth-covered top fills the upper quarter, where food stands."""
    top, skirt = h * 0.14, h * 0.58
    for x in (0.1, 0.86):
        rounded_rect(ctx, w * x, skirt - 20, w * 0.04, h - skirt + 18, 8)
        paint(ctx, "#a0714f", "#5e4330", 3)
    rounded_rect(ctx, w * 0.01, top, w * 0.98, skirt - top, 24)
    paint(ctx, WHITE, "#d63031", 5)
    ctx.save()
    rounded_rect(ctx, w * 0.01, top, w * 0.98, skirt - top, 24)
    ctx.clip()
    for i in range(0, w, 44):
        ctx.rectangle(i, top, 22, skirt)
        paint(ctx, (1, 0.45, 0.5, 0.55), None)
    ctx.restore()
    for i in range(17):
        ellipse(ctx, w * (0.03 + i * 0.059), skirt, w * 0.032, h * 0.03)
        paint(ctx, WHITE, "#d63031", 3)
    ellipse(ctx, w / 2, top, w * 0.49, top - 4)
    paint(ctx, "#fff5f5", "#d63031", 5)


@drawer("plate")
def plate(ctx, w, h, tint):
    ellipse(ctx, w / 2, h / 2, w * 0.47, h * 0.44)
    paint(ctx, tint, darker(tint), 3)
    ellipse(ctx, w / 2, h * 0.46, w * 0.36, h * 0.28)
    paint(ctx, WHITE, None)


@drawer("cake_stand")
def cake_stand(ctx, w, h, tint):
    rounded_rect(ctx, w * 0.42, h * 0.4, w * 0.16, h * 0.5, 4)
    paint(ctx, tint, darker(tint), 3)
    ellipse(ctx, w / 2, h * 0.9, w * 0.22, h * 0.08)
    paint(ctx, tint, darker(tint), 3)
    ellipse(ctx, w / 2, h * 0.36, w * 0.48, h * 0.24)
    paint(ctx, WHITE, tint, 5)


@drawer("glass")
def glass(ctx, w, h, tint):
    ctx.move_to(w * 0.62, h * 0.3)
    ctx.line_to(w * 0.86, h * 0.02)
    ctx.set_source_rgb(*colour("#ff6b9d"))
    ctx.set_line_width(w * 0.1)
    ctx.stroke()
    shapes.polygon(ctx, [(w * 0.1, h * 0.2), (w * 0.9, h * 0.2), (w * 0.8, h * 0.97), (w * 0.2, h * 0.97)])
    paint(ctx, (0.85, 0.95, 1, 0.6), "#74b9ff", 3)
    shapes.polygon(ctx, [(w * 0.15, h * 0.4), (w * 0.85, h * 0.4), (w * 0.78, h * 0.93), (w * 0.22, h * 0.93)])
    paint(ctx, tint, None)


@drawer("carpet")
def carpet(ctx, w, h):
    ellipse(ctx, w / 2, h / 2, w * 0.48, h * 0.45)
    paint(ctx, "#ff9ecf", "#e05297", 6)
    ellipse(ctx, w / 2, h / 2, w * 0.38, h * 0.33)
    paint(ctx, "#ffc2e2", None)
    for i in range(24):
        angle = i * 2 * math.pi / 24
        ellipse(ctx, w / 2 + w * 0.48 * math.cos(angle), h / 2 + h * 0.45 * math.sin(angle), 8, 8)
        paint(ctx, "#ffffff", None)
