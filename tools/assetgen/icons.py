"""The application's icon, one drawing at every size a desktop or a browser asks for: the splash's night
sky with its moon on a rounded square, and the bunny that greets the child there."""
import pets
import shapes
from pictures import drawer
from shapes import rounded_rect

# The splash's sky, top to bottom; the page's border and theme colour is its top.
SKY = ("#1b1f5e", "#6c4fc4")
MOON = "#fff3b0"


@drawer("app_icon")
def app_icon(ctx, w, h):
    size = min(w, h)
    # The corners are cut a little, as launchers round them further themselves.
    rounded_rect(ctx, 0, 0, size, size, size * 0.18)
    ctx.set_source(shapes.gradient(ctx, 0, 0, 0, size, [(0, SKY[0]), (1, SKY[1])]))
    ctx.fill()
    shapes.crescent(ctx, size * 0.8, size * 0.2, size * 0.11, MOON)
    # Stars would be specks below this size.
    if size >= 48:
        for x, y, r in ((0.16, 0.16, 0.05), (0.42, 0.1, 0.035), (0.1, 0.44, 0.03)):
            shapes.sparkle(ctx, size * x, size * y, size * r)
    pets.portrait(ctx, 4, size * 0.46, size * 0.6, size * 0.7, "open")
