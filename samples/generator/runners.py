"""The figures and effects of samples/parkour. A phase runs from 0 to 1 over one loop."""

import math

from art import INK, SKIN, STEEL, WOOD, Drawing, shade

GOLD, WHITE = (255, 206, 72), (255, 255, 255)
CELL = 96


def _weapon(d, kind, hand, angle):
    """Held at `hand`, turned that many radians from upright."""
    dx, dy = math.sin(angle), -math.cos(angle)
    at = lambda along, aside=0: (hand[0] + dx * along - dy * aside, hand[1] + dy * along + dx * aside)
    if kind == "bow":
        d.line([at(15, -3), at(-13, -3)], 0.8, WHITE)
        d.line([at(15, -3), at(9, 2), at(1, 3.5), at(-7, 2), at(-13, -3)], 2.2, WOOD)
    elif kind == "sword":
        d.polygon([at(3, -2.4), at(24, -2.4), at(29), at(24, 2.4), at(3, 2.4)], (236, 244, 252))
        d.line([at(3, -5), at(3, 5)], 2.4, GOLD)
    else:
        d.line([at(-9), at(24 if kind == "spear" else 19)], 2.2, WOOD)
        d.polygon({"spear": [at(22, -3), at(33), at(22, 3)],
                   "axe": [at(13), at(9, 8), at(15, 10), at(22, 8), at(18)],
                   "hammer": [at(14, -6), at(22, -6), at(22, 6), at(14, 6)]}[kind], STEEL)
    d.ellipse(*hand, 2.8, 2.8, SKIN)


def figure(action, phase, color, weapon, front=False, leader=False, horse=False):
    """A fighter of 80 x 96 pixels, seen from behind unless `front`. `action` is idle, run or attack."""
    d, swing = Drawing(80, 96), math.sin(phase * math.tau)
    step = swing if action == "run" else 0
    lunge = (3 if front else -3) * swing if action == "attack" else 0
    x, y = 40 + step, 52 - (2.5 if action == "run" else 0.8) * abs(swing) + lunge

    for side in (-1, 1):
        d.line([(x + side * 4, y + 8), (40 + side * 5, 69 - max(0, side * step) * 7)], 6, shade(WOOD, 0.7))
    if horse:
        coat = (176, 122, 76)
        d.ellipse(x, y + 6, 11.5, 10, coat)
        y -= 12
        d.line([(x - 9, y), (x - 13, y - 12)], 8, coat)
    d.polygon([(x - 8, y - 8), (x + 8, y - 8), (x + 10, y + 11), (x - 10, y + 11)], color)
    d.polygon([(x + 3, y - 8), (x + 8, y - 8), (x + 10, y + 11), (x + 4, y + 11)], shade(color, 0.8))
    d.line([(x - 8, y + 5), (x + 8, y + 5)], 2.4, shade(WOOD, 0.8))
    if horse:
        d.line([(x, y + 16), (x - 3 * step, y + 25)], 4, INK)
    if weapon != "bow":
        for radius, tone in ((8, STEEL), (6.2, shade(color, 0.7))) + (((2, GOLD),) if front else ()):
            d.ellipse(x - 12, y + 1 + 2 * step, radius * (0.85 if front else 0.5), radius, tone)
    if leader and not front:
        d.polygon([(x - 8, y - 8), (x + 8, y - 8), (x + 12 - 2 * step, y + 13), (x, y + 15), (x - 12 - 2 * step, y + 13)], WHITE)
        d.polygon([(x, y - 2), (x + 4, y + 4), (x, y + 10), (x - 4, y + 4)], GOLD)
    _weapon(d, weapon, (x + 13, y - 2 * step), 0.1 + (0.55 * swing if action == "attack" else 0.06 * swing))

    metal = GOLD if leader else (118, 116, 134) if front else STEEL
    for side in (-1, 1) if front else ():
        d.polygon([(x + side * 7, y - 23), (x + side * 15, y - 31), (x + side * 14, y - 21), (x + side * 9, y - 17)], (250, 240, 214))
    d.ellipse(x, y - 16, 10.5, 10, shade(metal, 0.78))
    d.ellipse(x - 1, y - 17.5, 9.2, 8.4, metal)
    d.ellipse(x - 4.5, y - 21, 2.4, 1.8, shade(metal, 1.3))
    if front:
        d.ellipse(x, y - 11.5, 8, 6, SKIN)
        d.ellipse(x, y - 6.5, 6, 3.6, (150, 70, 40))
        for side in (-1, 1):
            d.line([(x + side * 2.4, y - 12.6), (x + side * 4.6, y - 13.8)], 1.8, INK)
    else:
        d.line([(x, y - 28), (x, y - 22), (x - 1.5 * step, y - 14)], 4.6, (236, 74, 66) if leader else shade(color, 1.2))
    return d.finish(outline=1.25, shadow=(40, 71, 14, 4.5))


