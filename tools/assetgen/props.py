"""Small things: buttons and their icons, food, stickers, the hand, cards, pillow, stars and particle textures."""
import math

import pets
import shapes
from pictures import drawer
from shapes import colour, darker, ellipse, lighter, paint, rounded_rect, star

WHITE = (1, 1, 1)


# Icons, drawn white in a square of side s centred on (0, 0).
def icon_play(ctx, s):
    shapes.polygon(ctx, [(-0.22 * s, -0.3 * s), (0.32 * s, 0), (-0.22 * s, 0.3 * s)])
    paint(ctx, WHITE, None)


def icon_music(ctx, s):
    ctx.set_source_rgb(*WHITE)
    ellipse(ctx, -0.17 * s, 0.22 * s, 0.12 * s, 0.09 * s)
    ellipse(ctx, 0.2 * s, 0.14 * s, 0.12 * s, 0.09 * s)
    ctx.fill()
    ctx.set_line_width(0.06 * s)
    ctx.move_to(-0.07 * s, 0.22 * s)
    ctx.line_to(-0.07 * s, -0.28 * s)
    ctx.line_to(0.3 * s, -0.36 * s)
    ctx.line_to(0.3 * s, 0.14 * s)
    ctx.stroke()


def icon_speaker(ctx, s):
    shapes.polygon(ctx, [(-0.32 * s, -0.1 * s), (-0.15 * s, -0.1 * s), (0.05 * s, -0.3 * s), (0.05 * s, 0.3 * s),
                         (-0.15 * s, 0.1 * s), (-0.32 * s, 0.1 * s)])
    paint(ctx, WHITE, None)
    ctx.set_line_width(0.05 * s)
    for radius in (0.15, 0.27):
        ctx.arc(0.05 * s, 0, radius * s, -0.8, 0.8)
        ctx.stroke()


def strike(ctx, s):
    ctx.set_source_rgb(0.9, 0.15, 0.2)
    ctx.set_line_width(0.09 * s)
    ctx.move_to(-0.33 * s, -0.33 * s)
    ctx.line_to(0.33 * s, 0.33 * s)
    ctx.stroke()


def icon_music_off(ctx, s):
    icon_music(ctx, s)
    strike(ctx, s)


def icon_speaker_off(ctx, s):
    icon_speaker(ctx, s)
    strike(ctx, s)


def icon_cross(ctx, s):
    ctx.set_source_rgb(*WHITE)
    ctx.set_line_width(0.13 * s)
    for sign in (1, -1):
        ctx.move_to(-0.2 * s, -0.2 * s * sign)
        ctx.line_to(0.2 * s, 0.2 * s * sign)
    ctx.stroke()


