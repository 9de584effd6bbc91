"""What the samples' generators share: smooth drawing, sprite sheets, soldiers and tunes. It needs python3-pil."""

import json
import math
import struct
import wave
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter

SAMPLES = Path(__file__).resolve().parent.parent
INK = (38, 34, 48)
STEEL = (205, 214, 226)
SKIN = (244, 199, 158)
WOOD = (133, 90, 56)


def shade(color, factor):
    return tuple(min(255, round(channel * factor)) for channel in color[:3])


class Drawing:
    """A picture drawn at four times its size, for smooth edges. Points count from its top left corner, and are
    `zoom` pixels apart."""

    def __init__(self, width, height, zoom=1):
        self.size, self.zoom, self.scale = (width, height), zoom, 4 * zoom
        self.image = Image.new("RGBA", (width * self.scale, height * self.scale))
        self.pen = ImageDraw.Draw(self.image)

    def _scaled(self, points):
        return [(x * self.scale, y * self.scale) for x, y in points]

    def polygon(self, points, color):
        self.pen.polygon(self._scaled(points), color)

    def ellipse(self, x, y, rx, ry, color):
        self.pen.ellipse(self._scaled([(x - rx, y - ry), (x + rx, y + ry)]), color)

    def line(self, points, width, color):
        self.pen.line(self._scaled(points), color, round(width * self.scale))
        for x, y in points:
            self.ellipse(x, y, width / 2, width / 2, color)

    def finish(self, outline=0, shadow=None):
        """The picture, with an edge of ink that wide, over a shadow given as (x, y, rx, ry)."""
        under = Drawing(*self.size, self.zoom)
        if shadow:
            under.ellipse(*shadow, (20, 40, 20, 70))
        if outline:
            spread = ImageFilter.MaxFilter(2 * round(outline * self.scale) + 1)
            under.image.paste(INK + (255,), mask=self.image.getchannel("A").filter(spread))
        return Image.alpha_composite(under.image, self.image).resize([side * self.zoom for side in self.size], Image.BOX)


def save(path, content):
    """Writes a picture, or anything else as JSON with a line for each member."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(content, Image.Image):
        content.save(path, optimize=True)
    else:
        path.write_text(_json(content, "") + "\n")


def _json(value, indent):
    flat, inner = json.dumps(value), indent + "  "
    if len(indent + flat) <= 110 or not isinstance(value, (dict, list)):
        return flat
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + _json(item, inner) for item in value) + f"\n{indent}]"
    return "{\n" + ",\n".join(f'{inner}"{key}": {_json(item, inner)}' for key, item in value.items()) + f"\n{indent}}}"


def asset(path):
    return {"$asset": path}


def pack(pictures, width=512):
    """Puts named pictures on one sheet, in rows. Gives the sheet and each one's [x, y, width, height]."""
    rects, x, y, bottom = {}, 1, 1, 0
    for name, picture in pictures.items():
        if x + picture.width >= width:
            x, y = 1, bottom + 2
        rects[name] = [x, y, *picture.size]
        x, bottom = x + picture.width + 2, max(bottom, y + picture.height)
    sheet = Image.new("RGBA", (width, bottom + 1))
    for name, picture in pictures.items():
        sheet.paste(picture, tuple(rects[name][:2]))
    return sheet, rects


def write_atlas(assets, name, pictures, pixels_per_unit, pivots=None, width=512):
    """Writes <name>.png and <name>.spriteatlas below the folder `assets`."""
    sheet, sprites = pack(pictures, width)
    for sprite, pivot in (pivots or {}).items():
        sprites[sprite] = {"rect": sprites[sprite], "pivot": pivot}
    save(assets / f"{name}.png", sheet)
    save(assets / f"{name}.spriteatlas",
         {"texture": asset(f"{name}.png"), "pixelsPerUnit": pixels_per_unit, "sprites": sprites})