def _fading(color, phase):
    return color + (round(255 * min(1, 1.8 * (1 - phase))),)


def _around(count, radius, turn=0, squash=1):
    return [(48 + radius * math.cos((i / count + turn) * math.tau), 48 + squash * radius * math.sin((i / count + turn) * math.tau))
            for i in range(count)]


def _star(d, x, y, size, color):
    d.polygon([(x + (size if i % 2 == 0 else size / 3) * math.cos(i * math.pi / 4),
                y + (size if i % 2 == 0 else size / 3) * math.sin(i * math.pi / 4)) for i in range(8)], color)


def dust(d, phase):
    for side, age in ((-1, phase), (1, (phase + 0.5) % 1)):
        d.ellipse(48 + side * (5 + 4 * age), 70 + 14 * age, 3 + 4 * age, 2 + 3 * age, (255, 246, 222, round(150 * (1 - age))))


def ripples(d, phase):
    for age in (phase, (phase + 0.5) % 1):
        d.line(_around(24, 6 + 26 * age, squash=0.55) + [(54 + 26 * age, 48)], 2.2, _fading(WHITE, age))


def splash(d, phase):
    for i, (x, y) in enumerate(_around(7, 6 + 24 * phase, squash=0.4)):
        d.ellipse(x, y - (20 + i % 3 * 7) * math.sin(phase * math.pi), 4, 5, _fading((226, 246, 255), phase))


def helmet(d, phase):
    """What a trap leaves of a soldier."""
    d.ellipse(48, 62, 10.5, 9, INK)
    d.ellipse(48, 62, 9, 7.5, STEEL)
    d.line([(48, 56), (54, 53)], 4, (74, 149, 255))
    for x, y in _around(3, 13, phase / 3, 0.35):
        _star(d, x, y - 2, 4.5, GOLD)


def arrows(color, direction):
    def draw(d, phase):
        for x, age in ((33, phase), (63, (phase + 0.5) % 1)):
            y = 40 + direction * (40 * age - 20)
            d.line([(x - 6, y), (x, y + direction * 6), (x + 6, y)], 4, _fading(color, age))
    return draw


def burst(color, count=9):
    def draw(d, phase):
        for x, y in _around(count, 8 + 32 * phase, 0.07):
            _star(d, x, y, 8 - 4 * phase, _fading(color, phase))
    return draw


def slash(d, phase):
    arc = [(48 + 22 * math.cos(angle), 44 + 16 * math.sin(angle)) for angle in (-3 + 2 * phase + i / 6 for i in range(7))]
    d.line(arc, 3, _fading(WHITE, phase))
    _star(d, *arc[-1], 7, _fading(GOLD, phase))


def shot(d, phase):
    y = 56 - 42 * phase
    d.line([(48, y), (48, y + 20)], 2, _fading((255, 240, 200), phase))
    d.polygon([(44, y), (48, y - 9), (52, y)], _fading(WHITE, phase))


def glitter(d, phase):
    for i, (x, y) in enumerate([(22, 40), (66, 24), (46, 52), (76, 58), (36, 18)]):
        _star(d, x, y, 10 * abs(math.sin((phase + i * 0.37) * math.pi)), (255, 250, 200))


def aura(d, phase):
    for radius, color in ((36, (170, 40, 220, 130)), (26, (255, 80, 160, 170))):
        flames = zip(_around(18, radius), _around(18, radius * 1.2))
        d.polygon([far if (i + round(phase * 8) // 2) % 2 else near for i, (near, far) in enumerate(flames)], color)


def saw(d, phase):
    for grow, color in ((2, INK), (0, STEEL)):
        teeth = zip(_around(10, 34 + grow, phase / 5), _around(10, 44 + grow, phase / 5 + 0.02))
        d.polygon([point for tooth in teeth for point in tooth], color)
    for radius, color in ((26, shade(STEEL, 0.8)), (11, INK), (9, (226, 70, 60)), (3, INK)):
        d.ellipse(48, 48, radius, radius, color)
    for x, y in _around(5, 19, phase / 5):
        d.ellipse(x, y, 3, 3, INK)


EFFECTS = {"dust": dust, "ripples": ripples, "splash": splash, "helmet": helmet, "up": arrows((120, 255, 140), -1),
           "down": arrows((255, 84, 84), 1), "burst": burst((255, 240, 150)), "hit": burst((255, 110, 90), 6),
           "slash": slash, "shot": shot, "glitter": glitter, "aura": aura, "saw": saw}