def icon_gear(ctx, s):
    teeth = 8
    ctx.new_sub_path()
    for i in range(teeth * 4):
        angle = i * 2 * math.pi / (teeth * 4)
        radius = 0.34 * s if (i // 2) % 2 == 0 else 0.25 * s
        ctx.line_to(radius * math.cos(angle), radius * math.sin(angle))
    ctx.close_path()
    ctx.new_sub_path()
    ctx.arc_negative(0, 0, 0.11 * s, 2 * math.pi, 0)
    paint(ctx, WHITE, None)


def icon_grid(ctx, s):
    for dx in (-1, 1):
        for dy in (-1, 1):
            rounded_rect(ctx, dx * 0.17 * s - 0.13 * s, dy * 0.17 * s - 0.13 * s, 0.26 * s, 0.26 * s, 0.05 * s)
    paint(ctx, WHITE, None)


def icon_camera(ctx, s):
    rounded_rect(ctx, -0.33 * s, -0.18 * s, 0.66 * s, 0.46 * s, 0.08 * s)
    rounded_rect(ctx, -0.12 * s, -0.28 * s, 0.24 * s, 0.14 * s, 0.04 * s)
    paint(ctx, WHITE, None)
    ellipse(ctx, 0, 0.05 * s, 0.14 * s, 0.14 * s)
    paint(ctx, "#1dd1a1", None)


def icon_left(ctx, s):
    shapes.polygon(ctx, [(-0.32 * s, 0), (0.02 * s, -0.3 * s), (0.02 * s, -0.12 * s), (0.3 * s, -0.12 * s),
                         (0.3 * s, 0.12 * s), (0.02 * s, 0.12 * s), (0.02 * s, 0.3 * s)])
    paint(ctx, WHITE, None)


def icon_right(ctx, s):
    ctx.save()
    ctx.scale(-1, 1)
    icon_left(ctx, s)
    ctx.restore()


def icon_home(ctx, s):
    shapes.polygon(ctx, [(0, -0.34 * s), (0.34 * s, -0.02 * s), (0.24 * s, -0.02 * s), (0.24 * s, 0.3 * s),
                         (-0.24 * s, 0.3 * s), (-0.24 * s, -0.02 * s), (-0.34 * s, -0.02 * s)])
    paint(ctx, WHITE, None)
    rounded_rect(ctx, -0.07 * s, 0.08 * s, 0.14 * s, 0.22 * s, 0.03 * s)
    paint(ctx, "#54a0ff", None)


def icon_tick(ctx, s):
    ctx.set_source_rgb(*WHITE)
    ctx.set_line_width(0.13 * s)
    ctx.move_to(-0.26 * s, 0.02 * s)
    ctx.line_to(-0.06 * s, 0.22 * s)
    ctx.line_to(0.28 * s, -0.2 * s)
    ctx.stroke()


ICONS = {"play": icon_play, "music": icon_music, "music_off": icon_music_off, "speaker": icon_speaker,
         "speaker_off": icon_speaker_off, "cross": icon_cross, "gear": icon_gear, "grid": icon_grid,
         "camera": icon_camera, "left": icon_left, "right": icon_right, "home": icon_home, "tick": icon_tick}


def glossy_blob(ctx, w, h, fill):
    """A round (or pill-shaped) candy button filling the canvas, with a shine on top."""
    border = max(3.0, min(w, h) * 0.05)
    rounded_rect(ctx, border, border, w - 2 * border, h - 2 * border, min(w, h) / 2 - border)
    ctx.set_source(shapes.gradient(ctx, 0, 0, 0, h, [(0, lighter(fill, 0.3)), (1, darker(fill, 0.15))]))
    ctx.fill_preserve()
    ctx.set_source_rgb(*WHITE)
    ctx.set_line_width(border)
    ctx.stroke()
    rounded_rect(ctx, w * 0.22, h * 0.12, w * 0.56, h * 0.2, h * 0.1)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()


@drawer("button")
def button(ctx, w, h, tint, icon):
    glossy_blob(ctx, w, h, tint)
    ctx.translate(w / 2, h / 2)
    ICONS[icon](ctx, min(w, h) * 0.95)


@drawer("arrow")
def arrow(ctx, w, h, direction):
    ctx.translate(w / 2, h / 2)
    if direction == "right":
        ctx.scale(-1, 1)
    shapes.polygon(ctx, [(-w * 0.38, 0), (w * 0.34, -h * 0.42), (w * 0.2, 0), (w * 0.34, h * 0.42)])
    paint(ctx, "#a55eea", WHITE, 4)


@drawer("title")
def title(ctx, w, h):
    """The game's name on one line along the top: below it, on the main screen, the bunny raises its ears."""
    for i, (x, y, size) in enumerate([(0.05, 0.16, 16), (0.95, 0.14, 20), (0.5, 0.06, 12), (0.08, 0.56, 12),
                                      (0.93, 0.5, 14)]):
        star(ctx, w * x, h * y, size, size * 0.45)
        paint(ctx, ["#feca57", "#ff9ff3", "#48dbfb", "#feca57", "#ff6b9d"][i], WHITE, 2)
    size = h * 0.3
    words = (("Pyjama", "#ff6b9d"), ("Party!", "#a55eea"))
    ctx.select_font_face("Comic Neue", shapes.cairo.FONT_SLANT_NORMAL, shapes.cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    gap = size * 0.3
    widths = [ctx.text_extents(word).x_advance for word, _ in words]
    left = (w - sum(widths) - gap) / 2
    for (word, fill), width in zip(words, widths):
        shapes.text(ctx, word, left + width / 2, h * 0.33, size, fill, outline=WHITE, width=10)
        left += width + gap


def tool_icon_card(ctx, s):
    ctx.rotate(-0.12)
    rounded_rect(ctx, -0.32 * s, -0.22 * s, 0.64 * s, 0.44 * s, 0.05 * s)
    paint(ctx, WHITE, "#c56cf0", 4)
    shapes.heart(ctx, 0, 0, 0.28 * s)
    paint(ctx, "#ff6b9d", None)


def tool_icon_text(ctx, s):
    shapes.text(ctx, "Abc", -0.06 * s, 0, 0.36 * s, "#ff6b9d", outline=WHITE, width=6)
    ctx.save()
    ctx.translate(0.3 * s, 0.02 * s)
    ctx.rotate(0.6)
    rounded_rect(ctx, -0.04 * s, -0.26 * s, 0.08 * s, 0.4 * s, 0.02 * s)
    paint(ctx, "#ffa502", darker("#ffa502"), 2)
    ctx.restore()


def tool_icon_sticker(ctx, s):
    star(ctx, 0, 0.02 * s, 0.34 * s, 0.15 * s)
    paint(ctx, "#feca57", WHITE, 5)
    shapes.polygon(ctx, [(0.1 * s, 0.3 * s), (0.3 * s, 0.1 * s), (0.28 * s, 0.3 * s)])
    paint(ctx, "#dddddd", None)


TOOL_ICONS = {"card": tool_icon_card, "text": tool_icon_text, "sticker": tool_icon_sticker}


@drawer("tool_button")
def tool_button(ctx, w, h, icon, tint):
    rounded_rect(ctx, 6, 6, w - 12, h - 12, 30)
    ctx.set_source(shapes.gradient(ctx, 0, 0, 0, h, [(0, lighter(tint, 0.3)), (1, tint)]))
    ctx.fill_preserve()
    ctx.set_source_rgb(*WHITE)
    ctx.set_line_width(6)
    ctx.stroke()
    ctx.translate(w / 2, h / 2)
    TOOL_ICONS[icon](ctx, min(w, h) * 1.05)


@drawer("hand")
def hand(ctx, w, h):
    """A chubby cartoon hand pointing up-left; the fingertip is near the top-left corner."""
    skin, line = "#ffd2a8", "#b06a3b"
    ctx.translate(w * 0.58, h * 0.6)
    ctx.rotate(-0.62)
    rounded_rect(ctx, -18, -112, 36, 110, 18)
    paint(ctx, skin, line, 5)
    rounded_rect(ctx, -48, -22, 96, 100, 34)
    paint(ctx, skin, line, 5)
    for dx in (-30, -4, 22):
        ellipse(ctx, dx + 8, -14, 14, 20)
        paint(ctx, skin, line, 4)
    ellipse(ctx, -50, 18, 14, 26)
    paint(ctx, skin, line, 4)
    rounded_rect(ctx, -40, 70, 80, 34, 10)
    paint(ctx, "#54a0ff", darker("#54a0ff"), 4)


# Food, drawn in the middle of a w x h canvas.
def food_cake(ctx, w, h):
    rounded_rect(ctx, w * 0.1, h * 0.4, w * 0.8, h * 0.5, 10)
    paint(ctx, "#ffeaa7", "#b5835a", 3)
    rounded_rect(ctx, w * 0.1, h * 0.3, w * 0.8, h * 0.22, 10)
    paint(ctx, "#ff9ff3", "#c2559f", 3)
    for i in range(4):
        ellipse(ctx, w * (0.22 + i * 0.19), h * 0.5, w * 0.06, h * 0.06)
        paint(ctx, "#ff9ff3", None)
    ctx.rectangle(w * 0.47, h * 0.08, w * 0.06, h * 0.24)
    paint(ctx, "#74b9ff", None)
    ellipse(ctx, w * 0.5, h * 0.07, w * 0.04, h * 0.07)
    paint(ctx, "#ffa502", None)
    ellipse(ctx, w * 0.5, h * 0.26, w * 0.08, h * 0.07)
    paint(ctx, "#ff4757", "#a4222d", 2)


def food_chocolate(ctx, w, h):
    ctx.translate(w / 2, h / 2)
    ctx.rotate(-0.08)
    rounded_rect(ctx, -w * 0.44, -h * 0.4, w * 0.88, h * 0.8, 6)
    paint(ctx, "#8e5a3c", "#4a2b1a", 3)
    for col in range(3):
        for row in range(2):
            rounded_rect(ctx, -w * 0.38 + col * w * 0.26, -h * 0.32 + row * h * 0.34, w * 0.22, h * 0.28, 4)
            paint(ctx, "#a8704c", None)
    shapes.polygon(ctx, [(-w * 0.44, h * 0.1), (w * 0.44, -h * 0.05), (w * 0.44, h * 0.4), (-w * 0.44, h * 0.4)])
    paint(ctx, "#ff6b9d", "#b03a67", 3)


def food_cupcake(ctx, w, h):
    shapes.polygon(ctx, [(w * 0.18, h * 0.5), (w * 0.82, h * 0.5), (w * 0.7, h * 0.95), (w * 0.3, h * 0.95)])
    paint(ctx, "#74b9ff", "#2d6fb5", 3)
    for x in (0.35, 0.5, 0.65):
        ctx.move_to(w * x, h * 0.52)
        ctx.line_to(w * (x + (0.5 - x) * 0.3), h * 0.93)
    ctx.set_line_width(2)
    ctx.stroke()
    for cx, cy, r in ((0.3, 0.45, 0.2), (0.7, 0.45, 0.2), (0.5, 0.32, 0.24)):
        ellipse(ctx, w * cx, h * cy, w * r, h * r * 0.8)
        paint(ctx, "#fff0f6", "#d68fb0", 3)
    ellipse(ctx, w * 0.5, h * 0.12, w * 0.09, h * 0.08)
    paint(ctx, "#ff4757", "#a4222d", 2)


def food_sandwich(ctx, w, h):
    shapes.polygon(ctx, [(w * 0.06, h * 0.85), (w * 0.94, h * 0.85), (w * 0.5, h * 0.1)])
    paint(ctx, "#f8d48a", "#b5835a", 3)
    shapes.polygon(ctx, [(w * 0.14, h * 0.74), (w * 0.86, h * 0.74), (w * 0.8, h * 0.64), (w * 0.2, h * 0.64)])
    paint(ctx, "#7bed9f", "#2f9e57", 2)
    shapes.polygon(ctx, [(w * 0.2, h * 0.62), (w * 0.8, h * 0.62), (w * 0.74, h * 0.53), (w * 0.26, h * 0.53)])
    paint(ctx, "#ff6b81", "#b03a4d", 2)
    shapes.polygon(ctx, [(w * 0.26, h * 0.5), (w * 0.74, h * 0.5), (w * 0.69, h * 0.42), (w * 0.31, h * 0.42)])
    paint(ctx, "#feca57", "#b58a1f", 2)


def food_candy(ctx, w, h):
    for sign in (-1, 1):
        shapes.polygon(ctx, [(w / 2 + sign * w * 0.2, h / 2), (w / 2 + sign * w * 0.47, h * 0.15),
                             (w / 2 + sign * w * 0.47, h * 0.85)])
        paint(ctx, "#ff9ff3", "#c2559f", 3)
    ellipse(ctx, w / 2, h / 2, w * 0.24, h * 0.36)
    paint(ctx, "#ff6b9d", "#b03a67", 3)
    ctx.set_source_rgb(*WHITE)
    ctx.set_line_width(3)
    for dx in (-0.1, 0.02, 0.14):
        ctx.move_to(w * (0.5 + dx), h * 0.2)
        ctx.line_to(w * (0.5 + dx - 0.08), h * 0.8)
    ctx.stroke()


FOODS = {"cake": food_cake, "chocolate": food_chocolate, "cupcake": food_cupcake, "sandwich": food_sandwich,
         "candy": food_candy}


@drawer("food")
def food(ctx, w, h, food):
    FOODS[food](ctx, w, h)


# Stickers: a motif drawn in a square of side s centred on (0, 0), y down.
def motif_star(ctx, s):
    star(ctx, 0, 0, 0.45 * s, 0.2 * s)
    paint(ctx, "#feca57", "#d68910", 3)


def motif_heart(ctx, s):
    shapes.heart(ctx, 0, 0, 0.85 * s)
    paint(ctx, "#ff6b9d", "#b03a67", 3)


def motif_balloon(ctx, s):
    ctx.move_to(0, 0.2 * s)
    ctx.curve_to(-0.1 * s, 0.3 * s, 0.1 * s, 0.38 * s, 0, 0.48 * s)
    ctx.set_source_rgb(*OUT)
    ctx.set_line_width(2)
    ctx.stroke()
    ellipse(ctx, 0, -0.08 * s, 0.26 * s, 0.32 * s)
    paint(ctx, "#ff4757", "#a4222d", 3)
    ellipse(ctx, -0.1 * s, -0.2 * s, 0.05 * s, 0.09 * s)
    paint(ctx, (1, 1, 1, 0.6), None)


def motif_moon(ctx, s):
    shapes.crescent(ctx, 0, 0, 0.42 * s, "#d4ac0d")
    shapes.crescent(ctx, -0.02 * s, 0.01 * s, 0.37 * s, "#ffeaa7", bite=(0.5, -0.3))


def motif_food(name):
    def draw(ctx, s):
        ctx.translate(-0.42 * s, -0.42 * s)
        FOODS[name](ctx, 0.84 * s, 0.84 * s)
    return draw


def motif_flower(ctx, s):
    for i in range(5):
        angle = i * 2 * math.pi / 5
        ellipse(ctx, 0.24 * s * math.cos(angle), 0.24 * s * math.sin(angle), 0.17 * s, 0.17 * s)
        paint(ctx, "#ff9ff3", "#c2559f", 2)
    ellipse(ctx, 0, 0, 0.14 * s, 0.14 * s)
    paint(ctx, "#feca57", "#d68910", 2)


def motif_rainbow(ctx, s):
    ctx.set_line_width(0.08 * s)
    for i, shade in enumerate(["#ff4757", "#ffa502", "#feca57", "#2ed573", "#1e90ff", "#a55eea"]):
        ctx.arc(0, 0.22 * s, (0.44 - i * 0.07) * s, math.pi, 2 * math.pi)
        ctx.set_source_rgb(*colour(shade))
        ctx.stroke()


def motif_crown(ctx, s):
    shapes.polygon(ctx, [(-0.4 * s, 0.25 * s), (-0.4 * s, -0.2 * s), (-0.2 * s, 0.02 * s), (0, -0.3 * s),
                         (0.2 * s, 0.02 * s), (0.4 * s, -0.2 * s), (0.4 * s, 0.25 * s)])
    paint(ctx, "#feca57", "#d68910", 3)
    for dx in (-0.2, 0, 0.2):
        ellipse(ctx, dx * s, 0.14 * s, 0.05 * s, 0.05 * s)
        paint(ctx, "#ff6b9d", None)


def motif_gift(ctx, s):
    rounded_rect(ctx, -0.36 * s, -0.12 * s, 0.72 * s, 0.52 * s, 4)
    paint(ctx, "#48dbfb", "#0a83a8", 3)
    ctx.rectangle(-0.07 * s, -0.12 * s, 0.14 * s, 0.52 * s)
    paint(ctx, "#ff6b9d", None)
    for sign in (-1, 1):
        ellipse(ctx, sign * 0.14 * s, -0.2 * s, 0.14 * s, 0.08 * s)
        paint(ctx, "#ff6b9d", "#b03a67", 2)


def motif_bow(ctx, s):
    for sign in (-1, 1):
        shapes.polygon(ctx, [(0, 0), (sign * 0.44 * s, -0.28 * s), (sign * 0.44 * s, 0.28 * s)])
        paint(ctx, "#ff6b9d", "#b03a67", 3)
    ellipse(ctx, 0, 0, 0.1 * s, 0.12 * s)
    paint(ctx, "#ff9ff3", "#b03a67", 3)


def motif_butterfly(ctx, s):
    for sign in (-1, 1):
        ellipse(ctx, sign * 0.22 * s, -0.12 * s, 0.2 * s, 0.22 * s)
        paint(ctx, "#a55eea", "#5f27cd", 3)
        ellipse(ctx, sign * 0.18 * s, 0.2 * s, 0.14 * s, 0.15 * s)
        paint(ctx, "#48dbfb", "#0a83a8", 3)
    ellipse(ctx, 0, 0.02 * s, 0.05 * s, 0.3 * s)
    paint(ctx, "#57606f", None)


def motif_sun(ctx, s):
    star(ctx, 0, 0, 0.46 * s, 0.32 * s, points=12)
    paint(ctx, "#ffa502", None)
    ellipse(ctx, 0, 0, 0.28 * s, 0.28 * s)
    paint(ctx, "#feca57", "#d68910", 3)


def motif_cloud(ctx, s):
    for dx, dy, r in ((-0.2, 0.05, 0.18), (0.0, -0.08, 0.24), (0.22, 0.05, 0.18)):
        ellipse(ctx, dx * s, dy * s, r * s, r * s)
    rounded_rect(ctx, -0.36 * s, 0.0, 0.72 * s, 0.22 * s, 0.1 * s)
    paint(ctx, "#dff9fb", None)


def motif_music(ctx, s):
    ctx.save()
    ctx.scale(1, 1)
    rounded_rect(ctx, -0.42 * s, -0.42 * s, 0.84 * s, 0.84 * s, 0.42 * s)
    paint(ctx, "#a55eea", None)
    icon_music(ctx, 0.9 * s)
    ctx.restore()


def motif_teddy(ctx, s):
    for sign in (-1, 1):
        ellipse(ctx, sign * 0.24 * s, -0.26 * s, 0.11 * s, 0.11 * s)
        paint(ctx, "#c68642", "#7a4a1e", 3)
    ellipse(ctx, 0, 0, 0.32 * s, 0.3 * s)
    paint(ctx, "#c68642", "#7a4a1e", 3)
    ellipse(ctx, 0, 0.1 * s, 0.14 * s, 0.1 * s)
    paint(ctx, "#f3d3a4", None)
    for sign in (-1, 1):
        ellipse(ctx, sign * 0.11 * s, -0.06 * s, 0.035 * s, 0.035 * s)
        paint(ctx, "#2f3542", None)
    ellipse(ctx, 0, 0.06 * s, 0.04 * s, 0.03 * s)
    paint(ctx, "#2f3542", None)


def motif_pillow(ctx, s):
    ctx.scale(s / 170, s / 170)
    ctx.translate(-85, -60)
    pillow(ctx, 170, 120)


def motif_lollipop(ctx, s):
    ctx.rectangle(-0.03 * s, 0, 0.06 * s, 0.46 * s)
    paint(ctx, WHITE, "#999999", 1)
    ctx.arc(0, -0.1 * s, 0.3 * s, 0, 2 * math.pi)
    paint(ctx, "#ff6b9d", "#b03a67", 3)
    ctx.set_source_rgb(*WHITE)
    ctx.set_line_width(0.05 * s)
    ctx.arc(0, -0.1 * s, 0.16 * s, 0, 4.5)
    ctx.stroke()


def motif_icecream(ctx, s):
    shapes.polygon(ctx, [(-0.2 * s, 0), (0.2 * s, 0), (0, 0.46 * s)])
    paint(ctx, "#f8c471", "#b5835a", 3)
    ellipse(ctx, 0, -0.12 * s, 0.24 * s, 0.2 * s)
    paint(ctx, "#ff9ff3", "#c2559f", 3)
    ellipse(ctx, 0, -0.34 * s, 0.06 * s, 0.06 * s)
    paint(ctx, "#ff4757", None)


def motif_paw(ctx, s):
    ellipse(ctx, 0, 0.12 * s, 0.22 * s, 0.18 * s)
    for dx, dy in ((-0.26, -0.1), (-0.1, -0.26), (0.1, -0.26), (0.26, -0.1)):
        ellipse(ctx, dx * s, dy * s, 0.08 * s, 0.1 * s)
    paint(ctx, "#ff6b9d", None)


def motif_sparkle(ctx, s):
    for dx, dy, size in ((0, 0, 0.4), (0.3, -0.28, 0.14), (-0.3, 0.28, 0.12)):
        star(ctx, dx * s, dy * s, size * s, size * 0.3 * s, points=4)
        paint(ctx, "#48dbfb", "#0a83a8", 2)


def motif_donut(ctx, s):
    ctx.arc(0, 0, 0.4 * s, 0, 2 * math.pi)
    ctx.arc_negative(0, 0, 0.13 * s, 2 * math.pi, 0)
    paint(ctx, "#e1b382", "#9a6b3f", 3)
    ctx.arc(0, 0, 0.33 * s, 0, 2 * math.pi)
    ctx.arc_negative(0, 0, 0.17 * s, 2 * math.pi, 0)
    paint(ctx, "#ff9ff3", None)
    for i in range(8):
        angle = i * 0.8
        ctx.rectangle(0.25 * s * math.cos(angle), 0.25 * s * math.sin(angle), 0.05 * s, 0.02 * s)
        paint(ctx, ["#48dbfb", "#feca57", "#2ed573"][i % 3], None)


def motif_party_hat(ctx, s):
    shapes.polygon(ctx, [(-0.3 * s, 0.36 * s), (0.3 * s, 0.36 * s), (0, -0.36 * s)])
    paint(ctx, "#48dbfb", "#0a83a8", 3)
    for dy in (0.0, 0.22):
        ellipse(ctx, 0, dy * s, 0.05 * s, 0.05 * s)
        paint(ctx, "#feca57", None)
    ellipse(ctx, 0, -0.38 * s, 0.08 * s, 0.08 * s)
    paint(ctx, "#ff6b9d", None)


def motif_slipper(ctx, s):
    ellipse(ctx, 0, 0.08 * s, 0.42 * s, 0.2 * s)
    paint(ctx, "#ff9ff3", "#c2559f", 3)
    ellipse(ctx, -0.12 * s, 0.0, 0.22 * s, 0.14 * s)
    paint(ctx, WHITE, "#c2559f", 3)


def motif_toothbrush(ctx, s):
    ctx.rotate(-0.6)
    rounded_rect(ctx, -0.44 * s, -0.05 * s, 0.7 * s, 0.1 * s, 0.05 * s)
    paint(ctx, "#1e90ff", "#0a4f8f", 2)
    rounded_rect(ctx, 0.22 * s, -0.16 * s, 0.2 * s, 0.12 * s, 0.03 * s)
    paint(ctx, WHITE, "#999999", 2)


def motif_bed(ctx, s):
    rounded_rect(ctx, -0.44 * s, -0.3 * s, 0.14 * s, 0.66 * s, 0.05 * s)
    paint(ctx, "#c68642", "#7a4a1e", 2)
    rounded_rect(ctx, -0.36 * s, 0.0, 0.8 * s, 0.2 * s, 0.05 * s)
    paint(ctx, "#74b9ff", "#2d6fb5", 2)
    ellipse(ctx, -0.18 * s, -0.04 * s, 0.12 * s, 0.07 * s)
    paint(ctx, WHITE, "#999999", 2)


def motif_book(ctx, s):
    for sign, shade in ((-1, "#ff6b81"), (1, "#ff6b81")):
        shapes.polygon(ctx, [(0, -0.2 * s), (sign * 0.4 * s, -0.3 * s), (sign * 0.4 * s, 0.28 * s), (0, 0.36 * s)])
        paint(ctx, WHITE, shade, 3)


def motif_lamp(ctx, s):
    shapes.polygon(ctx, [(-0.26 * s, -0.02 * s), (0.26 * s, -0.02 * s), (0.14 * s, -0.38 * s), (-0.14 * s, -0.38 * s)])
    paint(ctx, "#feca57", "#d68910", 3)
    ctx.rectangle(-0.03 * s, -0.02 * s, 0.06 * s, 0.34 * s)
    paint(ctx, "#57606f", None)
    ellipse(ctx, 0, 0.36 * s, 0.2 * s, 0.06 * s)
    paint(ctx, "#57606f", None)


def motif_owl(ctx, s):
    ellipse(ctx, 0, 0.04 * s, 0.32 * s, 0.4 * s)
    paint(ctx, "#a0785a", "#5e4330", 3)
    for sign in (-1, 1):
        ellipse(ctx, sign * 0.14 * s, -0.1 * s, 0.12 * s, 0.12 * s)
        paint(ctx, WHITE, "#5e4330", 2)
        ellipse(ctx, sign * 0.14 * s, -0.1 * s, 0.05 * s, 0.05 * s)
        paint(ctx, "#2f3542", None)
    shapes.polygon(ctx, [(-0.05 * s, 0.02 * s), (0.05 * s, 0.02 * s), (0, 0.1 * s)])
    paint(ctx, "#ffa502", None)


OUT = shapes.OUTLINE
MOTIFS = {"star": motif_star, "heart": motif_heart, "balloon": motif_balloon, "moon": motif_moon,
          "cake": motif_food("cake"), "cupcake": motif_food("cupcake"), "candy": motif_food("candy"),
          "flower": motif_flower, "rainbow": motif_rainbow, "crown": motif_crown, "gift": motif_gift, "bow": motif_bow,
          "butterfly": motif_butterfly, "sun": motif_sun, "cloud": motif_cloud, "music": motif_music,
          "teddy": motif_teddy, "pillow": motif_pillow, "lollipop": motif_lollipop, "icecream": motif_icecream,
          "paw": motif_paw, "sparkle": motif_sparkle, "donut": motif_donut, "party_hat": motif_party_hat,
          "slipper": motif_slipper, "toothbrush": motif_toothbrush, "bed": motif_bed, "book": motif_book,
          "lamp": motif_lamp, "owl": motif_owl}


def sticker_motif(ctx, w, h, motif):
    ctx.save()
    ctx.translate(w / 2, h / 2)
    MOTIFS[motif](ctx, min(w, h) * 0.9)
    ctx.restore()


@drawer("sticker")
def sticker(ctx, w, h, motif):
    sticker_motif(ctx, w, h, motif)


@drawer("sticker_thumb")
def sticker_thumb(ctx, w, h, motif):
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 18)
    paint(ctx, WHITE, "#ff9ff3", 4)
    ctx.translate(w * 0.1, h * 0.1)
    sticker_motif(ctx, w * 0.8, h * 0.8, motif)


CARD_DESIGNS = {1: ("#ffe4f2", "#ff6b9d", "heart"), 2: ("#e4f9ff", "#48dbfb", "star"),
                3: ("#fff7d6", "#feca57", "moon"), 4: ("#efe4ff", "#a55eea", "balloon"),
                5: ("#e6ffe9", "#2ed573", "flower")}


@drawer("card")
def card(ctx, w, h, design):
    """Plain white paper inside a dashed line, where the text styles go; the motifs stay in the margin:
    small ones in the corners, a row along the bottom."""
    paper, trim, motif = CARD_DESIGNS[design]
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 24)
    paint(ctx, paper, trim, 8)
    rounded_rect(ctx, 22, 22, w - 44, h - 44, 16)
    ctx.set_source_rgb(*WHITE)
    ctx.fill_preserve()
    ctx.set_dash([14, 10])
    ctx.set_source_rgb(*colour(trim))
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.set_dash([])
    places = [(20, 20, 26), (w - 20, 20, 26), (20, h - 20, 26), (w - 20, h - 20, 26)]
    places += [(w * x, h - 36, 40) for x in (0.3, 0.5, 0.7)]
    for cx, cy, size in places:
        ctx.save()
        ctx.translate(cx, cy)
        MOTIFS[motif](ctx, size)
        ctx.restore()


