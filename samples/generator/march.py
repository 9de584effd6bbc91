#!/usr/bin/python3
"""Makes the pictures, packages and sounds of samples/march."""

import math
import random

from art import (INK, SAMPLES, WOOD, Drawing, Image, asset, save, shade, soldier_clip, write_atlas, write_flip_book,
                 write_troop_package, write_tune)

ASSETS = SAMPLES / "march/assets"
BLUE, RED = (62, 124, 224), (218, 72, 62)
STONE = (206, 200, 188)


def ground(color, seed, flowers=0):
    """A diamond of 96 x 48 pixels, a little larger than its cell so that no seams show."""
    d, rng = Drawing(100, 52), random.Random(seed)
    d.polygon([(50, 1), (100, 26), (50, 51), (0, 26)], color)
    for i in range(7 + flowers):
        a, b = rng.uniform(-0.38, 0.38), rng.uniform(-0.38, 0.38)
        x, y = 50 + (a - b) * 48, 26 + (a + b) * 24
        if i < flowers:
            d.ellipse(x, y, 1.5, 1.2, rng.choice([(255, 250, 235), (255, 222, 110)]))
        else:
            d.line([(x - 1.5, y - 2), (x, y), (x + 1.5, y - 2.5)], 0.8, shade(color, rng.choice([0.9, 1.08])))
    return d.finish()


def block(d, x, y, half, height, color):
    """A box on the diamond around (x, y)."""
    top = y - height
    d.polygon([(x - half, top), (x - half, y), (x, y + half / 2), (x, top)], color)
    d.polygon([(x + half, top), (x + half, y), (x, y + half / 2), (x, top)], shade(color, 0.76))
    d.polygon([(x - half, top), (x, top + half / 2), (x + half, top), (x, top - half / 2)], shade(color, 1.12))


def roof(d, x, y, half, height, color):
    d.polygon([(x - half, y), (x, y + half / 2), (x, y - height)], color)
    d.polygon([(x + half, y), (x, y + half / 2), (x, y - height)], shade(color, 0.74))


def castle(color):
    d = Drawing(150, 140)

    def tower(x, y, half, height):
        block(d, x, y, half, height, STONE)
        d.line([(x - half / 2, y - height + 13), (x - half / 2, y - height + 17)], 2.4, INK)
        roof(d, x, y - height, half + 3, half * 1.6, color)

    block(d, 75, 102, 52, 22, shade(STONE, 0.92))
    d.polygon([(31, 80), (75, 102), (119, 80), (75, 58)], (150, 140, 118))
    tower(75, 84, 20, 42)
    d.polygon([(43, 112), (57, 119), (57, 106), (50, 98), (43, 100)], shade(WOOD, 0.7))
    for x, y in ((25, 102), (125, 102), (75, 126)):
        tower(x, y, 11, 32)
    return d.finish(outline=1, shadow=(77, 110, 72, 29))


def camp(color):
    d = Drawing(110, 76)
    for x, y, half, tone in ((58, 40, 22, (238, 226, 198)), (26, 54, 20, color), (82, 58, 21, color)):
        roof(d, x, y, half, 30, tone)
        d.polygon([(x - half * 0.7, y + half * 0.15), (x - half * 0.25, y + half * 0.38), (x - half * 0.3, y - 9)], INK)
    return d.finish(outline=1, shadow=(55, 56, 54, 19))


def pine(zoom=1):
    d = Drawing(48, 70, zoom)
    d.line([(24, 50), (24, 61)], 4, WOOD)
    for y, half, tone in ((47, 18, 0.9), (35, 14, 1), (23, 10, 1.12)):
        roof(d, 24, y, half, 20, shade((58, 132, 84), tone))
    return d.finish(outline=0.75, shadow=(26, 62, 17, 6))


