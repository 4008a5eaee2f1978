"""Spine skeletons (JSON format 3.8.99) with their libGDX atlases and atlas pages: each part of a character
is a region drawn with cairo, hung on a bone, and the animations move those bones and swap or tint slots."""
import base64
import hashlib
import json
import math
import os

import cairo

import animations
import girl
import pets
import shapes

PADDING = 2
PAGE_WIDTH = 1024


class Rig:
    """Bones at their world setup positions, and slots in draw order with their drawn attachments."""

    def __init__(self):
        self.bones = []
        self.slots = []

    def bone(self, name, parent, at, rotation=0.0, scale=1.0):
        self.bones.append({"name": name, "parent": parent, "at": at, "rotation": rotation, "scale": scale})

    def slot(self, name, bone, attachments, setup=None):
        """attachments: attachment name -> function(ctx) drawing it in world units, y up."""
        self.slots.append({"name": name, "bone": bone, "attachments": attachments,
                           "setup": setup if setup is not None else next(iter(attachments))})

    def world(self, bone_name):
        return next(b["at"] for b in self.bones if b["name"] == bone_name)


def leaning(draw, pivot, degrees):
    """A part drawn upright, shown turned counter-clockwise about pivot."""
    def drawn(ctx):
        ctx.save()
        ctx.translate(*pivot)
        ctx.rotate(math.radians(degrees))
        ctx.translate(-pivot[0], -pivot[1])
        draw(ctx)
        ctx.restore()
    return drawn


def pet_rig(pet, torso_centre, head_centre, with_body):
    """A pet; the dress-up pets (no body) lean their heads about the eyes as their worn items need."""
    sp = pets.SPECIES[pet]
    eyes_at = pets.plus(head_centre, pets.EYES_FROM_HEAD)
    mouth_at = pets.plus(head_centre, pets.MOUTH_FROM_HEAD)
    tilt = 0 if with_body else pets.head_tilt(pet)

    def shown(point):
        return pets.plus(eyes_at, pets.turn_clockwise(pets.minus(point, eyes_at), -tilt)) if tilt else point

    def head_part(draw):
        return leaning(draw, eyes_at, tilt) if tilt else draw

    rig = Rig()
    rig.bone("root", None, (0, 0))
    rig.bone("body", "root", torso_centre)
    neck_base = pets.plus(torso_centre, (-90, 40))
    rig.bone("neck", "body", neck_base)
    rig.bone("head", "neck", shown(head_centre))
    rig.bone("pupils", "head", eyes_at)
    rig.bone("ear_back", "head", shown(pets.plus(head_centre, (40, 80))))
    rig.bone("ear_front", "head", shown(pets.plus(head_centre, (-40, 80))))
    if not with_body:
        turn, scale = pets.face_turn(pet)
        rig.bone("Face", "head", pets.face_bone(pet), -turn, scale)
    else:
        rig.bone("Face", "head", eyes_at, -pets.WHOLE_FACE_TURN)
        tops = pets.leg_tops(torso_centre)
        for name, top in tops.items():
            rig.bone(name, "body", top)
        tail_base = pets.plus(torso_centre, pets.TAIL_FROM_TORSO)
        rig.bone("tail", "body", tail_base)
        for name in ("leg_back_far", "leg_front_far"):
            rig.slot(name, name, {name: lambda ctx, t=tops[name]: pets.leg(ctx, sp, t, True)})
        rig.slot("tail", "tail", {"tail": lambda ctx: pets.tail(ctx, sp, tail_base)})
        rig.slot("torso", "body", {"torso": lambda ctx: pets.torso(ctx, sp, torso_centre)})
        for name in ("leg_back", "leg_front"):
            rig.slot(name, name, {name: lambda ctx, t=tops[name]: pets.leg(ctx, sp, t, False)})
    rig.slot("neck", "neck", {"neck": lambda ctx: pets.neck(ctx, sp, torso_centre, shown(head_centre))})
    rig.slot("ear_back", "ear_back", {"ear_back": head_part(lambda ctx: pets.ear(ctx, sp, head_centre, 1))})
    rig.slot("head", "head", {"head": head_part(lambda ctx: pets.head(ctx, sp, head_centre))})
    rig.slot("ear_front", "ear_front", {"ear_front": head_part(lambda ctx: pets.ear(ctx, sp, head_centre, -1))})
    rig.slot("mane", "head", {"mane": head_part(lambda ctx: pets.mane(ctx, sp, head_centre))})
    rig.slot("eyes", "head", {f"eyes_{state}": head_part(lambda ctx, s=state: pets.eyes(ctx, eyes_at, s))
                              for state in ("open", "closed", "happy", "sad", "dizzy")})
    rig.slot("pupils", "pupils", {"pupils": head_part(lambda ctx: pets.pupils(ctx, eyes_at))})
    rig.slot("mouth", "head", {f"mouth_{state}": head_part(lambda ctx, s=state: pets.mouth(ctx, mouth_at, s))
                               for state in ("smile", "open", "sad", "chew", "o")})
    return rig