def write_troop_package(assets, name, clips):
    """Writes <name>.template with its colour sheet, alpha sheet and frame table. `clips` are lists of pictures."""
    sheet, rects = pack(dict(enumerate(frame for frames in clips.values() for frame in frames)))
    table = Image.new("RGBA", (len(rects), 2))
    for column, (x, y, width, height) in rects.items():
        table.putpixel((column, 0), divmod(x, 256) + divmod(y, 256))
        table.putpixel((column, 1), divmod(width, 256) + divmod(height, 256))
    save(assets / f"{name}.png", sheet.convert("RGB"))
    save(assets / f"{name}_alpha.png", sheet.getchannel("A"))
    save(assets / f"{name}_frames.png", table)

    ranges, first = [], 0
    for clip, frames in clips.items():
        ranges.append({"clipName": clip, "fromIndex": first, "count": len(frames)})
        first += len(frames)
    save(assets / f"{name}.template", {"components": [{
        "class": "GPUAnimationPackage", "mainTex": asset(f"{name}.png"), "alphaTex": asset(f"{name}_alpha.png"),
        "uvTex": asset(f"{name}_frames.png"), "spriteSize": rects[0][2:], "frameRanges": ranges}]})


def write_flip_book(assets, name, clips, pixels_per_unit):
    """Writes <name>.template with its atlas. `clips` are lists of pictures."""
    write_atlas(assets, name, {f"{clip}{i}": frame for clip in clips for i, frame in enumerate(clips[clip])},
                pixels_per_unit)
    ranges = [{"aniName": clip, "spriteList": [asset(f"{name}.spriteatlas#{clip}{i}") for i in range(len(frames))]}
              for clip, frames in clips.items()]
    save(assets / f"{name}.template", {"components": [{"class": "AnimationDynamicPkg", "aniRangeList": ranges}]})


def soldier(color, action, phase):
    """A spearman of 64 x 64 pixels who faces right. `action` is idle, run or attack; `phase` runs from 0 to 1."""
    d, swing = Drawing(64, 64), math.sin(phase * math.tau)
    stride = {"idle": 2, "run": 6 * swing, "attack": 4}[action]
    x = 30 + (2.5 * swing if action == "attack" else 0)
    y = 36 - (1.8 if action == "run" else 0.5) * abs(swing)

    for side, tone in ((-1, 0.7), (1, 1)):
        foot = (30 + side * stride, 50 - (max(0, side * math.cos(phase * math.tau)) * 2.5 if action == "run" else 0))
        d.line([(x, y + 5), foot, (foot[0] + 1.5, foot[1])], 3.6, shade(WOOD, tone * 0.8))
    d.polygon([(x - 4, y - 6), (x + 4, y - 6), (x + 6, y + 7), (x - 6, y + 7)], color)
    d.line([(x - 5, y + 3), (x + 5, y + 3)], 1.4, WOOD)

    d.line([(x + 1, y - 19), (x - 3, y - 19.5), (x - 6.5, y - 16)], 3, shade(color, 1.25))
    d.ellipse(x, y - 12, 6, 6, STEEL)
    d.ellipse(x + 2.3, y - 9.6, 3.8, 3.4, SKIN)
    d.ellipse(x + 3.8, y - 10.3, 0.8, 1, INK)

    hand, (dx, dy) = ((x + 7 + 4 * swing, y), (0.99, -0.1)) if action == "attack" else ((x + 8, y), (0.3, -0.95))
    along = lambda length, aside=0: (hand[0] + dx * length - dy * aside, hand[1] + dy * length + dx * aside)
    d.line([along(-10), along(12)], 1.6, WOOD)
    d.polygon([along(11, -2), along(19), along(11, 2)], STEEL)
    d.ellipse(*hand, 2, 2, SKIN)
    for radius, tone in ((5.6, STEEL), (4.4, shade(color, 0.8)), (1.5, (250, 214, 110))):
        d.ellipse(x - 2, y + 1, radius * 0.85, radius, tone)
    return d.finish(outline=1, shadow=(30, 52, 11, 3.5))


def soldier_clip(color, action, count=8):
    return [soldier(color, action, frame / count) for frame in range(count)]


def write_tune(path, voices, beat, rate=11025):
    """A WAV file that loops. A voice is (loudness, beats a note, notes); a note is semitones from A4, or None."""
    samples = [0.0] * round(max(beats * len(notes) for _, beats, notes in voices) * beat * rate)
    for loudness, beats, notes in voices:
        for index, note in enumerate(notes):
            start, length = round(index * beats * beat * rate), round(beats * beat * rate * 1.5)
            for i in range(0 if note is None else length):
                angle = math.tau * 440 * 2 ** (note / 12) * i / rate
                envelope = min(1, i / 60) * (1 - i / length) ** 3
                samples[(start + i) % len(samples)] += loudness * envelope * (math.sin(angle) + math.sin(2 * angle) / 3)
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, rate, 0, "NONE", ""))
        file.writeframes(b"".join(struct.pack("<h", round(32767 * math.tanh(sample))) for sample in samples))
