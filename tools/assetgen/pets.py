"""The four pets: their parts drawn in pet units (y up, facing left, origin at the skeleton root), the
rig geometry that makes the level-4 pieces line up, and the pictures made from those parts."""
import math

import shapes
from pictures import drawer
from shapes import colour, darker, ellipse, lighter, paint, rounded_rect

WHITE = (1, 1, 1)
INK = (0.2, 0.12, 0.22)

SPECIES = {
    1: {"name": "kitten", "fur": "#f7b2d9", "belly": "#ffe6f3", "accent": "#c56cf0", "hair": "#9b59d0",
        "ears": "cat", "tail": "cat", "feet": "#f7b2d9"},
    2: {"name": "puppy", "fur": "#e0a86e", "belly": "#fbe6c8", "accent": "#8a5a3a", "hair": "#8a5a3a",
        "ears": "floppy", "tail": "wag", "feet": "#fbe6c8"},
    3: {"name": "pony", "fur": "#f4efff", "belly": "#ffffff", "accent": "#ff7eb6", "hair": "#7ec8ff",
        "ears": "pony", "tail": "pony", "feet": "#b8a6d9"},
    4: {"name": "bunny", "fur": "#fff1b8", "belly": "#ffffff", "accent": "#ff9f43", "hair": "#ffb8dc",
        "ears": "bunny", "tail": "puff", "feet": "#fff1b8"},
}

HEAD_RADIUS = 122
# Where the head's features sit, relative to the head's centre.
EYES_FROM_HEAD = (-40, 12)
MOUTH_FROM_HEAD = (-70, -38)
# Torso centre of the whole-body skeletons: the refreshments level hangs the dresses there.
WHOLE_TORSO = (92, 228)
TAIL_FROM_TORSO = (118, 30)
WHOLE_HEAD = (-37, 458)

# The dress-up rig, from the game's placement numbers: body centre minus skeleton position; the goggles and
# cap target points minus the skeleton position, where the worn goggles and cap must land; and the face
# sprite's goggles and cap positions, anchor and image size. Pet 3's face hangs on no bone in the
# character selection, where its goggles land near (-33 - 0.1 width, 565 - 0.4 height): its face image is
# narrow and as tall as puts them on its eyes there too.
DRESSUP_TORSO = {1: (103, 243), 2: (96, 230), 3: (101, 228), 4: (88, 236)}
FACE_RIG = {
    1: {"goggles_target": (-46, 458), "cap_target": (7, 611), "goggles": (179, 71), "cap": (39, 14),
        "anchor": (0.5, 0.5), "size": (253, 300)},
    2: {"goggles_target": (-53, 445), "cap_target": (0, 598), "goggles": (94, 93), "cap": (-5, 68),
        "anchor": (0.18, 0.6), "size": (190, 190)},
    3: {"goggles_target": (-28, 441), "cap_target": (73, 576), "goggles": (100, 41), "cap": (-20, 55),
        "anchor": (0.1, 0.4), "size": (80, 310)},
    4: {"goggles_target": (-25, 439), "cap_target": (20, 554), "goggles": (109, 109), "cap": (-51, 94),
        "anchor": (0.1, 0.54), "size": (200, 200)},
}
# The game turns the worn items 210 degrees clockwise on the face.
ITEM_TURN = 210
# The Face bone of the whole-body pets, which carry no face image.
WHOLE_FACE_TURN = 150


def turn_clockwise(point, degrees):
    t = math.radians(degrees)
    x, y = point
    return (x * math.cos(t) + y * math.sin(t), -x * math.sin(t) + y * math.cos(t))


def angle_of(vector):
    return math.degrees(math.atan2(vector[1], vector[0]))


def face_turn(pet):
    """The Face bone's turn (degrees clockwise) and scale that carry the face's cap position as far from
    its goggles position, and in the same direction, as the cap target lies from the goggles target."""
    rig = FACE_RIG[pet]
    on_face = minus(rig["cap"], rig["goggles"])
    on_pet = minus(rig["cap_target"], rig["goggles_target"])
    turn = (angle_of(on_face) - angle_of(on_pet)) % 360
    return turn, math.hypot(*on_pet) / math.hypot(*on_face)