@drawer("pillow")
def pillow(ctx, w, h):
    ctx.move_to(w * 0.08, h * 0.12)
    ctx.curve_to(w * 0.4, h * 0.2, w * 0.6, h * 0.2, w * 0.92, h * 0.12)
    ctx.curve_to(w * 0.82, h * 0.4, w * 0.82, h * 0.6, w * 0.92, h * 0.88)
    ctx.curve_to(w * 0.6, h * 0.8, w * 0.4, h * 0.8, w * 0.08, h * 0.88)
    ctx.curve_to(w * 0.18, h * 0.6, w * 0.18, h * 0.4, w * 0.08, h * 0.12)
    ctx.close_path()
    paint(ctx, "#fff0f6", "#d68fb0", 4)
    for i in range(3):
        shapes.heart(ctx, w * (0.32 + i * 0.18), h * (0.45 + 0.1 * (i % 2)), w * 0.1)
        paint(ctx, "#ff9ff3", None)


@drawer("dizzy_stars")
def dizzy_stars(ctx, w, h, frame):
    """Five stars on an ellipse, turned a sixth of the gap further in each frame."""
    count = 5
    for i in range(count):
        angle = (i + frame / 6) * 2 * math.pi / count
        x = w / 2 + w * 0.4 * math.cos(angle)
        y = h / 2 + h * 0.3 * math.sin(angle)
        size = 14 + 6 * (1 + math.sin(angle)) / 2
        star(ctx, x, y, size, size * 0.45, turn=angle)
        paint(ctx, "#feca57", "#d68910", 2)