def oak(zoom=1):
    d = Drawing(56, 64, zoom)
    d.line([(28, 38), (28, 55)], 5, WOOD)
    for x, y, radius, tone in ((37, 31, 13, 0.8), (18, 31, 13, 0.92), (29, 20, 15, 1), (23, 17, 8, 1.16)):
        d.ellipse(x, y, radius, radius * 0.92, shade((104, 168, 70), tone))
    return d.finish(outline=0.75, shadow=(30, 56, 20, 6))


def rock(zoom=1):
    d = Drawing(36, 26, zoom)
    d.polygon([(4, 19), (9, 7), (19, 4), (29, 11), (32, 19), (18, 23)], (140, 144, 150))
    d.polygon([(4, 19), (9, 7), (19, 4), (18, 14), (12, 21)], (182, 186, 188))
    return d.finish(outline=0.75, shadow=(19, 20, 17, 5))


def banner(phase):
    d = Drawing(48, 48)
    d.line([(24, 8), (24, 28)], 1.6, WOOD)
    wave = lambda i: 1.8 * math.sin(i * 0.45 - phase * math.tau) * i / 16
    edge = lambda y, taper: [(25 + i, y + taper * i + wave(i)) for i in range(17)]
    d.polygon(edge(8, 0.2) + edge(18, -0.2)[::-1], (255, 208, 84))
    return d.finish(outline=0.75)


def chevron():
    """One repeat of a route line, white so that the line's colour tints it."""
    d = Drawing(32, 32)
    d.polygon([(3, 0), (29, 0), (29, 32), (3, 32)], (255, 255, 255, 70))
    d.line([(8, 21), (16, 11), (24, 21)], 5, (255, 255, 255))
    picture = Image.new("RGBA", d.size, "white")
    picture.putalpha(d.finish().getchannel("A"))
    return picture


def main():
    write_troop_package(ASSETS, "troops/infantry", {clip: soldier_clip(BLUE, clip) for clip in ("run", "attack")})
    write_troop_package(ASSETS, "troops/raiders", {clip: soldier_clip(RED, clip) for clip in ("run", "attack")})
    write_flip_book(ASSETS, "march/banner", {"wave": [banner(frame / 8) for frame in range(8)]}, 30)
    write_atlas(ASSETS, "march/field", {
        "castle_blue": castle(BLUE), "castle_red": castle(RED), "camp_blue": camp(BLUE), "camp_red": camp(RED),
        "pine": pine(), "oak": oak(), "rock": rock(),
        "grass1": ground((134, 188, 96), 1), "grass2": ground((128, 182, 92), 2),
        "grass3": ground((138, 191, 98), 3, flowers=4), "earth": ground((196, 180, 124), 4),
    }, 30, {"castle_blue": [0.5, 0.25], "castle_red": [0.5, 0.25], "camp_blue": [0.5, 0.3], "camp_red": [0.5, 0.3],
            "pine": [0.5, 0.1], "oak": [0.5, 0.1]})
    save(ASSETS / "march/chevron.png", chevron())
    save(ASSETS / "march/route.material", {"shader": "qx/RouteLine", "properties": {"_MainTex": asset("march/chevron.png")}})

    melody = [5, None, 5, 7, 8, None, 12, None, 10, 8, 7, 3, 7, None, None, None,
              1, None, 5, 8, 13, None, 12, 10, 12, None, 7, 4, 5, None, None, None]
    bass = [-19, -12, -19, -12, -21, -14, -21, -14, -23, -16, -23, -16, -24, -17, -19, -12]
    write_tune(ASSETS / "music/theme.wav", [(0.22, 0.5, melody), (0.26, 1, bass)], beat=0.52)
    write_tune(ASSETS / "music/pick.wav", [(0.3, 1, [12, 17, None])], beat=0.07)
    save(ASSETS / "music/March.bank", [
        {"path": "event:/March/Theme", "sample": "theme.wav", "loop": True, "fadeOut": 0.5},
        {"path": "event:/March/Pick", "sample": "pick.wav"}])


if __name__ == "__main__":
    main()
