#!/usr/bin/python3
"""Makes the pictures, packages, sounds and scene of samples/parkour."""

import math
import random

from art import (INK, SAMPLES, STEEL, WOOD, Drawing, Image, asset, save, shade, write_atlas, write_flip_book, write_tune)
from march import BLUE, RED, STONE, oak, pine, rock
from runners import CELL, EFFECTS, GOLD, WHITE, figure

ASSETS = SAMPLES / "parkour/assets"
UNIT = 50  # Pixels.
GRASS, EARTH, WATER = (126, 190, 92), (226, 200, 148), (72, 168, 226)
STRETCH = 12  # The road is laid in squares of this many units.
FINISH = 206


# Pictures

def ground():
    size, rng = STRETCH * UNIT, random.Random(4)
    d = Drawing(size, size + 2)
    edge = lambda side, half: [(size / 2 + side * (half + 5 * math.sin(y / size * math.tau * 3 + side)
                                                   + 3 * math.sin(y / size * math.tau * 7)), y) for y in range(0, size + 7, 6)]
    d.polygon([(0, 0), (size, 0), (size, size + 2), (0, size + 2)], GRASS)
    for half, color in ((221, shade(GRASS, 0.86)), (215, shade(EARTH, 0.88)), (207, EARTH), (150, shade(EARTH, 1.025))):
        d.polygon(edge(-1, half) + edge(1, half)[::-1], color)
    for _ in range(26):
        x, y = rng.uniform(130, 470), rng.uniform(24, size - 24)
        for dx, dy in rng.sample([(0, 0), (21, 2), (10, 13), (-11, 12)], rng.randint(1, 3)):
            d.line([(x + dx - 3, y + dy), (x + dx + 3, y + dy)], 10, shade(EARTH, rng.choice([0.94, 0.96, 1.07])))
    for i in range(110):
        x, y = size / 2 + rng.choice([-1, 1]) * rng.uniform(232, 296), rng.uniform(8, size - 8)
        if i % 4:
            d.line([(x - 3, y - 4), (x, y), (x + 3, y - 5)], 1.5, shade(GRASS, rng.choice([0.85, 1.14])))
        else:
            d.ellipse(x, y, 2.6, 2.4, rng.choice([WHITE, GOLD, (255, 150, 170)]))
    return d.finish()


def box(d, left, top, right, bottom, color):
    d.polygon([(left, top), (right, top), (right, bottom), (left, bottom)], color)


def waves(d, count, left, top, right, bottom):
    rng = random.Random(count)
    for _ in range(count):
        x, y = rng.uniform(left, right), rng.uniform(top, bottom)
        d.line([(x - 9, y), (x - 4, y + 2), (x, y), (x + 4, y + 2), (x + 9, y)], 1.8, shade(WATER, 1.4))


def river():
    """Across the whole view, under a bridge five units wide."""
    d = Drawing(600, 230)
    bank = lambda y, phase: [(x, y + 5 * math.sin(x / 37 + phase)) for x in range(0, 601, 6)]
    for top, bottom, color in ((20, 206, shade(EARTH, 0.7)), (32, 202, (214, 240, 250)), (36, 198, WATER), (66, 170, shade(WATER, 0.9))):
        d.polygon(bank(top, 0) + bank(bottom, 2)[::-1], color)
    waves(d, 44, 10, 52, 590, 184)
    box(d, 176, 44, 438, 194, shade(WATER, 0.68))
    box(d, 171, 10, 429, 221, INK)
    for i in range(13):
        box(d, 173, 12 + i * 16, 427, 26.5 + i * 16, shade((196, 144, 88), 1 + 0.05 * (i * 2 % 3 - 1)))
    for x in (175, 425):
        for width, color in ((11, INK), (8, WOOD)):
            d.line([(x, 12), (x, 218)], width, color)
        for y in range(12, 219, 68):
            d.ellipse(x, y, 9, 9, INK)
            d.ellipse(x, y, 7.5, 7.5, shade(WOOD, 1.35))
    return d.finish()


