"""Scenes of the generated asset pack put together as the levels place them, to see what the player sees:
sprites and skeletons (in any key pose of their animations) painted into a 1024 x 768 screen, the text
boxes of labels as the engine lays them out, and the colours and contrast of what lies under a box."""
import ctypes
import json
import math

import cairo

SCREEN = (1024, 768)
# Every scene's layer is narrowed to 0.8 about the screen centre; its points are design points, y up.
NARROWED = 0.8


class Pack:
    """Pictures, skeletons and fonts of one generated pack, each read once."""

    def __init__(self, folder):
        self.folder = folder
        self._images = {}
        self._skeletons = {}

    def path(self, name):
        return f"{self.folder}/{name}"

    def image(self, name):
        if name not in self._images:
            self._images[name] = cairo.ImageSurface.create_from_png(self.path(name))
        return self._images[name]

    def size(self, name):
        image = self.image(name)
        return image.get_width(), image.get_height()

    def skeleton(self, name):
        if name not in self._skeletons:
            self._skeletons[name] = Skeleton(self, name)
        return self._skeletons[name]


def affine(a=1.0, b=0.0, c=0.0, d=1.0, x=0.0, y=0.0):
    """The matrix [[a, b, x], [c, d, y]]."""
    return (a, b, c, d, x, y)


def multiply(m, n):
    a, b, c, d, x, y = m
    a2, b2, c2, d2, x2, y2 = n
    return (a * a2 + b * c2, a * b2 + b * d2, c * a2 + d * c2, c * b2 + d * d2, a * x2 + b * y2 + x,
            c * x2 + d * y2 + y)


def apply(m, point):
    a, b, c, d, x, y = m
    return (a * point[0] + b * point[1] + x, c * point[0] + d * point[1] + y)


def placed(at=(0, 0), rotation=0.0, scale=(1.0, 1.0), anchor_points=(0, 0)):
    """An engine node's transform into its parent: at its position, turned clockwise by rotation degrees,
    scaled, its anchor point on the position."""
    t = math.radians(-rotation)
    turn = affine(math.cos(t), -math.sin(t), math.sin(t), math.cos(t))
    m = multiply(affine(x=at[0], y=at[1]), turn)
    m = multiply(m, affine(a=scale[0], d=scale[1]))
    return multiply(m, affine(x=-anchor_points[0], y=-anchor_points[1]))


def narrowed_layer(scale_x=NARROWED):
    return placed((SCREEN[0] / 2, SCREEN[1] / 2), 0, (scale_x, 1), (SCREEN[0] / 2, SCREEN[1] / 2))


def sprite_transform(pack, name, at, scale=(1.0, 1.0), rotation=0.0, anchor=(0.5, 0.5)):
    width, height = pack.size(name)
    return placed(at, rotation, scale, (anchor[0] * width, anchor[1] * height))


def interpolated(keys, time, fields, default):
    if not keys:
        return default
    if time <= keys[0]["time"]:
        return tuple(keys[0].get(f, default[i]) for i, f in enumerate(fields))
    for before, after in zip(keys, keys[1:]):
        if time <= after["time"]:
            share = (time - before["time"]) / (after["time"] - before["time"])
            return tuple(before.get(f, default[i]) + (after.get(f, default[i]) - before.get(f, default[i])) * share
                         for i, f in enumerate(fields))
    return tuple(keys[-1].get(f, default[i]) for i, f in enumerate(fields))


