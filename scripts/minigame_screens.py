#!/usr/bin/env python3
"""Writes the scene data of the puzzle and colouring screens from the baked pack.

The pieces of the two puzzle layouts stand where the baker's jigsaw layouts put them
(puzzle/<cut>/layout.json), and every colouring drawing is built from the regions the baker drew
(colouring/<drawing>/drawing.json), each with tap boxes fitted to its picture. Run it after a
change to either, from the repository root:

    scripts/minigame_screens.py [build/default/pack]

It writes assets/scenes/puzzle.json, assets/scenes/colouring.json and
assets/templates/drawings/<drawing>.json; the other templates they use are written by hand.
"""

import json
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PACK = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "default", "pack")
PPU = 100.0  # picture pixels per world unit


def j(value):
    return json.dumps(value, ensure_ascii=False)


def r(v):
    return round(v, 4)


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", path)


def call(target, component, operation, *args):
    entry = {"target": target}
    if component:
        entry["component"] = component
    entry["call"] = operation
    if args:
        entry["args"] = list(args)
    return entry


def setter(target, component, prop, value):
    return {"target": target, "component": component, "set": prop, "value": value}


GAME = "Quirlo::NewClass::PuzzleMiniGame::"
COLOR = "Tumbalo::NewClass::ColorMiniGame::"
NC = "Tumbalo::NewClass::"

# ---- Shared screen parts ------------------------------------------------------------------------


def nav_buttons():
    """Back to the play menu (top left) and home to the main menu beside it."""
    back = {"template": "templates/home_button.json", "name": "Back",
            "set": {"Go/Tumbalo::NewClass::CallbackDelay.Event": [
                call("..", NC + "SceneEventsListener", "CallPlayMenuEvent")],
                "Icon/Image.sprite": "ui/arrow_left.png"}}
    home = {"template": "templates/home_button.json", "name": "Home",
            "rect": {"anchor": [0, 1], "pivot": [0, 1], "anchored": [242, -48], "size": [170, 170]}}
    return [back, home]


def voice_with_cue(key):
    """The instruction said on arrival, at every language toggle and at a tap on nothing."""
    return {"name": "Voice", "id": "voice",
            "components": [{"type": "AudioSource"},
                           {"type": NC + "TranslateMeSound", "audioVoice": "#voice",
                            "audioArray": [f"voice/es/title/{key}.ogg", f"voice/en/title/{key}.ogg"]}],
            "children": [{"name": "TapHint", "components": [
                {"type": NC + "EmptyTapHint",
                 "HintEvent": [call("#voice", NC + "TranslateMeSound", "PlaySelectedClip")]}]},
                         {"name": "Cue", "id": "cue", "components": [
                {"type": NC + "TranslateMeEvents",
                 "spanishEvent": [call("#voice", NC + "TranslateMeSound", "PlaySelectedClip")],
                 "englishEvent": [call("#voice", NC + "TranslateMeSound", "PlaySelectedClip")]}]}]}


def praise():
    return {"name": "Praise", "id": "praise",
            "components": [{"type": "AudioSource"},
                           {"type": NC + "TranslateMeSound", "audioVoice": "#praise",
                            "audioArray": ["voice/es/title/wellDone.ogg", "voice/en/title/wellDone.ogg"]}]}


def title(key_es, key_en, rect):
    return {"name": "Title", "id": "title", "rect": rect,
            "components": [{"type": "Text", "text": key_es, "fontSize": 80, "alignment": "MiddleCenter",
                            "color": "#1B2A4A", "raycastTarget": False},
                           {"type": NC + "TranslateMeTextV2", "textInterface": "#title",
                            "textList": [key_es, key_en]}]}