def pond():
    d = Drawing(200, 160)
    shore = lambda grow: [(100 + (84 + grow + 5 * math.sin(i * math.tau / 12)) * math.cos(i * math.tau / 48),
                           80 + (62 + grow + 4 * math.cos(i * math.tau / 16)) * math.sin(i * math.tau / 48)) for i in range(48)]
    for grow, color in ((9, shade(EARTH, 0.72)), (3, (214, 240, 250)), (0, WATER), (-22, shade(WATER, 0.9))):
        d.polygon(shore(grow), color)
    waves(d, 7, 50, 45, 150, 115)
    for x, y in ((52, 96), (146, 58)):
        d.ellipse(x, y, 10, 7, (84, 170, 84))
        d.ellipse(x + 2, y - 2, 3.5, 3, (255, 170, 196))
    return d.finish()


def spikes():
    d = Drawing(170, 76)
    box(d, 4, 24, 166, 70, shade(WOOD, 0.65))
    box(d, 4, 22, 166, 63, (186, 66, 56))
    for y, first in ((37, 17), (57, 28)):
        for x in range(first, 160, 23):
            d.polygon([(x - 9, y + 1), (x, y - 30), (x + 9, y + 1)], INK)
            d.polygon([(x - 7, y), (x, y - 26), (x + 7, y)], shade(STEEL, 0.72))
            d.polygon([(x - 7, y), (x, y - 26), (x + 1, y)], shade(STEEL, 1.12))
    return d.finish(outline=1.25)


def rail():
    d = Drawing(400, 20)
    d.line([(10, 10), (390, 10)], 15, shade(STEEL, 0.6))
    d.line([(10, 10), (390, 10)], 6, INK)
    return d.finish(outline=1)