class Skeleton:
    """A Spine skeleton of the pack with its atlas regions, posed at any time of an animation."""

    def __init__(self, pack, name):
        with open(pack.path(name + ".json"), encoding="utf-8") as stream:
            self.data = json.load(stream)
        self.page, fields = read_atlas(pack.path(name + ".atlas"))
        self.regions = {region: tuple(map(int, f["xy"].split(", "))) for region, f in fields.items()}
        self.page_image = pack.image(self.page)
        self.bones = {bone["name"]: bone for bone in self.data["bones"]}

    def animation(self, name):
        return self.data["animations"][name] if name else {}

    def key_times(self, name):
        """The times at which the animation's keys fall: its extreme poses are among them."""
        animation = self.animation(name)
        times = {0.0}
        for group in ("bones", "slots"):
            for timelines in animation.get(group, {}).values():
                for keys in timelines.values():
                    times.update(key["time"] for key in keys)
        return sorted(times)

    def local(self, bone, animation, time):
        timelines = animation.get("bones", {}).get(bone["name"], {})
        dx, dy = interpolated(timelines.get("translate"), time, ("x", "y"), (0, 0))
        (angle,) = interpolated(timelines.get("rotate"), time, ("angle",), (0,))
        sx, sy = interpolated(timelines.get("scale"), time, ("x", "y"), (1, 1))
        return (bone.get("x", 0) + dx, bone.get("y", 0) + dy, bone.get("rotation", 0) + angle,
                bone.get("scaleX", 1) * sx, bone.get("scaleY", 1) * sy)

    def pose(self, animation_name=None, time=0.0):
        """Each bone's world matrix and its own rotation (degrees, counter-clockwise) at that time."""
        animation = self.animation(animation_name)
        world, rotation = {}, {}
        for bone in self.data["bones"]:
            x, y, angle, sx, sy = self.local(bone, animation, time)
            t = math.radians(angle)
            m = affine(math.cos(t) * sx, -math.sin(t) * sy, math.sin(t) * sx, math.cos(t) * sy, x, y)
            parent = bone.get("parent")
            world[bone["name"]] = multiply(world[parent], m) if parent else m
            rotation[bone["name"]] = angle
        return world, rotation

    def attachments(self, animation_name=None, time=0.0):
        """The region shown in each slot at that time, in draw order."""
        animation = self.animation(animation_name)
        shown = []
        for slot in self.data["slots"]:
            name = slot.get("attachment")
            keys = animation.get("slots", {}).get(slot["name"], {}).get("attachment", [])
            for key in keys:
                if key["time"] <= time:
                    name = key["name"]
            if name:
                shown.append((slot, name, self.data["skins"][0]["attachments"][slot["name"]][name]))
        return shown

    def draw(self, ctx, transform, animation_name=None, time=0.0):
        world, _ = self.pose(animation_name, time)
        for slot, name, region in self.attachments(animation_name, time):
            at = multiply(transform, world[slot["bone"]])
            at = multiply(at, placed((region["x"], region["y"]), -region.get("rotation", 0), (1, 1),
                                     (region["width"] / 2, region["height"] / 2)))
            x, y = self.regions[name]
            paint_part(ctx, at, self.page_image, (x, y, region["width"], region["height"]))


def read_atlas(path):
    """A libGDX atlas: its page's name, and each region's fields ("xy", "size", ...) by region name."""
    with open(path, encoding="utf-8") as stream:
        lines = stream.read().splitlines()
    page = next(line for line in lines if line.strip())
    regions = {}
    for index, line in enumerate(lines):
        if line and not line.startswith(" ") and ":" not in line and line != page:
            regions[line] = dict(entry.strip().split(": ") for entry in lines[index + 1:index + 7])
    return page, regions


def paint_part(ctx, transform, image, source=None, flipped_x=False):
    """Paints an image (or a rectangle of it) whose bottom-left corner the transform places, y up."""
    x, y, width, height = source or (0, 0, image.get_width(), image.get_height())
    ctx.save()
    ctx.transform(cairo.Matrix(transform[0], transform[2], transform[1], transform[3], transform[4],
                               transform[5]))
    ctx.translate(0, height)
    ctx.scale(-1 if flipped_x else 1, -1)
    if flipped_x:
        ctx.translate(-width, 0)
    ctx.rectangle(0, 0, width, height)
    ctx.clip()
    ctx.set_source_surface(image, -x, -y)
    ctx.paint()
    ctx.restore()


class Screen:
    """A picture of the screen; things are painted in design points through the layer they stand in."""

    def __init__(self, surface=None):
        self.surface = surface or cairo.ImageSurface(cairo.FORMAT_ARGB32, *SCREEN)
        self.ctx = cairo.Context(self.surface)
        # Design points have y up; the picture's rows go down.
        self.ctx.transform(cairo.Matrix(1, 0, 0, -1, 0, self.surface.get_height()))

    @staticmethod
    def of(image):
        """A picture of the pack seen as a screen of its own size, to read its pixels."""
        return Screen(image)

    def paint(self, image, transform):
        paint_part(self.ctx, transform, image)

    def sprite(self, pack, name, at, scale=(1.0, 1.0), layer=None, rotation=0.0, flipped_x=False):
        transform = multiply(layer or narrowed_layer(), sprite_transform(pack, name, at, scale, rotation))
        paint_part(self.ctx, transform, pack.image(name), flipped_x=flipped_x)

    def skeleton(self, pack, name, at, scale=(1.0, 1.0), animation=None, time=0.0, layer=None):
        transform = multiply(layer or narrowed_layer(), placed(at, 0, scale))
        pack.skeleton(name).draw(self.ctx, transform, animation, time)

    def pixels(self, box=None):
        """The straight RGBA pixels of the picture inside a box of screen pixels (left, top, right, bottom)."""
        self.surface.flush()
        return pixels_of(self.surface, box)


