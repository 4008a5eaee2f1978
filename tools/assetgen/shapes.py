"""Cairo drawing helpers shared by the pictures, the pets and the skeleton pages."""
import math
import struct
import zlib

import cairo

OUTLINE = (0.35, 0.2, 0.35)


def colour(value):
    """A colour from '#rrggbb' or an (r, g, b[, a]) tuple of 0-1 floats."""
    if isinstance(value, str):
        value = value.lstrip("#")
        return tuple(int(value[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return tuple(value)


def lighter(value, amount=0.35):
    return tuple(c + (1 - c) * amount for c in colour(value)[:3])


def darker(value, amount=0.3):
    return tuple(c * (1 - amount) for c in colour(value)[:3])


def surface(width, height):
    image = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(image)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return image, ctx


def png_bytes(image):
    """RGBA PNG bytes of a cairo surface; cairo itself drops the alpha channel of opaque pictures."""
    image.flush()
    width, height, stride = image.get_width(), image.get_height(), image.get_stride()
    data = bytes(image.get_data())
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        row = data[y * stride:y * stride + width * 4]
        rows += straight_rgba(row)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + \
        chunk(b"IEND", b"")


def straight_rgba(row):
    """Cairo's premultiplied native-endian BGRA pixels as straight RGBA."""
    out = bytearray(len(row))
    out[0::4], out[1::4], out[2::4], out[3::4] = row[2::4], row[1::4], row[0::4], row[3::4]
    for i in range(3, len(out), 4):
        a = out[i]
        if 0 < a < 255:
            out[i - 3:i] = bytes(min(255, (c * 255 + a // 2) // a) for c in out[i - 3:i])
    return out


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def paint(ctx, fill, outline=OUTLINE, width=4.0):
    """Fills the current path, then strokes it with a darker outline (none when outline is None)."""
    ctx.set_source_rgba(*colour(fill))
    if outline is None:
        ctx.fill()
        return
    ctx.fill_preserve()
    ctx.set_source_rgb(*colour(outline)[:3])
    ctx.set_line_width(width)
    ctx.stroke()


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def star(ctx, cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    ctx.new_sub_path()
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = turn + i * math.pi / points
        ctx.line_to(cx + radius * math.cos(angle), cy + radius * math.sin(angle))
    ctx.close_path()


def heart(ctx, cx, cy, size):
    """A heart about size wide, its point downwards in a y-down canvas."""
    s = size / 2
    ctx.new_sub_path()
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.4, cy - s * 0.1, cx - s * 0.6, cy - s * 1.2, cx, cy - s * 0.45)
    ctx.curve_to(cx + s * 0.6, cy - s * 1.2, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9)
    ctx.close_path()


def polygon(ctx, points):
    ctx.new_sub_path()
    for x, y in points:
        ctx.line_to(x, y)
    ctx.close_path()


def gradient(ctx, x0, y0, x1, y1, stops):
    pattern = cairo.LinearGradient(x0, y0, x1, y1)
    for offset, value in stops:
        pattern.add_color_stop_rgba(offset, *colour(value)[:3], colour(value)[3] if len(colour(value)) > 3 else 1)
    return pattern


def glow(ctx, cx, cy, radius, value, alpha=0.8):
    pattern = cairo.RadialGradient(cx, cy, 0, cx, cy, radius)
    pattern.add_color_stop_rgba(0, *colour(value)[:3], alpha)
    pattern.add_color_stop_rgba(1, *colour(value)[:3], 0)
    ctx.set_source(pattern)
    ctx.arc(cx, cy, radius, 0, 2 * math.pi)
    ctx.fill()


def text(ctx, words, cx, cy, size, fill, outline=None, bold=True, family="Comic Neue", width=4.0):
    """Words centred on (cx, cy), optionally with an outline behind them."""
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    extents = ctx.text_extents(words)
    ctx.move_to(cx - extents.width / 2 - extents.x_bearing, cy - extents.height / 2 - extents.y_bearing)
    ctx.text_path(words)
    if outline is not None:
        ctx.set_source_rgb(*colour(outline)[:3])
        ctx.set_line_width(width)
        ctx.stroke_preserve()
    ctx.set_source_rgb(*colour(fill)[:3])
    ctx.fill()


def sparkle(ctx, cx, cy, size, value="#fff6a0"):
    star(ctx, cx, cy, size, size * 0.3, points=4)
    ctx.set_source_rgb(*colour(value)[:3])
    ctx.fill()


def crescent(ctx, cx, cy, radius, fill, bite=(0.45, -0.25)):
    """A crescent moon: a disc with a smaller disc bitten out of it, offset by bite (times the radius)."""
    ctx.push_group()
    ctx.arc(cx, cy, radius, 0, 2 * math.pi)
    ctx.set_source_rgb(*colour(fill)[:3])
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.arc(cx + bite[0] * radius, cy + bite[1] * radius, radius * 0.82, 0, 2 * math.pi)
    ctx.fill()
    ctx.pop_group_to_source()
    ctx.paint()
