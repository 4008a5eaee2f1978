"""Pictures: one cairo drawer per kind of picture; a manifest item names its drawer and its parameters."""
import os

import shapes

DRAWERS = {}


def drawer(name):
    def register(function):
        DRAWERS[name] = function
        return function
    return register


def render(item):
    """The cairo surface of a picture item, drawn by the drawer it names."""
    width, height = item["size"]
    image, ctx = shapes.surface(width, height)
    DRAWERS[item["draw"]](ctx, width, height, **item.get("params", {}))
    return image


def render_png(item):
    return shapes.png_bytes(render(item))


def build(item, out):
    with open(os.path.join(out, item["file"]), "wb") as stream:
        stream.write(render_png(item))


# The modules of drawers register themselves when imported; they need drawer() above.
import pets  # noqa: E402,F401
import props  # noqa: E402,F401
import scenery  # noqa: E402,F401
import icons  # noqa: E402,F401