def banner(rect):
    """ "Well done!" on a yellow band, faded in by the celebration."""
    return {"name": "Banner", "id": "banner", "rect": rect,
            "components": [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
                           {"type": NC + "FadeOject", "canvasGroup": "."},
                           {"type": "Image", "sprite": "ui/button_yellow.png", "raycastTarget": False}],
            "children": [
                {"name": "Star", "rect": {"anchor": [0, 0.5], "anchored": [100, 0], "size": [140, 140]},
                 "components": [{"type": "Image", "sprite": "ui/star.png", "raycastTarget": False}]},
                {"name": "Label", "id": "bannerLabel", "rect": {"anchor": "stretch", "size": [-280, 0]},
                 "components": [{"type": "Text", "text": "¡Muy bien!", "fontSize": 84, "alignment": "MiddleCenter",
                                 "color": "#1B2A4A", "raycastTarget": False},
                                {"type": NC + "TranslateMeTextV2", "textInterface": "#bannerLabel",
                                 "textList": ["¡Muy bien!", "Well done!"]}]},
                {"name": "Star2", "rect": {"anchor": [1, 0.5], "anchored": [-100, 0], "size": [140, 140]},
                 "components": [{"type": "Image", "sprite": "ui/star.png", "raycastTarget": False}]}]}


def bursts(position, order):
    return [{"name": "Stars", "id": "stars", "transform": {"position": position},
             "components": [{"type": "ParticleSystem", "sprite": "ui/star.png", "burstCount": 28, "looping": False,
                             "duration": 1.5, "startLifetime": 1.4, "startSpeed": 6, "startSize": 0.7,
                             "gravityModifier": 0.8, "playOnAwake": False, "sortingOrder": order}]},
            {"name": "Confetti", "id": "confetti", "transform": {"position": position},
             "components": [{"type": "ParticleSystem", "sprite": "ui/particle.png", "burstCount": 60, "looping": False,
                             "duration": 1.5, "startLifetime": 1.2, "startSpeed": 4, "startSize": 0.3,
                             "startColor": "#E91E63", "gravityModifier": 0.6, "playOnAwake": False,
                             "sortingOrder": order - 1}]}]


def cheer():
    """What every win does at once: a burst, the win sound, the praise and the banner; and the
    local game event of the win, from the celebration's own GameEvent (see won())."""
    return [call("#celebration", NC + "GameEvent", "Raise"),
            call("#stars", "ParticleSystem", "Play"),
            call("#confetti", "ParticleSystem", "Play"),
            call("#winSound", "AudioSource", "Play"),
            call("#praise", NC + "TranslateMeSound", "PlaySelectedClip"),
            call("#banner", NC + "FadeOject", "Fade", 1, 0.3)]


def won():
    return {"type": NC + "GameEvent", "eventName": "activity_won"}


def header(lines):
    return "".join("// " + line + "\n" for line in lines)


def dump_scene(objects):
    """One object a line at the top level, so the file stays readable and diffs stay small."""
    out = ["{ \"objects\": ["]
    for i, o in enumerate(objects):
        if isinstance(o, str):
            out.append("    // " + o)
            continue
        rest = [x for x in objects[i + 1:] if not isinstance(x, str)]
        out.append("    " + j(o) + ("," if rest else ""))
    out.append("] }")
    return "\n".join(out) + "\n"


# ---- Puzzle -------------------------------------------------------------------------------------

BOARD = [-4.0, -1.0, 0]   # the board's centre (screen 560, 640)
BOARD_SCALE = 1.4
SLOT_SCALE = 0.6
# Each cut has its own menu on the tray (x 990..1870, y 220..1040 on the screen), three cells
# across: three rows for the nine square pieces, four for the twelve others, so pieces keep
# 24 px and more apart. The cells in world units, and in which cell each slot lies (mixed, so
# that the menu does not repeat the picture's order).
MENUS = {
    "square": ([(x, y) for y in (1.83, -0.9, -3.63) for x in (1.77, 4.7, 7.63)],
               [4, 8, 0, 6, 2, 7, 1, 5, 3], None),
    "wide": ([(x, y) for y in (2.17, 0.12, -1.93, -3.98) for x in (1.77, 4.7, 7.63)],
             [5, 10, 1, 7, 11, 3, 8, 0, 9, 4, 2, 6], "ui/puzzle_spot_wide.png"),
}