def head_tilt(pet):
    """How far (degrees counter-clockwise) the head leans, so that the worn items, upright as drawn, sit
    square on it: the face's turn plus the items' own turn."""
    return -((face_turn(pet)[0] + ITEM_TURN + 180) % 360 - 180)


def face_place(pet, point):
    """Where a point of the face image, in the face's own points, lands in the dress-up (pet units)."""
    rig = FACE_RIG[pet]
    turn, scale = face_turn(pet)
    local = tuple(p - a * s for p, a, s in zip(point, rig["anchor"], rig["size"]))
    offset = turn_clockwise(local, turn)
    return plus(face_bone(pet), (offset[0] * scale, offset[1] * scale))


def face_bone(pet):
    """Where the Face bone must be so that the worn goggles land on their target in the dress-up."""
    rig = FACE_RIG[pet]
    turn, scale = face_turn(pet)
    local = tuple(g - a * s for g, a, s in zip(rig["goggles"], rig["anchor"], rig["size"]))
    offset = turn_clockwise(local, turn)
    return minus(rig["goggles_target"], (offset[0] * scale, offset[1] * scale))


# The pony's cap target lies beside the dress-up's previous button: its caps are small, to stay clear of it.
CAP_SIZE = {3: 0.6}


def worn_shrink(pet, kind):
    """The worn items of a pet whose face is scaled up are drawn smaller, so they fit its head."""
    return min(1.0, 1 / face_turn(pet)[1]) * (CAP_SIZE.get(pet, 1.0) if kind == "cap" else 1.0)


def upright_head(pet):
    """The head's centre before it leans about the eyes, which are where the goggles land."""
    return minus(FACE_RIG[pet]["goggles_target"], EYES_FROM_HEAD)


def dressup_head(pet):
    return tilted(pet, upright_head(pet))


def tilted(pet, point):
    """A point of an upright dress-up head, as the leaning head shows it."""
    eyes = FACE_RIG[pet]["goggles_target"]
    return plus(eyes, turn_clockwise(minus(point, eyes), -head_tilt(pet)))


def plus(a, b):
    return (a[0] + b[0], a[1] + b[1])


def minus(a, b):
    return (a[0] - b[0], a[1] - b[1])


# Parts, drawn in pet units with y up. Each takes the species and the point it hangs on.
def leg(ctx, sp, top, far):
    fur = darker(sp["fur"], 0.12) if far else colour(sp["fur"])
    x, y = top
    rounded_rect(ctx, x - 23, y - 128, 46, 140, 22)
    paint(ctx, fur, INK, 4)
    rounded_rect(ctx, x - 26, y - 134, 52, 32, 16)
    paint(ctx, darker(sp["feet"], 0.1) if far else sp["feet"], INK, 4)


def leg_tops(torso):
    x, y = torso
    return {"leg_back_far": (x + 60, y - 30), "leg_front_far": (x - 70, y - 30),
            "leg_back": (x + 100, y - 40), "leg_front": (x - 105, y - 40)}


def tail(ctx, sp, base):
    x, y = base
    kind = sp["tail"]
    if kind == "puff":
        for dx, dy, r in ((10, 5, 28), (28, 18, 24), (18, 30, 22)):
            ellipse(ctx, x + dx, y + dy, r, r)
        paint(ctx, WHITE, INK, 4)
    elif kind == "pony":
        ctx.move_to(x, y + 10)
        ctx.curve_to(x + 50, y + 40, x + 66, y - 40, x + 44, y - 120)
        ctx.curve_to(x + 28, y - 60, x + 14, y - 30, x, y - 10)
        ctx.close_path()
        paint(ctx, sp["hair"], darker(sp["hair"]), 4)
    else:
        curl = 60 if kind == "cat" else 35
        ctx.move_to(x, y)
        ctx.curve_to(x + 40, y + 10, x + 25, y + curl + 30, x + 48, y + curl + 50)
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(30)
        ctx.stroke_preserve()
        ctx.set_source_rgb(*colour(sp["fur"]))
        ctx.set_line_width(22)
        ctx.stroke()
        ellipse(ctx, x + 48, y + curl + 50, 13, 13)
        paint(ctx, sp["belly"], None)


