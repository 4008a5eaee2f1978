"""The skeletons' animations: short motions built from a few moves (breathe, blink, bounce, look...),
written as Spine 3.8 bone rotate/translate/scale timelines and slot attachment/colour timelines."""

NORMAL = "ffffffff"
SAD_TINT = "d7deffff"


class Motion:
    def __init__(self, rig):
        self.bone_names = {bone["name"] for bone in rig.bones}
        self.bones = {}
        self.slots = {}

    def has(self, bone):
        return bone in self.bone_names

    def rotate(self, bone, keys):
        self.bones.setdefault(bone, {})["rotate"] = [{"time": t, "angle": a} for t, a in keys]

    def translate(self, bone, keys):
        self.bones.setdefault(bone, {})["translate"] = [{"time": t, "x": x, "y": y} for t, x, y in keys]

    def scale(self, bone, keys):
        self.bones.setdefault(bone, {})["scale"] = [{"time": t, "x": x, "y": y} for t, x, y in keys]

    def attachment(self, slot, keys):
        self.slots.setdefault(slot, {})["attachment"] = [{"time": t, "name": name} for t, name in keys]

    def colour(self, slot, keys):
        self.slots.setdefault(slot, {})["color"] = [{"time": t, "color": c} for t, c in keys]

    def json(self, follow_head):
        if follow_head and "rotate" in self.bones.get("head", {}):
            # The face sprite follows its bone's own rotation only, so the Face bone repeats the head's turn.
            self.rotate("Face", [(k["time"], k["angle"]) for k in self.bones["head"]["rotate"]])
        result = {}
        if self.bones:
            result["bones"] = self.bones
        if self.slots:
            result["slots"] = self.slots
        return result


def swing(duration, amount, times=1):
    """Keys that go out to amount and back, times over the duration."""
    step = duration / (2 * times)
    return [(round(i * step, 3), amount if i % 2 else 0) for i in range(2 * times + 1)]


# Moves.
def breathe(m, d, lift=4):
    m.translate("head", [(t, 0, v) for t, v in swing(d, lift)])
    if m.has("body"):
        m.scale("body", [(t, 1, 1 + v) for t, v in swing(d, 0.025)])
    if m.has("tail"):
        m.rotate("tail", swing(d, 12, 2))
    if m.has("torso"):
        m.scale("torso", [(t, 1, 1 + v) for t, v in swing(d, 0.02)])


def blink(m, at, eyes="eyes_open"):
    m.attachment("eyes", [(0, eyes), (at, "eyes_closed"), (round(at + 0.14, 3), eyes)])
    m.attachment("pupils", [(0, "pupils"), (at, None), (round(at + 0.14, 3), "pupils")])


def face(m, eyes, mouth_name, pupils=True):
    m.attachment("eyes", [(0, eyes)])
    m.attachment("pupils", [(0, "pupils" if pupils else None)])
    m.attachment("mouth", [(0, mouth_name)])


def bounce(m, bone, d, hops, height):
    m.translate(bone, [(t, 0, v) for t, v in swing(d, height, hops)])
    for ear, sign in (("ear_front", 1), ("ear_back", -1)):
        if m.has(ear):
            m.rotate(ear, swing(d, sign * 10, hops * 2))
    if m.has("tail"):
        m.rotate("tail", swing(d, 18, hops * 3))


def look(m, d, dx, dy, tilt):
    hold = round(d - 0.2, 3)
    m.translate("pupils", [(0, 0, 0), (0.2, dx, dy), (hold, dx, dy), (d, 0, 0)])
    m.rotate("head", [(0, 0), (0.25, tilt), (hold, tilt), (d, 0)])


def sad(m, d):
    face(m, "eyes_sad", "mouth_sad")
    m.rotate("head", [(0, 0), (0.3, -7), (d, -7)])
    m.translate("head", [(0, 0, 0), (0.3, 0, -10), (d, 0, -10)])
    for ear, sign in (("ear_front", 1), ("ear_back", -1)):
        if m.has(ear):
            m.rotate(ear, [(0, 0), (0.3, sign * 18), (d, sign * 18)])
    m.colour("head", [(0, NORMAL), (0.3, SAD_TINT), (d, SAD_TINT)])


def munch(m, d, chews):
    step = d / (2 * chews)
    m.attachment("mouth", [(round(i * step, 3), "mouth_open" if i % 2 == 0 else "mouth_chew")
                           for i in range(2 * chews)] + [(d, "mouth_smile")])
    m.translate("head", [(round(i * step, 3), 0, -6 if i % 2 else 0) for i in range(2 * chews + 1)])


def dizzy(m, d):
    face(m, "eyes_dizzy", "mouth_o", pupils=False)
    m.rotate("head", [(round(i * d / 8, 3), (0, 12, 0, -12)[i % 4]) for i in range(9)])


# Pet expressions, each at most 1.0 s where a scene queues it once a second.
def pet_motion(m, name, bounce_bone):
    recipes = {
        "Idle": lambda: (breathe(m, 1.0), face(m, "eyes_open", "mouth_smile")),
        "idle": lambda: (breathe(m, 1.0, lift=6), face(m, "eyes_open", "mouth_smile")),
        "Idle_Eb": lambda: (breathe(m, 1.0), face(m, "eyes_open", "mouth_smile"), blink(m, 0.45)),
        "Happy": lambda: (face(m, "eyes_happy", "mouth_open", pupils=False), bounce(m, bounce_bone, 1.0, 2, 16)),
        "Happy_EB": lambda: (face(m, "eyes_open", "mouth_open"), bounce(m, bounce_bone, 1.0, 1, 14),
                             blink(m, 0.6)),
        "Happy_Eb": lambda: (face(m, "eyes_open", "mouth_smile"), bounce(m, bounce_bone, 0.8, 1, 10),
                             blink(m, 0.35)),
        "Left": lambda: (face(m, "eyes_open", "mouth_smile"), look(m, 1.0, -9, 2, 6)),
        "Right": lambda: (face(m, "eyes_open", "mouth_smile"), look(m, 1.0, 9, 2, -6)),
        "Up": lambda: (face(m, "eyes_open", "mouth_o"), look(m, 1.0, -2, 10, 8)),
        "Down": lambda: (face(m, "eyes_open", "mouth_smile"), look(m, 1.0, -2, -9, -8)),
        "Sad_Idle": lambda: sad(m, 1.0),
        "Sad_Idle_Eb": lambda: (sad(m, 1.0), blink(m, 0.5, "eyes_sad")),
        "Eat": lambda: (face(m, "eyes_happy", "mouth_open", pupils=False), munch(m, 1.6, 4)),
        "Pillow_Fight": lambda: dizzy(m, 0.8),
    }
    recipes[name]()


def for_rig(kind, names, rig):
    import girl
    result = {}
    for name in names:
        m = Motion(rig)
        if kind == "girl":
            girl.motion(m, name)
        else:
            pet_motion(m, name, "body" if kind == "pet" else "head")
        result[name] = m.json(follow_head=kind != "girl")
    return result