def curtain():
    """A gate's sheet of light, white so that the script can tint it."""
    picture = Image.new("RGBA", (206, 104), "white")
    picture.putalpha(Image.linear_gradient("L").resize(picture.size).point(lambda level: 120 + level * 105 // 255))
    return picture


def posts():
    d = Drawing(232, 130)
    d.line([(12, 19), (220, 19)], 6, GOLD)
    for x in (11, 221):
        box(d, x - 6, 16, x + 6, 120, shade(STONE, 1.12))
        box(d, x + 2, 16, x + 6, 120, shade(STONE, 0.85))
        box(d, x - 8, 112, x + 8, 124, shade(STONE, 0.8))
        d.ellipse(x, 12, 8, 8, GOLD)
    return d.finish(outline=1.25)


def finish_line():
    d = Drawing(420, 42)
    for column in range(20):
        for row in range(2):
            box(d, column * 21, row * 21, column * 21 + 21, row * 21 + 21, WHITE if (column + row) % 2 else INK)
    return d.finish()


def keep(stone, color):
    d = Drawing(560, 250)

    def wall(left, top, right, tone):
        box(d, left, top, right, 238, shade(stone, tone))
        for x in range(left, right - 12, 32):
            box(d, x, top - 14, x + 20, top, shade(stone, tone))
        for row, y in enumerate(range(top + 14, 226, 22)):
            for x in range(left + 8 + row % 2 * 22, right - 26, 52):
                box(d, x, y, x + 20, y + 8, shade(stone, tone * 0.9))

    wall(2, 140, 558, 0.88)
    wall(206, 84, 354, 1)
    for x in (112, 448):
        wall(x - 42, 96, x + 42, 1.06)
        d.polygon([(x - 52, 98), (x, 6), (x + 52, 98)], color)
        d.polygon([(x + 8, 98), (x, 6), (x + 52, 98)], shade(color, 0.76))
        d.polygon([(x - 15, 120), (x + 15, 120), (x + 15, 184), (x, 170), (x - 15, 184)], color)
        d.ellipse(x, 142, 7, 7, GOLD)
    for radius, tone in ((50, shade(stone, 0.7)), (42, WOOD)):
        d.ellipse(280, 172, radius, radius, tone)
        box(d, 280 - radius, 172, 280 + radius, 238, tone)
    d.line([(280, 131), (280, 237)], 2, INK)
    return d.finish(outline=1.25, shadow=(280, 238, 280, 11))


def chest():
    d = Drawing(80, 76)
    box(d, 12, 8, 68, 36, shade(WOOD, 0.7))
    for i in range(9):
        d.ellipse(19 + i * 5.3, 36 - 9 * math.sin(i / 8 * math.pi), 7, 6, shade(GOLD, 1 + 0.12 * (i % 2)))
    box(d, 10, 36, 70, 66, shade(WOOD, 1.15))
    for x in (14, 40, 66):
        box(d, x - 4, 36, x + 4, 50 if x == 40 else 66, GOLD)
    return d.finish(outline=1.25, shadow=(40, 67, 38, 7))


def plate(width, height, radius, color, outline=0):
    d = Drawing(width, height)
    d.pen.rounded_rectangle([d.scale * edge for edge in (2, 2, width - 2, height - 2)], radius * d.scale, color)
    return d.finish(outline=outline)


def write_pictures():
    save(ASSETS / "parkour/ground.png", ground().convert("RGB"))
    save(ASSETS / "parkour/river.png", river())
    feet = {"pine": [0.5, 0.3], "oak": [0.5, 0.3], "curtain": [0.5, 0.15], "posts": [0.5, 0.17]}
    write_atlas(ASSETS, "parkour/props", {
        "castle": keep(STONE, BLUE), "fortress": keep((122, 112, 138), RED), "pond": pond(), "posts": posts(),
        "curtain": curtain(), "spikes": spikes(), "chest": chest(), "pine": pine(2), "oak": oak(2), "rock": rock(2),
        "rail": rail(), "line": finish_line(), "badge": plate(66, 38, 16, WHITE, 1.5),
        "card": plate(440, 250, 28, (26, 32, 54, 225)), "bar": plate(340, 26, 11, (26, 32, 54, 200)),
        "fill": plate(332, 18, 7, GOLD),
    }, UNIT, feet, width=1140)


# Troops

def write_troops():
    def package(name, side, color, weapon, **looks):
        actions = ("idle", "attack") if side == "f" else ("idle", "run", "attack")
        write_flip_book(ASSETS, f"atlas_troop/{name}", {
            f"{side}_{action}": [figure(action, frame / 8, color, weapon, front=side == "f", **looks) for frame in range(8)]
            for action in actions}, 75)

    package("hero", "b", BLUE, "sword", leader=True)
    package("raider", "f", RED, "axe")
    package("warlord", "f", (120, 52, 150), "hammer", leader=True)
    troops = {"infantry": ("spear", False), "cavalry": ("spear", True), "archers": ("bow", False), "sappers": ("hammer", False)}
    for index, (name, (weapon, horse)) in enumerate(troops.items()):
        package(name, "b", BLUE, weapon, horse=horse)
        # The picture table's packages: all the ages and civilisations of a troop type share its art.
        for age_step in (0, 1, 5, 7, 9):
            for suffix in ("", "_2", "_3", "_4") if age_step > 1 else ("",):
                save(ASSETS / f"atlas_troop/pic_{20001 + 100 * index + age_step}{suffix}.template",
                     {"template": asset(f"atlas_troop/{name}.template")})


# Scene objects

def node(name, x=0, y=0, *components, **members):
    return {"name": name, **({"position": [round(x, 2), round(y, 2)]} if x or y else {}),
            **({"components": list(components)} if components else {}), **members}


def component(name, **members):
    return {"class": name, **members}


def ref(path):
    return {"$object": path}


def sprite(name, order=1, **members):
    source = f"parkour/{name}" if name.endswith(".png") else f"parkour/props.spriteatlas#{name}"
    return component("Engine.SpriteRenderer", sprite=asset(source), sortingOrder=order, **members)


def loop(name, order=3):
    """A row of the effect sheet, which its shader plays."""
    return component("Engine.SpriteRenderer", sprite=asset(f"parkour/effects.spriteatlas#{name}"), sortingOrder=order,
                     materials=[asset("parkour/effects.material")])


def text(size, words="", order=5, **members):
    return component("Engine.TextElement", text=words, fontSize=size, outline=max(2, size // 20), sortingOrder=order, **members)


def trigger(width, height, x=0, y=0):
    return component("Engine.BoxCollider", isTrigger=True, size=[width, height, 2], center=[x, y, 0])


def copy(template, name, x, y, **members):
    return node(name, x, y, template=asset(f"parkour/{template}.template"), **members)


def write_effects():
    sheet = Image.new("RGBA", (8 * CELL, len(EFFECTS) * CELL))
    for row, draw in enumerate(EFFECTS.values()):
        for frame in range(8):
            d = Drawing(CELL, CELL)
            draw(d, frame / 8)
            sheet.paste(d.finish(), (frame * CELL, row * CELL))
    save(ASSETS / "parkour/effects.png", sheet)
    save(ASSETS / "parkour/effects.spriteatlas", {
        "texture": asset("parkour/effects.png"), "pixelsPerUnit": 75,
        "sprites": {name: [0, row * CELL, CELL, CELL] for row, name in enumerate(EFFECTS)}})
    save(ASSETS / "parkour/effects.material", {"shader": asset("parkour/effects.shader")})

    def effect(name, look, order=3, scale=1, flash=None, turn=0, lasts=None):
        """`flash` is a second look, for its first half second."""
        ending = lambda seconds: [component("Delay", method="ShownToHidden", delayTime=seconds)] if seconds else []
        parts = [node(look, 0, 0, loop(look, order), *ending(lasts))] + ([node(flash, 0, 0, loop(flash), *ending(0.5))] if flash else [])
        save(ASSETS / f"parkour/effect/{name}.template", node(name, scale=[scale] * 3, rotation=[0, 0, turn], children=parts))

    effect("parkour_smoke", "dust", order=0)
    effect("parkour_shuihua", "ripples", order=0, scale=1.5, flash="splash")
    effect("parkour_xue", "helmet", order=0, scale=1.5, flash="hit")
    effect("UI_EF_BUFF_up", "up")
    effect("UI_EF_BUFF_down", "down")
    effect("UI_EF_BUFFXS", "burst", scale=4)
    effect("EF_parkour_baoqi", "aura", order=0, scale=1.2)
    effect("EF_UI_parkour_baoxiang", "glitter", scale=1.6)
    effect("EF_UI_parkour_baoxiang01", "glitter", scale=1.6, turn=180)
    for troop, look in (("infantry", "slash"), ("Cavalry", "hit"), ("Archers", "shot")):
        effect(f"UI_EF_{troop}_Atk_just", look, scale=1.5)
        effect(f"UI_EF_{troop}_Atk_back", look, scale=1.5, turn=180, lasts=2)


def write_templates():
    rng = random.Random(7)
    tree = lambda x, y, kinds: node("Tree", x, y, sprite(rng.choice(kinds)))
    world_text = lambda size: text(size, pixelsPerUnit=UNIT)

    def gate(name, side):
        look = f"{name}/Look"
        # The hero is 1.2 wide: on the centre line it takes the left gate, however the crowd jostles it.
        return node(name, side * 2.1, 0, trigger(6, 0.4, -1.1 if side < 0 else 1.75, 1),
                    component("qx.ParkourBuffUnitBase", ChildObj=ref(look), BaseEffect=ref(f"{look}/Curtain"),
                              WeakenEffect=ref(f"{look}/Spent")),
                    children=[node("Look", children=[
                        node("Curtain", 0, 0, sprite("curtain")), node("Spent", 0, 0, sprite("curtain", color=[0.5, 0.5, 0.5, 0.3])),
                        node("Posts", 0, 0, sprite("posts")), node("scene_ui", 0, 0.75, world_text(76))])])

    trap = component("qx.ParkourBlockTrap")
    templates = {
        "stretch": node("Stretch", children=[node("Ground", 0, 0, sprite("ground.png", 0, sortingLayerName="backGround"), scale=[2, 2, 1])] + [
            tree(side * rng.uniform(5.1, 5.6), y + rng.uniform(-0.5, 0.5), ["pine", "oak", "pine", "oak", "rock"])
            for side in (-1, 1) for y in (-5, -3, 3, 5)]),
        "gates": node("Gates", 0, 0, component("qx.ParkourBuffUnitRoot", m_Left=ref("Left"), m_Right=ref("Right")),
                      children=[gate("Left", -1), gate("Right", 1)]),
        "spikes": node("Spikes", 0, 0, sprite("spikes", -1), trigger(2.7, 0.2), trap, tag="ParkourTrap"),
        "saw": node("Saw", children=[node("Rail", 0, 0, sprite("rail", -1)),
                                     node("Blade", 0, 0, loop("saw", 0), trigger(0.55, 0.3), trap, tag="ParkourTrap", scale=[1.5] * 3)]),
        "pond": node("Pond", 0, 0, sprite("pond", -1), trigger(2.3, 0.6, y=0.3), trap, tag="ParkourTrap_Water"),
        "river": node("River", children=[node("Picture", 0, 0, sprite("river.png", -2), scale=[2, 2, 1])] + [
            node("Water", side * 8.9, 0, trigger(12, 1), trap, tag="ParkourTrap_Water") for side in (-1, 1)]),
        "narrowing": node("Narrowing", children=[node("Edge", side * 7, 0, trigger(8, 7), tag="ParkourRoad") for side in (-1, 1)] + [
            tree(side * (x + rng.uniform(-0.2, 0.2)), y * 1.3 + rng.uniform(-0.3, 0.3), ["pine", "pine", "oak"])
            for side in (-1, 1) for y in range(-4, 5) for x in (3.5, 4.5) if x > 4 or abs(y) < 4]),
        "block": node("Block", 0, 0, component("qx.ParkourBlockTroopsController", m_ColliderStart=ref("BoxColliderStart"),
                                               m_ColliderEnd=ref("BoxColliderEnd")),
                      children=[node(name, 0, y, trigger(14, 1), tag="ParkourTroop")
                                for name, y in (("BoxColliderStart", -8), ("BoxColliderEnd", 8))]),
        "badge": node("Badge", 0, 0.72, sprite("badge", 4), world_text(32), scale=[0.5] * 3),
    }
    for name, template in templates.items():
        save(ASSETS / f"parkour/{name}.template", template)


def write_scene():
    picture = lambda name, look, x, y, order=0: node(name, x, y, sprite(look, order), scale=[UNIT, UNIT, 1])
    chests = [node(name, x, 3.6, sprite("chest")) for name, x in (("Chest", -3.6), ("Other chest", 3.6))]
    hazards = [("spikes", 2.6, 25), ("river", 0, 48), ("saw", 0, 108), ("narrowing", 0, 132), ("pond", -3.3, 156),
               ("spikes", 3, 160)]
    save(ASSETS / "parkour/level.scene", {"objects": [
        # The camera leans a hair, so that what is further up the road is drawn first.
        node("Camera", 0, 0, component("Engine.Camera", background=[round(channel / 255, 3) for channel in GRASS]),
             component("qx.ParkourCamera"), tag="MainCamera", rotation=[-0.1, 0, 0]),
        node("Controller", 0, 0, component("qx.ParkourController", parkourCamera=ref("Camera"), parkourPlayerController=ref("Squad"))),
        node("Squad", 0, 0, component("qx.ParkourPlayerController")),
        node("Level", children=[
            node("Road", children=[copy("stretch", "Stretch", 0, y) for y in range(-STRETCH, FINISH + 2 * STRETCH, STRETCH)]),
            node("Gates", 0, 0, component("qx.ParkourBuffController"),
                 children=[copy("gates", "Pair", 0, y) for y in (12, 34, 61, 96, 119, 143, 170)]),
            node("Hazards", children=[copy(kind, kind.title(), x, y) for kind, x, y in hazards]),
            node("Blocks", 0, 0, component("qx.ParkourBlockController"),
                 children=[copy("block", "Raiders", 0, 79), copy("block", "Warband", 0, 187)]),
            node("StopCamera", 0, FINISH - 3, trigger(14, 1), component("qx.ParkourStopCam")),
            node("Finish", 0, FINISH, trigger(14, 1, y=3),
                 component("qx.ParkourEndController", m_RoadEnd=ref("Level/Finish/RoadEnd"), m_RoadEndBoss=ref("Level/Finish/RoadEndBoss"),
                           m_BoxEffectRoot=ref("Level/Finish/RoadEnd/Chest"), m_SnowBoxEffectRoot=ref("Level/Finish/RoadEnd/Other chest")),
                 active=False, children=[
                     node("Line", 0, -1, sprite("line", -1)),
                     node("RoadEnd", children=[node("Castle", 0, 7.2, sprite("castle", 2))] + chests),
                     node("RoadEndBoss", 0, 7.2, sprite("fortress", 2))]),
            node("DebugPanel", 0, 0, component("qx.ParkourDebugPanel"), active=False)]),
        node("Hud", 0, 0, component("Engine.Canvas", height=960), children=[
            picture("Bar", "bar", 0, 446), picture("Progress", "fill", 0, 446, 1),
            node("Round", 0, 414, text(28)), node("Hint", 0, -420, text(28)),
            node("Result", 0, -300, active=False, children=[
                picture("Card", "card", 0, 0), node("Title", 0, 66, text(76)), node("Detail", 0, -8, text(32)),
                node("Next", 0, -72, text(26, color=[0.7, 0.8, 1]))])])]})


def write_sounds():
    melody = [3, 3, 10, None, 10, 8, 7, 8, 10, None, 15, None, 10, None, 7, 5,
              0, 0, 8, None, 8, 7, 5, 7, 5, None, 10, None, 2, 5, 10, 2]
    bass = [note for root in (-21, -24, -28, -26) for note in (root, root + 12, root + 7, root + 12)]
    write_tune(ASSETS / "music/theme.wav", [(0.18, 0.5, melody), (0.26, 1, bass)], beat=0.36)
    jingles = {"SoldierDie": ([2, -5], 0.05), "Gain": ([10, 15, 19, 22], 0.06), "Loss": ([3, -1, -6], 0.08),
               "Clash": ([20, 13], 0.03), "Victory": ([3, 7, 10, 15, None, 10, 15, 15], 0.13), "Defeat": ([3, 2, 1, 0, 0], 0.22)}
    for name, (notes, beat) in jingles.items():
        write_tune(ASSETS / f"music/{name.lower()}.wav", [(0.28, 1, notes + [None])], beat=beat)
    save(ASSETS / "music/Fight.bank", [{"path": "event:/Fight/Fight_Theme", "sample": "theme.wav", "loop": True, "fadeOut": 0.5}] + [
        {"path": f"event:/Fight/Fight_{name}", "sample": f"{name.lower()}.wav"} for name in jingles])


if __name__ == "__main__":
    write_pictures()
    write_troops()
    write_effects()
    write_templates()
    write_scene()
    write_sounds()