@drawer("ring")
def ring(ctx, w, h):
    shapes.glow(ctx, w / 2, h / 2, w / 2, "#fff6a0", 0.5)
    ctx.arc(w / 2, h / 2, w * 0.4, 0, 2 * math.pi)
    ctx.set_source_rgb(*colour("#feca57"))
    ctx.set_line_width(w * 0.06)
    ctx.stroke()
    ctx.arc(w / 2, h / 2, w * 0.4, 0, 2 * math.pi)
    ctx.set_source_rgb(*WHITE)
    ctx.set_line_width(w * 0.02)
    ctx.stroke()


@drawer("progress_track")
def progress_track(ctx, w, h):
    rounded_rect(ctx, 2, 2, w - 4, h - 4, h / 2 - 2)
    paint(ctx, "#ffffff", "#a55eea", 4)


@drawer("progress_fill")
def progress_fill(ctx, w, h):
    rounded_rect(ctx, 7, 7, w - 14, h - 14, h / 2 - 7)
    ctx.set_source(shapes.gradient(ctx, 0, 0, w, 0, [(0, "#ff6b9d"), (0.5, "#feca57"), (1, "#2ed573")]))
    ctx.fill()
    rounded_rect(ctx, 14, 10, w - 28, (h - 20) / 3, 4)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()