def torso(ctx, sp, centre):
    x, y = centre
    ellipse(ctx, x, y, 132, 84)
    paint(ctx, sp["fur"], INK, 5)
    ellipse(ctx, x - 10, y - 34, 90, 38)
    paint(ctx, sp["belly"], None)


def neck(ctx, sp, torso_centre, head):
    tx, ty = torso_centre
    hx, hy = head
    shapes.polygon(ctx, [(tx - 120, ty + 20), (tx - 40, ty + 60), (hx + 40, hy - 40), (hx - 45, hy - 70)])
    paint(ctx, sp["fur"], None)
    ctx.move_to(tx - 120, ty + 20)
    ctx.line_to(hx - 45, hy - 70)
    ctx.move_to(tx - 40, ty + 60)
    ctx.line_to(hx + 40, hy - 40)
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(5)
    ctx.stroke()


def ear(ctx, sp, head, side):
    """One ear; side -1 is the front (left) ear, +1 the back one."""
    x, y = head[0], head[1] + HEAD_RADIUS - 105
    kind = sp["ears"]
    fur, inner = colour(sp["fur"]), lighter(sp["accent"], 0.4)
    if kind == "cat":
        base = x + side * 45
        shapes.polygon(ctx, [(base - 40, y + 70), (base + side * 5, y + 160), (base + 40, y + 70)])
        paint(ctx, fur, INK, 5)
        shapes.polygon(ctx, [(base - 22, y + 80), (base + side * 4, y + 135), (base + 22, y + 80)])
        paint(ctx, inner, None)
    elif kind == "bunny":
        # Short enough to stay on screen in the dress-up and below the main screen's title.
        base = x + side * 32 + 10
        ctx.save()
        ctx.translate(base, y + 132)
        ctx.rotate(side * 0.15)
        ellipse(ctx, 0, 0, 28, 78)
        paint(ctx, fur, INK, 5)
        ellipse(ctx, 0, -5, 14, 56)
        paint(ctx, inner, None)
        ctx.restore()
    elif kind == "pony":
        base = x + side * 40 + 20
        shapes.polygon(ctx, [(base - 26, y + 80), (base + side * 6, y + 150), (base + 26, y + 80)])
        paint(ctx, fur, INK, 5)
    else:
        ctx.save()
        ctx.translate(x + (95 if side > 0 else 15), y + (45 if side > 0 else 75))
        ctx.rotate(-0.3 if side > 0 else 0.55)
        ellipse(ctx, 0, 0, 36, 78)
        paint(ctx, darker(sp["fur"], 0.25), INK, 5)
        ctx.restore()


def head(ctx, sp, centre):
    x, y = centre
    if sp["ears"] == "pony":
        ellipse(ctx, x + 10, y + 5, HEAD_RADIUS, HEAD_RADIUS * 0.95)
    else:
        ellipse(ctx, x, y, HEAD_RADIUS, HEAD_RADIUS * 0.92)
    paint(ctx, sp["fur"], INK, 5)
    mx, my = plus(centre, MOUTH_FROM_HEAD)
    ellipse(ctx, mx + 20, my + 14, 58, 40)
    paint(ctx, sp["belly"], INK, 4)
    ellipse(ctx, mx - 8, my + 34, 16, 11)
    paint(ctx, darker(sp["accent"], 0.2), None)
    for dx in (-55, 15):
        ellipse(ctx, x + dx, y - 30, 20, 12)
        paint(ctx, (1, 0.5, 0.65, 0.45), None)