def pixels_of(surface, box=None):
    width, height, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    left, top, right, bottom = box or (0, 0, width, height)
    left, top = max(0, int(math.floor(left))), max(0, int(math.floor(top)))
    right, bottom = min(width, int(math.ceil(right))), min(height, int(math.ceil(bottom)))
    data = surface.get_data()
    result = []
    for row in range(top, bottom):
        line = bytes(data[row * stride + left * 4:row * stride + right * 4])
        for i in range(0, len(line), 4):
            b, g, r, a = line[i], line[i + 1], line[i + 2], line[i + 3]
            if 0 < a < 255:
                r, g, b = (min(255, c * 255 // a) for c in (r, g, b))
            result.append((r, g, b, a))
    return result


def screen_box(layer, box):
    """A box of layer points (left, bottom, right, top) as screen pixels (left, top, right, bottom)."""
    corners = [apply(layer, (x, y)) for x in (box[0], box[2]) for y in (box[1], box[3])]
    xs, ys = [c[0] for c in corners], [SCREEN[1] - c[1] for c in corners]
    return min(xs), min(ys), max(xs), max(ys)


def opaque_rows(surface, threshold=32):
    """Each row's alpha channel as bytes of 1 (at least this opaque) and 0."""
    surface.flush()
    width, height, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = bytes(surface.get_data())
    table = bytes(1 if a >= threshold else 0 for a in range(256))
    return [data[y * stride + 3:y * stride + width * 4:4].translate(table) for y in range(height)]


def opaque_box(surface, threshold=32):
    """The screen box (left, top, right, bottom) of the pixels painted at least this opaque; None if none."""
    rows = opaque_rows(surface, threshold)
    painted = [y for y, row in enumerate(rows) if 1 in row]
    if not painted:
        return None
    left = min(rows[y].find(1) for y in painted)
    right = max(rows[y].rfind(1) for y in painted)
    return left, painted[0], right + 1, painted[-1] + 1


def overlap(first, second, threshold=32):
    """How many pixels both pictures paint at least this opaque."""
    return sum(bin(int.from_bytes(a, "big") & int.from_bytes(b, "big")).count("1")
               for a, b in zip(opaque_rows(first, threshold), opaque_rows(second, threshold)))


# Text boxes, laid out with the same font library and the same rules as the engine's labels.
class Fonts:
    def __init__(self, pack):
        self.pack = pack
        self.ttf = ctypes.CDLL("libSDL2_ttf-2.0.so.0")
        self.ttf.TTF_Init()
        self.ttf.TTF_OpenFont.restype = ctypes.c_void_p
        self.ttf.TTF_OpenFont.argtypes = [ctypes.c_char_p, ctypes.c_int]
        self.ttf.TTF_SizeUTF8.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
        self.ttf.TTF_FontLineSkip.argtypes = [ctypes.c_void_p]
        self.ttf.TTF_FontHeight.argtypes = [ctypes.c_void_p]
        self.fonts = {}

    def font(self, name, size):
        key = (name, int(round(size)))
        if key not in self.fonts:
            self.fonts[key] = self.ttf.TTF_OpenFont(self.pack.path(f"fonts/{name}.ttf").encode(), key[1])
            assert self.fonts[key], key
        return self.fonts[key]

    def width(self, font, text):
        w, h = ctypes.c_int(), ctypes.c_int()
        self.ttf.TTF_SizeUTF8(font, text.encode(), ctypes.byref(w), ctypes.byref(h))
        return w.value

    def lines(self, text, name, size, wrap):
        """Greedy word wrap between words, cutting a word too long for a line, as the labels do."""
        font = self.font(name, size)
        fits = lambda candidate: wrap <= 0 or self.width(font, candidate) <= wrap  # noqa: E731
        lines = []
        for paragraph in text.split("\n"):
            line = ""
            for word in (w for w in paragraph.split(" ") if w):
                candidate = f"{line} {word}" if line else word
                if fits(candidate):
                    line = candidate
                    continue
                if line:
                    lines.append(line)
                while not fits(word):
                    cut = max([1] + [n for n in range(1, len(word) + 1) if fits(word[:n])])
                    lines.append(word[:cut])
                    word = word[cut:]
                line = word
            lines.append(line)
        return lines

    def box_size(self, text, name, size, wrap=0):
        """A label's content size: the wrap width (else its widest line) by its lines' height."""
        font = self.font(name, size)
        lines = self.lines(text, name, size, wrap)
        height = (len(lines) - 1) * self.ttf.TTF_FontLineSkip(font) + self.ttf.TTF_FontHeight(font)
        return (wrap if wrap > 0 else max(self.width(font, line) for line in lines)), height


# Contrast as the web's accessibility guidelines measure it.
def luminance(rgb):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


WHITE = (255, 255, 255)
