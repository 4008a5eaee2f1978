"""The party girl in pink pyjamas: her parts (y up, origin between her feet) and her motions."""
import animations
import pets
import shapes
from shapes import darker, ellipse, paint, rounded_rect

INK = pets.INK
SKIN = "#ffd9b8"
HAIR = "#8a4b2a"
PYJAMA = "#ff9ecf"
PANTS = "#b39ddb"
HEAD = (0, 578)
EYES = (0, 588)
MOUTH = (-2, 534)
SHOULDERS = {"left": (-72, 440), "right": (72, 440)}
ARM_SEGMENT = 88


def leg(ctx, x):
    rounded_rect(ctx, x - 24, 40, 48, 220, 22)
    paint(ctx, PANTS, INK, 4)
    for y in (90, 150, 210):
        ellipse(ctx, x, y, 6, 6)
        paint(ctx, (1, 1, 1, 0.8), None)
    ellipse(ctx, x + (8 if x > 0 else -8), 32, 40, 22)
    paint(ctx, "#ff6b9d", INK, 4)
    ellipse(ctx, x + (8 if x > 0 else -8), 42, 16, 10)
    paint(ctx, (1, 1, 1, 0.9), None)


def torso(ctx):
    shapes.polygon(ctx, [(-70, 452), (70, 452), (96, 236), (-96, 236)])
    paint(ctx, PYJAMA, INK, 5)
    for x, y in ((-40, 300), (30, 360), (-20, 410), (50, 270), (-60, 380)):
        shapes.star(ctx, x, y, 14, 6)
        paint(ctx, "#fff6a0", None)
    ellipse(ctx, 0, 452, 34, 14)
    paint(ctx, SKIN, INK, 3)


def upper_arm(ctx, side):
    x, y = SHOULDERS[side]
    rounded_rect(ctx, x - 20, y - ARM_SEGMENT - 12, 40, ARM_SEGMENT + 28, 20)
    paint(ctx, PYJAMA, INK, 4)


def lower_arm(ctx, side):
    x, y = SHOULDERS[side]
    elbow = y - ARM_SEGMENT
    rounded_rect(ctx, x - 16, elbow - ARM_SEGMENT + 6, 32, ARM_SEGMENT + 6, 16)
    paint(ctx, SKIN, INK, 4)
    ellipse(ctx, x, elbow - ARM_SEGMENT, 22, 22)
    paint(ctx, SKIN, INK, 4)


def hair_back(ctx):
    ellipse(ctx, HEAD[0], HEAD[1] - 30, 112, 130)
    paint(ctx, HAIR, darker(HAIR), 4)


def head(ctx):
    ellipse(ctx, HEAD[0], HEAD[1], 88, 92)
    paint(ctx, SKIN, INK, 5)
    for dx in (-52, 52):
        ellipse(ctx, HEAD[0] + dx, HEAD[1] - 30, 18, 11)
        paint(ctx, (1, 0.45, 0.55, 0.45), None)


def hair_front(ctx):
    x, y = HEAD
    ctx.move_to(x - 92, y + 10)
    ctx.curve_to(x - 90, y + 120, x + 90, y + 120, x + 92, y + 10)
    ctx.curve_to(x + 60, y + 60, x + 10, y + 50, x - 10, y + 70)
    ctx.curve_to(x - 30, y + 40, x - 70, y + 50, x - 92, y + 10)
    ctx.close_path()
    paint(ctx, HAIR, darker(HAIR), 4)
    ctx.save()
    ctx.translate(x + 62, y + 78)
    ctx.scale(1, -1)
    for sign in (-1, 1):
        shapes.polygon(ctx, [(0, 0), (sign * 34, -20), (sign * 34, 20)])
        paint(ctx, "#ff4f9a", INK, 3)
    ellipse(ctx, 0, 0, 9, 11)
    paint(ctx, "#ff4f9a", INK, 3)
    ctx.restore()


def rig(rig_class):
    r = rig_class()
    r.bone("root", None, (0, 0))
    r.bone("hips", "root", (0, 240))
    r.bone("leg_left", "hips", (-30, 240))
    r.bone("leg_right", "hips", (30, 240))
    r.bone("torso", "hips", (0, 300))
    r.bone("head", "torso", (0, 470))
    r.bone("pupils", "head", EYES)
    r.bone("Face", "head", EYES)
    for side, (x, y) in SHOULDERS.items():
        r.bone(f"arm_upper_{side}", "torso", (x, y))
        r.bone(f"arm_lower_{side}", f"arm_upper_{side}", (x, y - ARM_SEGMENT))
    r.slot("hair_back", "head", {"hair_back": hair_back})
    r.slot("leg_left", "leg_left", {"leg_left": lambda ctx: leg(ctx, -30)})
    r.slot("leg_right", "leg_right", {"leg_right": lambda ctx: leg(ctx, 30)})
    # Upper arms behind the torso, forearms in front: clapping, the hands rise to the chin, above the party table.
    for side in SHOULDERS:
        r.slot(f"arm_upper_{side}", f"arm_upper_{side}", {f"arm_upper_{side}": lambda ctx, s=side: upper_arm(ctx, s)})
    r.slot("torso", "torso", {"torso": torso})
    for side in SHOULDERS:
        r.slot(f"arm_lower_{side}", f"arm_lower_{side}", {f"arm_lower_{side}": lambda ctx, s=side: lower_arm(ctx, s)})
    r.slot("head", "head", {"head": head})
    r.slot("hair_front", "head", {"hair_front": hair_front})
    r.slot("eyes", "head", {f"eyes_{state}": lambda ctx, s=state: pets.eyes(ctx, EYES, s)
                            for state in ("open", "closed", "happy", "sad")})
    r.slot("pupils", "pupils", {"pupils": lambda ctx: pets.pupils(ctx, EYES)})
    r.slot("mouth", "head", {f"mouth_{state}": lambda ctx, s=state: pets.mouth(ctx, MOUTH, s)
                             for state in ("smile", "open", "sad", "chew")})
    return r