def mane(ctx, sp, centre):
    """Hair on top of the head: a pony's mane, a forelock for the others."""
    x, y = centre
    shade = colour(sp["hair"])
    y += HEAD_RADIUS - 105
    if sp["ears"] == "pony":
        for i, (dx, dy, r) in enumerate(((10, 95, 40), (55, 80, 42), (85, 40, 40), (95, -10, 36), (80, -60, 30))):
            ellipse(ctx, x + dx, y + dy, r, r)
            paint(ctx, shade if i % 2 == 0 else "#ff9ff3", darker(shade), 3)
    else:
        for dx, dy, r in ((-30, 88, 22), (-5, 96, 24), (22, 92, 20)):
            ellipse(ctx, x + dx, y + dy, r, r * 0.8)
            paint(ctx, shade, darker(shade), 3)


def eyes(ctx, centre, state):
    x, y = centre
    for dx, scale in ((-30, 1.0), (30, 0.92)):
        ex = x + dx
        if state == "open":
            ellipse(ctx, ex, y, 22 * scale, 28 * scale)
            paint(ctx, WHITE, INK, 4)
        elif state == "closed":
            ctx.move_to(ex - 17, y - 2)
            ctx.curve_to(ex - 8, y - 12, ex + 8, y - 12, ex + 17, y - 2)
            ctx.set_source_rgb(*INK)
            ctx.set_line_width(5)
            ctx.stroke()
        elif state == "happy":
            ctx.move_to(ex - 17, y - 6)
            ctx.curve_to(ex - 8, y + 14, ex + 8, y + 14, ex + 17, y - 6)
            ctx.set_source_rgb(*INK)
            ctx.set_line_width(6)
            ctx.stroke()
        elif state == "sad":
            ellipse(ctx, ex, y - 4, 16 * scale, 18 * scale)
            paint(ctx, WHITE, INK, 4)
            ctx.move_to(ex - 18, y + 14 + dx * 0.2)
            ctx.line_to(ex + 18, y + 14 - dx * 0.2)
            ctx.set_line_width(5)
            ctx.stroke()
        else:
            ctx.move_to(ex, y)
            for i in range(1, 30):
                angle = i * 0.55
                ctx.line_to(ex + math.cos(angle) * i * 0.6, y + math.sin(angle) * i * 0.6)
            ctx.set_source_rgb(*INK)
            ctx.set_line_width(3)
            ctx.stroke()


def pupils(ctx, centre):
    x, y = centre
    for dx, scale in ((-30, 1.0), (30, 0.92)):
        ellipse(ctx, x + dx - 3, y - 2, 13 * scale, 17 * scale)
        paint(ctx, INK, None)
        ellipse(ctx, x + dx - 7, y + 5, 5, 5)
        paint(ctx, WHITE, None)


def mouth(ctx, centre, state):
    x, y = centre
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(5)
    if state == "smile":
        ctx.move_to(x - 22, y + 6)
        ctx.curve_to(x - 12, y - 10, x + 8, y - 10, x + 18, y + 6)
        ctx.stroke()
    elif state == "open":
        ctx.move_to(x - 22, y + 8)
        ctx.curve_to(x - 16, y - 26, x + 12, y - 26, x + 18, y + 8)
        ctx.close_path()
        paint(ctx, "#d6336c", INK, 4)
        ellipse(ctx, x - 2, y - 8, 9, 6)
        paint(ctx, "#ff8fab", None)
    elif state == "sad":
        ctx.move_to(x - 20, y - 8)
        ctx.curve_to(x - 10, y + 6, x + 6, y + 6, x + 16, y - 8)
        ctx.stroke()
    elif state == "chew":
        ellipse(ctx, x - 2, y - 2, 16, 9)
        paint(ctx, "#d6336c", INK, 4)
    else:
        ellipse(ctx, x - 2, y - 4, 10, 13)
        paint(ctx, "#d6336c", INK, 4)


def back_hair(ctx, sp, centre):
    x, y = centre
    shade = colour(sp["hair"])
    for i in range(4):
        ctx.move_to(x - 50 + i * 30, y + 110)
        ctx.curve_to(x - 80 + i * 30, y + 20, x - 30 + i * 28, y - 40, x - 50 + i * 32, y - 115)
        ctx.curve_to(x - 20 + i * 30, y - 60, x - 10 + i * 28, y + 30, x - 10 + i * 30, y + 110)
        ctx.close_path()
        paint(ctx, shade if i % 2 == 0 else lighter(shade, 0.2), darker(shade), 3)