@drawer("category_button")
def category_button(ctx, w, h, icon, on):
    fill = "#ff9ff3" if on else "#dcd0ff"
    if on:
        shapes.glow(ctx, w / 2, h / 2, w / 2, "#fff6a0", 0.9)
    ellipse(ctx, w / 2, h / 2, w * 0.42, h * 0.42)
    paint(ctx, fill, WHITE, 6)
    pets.item_icon(ctx, w / 2, h / 2, w * 0.78, icon)


@drawer("particle_texture")
def particle_texture(ctx, w, h, shape):
    """White soft shapes: the particle systems tint them with their colours."""
    ctx.translate(w / 2, h / 2)
    if shape == "feather":
        ctx.rotate(0.5)
        ellipse(ctx, 0, 0, w * 0.16, h * 0.44)
        paint(ctx, (1, 1, 1, 0.95), (0.85, 0.85, 0.9), 1.5)
        ctx.move_to(0, -h * 0.4)
        ctx.line_to(0, h * 0.48)
        ctx.set_source_rgba(0.8, 0.8, 0.85, 1)
        ctx.set_line_width(1.5)
        ctx.stroke()
    elif shape == "star":
        shapes.glow(ctx, 0, 0, w * 0.5, WHITE, 0.6)
        star(ctx, 0, 0, w * 0.42, w * 0.16)
        paint(ctx, WHITE, None)
    elif shape == "confetti":
        rounded_rect(ctx, -w * 0.4, -h * 0.22, w * 0.8, h * 0.44, 4)
        paint(ctx, WHITE, None)
    else:
        shapes.glow(ctx, 0, 0, w * 0.5, WHITE, 0.5)
        shapes.heart(ctx, 0, 0, w * 0.8)
        paint(ctx, WHITE, None)