def arms(m, keys):
    """keys: (time, upper, lower) angles for the left arm; the right arm mirrors them."""
    for side, sign in (("left", 1), ("right", -1)):
        m.rotate(f"arm_upper_{side}", [(t, sign * upper) for t, upper, _ in keys])
        m.rotate(f"arm_lower_{side}", [(t, sign * lower) for t, _, lower in keys])


# Arm angles (left arm; the right one mirrors them) that bring the hands together under the chin.
CLAP = (42, 129)
CLAP_APART = (42, 110)


def claps(m, d, count):
    step = d / (2 * count)
    arms(m, [(round(i * step, 3),) + (CLAP if i % 2 else CLAP_APART) for i in range(2 * count + 1)])


def hand_to_chin(m, d):
    upper, lower = CLAP
    m.rotate("arm_upper_right", [(0, 0), (0.3, -upper), (d - 0.3, -upper), (d, 0)])
    m.rotate("arm_lower_right", [(0, 0), (0.3, -lower), (d - 0.3, -lower), (d, 0)])


def motion(m, name):
    a = animations
    recipes = {
        "idle": lambda: (a.breathe(m, 1.0), a.face(m, "eyes_open", "mouth_smile")),
        "idle_Eb": lambda: (a.breathe(m, 1.0), a.face(m, "eyes_open", "mouth_smile"), a.blink(m, 0.5)),
        "Happy": lambda: (a.face(m, "eyes_happy", "mouth_open", pupils=False), a.bounce(m, "hips", 1.0, 2, 20),
                          arms(m, [(0, 0, 0), (0.25, -150, -20), (0.75, -150, -20), (1.0, 0, 0)])),
        "Sad": lambda: (a.sad(m, 1.0), arms(m, [(0, 0, 0), (0.3, 6, 4), (1.0, 6, 4)])),
        "Sad_Eb": lambda: (a.sad(m, 1.0), a.blink(m, 0.55, "eyes_sad")),
        "Left": lambda: (a.face(m, "eyes_open", "mouth_smile"), a.look(m, 1.0, -9, 0, 6)),
        "Right": lambda: (a.face(m, "eyes_open", "mouth_smile"), a.look(m, 1.0, 9, 0, -6)),
        "Up": lambda: (a.face(m, "eyes_open", "mouth_open"), a.look(m, 1.0, 0, 9, 0)),
        "Down": lambda: (a.face(m, "eyes_open", "mouth_smile"), a.look(m, 1.0, 0, -9, 0)),
        "Ignore_Food": lambda: ignore_food(m),
        "Eating": lambda: (a.face(m, "eyes_happy", "mouth_open", pupils=False), a.munch(m, 2.0, 5),
                           hand_to_chin(m, 2.0)),
        "Clapping_Step_1": lambda: (a.face(m, "eyes_happy", "mouth_open", pupils=False),
                                    arms(m, [(0, 0, 0), (0.4,) + CLAP_APART])),
        "Clapping_Step_2": lambda: (a.face(m, "eyes_happy", "mouth_open", pupils=False), claps(m, 0.6, 3),
                                    a.bounce(m, "hips", 0.6, 3, 8)),
        "Clapping_Step_3": lambda: (a.face(m, "eyes_happy", "mouth_smile", pupils=False),
                                    arms(m, [(0,) + CLAP_APART, (0.4, 0, 0)])),
    }
    recipes[name]()


def ignore_food(m):
    animations.face(m, "eyes_closed", "mouth_sad", pupils=False)
    m.rotate("head", [(round(i * 0.15, 3), (0, 10, 0, -10)[i % 4]) for i in range(9)])
    m.rotate("arm_upper_right", [(0, 0), (0.25, 60), (0.95, 60), (1.2, 0)])
    m.rotate("arm_lower_right", [(0, 0), (0.25, 70), (0.95, 70), (1.2, 0)])
    m.colour("head", [(0, animations.NORMAL), (0.6, "ffe8e8ff"), (1.2, animations.NORMAL)])