def body(ctx, sp, torso_centre):
    """Back legs, tail, torso and front legs: the flat body image of the dress-up."""
    tops = leg_tops(torso_centre)
    leg(ctx, sp, tops["leg_back_far"], True)
    leg(ctx, sp, tops["leg_front_far"], True)
    tail(ctx, sp, plus(torso_centre, TAIL_FROM_TORSO))
    torso(ctx, sp, torso_centre)
    leg(ctx, sp, tops["leg_back"], False)
    leg(ctx, sp, tops["leg_front"], False)


def pet_space(ctx, height, centre_in_image, centre_in_pet):
    """Makes the context draw in pet units (y up) with centre_in_pet landing on centre_in_image."""
    ctx.translate(centre_in_image[0], height - centre_in_image[1])
    ctx.scale(1, -1)
    ctx.translate(-centre_in_pet[0], -centre_in_pet[1])


def portrait(ctx, pet, cx, cy, size, mood="smile"):
    """A pet's head about size across, centred on (cx, cy) of a y-down picture."""
    sp = SPECIES[pet]
    centre = (0, 0)
    eyes_at, mouth_at = plus(centre, EYES_FROM_HEAD), plus(centre, MOUTH_FROM_HEAD)
    ctx.save()
    ctx.translate(cx, cy)
    scale = size / (2.6 * HEAD_RADIUS)
    ctx.scale(scale, -scale)
    ctx.translate(0, -HEAD_RADIUS * 0.3)
    ear(ctx, sp, centre, 1)
    head(ctx, sp, centre)
    ear(ctx, sp, centre, -1)
    mane(ctx, sp, centre)
    eyes(ctx, eyes_at, "open")
    pupils(ctx, eyes_at)
    mouth(ctx, mouth_at, mood)
    ctx.restore()


def dressed_portrait(ctx, pet, cx, cy, size):
    """A pet's head wearing goggles and a cap, for pictures of the dress-up."""
    portrait(ctx, pet, cx, cy, size, "open")
    unit = size / (2.6 * HEAD_RADIUS)
    eyes_x = cx + EYES_FROM_HEAD[0] * unit
    eyes_y = cy - (EYES_FROM_HEAD[1] - HEAD_RADIUS * 0.3) * unit
    ctx.save()
    ctx.translate(eyes_x - 75 * unit, eyes_y - 32 * unit)
    goggles_shape(ctx, 150 * unit, 64 * unit, ITEM_COLOURS[pet][1], 2)
    ctx.restore()
    ctx.save()
    ctx.translate(cx - 30 * unit, cy - (HEAD_RADIUS * 0.7 + 80) * unit)
    cap_shape(ctx, 140 * unit, 100 * unit, ITEM_COLOURS[pet][0], 3)
    ctx.restore()


@drawer("pet_body")
def pet_body(ctx, w, h, pet):
    centre = DRESSUP_TORSO[pet]
    pet_space(ctx, h, (w / 2, h / 2), centre)
    body(ctx, SPECIES[pet], centre)


@drawer("back_hair")
def back_hair_picture(ctx, w, h, pet):
    pet_space(ctx, h, (w / 2, h / 2), (0, 0))
    back_hair(ctx, SPECIES[pet], (0, 0))


def flower_clip(ctx, at):
    x, y = at
    for i in range(5):
        angle = i * 2 * math.pi / 5
        ellipse(ctx, x + 18 * math.cos(angle), y + 18 * math.sin(angle), 13, 13)
        paint(ctx, "#ff9ff3", "#c2559f", 3)
    ellipse(ctx, x, y, 10, 10)
    paint(ctx, "#feca57", "#d68910", 3)


