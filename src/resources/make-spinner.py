#!/usr/bin/env python3
"""Build-time tool: draws the loading spinner, a ring of twelve bars whose
brightness turns once a second, as a looping GIF (Qt writes no GIF).

    make-spinner.py OUTPUT.gif

GIF keeps one fully transparent colour and nothing in between, so each frame
is drawn four times larger, reduced, and its soft edges are laid on the light
grey of the pages that show it before the rest becomes transparent.
"""
import math
import sys

from PIL import Image, ImageDraw

SIZE = 48          # the view shows it at 24 x 24; 48 keeps it sharp at 2x
SCALE = 4          # drawn larger, then reduced, for smooth edges
BARS = 12
FRAME_MS = 1000 // BARS
BACKGROUND = (0xF5, 0xF5, 0xF7)
DARK, LIGHT = 0x55, 0xD8


def frame(step):
    big = SIZE * SCALE
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    centre = big / 2
    inner, outer, width = big * 0.22, big * 0.45, big * 0.085
    for i in range(BARS):
        # The bar at the head of the turn is darkest; those behind it fade.
        age = (step - i) % BARS
        grey = DARK + (LIGHT - DARK) * age // (BARS - 1)
        angle = 2 * math.pi * i / BARS - math.pi / 2
        dx, dy = math.cos(angle), math.sin(angle)
        start = (centre + dx * inner, centre + dy * inner)
        end = (centre + dx * outer, centre + dy * outer)
        draw.line([start, end], fill=(grey, grey, grey, 255), width=round(width))
        for x, y in (start, end):
            r = width / 2
            draw.ellipse([x - r, y - r, x + r, y + r], fill=(grey, grey, grey, 255))
    small = image.resize((SIZE, SIZE), Image.LANCZOS)
    # Soft edges on the pages' grey; what stays nearly clear becomes the
    # transparent colour.
    flat = Image.new("RGB", (SIZE, SIZE), BACKGROUND)
    flat.paste(small, mask=small.split()[3])
    mask = small.split()[3].point(lambda a: 255 if a >= 40 else 0)
    paletted = flat.convert("P", palette=Image.ADAPTIVE, colors=255)
    paletted.paste(255, mask=Image.eval(mask, lambda a: 255 - a))
    return paletted


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: make-spinner.py OUTPUT.gif\n")
        return 2
    frames = [frame(step) for step in range(BARS)]
    frames[0].save(sys.argv[1], save_all=True, append_images=frames[1:],
                   duration=FRAME_MS, loop=0, transparency=255, disposal=2,
                   optimize=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