def layout_root(name, cut, active):
    layout = json.load(open(os.path.join(PACK, "puzzle", cut, "layout.json")))
    w, h = layout["picture"]
    prefix = "sq" if cut == "square" else "wd"
    frame_scale = [r((w + 48) / 320.0), r((h + 48) / 320.0), 1]
    over_scale = [r(w / 300.0), r(h / 300.0), 1]
    children = [
        # The frame the controller shows at every set-up (behind the picture).
        {"name": "Frame", "active": False, "transform": {"scale": frame_scale},
         "components": [{"type": "SpriteRenderer", "sprite": "ui/tile.png", "sortingOrder": -2}]},
        # The full picture, veiled; each piece's copy drops the veil.
        {"name": "Picture", "components": [
            {"type": "SpriteRenderer", "sortingOrder": 0},
            {"type": GAME + "PuzzleGroupImage", "puzzleGroupImageGO": ".", "objectImage": ".",
             "overImage": "Over", "borderImage": "../Frame"}],
         "children": [{"name": "Over", "transform": {"scale": over_scale},
                       "components": [{"type": "SpriteRenderer", "sprite": "ui/tile.png",
                                       "color": [1, 1, 1, 0.72], "sortingOrder": 1}]}]}]
    for k, piece in enumerate(layout["pieces"]):
        x, y, pw, ph = piece["rect"]
        cx, cy = x + pw / 2.0, y + ph / 2.0
        children.append({
            "template": "templates/puzzle_piece.json", "name": f"Piece{k}", "id": f"{prefix}{k}",
            "transform": {"position": [r((cx - w / 2.0) / PPU), r((h / 2.0 - cy) / PPU), 0]},
            "set": {"SpriteMask.sprite": piece["mask"],
                    "Outline/SpriteRenderer.sprite": piece["border"],
                    "BoxCollider2D.size": [r(pw / PPU), r(ph / PPU)],
                    "Target/BoxCollider2D.size": [r(0.4 * pw / PPU), r(0.4 * ph / PPU)]},
            "bind": {"Placed/Tumbalo::NewClass::CallbackSimple.Event": [
                call("#controller", GAME + "PuzzleController", "CheckWinCondition")]}})
    cells, order, spot = MENUS[cut]
    # Slots sit under the board, so their places are given from its middle and at its scale.
    slots = [{"template": "templates/puzzle_slot.json", "name": f"Slot{k}",
              "transform": {"position": [r((cells[c][0] - BOARD[0]) / BOARD_SCALE),
                                         r((cells[c][1] - BOARD[1]) / BOARD_SCALE), 0],
                            "scale": SLOT_SCALE}}
             for k, c in enumerate(order)]
    if spot:
        for slot in slots:
            slot["set"] = {"Spot/SpriteRenderer.sprite": spot}
    children.append({"name": "Menu", "components": [{"type": GAME + "PiecePositions"}],
                     "children": slots})
    return {"name": name, "active": active, "children": children}, [f"#{prefix}{k}" for k in
                                                                    range(len(layout["pieces"]))]