def freckles(ctx, head_centre):
    """Freckles on the cheeks, a shine on the nose and short whiskers beside the muzzle."""
    x, y = head_centre
    for dx, dy in ((-60, -20), (-50, -28), (-68, -30), (5, -18), (15, -26), (-2, -28)):
        ellipse(ctx, x + dx, y + dy, 3.5, 3.5)
        paint(ctx, (0.75, 0.4, 0.35, 0.8), None)
    ellipse(ctx, x - 98, y - 18, 6, 4)
    paint(ctx, (1, 1, 1, 0.9), None)
    ctx.set_source_rgba(*INK, 0.7)
    ctx.set_line_width(3)
    for dy in (-8, 4):
        ctx.move_to(x - 20, y - 40 + dy)
        ctx.line_to(x + 18, y - 36 + dy * 1.6)
    ctx.stroke()


def face_decoration(ctx, pet):
    """What each face image carries, in dress-up pet units: a flower clip on pet 1's head (its face image
    is anchored elsewhere in the character selection, where the clip still lands on the head), freckles
    on the others' cheeks."""
    head_centre = dressup_head(pet)
    if pet == 1:
        flower_clip(ctx, tilted(pet, plus(head_centre, (0, 60))))
    else:
        ctx.save()
        ctx.translate(*head_centre)
        ctx.rotate(math.radians(head_tilt(pet)))
        freckles(ctx, (0, 0))
        ctx.restore()


@drawer("pet_face")
def pet_face(ctx, w, h, pet):
    """Drawn so that, turned and scaled by the Face bone and anchored as the dress-up anchors it, it lands
    upright on the leaning head."""
    rig = FACE_RIG[pet]
    turn, scale = face_turn(pet)
    ctx.translate(rig["anchor"][0] * w, h - rig["anchor"][1] * h)
    ctx.scale(1 / scale, -1 / scale)
    ctx.rotate(math.radians(turn))
    bone = face_bone(pet)
    ctx.translate(-bone[0], -bone[1])
    face_decoration(ctx, pet)


# Wardrobe items: three of each kind per pet, each pet with its own colour family.
ITEM_COLOURS = {1: ["#ff6b9d", "#a55eea", "#48dbfb"], 2: ["#1e90ff", "#2ed573", "#ff9f43"],
                3: ["#ff9ff3", "#feca57", "#7bed9f"], 4: ["#ff4757", "#70a1ff", "#eccc68"]}
PLAIN_OUTFITS = {1: "#c8b6ff", 2: "#a4d8ff", 3: "#ffd6a5", 4: "#b5ead7"}


def item_colour(pet, item):
    return PLAIN_OUTFITS[pet] if item == 0 else ITEM_COLOURS[pet][item - 1]


def dress_shape(ctx, w, h, fill, item):
    """A tunic for a four-legged pet: a rounded coat over the back with a frilled hem, y down."""
    rounded_rect(ctx, w * 0.04, h * 0.14, w * 0.92, h * 0.66, h * 0.3)
    paint(ctx, fill, darker(fill, 0.35), 5)
    for i in range(9):
        ellipse(ctx, w * (0.1 + i * 0.1), h * 0.82, w * 0.06, h * 0.07)
        paint(ctx, lighter(fill, 0.35), darker(fill, 0.35), 3)
    if item == 1:
        for i in range(5):
            shapes.heart(ctx, w * (0.2 + i * 0.15), h * (0.42 + 0.1 * (i % 2)), w * 0.08)
            paint(ctx, WHITE, None)
    elif item == 2:
        for i in range(4):
            ctx.rectangle(w * 0.08, h * (0.24 + i * 0.14), w * 0.84, h * 0.06)
            paint(ctx, (1, 1, 1, 0.7), None)
    elif item == 3:
        for i in range(6):
            shapes.star(ctx, w * (0.16 + i * 0.14), h * (0.4 + 0.12 * (i % 2)), w * 0.05, w * 0.02)
            paint(ctx, "#fff6a0", None)
    rounded_rect(ctx, w * 0.05, h * 0.16, w * 0.2, h * 0.12, 8)
    paint(ctx, lighter(fill, 0.5), None)