def build_rig(item):
    params = item.get("params", {})
    if item["rig"] == "girl":
        return girl.rig(Rig)
    pet = params["pet"]
    if item["rig"] == "pet":
        return pet_rig(pet, pets.WHOLE_TORSO, pets.WHOLE_HEAD, with_body=True)
    return pet_rig(pet, pets.DRESSUP_TORSO[pet], pets.upright_head(pet), with_body=False)


def draw_region(draw):
    """Renders one attachment; returns its image and its world-space centre."""
    recording = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    ctx = cairo.Context(recording)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.scale(1, -1)
    draw(ctx)
    x, y, w, h = recording.ink_extents()
    left, top = math.floor(x) - 1, math.floor(y) - 1
    width, height = math.ceil(x + w) + 1 - left, math.ceil(y + h) + 1 - top
    image = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    paint = cairo.Context(image)
    paint.set_source_surface(recording, -left, -top)
    paint.paint()
    return image, (left + width / 2, -(top + height / 2))


def pack(images):
    """Shelf packing, tallest first; returns each region's top-left corner and the page size."""
    order = sorted(images, key=lambda name: (-images[name].get_height(), name))
    places, x, y, shelf = {}, PADDING, PADDING, 0
    for name in order:
        w, h = images[name].get_width(), images[name].get_height()
        if x + w + PADDING > PAGE_WIDTH:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        places[name] = (x, y)
        x, shelf = x + w + PADDING, max(shelf, h)
    return places, (PAGE_WIDTH, y + shelf + PADDING)


def write_page(images, places, size, path):
    page = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    ctx = cairo.Context(page)
    for name, (x, y) in places.items():
        ctx.set_source_surface(images[name], x, y)
        ctx.paint()
    with open(path, "wb") as stream:
        stream.write(shapes.png_bytes(page))


def atlas_text(page_name, images, places, size):
    lines = ["", page_name, f"size: {size[0]},{size[1]}", "format: RGBA8888", "filter: Linear,Linear",
             "repeat: none"]
    for name in sorted(places):
        w, h = images[name].get_width(), images[name].get_height()
        x, y = places[name]
        lines += [name, "  rotate: false", f"  xy: {x}, {y}", f"  size: {w}, {h}", f"  orig: {w}, {h}",
                  "  offset: 0, 0", "  index: -1"]
    return "\n".join(lines) + "\n"


def rounded(value):
    return round(value, 2)


def bones_json(rig):
    result = []
    for bone in rig.bones:
        entry = {"name": bone["name"]}
        if bone["parent"]:
            parent = rig.world(bone["parent"])
            entry.update({"parent": bone["parent"], "x": rounded(bone["at"][0] - parent[0]),
                          "y": rounded(bone["at"][1] - parent[1])})
        if bone["rotation"]:
            entry["rotation"] = rounded(bone["rotation"])
        if bone["scale"] != 1:
            entry.update({"scaleX": rounded(bone["scale"]), "scaleY": rounded(bone["scale"])})
        result.append(entry)
    return result


def skeleton_json(item, rig, images, centres):
    attachments = {}
    for slot in rig.slots:
        origin = rig.world(slot["bone"])
        attachments[slot["name"]] = {
            name: {"x": rounded(centres[name][0] - origin[0]), "y": rounded(centres[name][1] - origin[1]),
                   "width": images[name].get_width(), "height": images[name].get_height()}
            for name in slot["attachments"]}
    left = min(c[0] - images[n].get_width() / 2 for n, c in centres.items())
    bottom = min(c[1] - images[n].get_height() / 2 for n, c in centres.items())
    right = max(c[0] + images[n].get_width() / 2 for n, c in centres.items())
    top = max(c[1] + images[n].get_height() / 2 for n, c in centres.items())
    body = {
        "bones": bones_json(rig),
        "slots": [{"name": s["name"], "bone": s["bone"], "attachment": s["setup"]} for s in rig.slots],
        "skins": [{"name": "default", "attachments": attachments}],
        "animations": animations.for_rig(item["rig"], item["animations"], rig),
    }
    digest = hashlib.sha1(json.dumps(body, sort_keys=True).encode()).digest()
    header = {"hash": base64.b64encode(digest)[:11].decode(), "spine": "3.8.99",
              "x": rounded(left), "y": rounded(bottom), "width": rounded(right - left),
              "height": rounded(top - bottom), "images": "./", "audio": ""}
    return dict({"skeleton": header}, **body)


def build(item, out):
    rig = build_rig(item)
    images, centres = {}, {}
    for slot in rig.slots:
        for name, draw in slot["attachments"].items():
            images[name], centres[name] = draw_region(draw)
    places, size = pack(images)
    write_page(images, places, size, os.path.join(out, item["page"]))
    with open(os.path.join(out, item["atlas"]), "w", encoding="utf-8") as stream:
        stream.write(atlas_text(os.path.basename(item["page"]), images, places, size))
    with open(os.path.join(out, item["file"]), "w", encoding="utf-8") as stream:
        json.dump(skeleton_json(item, rig, images, centres), stream, indent=1)