def puzzle_scene():
    square, square_pieces = layout_root("Square", "square", True)
    wide, wide_pieces = layout_root("Wide", "wide", False)
    # Every piece draggable again and back at the board's size: a set-up first puts each target
    # back under its piece and then switches the layouts off and on, and switched on a piece's
    # mover restores its own first scale, which would carry a target sitting under a piece at
    # its menu size away from its place.
    unlock = []
    for p in square_pieces + wide_pieces:
        unlock += [setter(p, "Quirlo::NewClass::Utils::Events::DragAndDrop", "enabled", True),
                   call(p, NC + "ScaleAnimation", "SetScaleVector3", [1, 1, 1])]
    objects = [
        {"template": "templates/game.json"},
        {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#87CEFA"}]},
        {"template": "templates/scenery_hills.json"},
        "The board: the two layouts (square pictures, then all others); each piece starts at its",
        "solved place and the controller sends it to the menu.",
        {"name": "Board", "id": "board", "transform": {"position": BOARD, "scale": BOARD_SCALE},
         "components": [{"type": NC + "ScaleAnimation", "objectTransform": ".", "duration": 0.3,
                         "keepScaling": True, "isScaling": True}],
         "children": [square, wide]},
        {"name": "Tray", "transform": {"position": [4.7, -0.95, 0], "scale": [1.06, 1.04, 1]},
         "components": [{"type": "SpriteRenderer", "sprite": "ui/puzzle_tray.png", "sortingOrder": -5}]},
        "Sets up a puzzle when it starts and after each win; the word's voice goes to WordVoice.",
        {"name": "Controller", "id": "controller", "components": [
            {"type": GAME + "PuzzleController",
             "puzzleType": {"puzzleTypes": ["/Board/Square", "/Board/Wide"],
                            "puzzleGroupImages": ["/Board/Square/Picture", "/Board/Wide/Picture"]},
             "lettersArray": ["content/puzzle/es/letters.json", "content/puzzle/en/letters.json"],
             "textMesh": "#word", "audioSource": "#wordVoice",
             "WinEvent": [call("#celebration", None, "SetActive", True)]}]},
        {"name": "WordVoice", "id": "wordVoice", "components": [{"type": "AudioSource"}]},
        {"name": "WinSound", "id": "winSound", "components": [{"type": "AudioSource", "clip": "effects/win.ogg"}]},
        *bursts([BOARD[0], BOARD[1] + 1.0, 0], 40),
        "A win: the cheer, the word said after it, then a new puzzle by itself.",
        {"name": "Celebration", "id": "celebration", "active": False, "components": [
            won(),
            {"type": NC + "CallBackInitializer",
             "Event": cheer() + [call("#board", NC + "ScaleAnimation", "PunchScale", [0.1, 0.1, 0], 0.6, 4, 0.5)]},
            {"type": NC + "CallbackDelay", "time": 1.0, "Event": [call("#wordVoice", "AudioSource", "Play")]}],
         "children": [{"name": "Next", "components": [
             {"type": NC + "CallbackDelay", "time": 2.7, "Event": [
                 call("#banner", NC + "FadeOject", "Fade", 0, 0.3),
                 call("#newRound", NC + "CallbackSimple", "CallEvent"),
                 call("#celebration", None, "SetActive", False)]}]}]},
        {"name": "NewRound", "id": "newRound", "components": [
            {"type": NC + "CallbackSimple",
             "Event": unlock + [call("#controller", GAME + "PuzzleController", "SetupPuzzle")]}]},
        "The pictures and words belong to one language: a toggle starts a new puzzle in the other.",
        "The listener registers once the scene's registry exists, so arriving does not start one.",
        {"name": "Relanguage", "id": "relanguage", "active": False, "components": [
            {"type": NC + "TranslateMeEvents",
             "spanishEvent": [call("#newRound", NC + "CallbackSimple", "CallEvent")],
             "englishEvent": [call("#newRound", NC + "CallbackSimple", "CallEvent")]},
            {"type": NC + "LanguangeControllerListener"}]},
        {"name": "Arm", "components": [
            {"type": NC + "CallbackDelay", "time": 0.1, "Event": [call("#relanguage", None, "SetActive", True)]}]},
        {"name": "Canvas", "rect": {},
         "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}, {"type": "EventSystem"}],
         "children": [
             title("¡Arma el rompecabezas!", "Put the puzzle together!",
                   {"anchor": [0.5, 1], "pivot": [0.5, 1], "anchored": [0, -48], "size": [1240, 130]}),
             {"name": "Word", "id": "word",
              "rect": {"anchor": [0, 1], "pivot": [0.5, 1], "anchored": [560, -190], "size": [560, 86]},
              "components": [{"type": "Text", "fontSize": 68, "alignment": "MiddleCenter", "color": "#1B2A4A",
                              "raycastTarget": False}]},
             banner({"anchor": [0, 0], "pivot": [0.5, 0], "anchored": [560, 60], "size": [760, 200]}),
             *nav_buttons(),
             {"template": "templates/language_toggle.json"}]},
        voice_with_cue("puzzle"),
        praise(),
        "The scene's registry, created last.",
        {"name": "Language", "components": [
            {"type": NC + "LanguageController",
             "nonPersistentElements": ["#title", "#bannerLabel", "#praise", "#voice", "#cue"]}]},
    ]
    text = header([
        "The puzzle: a picture from the letter groups cut into jigsaw pieces that wait on the tray;",
        "the child drags each to its place (only its own place takes it). When all are in, a short",
        "cheer, the word, and the next picture by itself. Square pictures use the 3x3 cut, the others",
        "the 4x3 cut. Written by scripts/minigame_screens.py from the baked jigsaw layouts."])
    write("assets/scenes/puzzle.json", text + dump_scene(objects))


# ---- Colouring ----------------------------------------------------------------------------------

def read_colours():
    text = open(os.path.join(ROOT, "assets", "content", "colours.json"), encoding="utf-8").read()
    text = "\n".join(line for line in text.splitlines() if not line.lstrip().startswith("//"))
    return json.loads(text)["colours"]


def png_alpha(path):
    """The alpha channel of an 8-bit RGBA, non-interlaced PNG, as rows of bytes."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 6, f"{path}: expected 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[3::4]))
        prev = line
    return width, height, rows


def tap_boxes(path, band=48):
    """Boxes covering the opaque part of a region, one per horizontal band of `band` pixels,
    merged where neighbouring bands span the same columns."""
    width, height, rows = png_alpha(path)
    bands = []
    for top in range(0, height, band):
        xs, ys = [], []
        for y in range(top, min(top + band, height)):
            row = rows[y]
            opaque = [x for x in range(0, width, 2) if row[x] > 96]
            if opaque:
                xs += [opaque[0], opaque[-1] + 2]
                ys.append(y)
        if xs:
            bands.append([min(xs), min(ys), max(xs), max(ys) + 1])
    merged = []
    for b in bands:
        if merged and abs(merged[-1][0] - b[0]) <= 10 and abs(merged[-1][2] - b[2]) <= 10 and \
                merged[-1][3] >= b[1] - 1:
            m = merged[-1]
            merged[-1] = [min(m[0], b[0]), m[1], max(m[2], b[2]), b[3]]
        else:
            merged.append(b)
    return width, height, merged


def drawing_template(drawing_id, colours):
    folder = os.path.join(PACK, "colouring", drawing_id)
    drawing = json.load(open(os.path.join(folder, "drawing.json"), encoding="utf-8"))
    size = drawing["size"][0]
    groups = {}
    order = [0]

    def region(node, path):
        sprite = node["sprite"]
        width, height, boxes = tap_boxes(os.path.join(PACK, sprite))
        order[0] += 1
        # Later and nested regions lie a hair nearer the camera, so a tap where boxes overlap
        # reaches the region drawn on top.
        z = -0.002 * order[0]
        components = [
            {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order[0],
             "sharedMaterial": {"type": "engine::Material", "color": [r(c) for c in node["color"]]}}]
        for x0, y0, x1, y1 in boxes:
            components.append({"type": "BoxCollider",
                               "center": [r(((x0 + x1) / 2 - width / 2) / PPU), r((height / 2 - (y0 + y1) / 2) / PPU), z],
                               "size": [r((x1 - x0) / PPU), r((y1 - y0) / PPU), 0.001]})
        components += [{"type": "AudioSource"}, {"type": COLOR + "DrawElement"}]
        name = "".join(part.capitalize() for part in node["name"].split("_"))
        full = f"{path}/{name}" if path else name
        groups.setdefault(node["colorID"], []).append(full)
        children = [region(child, full) for child in node["children"]]
        entry = {"name": name, "components": components}
        if children:
            entry["children"] = children
        return entry

    regions = [region(node, "") for node in drawing["regions"]]
    collections = [{"groupName": colour_id, "drawElements": paths} for colour_id, paths in groups.items()]
    es, en = drawing["name"]
    root = {
        "name": drawing_id.capitalize(), "id": "drawing",
        "components": [
            {"type": COLOR + "DrawGroup", "groupCollections": collections},
            # Shown again, the drawing starts blank.
            {"type": NC + "CallBackInitializer",
             "Event": [call("#drawing", COLOR + "DrawGroup", "ResetDrawObjects")]},
            {"type": NC + "ScaleAnimation", "objectTransform": ".", "duration": 0.3,
             "keepScaling": True, "isScaling": True}],
        "children": regions + [
            {"name": "Outline", "components": [
                {"type": "SpriteRenderer", "sprite": drawing["outline"], "sortingOrder": 60}]},
            # Its name, said once it is finished.
            {"name": "Name", "id": "name", "components": [
                {"type": "AudioSource"},
                {"type": NC + "TranslateMeSound", "audioVoice": "#name",
                 "audioArray": [f"voice/es/title/drawing_{drawing_id}.ogg",
                                f"voice/en/title/drawing_{drawing_id}.ogg"]}]}]}
    text = header([
        f"The colouring drawing '{es}' ({en}): its regions, each blank until painted with its own",
        "colour, nested as the baker drew them (same-coloured nested regions paint together), the",
        "outline on top and the drawing's name. Written by scripts/minigame_screens.py from",
        f"colouring/{drawing_id}/drawing.json; tap boxes follow each region's picture."])
    out = json.dumps(root, ensure_ascii=False, indent=1)
    write(f"assets/templates/drawings/{drawing_id}.json", text + out + "\n")
    return sum(len(p) for p in groups.values())


DRAWINGS = ["casa", "flor", "pez", "cohete"]
DRAWING_AT = [2.1, -0.72, 0]   # the drawing's centre (screen 1170, 612)
DRAWING_SCALE = 0.9
CELL = 196                      # palette pitch in canvas pixels


# After a finished drawing: its name once the praise is said, the next drawing 2.75 s after the
# cheer, as the banner goes.
NAME_SAID = 1.25
NEXT_DRAWING = 1.5


def colouring_scene():
    colours = read_colours()
    for d in DRAWINGS:
        drawing_template(d, colours)
    cells = []
    for i, c in enumerate(colours):
        cells.append({"template": "templates/palette_button.json", "name": c["id"].capitalize(), "id": f"c{i}",
                      "rect": {"anchor": [0.5, 1], "pivot": [0.5, 0.5], "anchored": [0, -98 - CELL * i],
                               "size": [220, CELL]},
                      "bind": {"Button/" + COLOR + "ButtonColorObject.pickEvent": [
                          call("#painter", COLOR + "PaintControllerListener", "GetColorData", "$0"),
                          call("#painter", COLOR + "PaintControllerListener", "CallSetDataEvent")]}})
    data = [{"butonImage": f"pictures/shapes/circle_{c['id']}.png",
             "colorsData": [f"content/colours/es/{c['id']}.json", f"content/colours/en/{c['id']}.json"]}
            for c in colours]
    rows_hidden = max(0, len(colours) - 4)
    grid_top = -252
    drawings = []
    for i, d in enumerate(DRAWINGS):
        # A tap that paints calls the drawing's check: the hint for a tap that paints nothing
        # is not given then.
        drawings.append({"template": f"templates/drawings/{d}.json", "active": i == 0,
                         "bind": {COLOR + "DrawGroup.eventLoadNextDraw": [
                             call("#celebration", None, "SetActive", True)],
                                  COLOR + "DrawGroup.checkEvent": [call("#hint", None, "SetActive", False)]}})
    ink = [{"name": f"Ink{k}", "active": False, "components": [
        {"type": "ParticleSystem", "sprite": "ui/particle.png", "burstCount": 30, "looping": False,
         "duration": 0.8, "startLifetime": 0.75, "startSpeed": 3.6, "startSize": 0.42, "fadeOut": True,
         "gravityModifier": 0.3, "playOnAwake": True, "sortingOrder": 80},
        # The splash puts itself away, ready for its next turn.
        {"type": NC + "CallbackDelay", "time": 0.9, "Event": [call("..", None, "SetActive", False)]}]}
        for k in range(5)]
    # The palette's labels, the drawings' names, then the cue that says the instruction.
    translated = ["#title", "#bannerLabel", "#praise"] + [f"#c{i}/Button" for i in range(len(colours))] + \
                 [f"/Drawings/{d.capitalize()}/Name" for d in DRAWINGS] + ["#voice", "#cue"]
    objects = [
        {"template": "templates/game.json"},
        {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#FFE8C4"}]},
        {"template": "templates/scenery_atelier.json"},
        "The drawings on the easel, one shown at a time by the loader; the first comes a second in.",
        {"name": "Drawings", "transform": {"position": DRAWING_AT, "scale": DRAWING_SCALE},
         "components": [{"type": COLOR + "DrawLoader",
                         "drawCollections": [f"/Drawings/{d.capitalize()}" for d in DRAWINGS],
                         "winDelay": NAME_SAID, "nextDrawDelay": NEXT_DRAWING,
                         "eventWin": [call("#celebration/Name", None, "SetActive", True)]}],
         "children": drawings},
        "A tap anywhere hands the region under the finger to the painter; its splashes take turns.",
        "A tap on a region that paints nothing (no colour picked yet, or a region already painted)",
        "brings the hint at once: the instruction said again and the palette bouncing. A tap with",
        "another colour than the region's shows the red tick on the colour in hand instead, with",
        "the gentle \"no\" and that colour's name, and the palette bounces.",
        {"name": "Hint", "id": "hint", "active": False, "components": [
            {"type": NC + "CallbackDelay", "time": 0.05, "Event": [
                call("#voice", NC + "TranslateMeSound", "PlaySelectedClip"),
                call("#column", NC + "ScaleAnimation", "PunchScale", [0.06, 0.06, 0], 0.4, 4, 0.5),
                call("#hint", None, "SetActive", False)]}]},
        {"name": "Painter", "id": "painter", "components": [
            {"type": "AudioSource"},
            {"type": COLOR + "PaintController", "inkParticle": "#ink", "audioSource": ".",
             "wrongColorEvent": [
                 call("#hint", None, "SetActive", False),
                 call("#wrong", None, "SetActive", False), call("#wrong", None, "SetActive", True),
                 call("#painter", COLOR + "PaintController", "SetAndPlayAudio"),
                 call("#column", NC + "ScaleAnimation", "PunchScale", [0.06, 0.06, 0], 0.4, 4, 0.5)]},
            {"type": COLOR + "PaintControllerListener",
             "SetDataEvent": [call("#wrong", None, "SetActive", False),
                              call("#ring", None, "SetActive", True),
                              call("#marker", NC + "ScaleAnimation", "PunchScale", [0.15, 0.15, 0], 0.3, 4, 0.5)]},
            {"type": "Tumbalo::NewClass::Events::Utils::TapV2",
             "TapEvent": [call("#hint", None, "SetActive", False), call("#hint", None, "SetActive", True),
                          call("#painter", COLOR + "PaintController", "CallObjectTapEvent", "$0")]}]},
        {"name": "Ink", "id": "ink", "children": ink},
        {"name": "WinSound", "id": "winSound", "components": [{"type": "AudioSource", "clip": "effects/win.ogg"}]},
        *bursts([DRAWING_AT[0], DRAWING_AT[1] + 1.5, 0], 90),
        "A finished drawing: the cheer at once, its name when the loader says so (after the praise),",
        "and the next drawing by itself before three seconds are out.",
        {"name": "Celebration", "id": "celebration", "active": False, "components": [
            won(),
            {"type": NC + "CallBackInitializer", "Event": cheer()},
            {"type": NC + "CallbackDelay", "time": 2.4, "Event": [call("#banner", NC + "FadeOject", "Fade", 0, 0.3)]}],
         "children": [{"name": "Name", "active": False, "components": [
             {"type": NC + "CallBackInitializer", "Event": [
                 call(f"/Drawings/{d.capitalize()}/Name", NC + "TranslateMeSound", "PlaySelectedClip") for d in DRAWINGS] + [
                 call(f"/Drawings/{d.capitalize()}", NC + "ScaleAnimation", "PunchScale", [0.06, 0.06, 0], 0.6, 3, 0.5)
                 for d in DRAWINGS]},
             {"type": NC + "CallbackDelay", "time": NEXT_DRAWING + 0.05, "Event": [
                 call("#celebration/Name", None, "SetActive", False),
                 call("#celebration", None, "SetActive", False)]}]}]},
        {"name": "Canvas", "rect": {},
         "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}, {"type": "EventSystem"}],
         "children": [
             {"name": "SideBar", "rect": {"anchor": [0, 0], "pivot": [0, 0], "anchored": [0, 0], "size": [430, 1080]},
              "components": [{"type": "Image", "color": "#FFF8EC", "raycastTarget": False}]},
             {"name": "Column", "id": "column",
              "rect": {"anchor": [0, 1], "pivot": [0.5, 1], "anchored": [150, grid_top], "size": [220, CELL * len(colours)]},
              "components": [{"type": NC + "ScaleAnimation", "objectTransform": ".", "duration": 0.2,
                              "keepScaling": True, "isScaling": True}],
              "children": [
                  {"name": "Marker", "id": "marker", "rect": {"anchor": [0.5, 1], "anchored": [0, -98], "size": [10, 10]},
                   "components": [{"type": NC + "ScaleAnimation", "objectTransform": ".", "duration": 0.2,
                                   "keepScaling": True, "isScaling": True}],
                   "children": [{"name": "Ring", "id": "ring", "active": False,
                                 "rect": {"anchored": [0, 22], "size": [184, 184]},
                                 "components": [{"type": "Image", "sprite": "ui/selection_ring.png", "raycastTarget": False}],
                                 # Heard as it shows; gone after a little over a second.
                                 "children": [{"name": "Wrong", "id": "wrong", "active": False,
                                               "rect": {"anchor": [1, 1], "anchored": [-24, -24], "size": [100, 100]},
                                               "components": [
                                                   {"type": "Image", "sprite": "ui/tick_red.png", "raycastTarget": False},
                                                   {"type": "AudioSource", "clip": "effects/wrong.ogg", "playOnAwake": True},
                                                   {"type": NC + "CallbackDelay", "time": 1.2,
                                                    "Event": [call(".", None, "SetActive", False)]}]}]}]},
                  *cells]},
             {"name": "CoverTop", "rect": {"anchor": [0, 1], "pivot": [0, 1], "anchored": [0, 0], "size": [430, -grid_top]},
              "components": [{"type": "Image", "color": "#FFF8EC", "raycastTarget": False}]},
             {"name": "CoverBottom", "rect": {"anchor": [0, 0], "pivot": [0, 0], "anchored": [0, 0], "size": [430, 1080 + grid_top - 4 * CELL]},
              "components": [{"type": "Image", "color": "#FFF8EC", "raycastTarget": False}]},
             {"name": "Edge", "rect": {"anchor": [0, 0], "pivot": [0, 0], "anchored": [430, 0], "size": [8, 1080]},
              "components": [{"type": "Image", "color": "#E8CFA8", "raycastTarget": False}]},
             # The top arrow shows the colours above (the column moves down), the bottom one
             # those below (it moves up).
             arrow("ShowAbove", "ui/arrow_up.png", [332, -(-grid_top + 20)], [0, 1]),
             arrow("ShowBelow", "ui/arrow_down.png", [332, 48 + 1080 + grid_top - 4 * CELL], [0, 0]),
             {"name": "Palette", "components": [
                 {"type": COLOR + "ButtoManager", "buttonGrid": "../Column", "buttonSelection": "../Column/Marker",
                  "buttonsData": data,
                  "buttonsColor": [f"#c{i}/Button" for i in range(len(colours))],
                  "buttonUp": "../ShowBelow", "buttonDown": "../ShowAbove", "moveAmount": CELL,
                  # In the column's local height: its top edge, from the canvas's middle.
                  "limitBottom": 540 + grid_top, "limitUp": 540 + grid_top + CELL * rows_hidden}]},
             title("¡Elige un color y pinta!", "Pick a colour and paint!",
                   {"anchor": [0, 1], "pivot": [0.5, 1], "anchored": [1170, -52], "size": [1000, 120]}),
             banner({"anchor": [0, 0], "pivot": [0.5, 0], "anchored": [1170, 56], "size": [760, 200]}),
             *nav_buttons(),
             {"template": "templates/language_toggle.json"}]},
        voice_with_cue("colouring"),
        praise(),
        "The scene's registry, created last.",
        {"name": "Language", "components": [
            {"type": NC + "LanguageController", "nonPersistentElements": translated}]},
    ]
    text = header([
        "The colouring game: pick a colour on the palette, tap the regions of the drawing on the",
        "easel. A region takes only its own colour; then its name is said and ink splashes where",
        "the finger touched. A finished drawing is cheered and the next one comes by itself; after",
        "the last, the first again, blank. Written by scripts/minigame_screens.py."])
    write("assets/scenes/colouring.json", text + dump_scene(objects))


def arrow(name, sprite, anchored, anchor):
    pivot = [0.5, 1] if anchor[1] == 1 else [0.5, 0]
    return {"template": "templates/palette_arrow.json", "name": name,
            "rect": {"anchor": anchor, "pivot": pivot, "anchored": anchored, "size": [150, 150]},
            "set": {"Icon/Image.sprite": sprite}}


if __name__ == "__main__":
    puzzle_scene()
    colouring_scene()