def cap_shape(ctx, w, h, fill, item):
    ellipse(ctx, w * 0.5, h * 0.74, w * 0.48, h * 0.14)
    paint(ctx, darker(fill, 0.15), darker(fill, 0.4), 4)
    if item == 2:
        shapes.polygon(ctx, [(w * 0.22, h * 0.72), (w * 0.78, h * 0.72), (w * 0.5, h * 0.04)])
        paint(ctx, fill, darker(fill, 0.4), 4)
        ellipse(ctx, w * 0.5, h * 0.06, w * 0.07, w * 0.07)
        paint(ctx, "#fff6a0", darker(fill, 0.4), 3)
    else:
        ctx.move_to(w * 0.16, h * 0.74)
        ctx.curve_to(w * 0.16, h * 0.1, w * 0.84, h * 0.1, w * 0.84, h * 0.74)
        ctx.close_path()
        paint(ctx, fill, darker(fill, 0.4), 4)
        if item == 3:
            shapes.star(ctx, w * 0.5, h * 0.45, w * 0.12, w * 0.05)
            paint(ctx, "#fff6a0", None)
        else:
            ellipse(ctx, w * 0.5, h * 0.16, w * 0.08, w * 0.08)
            paint(ctx, WHITE, darker(fill, 0.4), 3)


def goggles_shape(ctx, w, h, fill, item):
    ctx.set_source_rgb(*darker(fill, 0.3))
    ctx.set_line_width(h * 0.12)
    ctx.move_to(w * 0.02, h * 0.45)
    ctx.line_to(w * 0.98, h * 0.45)
    ctx.stroke()
    for cx in (0.28, 0.72):
        if item == 2:
            shapes.heart(ctx, w * cx, h * 0.5, w * 0.36)
        elif item == 3:
            shapes.star(ctx, w * cx, h * 0.5, h * 0.48, h * 0.26)
        else:
            ellipse(ctx, w * cx, h * 0.5, w * 0.2, h * 0.4)
        paint(ctx, (0.75, 0.92, 1.0, 0.55), fill, 7)
    ellipse(ctx, w * 0.22, h * 0.36, w * 0.05, h * 0.08)
    paint(ctx, (1, 1, 1, 0.8), None)


WEAR = {"dress": dress_shape, "cap": cap_shape, "goggles": goggles_shape}


@drawer("dress")
def dress(ctx, w, h, pet, item):
    dress_shape(ctx, w, h, item_colour(pet, item), item)


def shrunk(ctx, w, h, pet, kind):
    """Draws what follows smaller about the picture's centre, as the pet's worn items are."""
    ctx.translate(w / 2, h / 2)
    ctx.scale(worn_shrink(pet, kind), worn_shrink(pet, kind))
    ctx.translate(-w / 2, -h / 2)


@drawer("cap")
def cap(ctx, w, h, pet, item):
    shrunk(ctx, w, h, pet, "cap")
    cap_shape(ctx, w, h, item_colour(pet, item), item)


@drawer("goggles")
def goggles(ctx, w, h, pet, item):
    shrunk(ctx, w, h, pet, "goggles")
    goggles_shape(ctx, w, h, item_colour(pet, item), item)


@drawer("item_thumb")
def item_thumb(ctx, w, h, pet, item, wear):
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 20)
    paint(ctx, WHITE, item_colour(pet, item), 5)
    sizes = {"dress": (0.8, 0.57), "cap": (0.7, 0.5), "goggles": (0.8, 0.34)}
    fw, fh = sizes[wear]
    ctx.translate(w * (1 - fw) / 2, h * (1 - fh) / 2)
    WEAR[wear](ctx, w * fw, h * fh, item_colour(pet, item), item)


def item_icon(ctx, cx, cy, size, wear):
    """A wardrobe kind's icon centred on (cx, cy), for the category buttons and the level board."""
    sizes = {"dress": (0.9, 0.64), "cap": (0.8, 0.57), "goggles": (0.9, 0.38)}
    fw, fh = sizes[wear]
    ctx.save()
    ctx.translate(cx - size * fw / 2, cy - size * fh / 2)
    WEAR[wear](ctx, size * fw, size * fh, {"dress": "#ff6b9d", "cap": "#48dbfb", "goggles": "#a55eea"}[wear], 1)
    ctx.restore()
