#!/usr/bin/env python3
"""Writes the hotel scenes (content/scenes/Hotel1.json … Hotel3.json) and the character templates.

The hotels are laid out here rather than by hand: rooms, areas and their walls repeat with small
differences, and a generator keeps their references consistent. Run it after changing the layout
and commit its output; the game reads only the JSON.

    tools/content/make_hotels.py            # rewrites the files
"""

import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content"

# Colours (linear RGBA).
FLOOR = [0.93, 0.80, 0.62, 1]
FLOOR_2 = [0.86, 0.74, 0.60, 1]
FLOOR_3 = [0.80, 0.70, 0.62, 1]
ENTRANCE = [0.72, 0.72, 0.70, 1]
WALL = [0.96, 0.95, 0.92, 1]
WALL_ROOM = [0.98, 0.91, 0.80, 1]
OUTLINE = [0.62, 0.66, 0.72, 1]
COUNTER = [0.55, 0.34, 0.20, 1]
COUNTER_TOP = [0.93, 0.90, 0.84, 1]
BED_FRAME = [0.48, 0.30, 0.18, 1]
PILLOW = [1.0, 1.0, 1.0, 1]
DARK = [0.04, 0.04, 0.14, 0.5]
BLANKETS = [[0.35, 0.55, 0.90, 1], [0.90, 0.45, 0.45, 1], [0.45, 0.78, 0.50, 1]]
DIRTY = [0.55, 0.50, 0.40, 1]
CARPETS = [[0.88, 0.84, 0.74, 1], [0.78, 0.86, 0.92, 1], [0.92, 0.80, 0.86, 1]]
WOOD = [0.62, 0.42, 0.26, 1]
ZONE = [1.0, 1.0, 1.0, 0.35]
TILES = [0.78, 0.88, 0.93, 1]
PORCELAIN = [0.97, 0.97, 0.98, 1]
CABIN_DOOR = [0.36, 0.56, 0.72, 1]
EMPTY_SIGN = [0.92, 0.25, 0.22, 1]
WC_SIGN = [0.20, 0.42, 0.80, 1]
SHELF = [0.45, 0.52, 0.60, 1]
PAPER = [0.98, 0.98, 0.96, 1]
PAPER_CORE = [0.55, 0.42, 0.30, 1]
BIN = [0.30, 0.52, 0.36, 1]
UTILITY_FLOOR = [0.70, 0.74, 0.78, 1]
CAN = [0.85, 0.15, 0.15, 1]
CAN_TOP = [0.80, 0.82, 0.85, 1]
SODA_BODY = [0.78, 0.12, 0.16, 1]
SODA_GLASS = [0.55, 0.80, 0.95, 1]
SODA_DARK = [0.18, 0.20, 0.26, 1]
# Staff wear uniforms no guest wears: cleaners light-blue scrubs and a white cap, loaders a
# mustard shirt with a brown apron and a dark cap (the player is red, receptionists navy).
CLEANER_SHIRT = [0.42, 0.70, 0.98, 1]
CLEANER_TROUSERS = [0.22, 0.36, 0.62, 1]
CLEANER_CAP = [0.97, 0.97, 0.97, 1]
CART = [0.30, 0.55, 0.85, 1]
BUCKET = [0.98, 0.80, 0.15, 1]
MOP = [0.85, 0.85, 0.80, 1]
LOADER_SHIRT = [0.95, 0.76, 0.18, 1]
LOADER_TROUSERS = [0.28, 0.24, 0.20, 1]
LOADER_CAP = [0.20, 0.20, 0.24, 1]
APRON = [0.52, 0.32, 0.16, 1]
SPARKLES = [0.55, 0.95, 1.0, 1]
ELEVATOR_FRAME = [0.55, 0.58, 0.64, 1]
ELEVATOR_FLOOR = [0.35, 0.37, 0.42, 1]
ELEVATOR_DOOR = [0.80, 0.83, 0.88, 1]
POT = [0.78, 0.42, 0.26, 1]
LEAVES = [0.30, 0.62, 0.30, 1]
WINDOW_FRAME = [0.99, 0.99, 0.97, 1]
WINDOW_PANE = [0.62, 0.82, 0.96, 1]
DOOR = [0.55, 0.36, 0.22, 1]
DOOR_PLATE = [0.95, 0.80, 0.30, 1]
RUG = [0.80, 0.35, 0.30, 1]
GROUND = [0.52, 0.70, 0.42, 1]
PLOT = [0.66, 0.76, 0.52, 1]
STREET = [0.58, 0.58, 0.60, 1]
MAT = [0.72, 0.18, 0.20, 1]
MAT_EDGE = [0.98, 0.84, 0.30, 1]
CLEAN_ZONE = [0.80, 0.94, 1.0, 1]
CLEAN_EDGE = [0.25, 0.60, 0.95, 1]
PILE_ZONE = [0.80, 0.95, 0.72, 1]
PILE_EDGE = [0.30, 0.70, 0.35, 1]
COUNTER_PANEL = [0.70, 0.46, 0.28, 1]
FLOOR_TILES = [0.86, 0.92, 0.95, 1]
RUNNER = [0.62, 0.20, 0.24, 1]
BUY_ZONE = [1.0, 1.0, 1.0, 0.7]
RING_TRACK = [0.20, 0.26, 0.32, 0.45]
RING_FILL = [0.35, 0.85, 0.40, 1]

WALL_HEIGHT = 1.2
WALL_THICKNESS = 0.2


def obj(name, position=None, rotation=None, components=None, children=None, active=True, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    transform = {}
    if position is not None:
        transform["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        transform["rotation"] = rotation
    if scale is not None:
        transform["scale"] = scale
    if transform:
        o["transform"] = transform
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def mesh(shape, size, color, offset=None):
    m = {"type": "MeshRenderer", "shape": shape, "size": size, "color": color}
    if offset is not None:
        m["offset"] = offset
    return m


def box(name, position, size, color, nav=None, area=0, active=True, children=None):
    """A box whose origin sits on the floor: position is the centre of its footprint."""
    components = [mesh("Box", size, color, [0, size[1] / 2, 0])]
    if nav == "walkable":
        components.append({"type": "NavMeshSource", "kind": "Walkable", "area": area,
                           "size": [size[0], size[1], size[2]], "offset": [0, size[1] / 2, 0]})
    elif nav == "obstacle":
        components.append({"type": "NavMeshSource", "kind": "Obstacle",
                           "size": [size[0], size[1], size[2]], "offset": [0, size[1] / 2, 0]})
    return obj(name, position, components=components, children=children, active=active)


def wall(name, a, b, height=WALL_HEIGHT, color=WALL, active=True, trim=(0.0, 0.0)):
    """A straight wall from point a to point b (x, z) on the floor, reaching half its thickness past
    both ends so that two walls meeting at a corner close it. `trim` takes metres off the a and b
    ends: where a wall ends against another one it stops at that wall's face (trim = thickness),
    so no two walls share a piece of their faces (which would flicker)."""
    (ax, az), (bx, bz) = a, b
    horizontal = abs(az - bz) < 1e-6
    start, end = (ax, bx) if horizontal else (az, bz)
    direction = 1.0 if end >= start else -1.0
    lo = start - direction * (WALL_THICKNESS / 2 - trim[0])
    hi = end + direction * (WALL_THICKNESS / 2 - trim[1])
    length, middle = abs(hi - lo), (lo + hi) / 2
    if horizontal:
        size, centre = [length, height, WALL_THICKNESS], [middle, 0, az]
    else:
        size, centre = [WALL_THICKNESS, height, length], [ax, 0, middle]
    return box(name, centre, size, color, nav="obstacle", active=active)


def construction(name, meshes, position=None):
    """A piece with alternative looks; content starts with all of them hidden."""
    children = []
    for m in meshes:
        m = dict(m)
        m["active"] = False
        children.append(m)
    return obj(name, position,
               components=[{"type": "ConstructionItemView",
                            "_meshes": [f"@{{self}}/{m['name']}" for m in meshes]}],
               children=children)


def fix_paths(node, path):
    """Fills '{self}' (the object's own path) and '{path}' (its parent's) in references."""
    here = f"{path}/{node['name']}" if path else node["name"]
    for component in node.get("components", []):
        for key, value in component.items():
            component[key] = _fill(value, path, here)
    for child in node.get("children", []):
        fix_paths(child, here)


def _fill(value, path, here):
    if isinstance(value, str):
        return value.replace("{self}", here).replace("{path}", path)
    if isinstance(value, list):
        return [_fill(v, path, here) for v in value]
    return value


def label(name, position, kind_text=""):
    """The floating label of a place: three icons, an info line and a price line. Labels and bars
    in the world take no touches: a finger on one steers the joystick under it."""
    def icon(icon_name, sprite):
        return obj(icon_name, active=False,
                   components=[{"type": "RectTransform", "sizeDelta": [90, 90], "anchoredPosition": [0, 120]},
                               {"type": "Image", "sprite": sprite, "raycastTarget": False}])
    return obj(name, position, components=[
        {"type": "Canvas", "renderMode": "WorldSpace", "pixelsPerMetre": 150},
        {"type": "RectTransform", "sizeDelta": [260, 160]},
        {"type": "EntityHudView",
         "_lockedIcon": f"@{{self}}/Locked", "_purchaseIcon": f"@{{self}}/Purchase",
         "_updateIcon": f"@{{self}}/Upgrade", "_infoText": f"@{{self}}/Info",
         "_priceText": f"@{{self}}/Price"},
        # The panel grows with its texts (a long name, another language), padded on both sides.
        {"type": "LabelBox", "box": f"@{{self}}/Panel", "texts": [f"@{{self}}/Info", f"@{{self}}/Price"],
         "padding": [26, 12]}],
        children=[
            obj("Panel", components=[{"type": "RectTransform", "sizeDelta": [260, 150]},
                                     {"type": "Image", "color": [0.15, 0.2, 0.3, 0.75], "raycastTarget": False}]),
            icon("Locked", "lock"), icon("Purchase", "purchase"), icon("Upgrade", "upgrade"),
            obj("Info", components=[{"type": "RectTransform", "sizeDelta": [260, 60], "anchoredPosition": [0, 30]},
                                                  {"type": "Text", "text": kind_text, "fontSize": 44,
                                                   "bold": True}]),
            obj("Price", components=[{"type": "RectTransform", "sizeDelta": [260, 60], "anchoredPosition": [0, -35]},
                                                   {"type": "Text", "fontSize": 40}]),
        ])


def fill_bar(name, position, marker=None):
    """A bar over a zone that shows while work is owed on it. `marker` (a reference) is what shows
    with it, such as a ring on the floor; without one it has a marker of its own, hidden."""
    return obj(name, position, components=[
        {"type": "Canvas", "renderMode": "WorldSpace", "pixelsPerMetre": 150},
        {"type": "RectTransform", "sizeDelta": [120, 24]},
        {"type": "FillBarView", "Holder": f"@{{self}}/Holder", "Marker": marker or f"@{{self}}/Marker",
         "FillImage": f"@{{self}}/Holder/Fill"}],
        children=[
            obj("Holder", active=False, components=[{"type": "RectTransform", "sizeDelta": [120, 24]},
                                                    {"type": "Image", "color": [0.1, 0.1, 0.1, 0.7], "raycastTarget": False}],
                children=[obj("Fill", components=[{"type": "RectTransform", "sizeDelta": [116, 20]},
                                                  {"type": "Image", "color": [0.3, 0.85, 0.35, 1], "raycastTarget": False}])]),
            obj("Marker", [0, -0.35, 0], active=False,
                components=[mesh("Cylinder", [0.9, 0.02, 0.9], [0.3, 0.85, 0.35, 0.6])]),
        ])


# Marks on the floor stand this far above it (over the rooms' carpets and rugs too), so no floor
# shows through them.
FLOOR_MARK = 0.05


def floor_disc(color, diameter, layer):
    """A flat disc on the floor; a disc of a higher layer lies over one of a lower layer (each
    layer 5 mm thick, the lowest FLOOR_MARK above the floor), so two never share a plane."""
    return mesh("Cylinder", [diameter, 0.004, diameter], color, [0, FLOOR_MARK + 0.005 * layer, 0])


def zone_marker(color=ZONE, diameter=1.4):
    return floor_disc(color, diameter, 1)


RING_SEGMENTS = 16


def paid_ring(radius=0.95):
    """A purchase zone's floor mark: a pale disc in a ring of segments that light up, clockwise
    from the top, as the price is paid (PaidRingView)."""
    def segments(prefix, color, layer):
        out = []
        for k in range(RING_SEGMENTS):
            angle = 360.0 * k / RING_SEGMENTS
            a = math.radians(angle)
            out.append(obj(f"{prefix}{k}", [radius * math.sin(a), 0, radius * math.cos(a)], [0, angle, 0],
                           active=False, components=[mesh("Box", [0.34, 0.004, 0.13], color,
                                            [0, FLOOR_MARK + 0.005 * layer, 0])]))
        return out
    # The track is a pale disc under the zone's own: the ring is the part of it that shows.
    return obj("Zone", children=[obj("Track", components=[floor_disc(RING_TRACK, 2 * radius + 0.13, 0)]),
                                 obj("Disc", components=[zone_marker(BUY_ZONE, 2 * radius - 0.13)]),
                                 *segments("Fill", RING_FILL, 2)])


def item(name, position, item_type, view="ItemView", extra=None, children=None, marker=True):
    """A zone. A purchase zone ("BuyUpdate") has the paid ring as its mark and reads its price from
    the label beside it, which is named "Label"."""
    component = {"type": view, "_type": item_type}
    if extra:
        component.update(extra)
    components = [component]
    children = list(children or [])
    if marker and item_type == "BuyUpdate":
        components.append({"type": "PaidRingView", "_hud": "@{path}/Label", "_zone": "@{self}/Zone",
                           "_segments": [f"@{{self}}/Zone/Fill{k}" for k in range(RING_SEGMENTS)]})
        children.append(paid_ring())
    elif marker:
        components.append(zone_marker())
    return obj(name, position, components=components, children=children or None)


# Metres: the player's figure's half-width, and the reach within which it collects a pile
# (GameConfig.CashPileRadius). A figure that covers any of the pile's mark is within reach, so
# standing on the drawn pile always collects it.
FIGURE_RADIUS = 0.3
CASH_PILE_REACH = 1.0
PILE_MARK_DIAMETER = 2 * (CASH_PILE_REACH - FIGURE_RADIUS)


def cash_bundle():
    """The strapped brick of notes that tops a full pile holding more than its packs show."""
    return obj("Bundle", [0, 0.78, 0], components=[mesh("Box", [1.1, 0.26, 1.2], [0.3, 0.62, 0.32, 1])],
               children=[obj("Top", components=[mesh("Box", [1.12, 0.05, 1.22], [0.45, 0.8, 0.45, 1], [0, 0.11, 0])]),
                         obj("Strap", components=[mesh("Box", [1.14, 0.27, 0.16], [0.95, 0.78, 0.3, 1])]),
                         obj("Strap2", components=[mesh("Box", [0.16, 0.27, 1.24], [0.95, 0.78, 0.3, 1])])])


def cash_pile(name, position):
    """Where a place's cash lands; its mark on the floor shows while cash waits there."""
    return obj(name, position, components=[{"type": "CashPileView", "_marker": f"@{{self}}/Marker",
                                            "_bundle": f"@{{self}}/Bundle"}],
               children=[obj("Marker", components=[floor_disc(PILE_EDGE, PILE_MARK_DIAMETER, 0)],
                             children=[obj("Inner", components=[floor_disc(PILE_ZONE, PILE_MARK_DIAMETER - 0.3, 1)])]),
                         cash_bundle()])


def furniture(name, zone_position, looks_available, looks_used):
    """A piece of furniture the player cleans: its zone, a fill bar, and its clean and dirty looks."""
    available = construction("Available", looks_available)
    used = construction("Used", looks_used)
    # The zone's ring on the floor shows with the bar, while the piece waits to be cleaned.
    return obj(name, zone_position, components=[
        {"type": "ItemReusableView", "_type": "Clean", "_fillBar": f"@{{self}}/Bar",
         "_available": f"@{{self}}/Available", "_used": f"@{{self}}/Used"}],
        children=[fill_bar("Bar", [0, 2.0, 0], marker="@{path}/Zone"), available, used,
                  obj("Zone", active=False, components=[zone_marker(CLEAN_ZONE, 1.3)],
                      children=[obj("Edge", components=[floor_disc(CLEAN_EDGE, 1.5, 0)])])])


def bed_look(name, blanket, dirty=False):
    """A bed 2.2 m long, its head 1.5 m behind its cleaning zone: frame, headboard, cover and a
    pillow beside the cover (not under it), so both read from above."""
    cover = DIRTY if dirty else blanket
    return obj(name, [0, 0, -1.5], children=[
        box("Frame", [0, 0, 0], [1.5, 0.35, 2.2], BED_FRAME),
        box("Headboard", [0, 0, -1.15], [1.5, 0.8, 0.1], BED_FRAME),
        box("Cover", [0, 0.35, 0.25], [1.4, 0.18, 1.7] if not dirty else [1.4, 0.26, 1.5], cover),
        box("Pillow", [0, 0.35, -0.8], [1.0, 0.16, 0.4], PILLOW if not dirty else [0.85, 0.82, 0.75, 1]),
    ])


def stand_look(name, color, dirty=False):
    return obj(name, [0, 0, -0.8], children=[
        box("Stand", [0, 0, 0], [0.6, 0.6, 0.5], WOOD),
        box("Lamp", [0, 0.6, 0], [0.25, 0.35, 0.25], [0.6, 0.6, 0.6, 1] if dirty else color),
    ])


def wardrobe_look(name, color, dirty=False):
    return obj(name, [0, 0, -0.8], children=[
        box("Body", [0, 0, 0], [0.8, 1.6, 0.5], WOOD),
        box("Doors", [0, 0.2, 0.26], [0.7, 1.2, 0.02], DIRTY if dirty else color),
    ])


def plant(name, position, size=1.0):
    """A potted plant: a terracotta pot and a round green top."""
    return obj(name, position, children=[
        box("Pot", [0, 0, 0], [0.34 * size, 0.36 * size, 0.34 * size], POT),
        obj("Leaves", components=[mesh("Sphere", [0.62 * size, 0.62 * size, 0.62 * size], LEAVES,
                                       [0, 0.66 * size, 0])]),
    ])


def window(name, position, width=1.6, yaw=None):
    """A window on the inner face of a wall: a white frame and a pane of sky, facing +z."""
    return obj(name, position, [0, yaw, 0] if yaw is not None else None, children=[
        box("Frame", [0, 0.45, 0.01], [width + 0.14, 0.66, 0.02], WINDOW_FRAME),
        box("Pane", [0, 0.5, 0.03], [width, 0.56, 0.02], WINDOW_PANE),
        box("Bar", [0, 0.5, 0.045], [0.05, 0.56, 0.01], WINDOW_FRAME),
    ])


def room(hotel, number, centre, door_east, config, sign, back_wall=True):
    """A 5 × 5 m room whose open side faces the corridor. With back_wall=False it has no wall of its
    own at the back, for a room whose back stands against a wall of its area (two walls in one
    place would flicker)."""
    name = f"Room{number}"
    yaw = 90 if door_east else -90
    half = 2.5
    t = WALL_THICKNESS
    # Piles lie on the +z side of the door on both sides of the corridor (the offset mirrors with
    # the room; one offset for both would put room 1's pile on top of the reception's), and far
    # enough from the buy zone that the two never overlap.
    pile_x = -2.0 if door_east else 2.0
    furniture_items = [
        furniture("Bed", [-1.0, 0, 0.9],
                  [bed_look(f"V{i}", BLANKETS[i]) for i in range(3)],
                  [bed_look(f"V{i}", BLANKETS[i], dirty=True) for i in range(3)]),
        furniture("Stand", [0.6, 0, -0.9],
                  [stand_look(f"V{i}", BLANKETS[i]) for i in range(3)],
                  [stand_look(f"V{i}", BLANKETS[i], dirty=True) for i in range(3)]),
        furniture("Wardrobe", [1.6, 0, 0.4],
                  [wardrobe_look(f"V{i}", BLANKETS[i]) for i in range(3)],
                  [wardrobe_look(f"V{i}", BLANKETS[i], dirty=True) for i in range(3)]),
    ]
    # The back and front walls hold the corners; the side walls stop at their faces.
    walls_full = obj("Full", active=False, children=[
        *([wall("Back", (-half, -half), (half, -half), color=WALL_ROOM)] if back_wall else []),
        wall("Left", (-half, -half), (-half, half), color=WALL_ROOM, trim=(t, t)),
        wall("Right", (half, -half), (half, half), color=WALL_ROOM, trim=(t, t)),
        wall("FrontL", (-half, half), (-0.9, half), color=WALL_ROOM),
        wall("FrontR", (0.9, half), (half, half), color=WALL_ROOM),
    ])
    outline = obj("Outline", active=False, children=[
        box("Back", [0, 0, -half], [5.2, 0.15, 0.15], OUTLINE),
        box("Left", [-half, 0, 0], [0.15, 0.15, 4.85], OUTLINE),
        box("Right", [half, 0, 0], [0.15, 0.15, 4.85], OUTLINE),
        box("Front", [0, 0, half], [5.2, 0.15, 0.15], OUTLINE),
    ])
    # What a bought room shows besides its furniture: the door's posts, a window in the back wall,
    # a plant in the corner and a rug beside the bed.
    door_frame = obj("Frame", active=False, children=[
        box("PostL", [-0.95, 0, half], [0.15, WALL_HEIGHT + 0.1, 0.3], WOOD),
        box("PostR", [0.95, 0, half], [0.15, WALL_HEIGHT + 0.1, 0.3], WOOD),
        window("Window", [0.6, 0, -half + t / 2]),
        plant("Plant", [1.9, 0, -1.9]),
        box("Rug", [0.05, 0.03, 0.1], [0.7, 0.01, 1.3], RUG),
    ])
    carpets = [box(f"V{i}", [0, 0.005, 0], [4.8, 0.02, 4.8], CARPETS[i], active=False) for i in range(3)]
    # While a guest sleeps the door is shut and a dim pane lies just under the walls' tops: the
    # inside darkens, the walls and everything around stay as they are.
    dark = obj("Dark", active=True, children=[
        box("Shade", [0, WALL_HEIGHT - 0.06, 0], [5.0 - t, 0.01, 5.0 - t], DARK),
        box("Door", [0, 0, half], [1.56, WALL_HEIGHT - 0.1, 0.08], DOOR),
        box("Knob", [0.55, 0.55, half + 0.05], [0.08, 0.08, 0.04], DOOR_PLATE),
    ])
    node = obj(name, [centre[0], 0, centre[1]], [0, yaw, 0], components=[
        {"type": "RoomView", "_type": "Room", "_config": f"$configs/hotel{hotel}/{config}",
         "_hudView": f"@{{self}}/Label", "_itemBuyUpdateView": f"@{{self}}/Buy",
         "_meshesHolder": f"@{{self}}/Furniture", "_cameraAngleSign": sign,
         "_outsideWalls": f"@{{self}}/Walls",
         "_wallsHiddenStateHolder": f"@{{self}}/HiddenWalls",
         "_wallsPurchasedStateHolder": f"@{{self}}/PurchasedWalls",
         "_cashPileView": f"@{{self}}/Pile", "_itemCashPileView": f"@{{self}}/PileZone",
         "_items": [f"@{{self}}/Furniture/{f['name']}" for f in furniture_items],
         "_insideWalls": f"@{{self}}/Inside", "_lightDark": f"@{{self}}/Dark",
         "_customerPosition": f"@{{self}}/Furniture/Bed/Guest",
         "_sleepPosition": f"@{{self}}/Furniture/Bed/Sleep"}],
        children=[
            label("Label", [0, 2.8, half + 0.6]),
            item("Buy", [0, 0, half + 1.4], "BuyUpdate"),
            cash_pile("Pile", [pile_x, 0, half + 1.2]),
            item("PileZone", [pile_x, 0, half + 1.2], "CashPile", marker=False),
            obj("Walls", components=[{"type": "ConstructionItemView", "_meshes": ["@{self}/Full"]}],
                children=[walls_full]),
            obj("HiddenWalls", children=[construction("Outline", [outline])]),
            obj("PurchasedWalls", children=[construction("Door", [door_frame])]),
            obj("Inside", components=[{"type": "ConstructionInsideView",
                                       "_meshes": [f"@{{self}}/{c['name']}" for c in carpets],
                                       "_icons": ["interior_0", "interior_1", "interior_2"]}],
                children=carpets),
            obj("Furniture", children=furniture_items),
            dark,
        ])
    # The guest walks to the foot of the bed, then lies with its head on the pillow (the bed's
    # head is 2.6 m behind the foot point; the mattress is 0.5 m up).
    furniture_items[0]["children"].append(obj("Guest", [0, 0, 0]))
    furniture_items[0]["children"].append(obj("Sleep", [0, 0.4, -2.35]))
    return node


CABIN_WIDTH = 1.4   # between the partitions' centres
CABIN_DEPTH = 1.6   # from the door line to the back
CABIN_ZONE = 0.6    # the refill zone stands this far in front of the door


def world_icon(name, position, sprite, size=110):
    """A picture floating in the world (a canvas of its own), such as the paper a cabin asks for."""
    return obj(name, position, components=[
        {"type": "Canvas", "renderMode": "WorldSpace", "pixelsPerMetre": 150},
        {"type": "RectTransform", "sizeDelta": [size + 30, size + 30]}],
        children=[obj("Back", components=[{"type": "RectTransform", "sizeDelta": [size + 30, size + 30]},
                                          {"type": "Image", "sprite": "Circle", "color": [0.92, 0.25, 0.22, 0.9],
                                           "raycastTarget": False}]),
                  obj("Icon", components=[{"type": "RectTransform", "sizeDelta": [size, size]},
                                          {"type": "Image", "sprite": sprite, "raycastTarget": False}])])


def cabin(index, x, facing_south, left_wall=True):
    """One cabin at offset x along its toilet's row: partitions, a door that swings out, the bowl and
    the paper holder (a roll while it has paper, an empty core and a red sign once it has none). Its
    origin is the refill zone in front of the door; guests sit on the bowl facing the door."""
    name = f"Cabin{index}"
    half = CABIN_WIDTH / 2
    back = -CABIN_ZONE - CABIN_DEPTH
    door_z = -CABIN_ZONE
    # Neighbouring cabins share a partition: each has its right one, and only the first its left.
    walls = [
        *([wall("WallL", (-half, door_z), (-half, back), height=1.3, color=TILES)] if left_wall else []),
        wall("WallR", (half, door_z), (half, back), height=1.3, color=TILES),
        box("Back", [0, 0, back], [CABIN_WIDTH - WALL_THICKNESS, 1.0, 0.1], TILES),
    ]
    bowl = obj("Bowl", children=[
        box("Seat", [0, 0, back + 0.45], [0.42, 0.42, 0.55], PORCELAIN),
        box("Tank", [0, 0, back + 0.12], [0.5, 0.75, 0.2], PORCELAIN),
    ])
    holder = [half - 0.22, 0.75, back + 0.65]
    roll = obj("Roll", active=False, children=[
        box("Paper", [holder[0], holder[1] - 0.1, holder[2]], [0.2, 0.2, 0.2], PAPER)])
    core = obj("Core", active=False, children=[
        box("Tube", [holder[0], holder[1] - 0.05, holder[2]], [0.08, 0.1, 0.08], PAPER_CORE),
        box("Sign", [0, 1.45, door_z + 0.08], [0.5, 0.3, 0.06], EMPTY_SIGN),
        obj("Ring", components=[zone_marker([0.95, 0.3, 0.25, 0.45])]),
        world_icon("Paper", [0, 2.0, door_z + 0.3], "ToiletPaperIcon"),
    ])
    # The door is hinged on the right and opens outwards (a positive yaw swings its panel to +z).
    door = obj("Door", [half - 0.05, 0, door_z], children=[
        box("Panel", [-(CABIN_WIDTH - 0.1) / 2, 0.1, 0], [CABIN_WIDTH - 0.16, 1.15, 0.05], CABIN_DOOR)])
    return obj(name, [x, 0, CABIN_ZONE], components=[
        {"type": "ItemToiletCabineView", "_type": "DropInventory", "_fillBar": f"@{{self}}/Bar",
         "_available": f"@{{self}}/Available", "_used": f"@{{self}}/Used",
         "_targetInventory": "ToiletPaper", "_aimTransform": f"@{{self}}/Holder",
         "_customerPosition": f"@{{self}}/Seat", "_unitAngle": 180 if facing_south else 0,
         "_unitAnimationType": "Toilet", "_door": f"@{{self}}/Door"}],
        children=[
            fill_bar("Bar", [0, 2.3, 0]),
            *walls, bowl, door,
            obj("Holder", holder),
            obj("Seat", [0, 0, back + 0.62]),
            construction("Available", [roll]),
            construction("Used", [core]),
        ])


def toilet(hotel, number, position, cabins, line_points, buy, pile, config, facing_south=False, sign=0):
    """A row of cabins whose doors open towards +z (or -z when facing south) from `position`, the
    middle of the row's door line; the line, buy zone and pile are given in the row's own frame."""
    name = f"Toilet{number}"
    offsets = [(i - (cabins - 1) / 2) * CABIN_WIDTH for i in range(cabins)]
    row = [cabin(i, x, facing_south, left_wall=i == 0) for i, x in enumerate(offsets)]
    width = cabins * CABIN_WIDTH
    outline = obj("Outline", active=False, children=[
        box("Back", [0, 0, -CABIN_DEPTH], [width + 0.15, 0.15, 0.15], OUTLINE),
        box("Left", [-width / 2, 0, -CABIN_DEPTH / 2], [0.15, 0.15, CABIN_DEPTH - 0.15], OUTLINE),
        box("Right", [width / 2, 0, -CABIN_DEPTH / 2], [0.15, 0.15, CABIN_DEPTH - 0.15], OUTLINE),
        box("Front", [0, 0, 0], [width + 0.15, 0.15, 0.15], OUTLINE),
    ])
    # A bought toilet: its sign, a tiled floor in the cabins and a plant at the row's end.
    plate = obj("Plate", active=False, children=[
        box("Board", [0, 1.75, 0.12], [1.0, 0.4, 0.06], WC_SIGN),
        box("Figure", [0, 1.8, 0.16], [0.12, 0.26, 0.02], PAPER),
        box("Tiles", [0, 0.003, -CABIN_DEPTH / 2], [width, 0.004, CABIN_DEPTH - 0.1], FLOOR_TILES),
        plant("Plant", [width / 2 + 0.45, 0, -1.2], 0.8),
    ])
    return obj(name, position, [0, 180, 0] if facing_south else None, components=[
        {"type": "ToiletView", "_type": "WC", "_config": f"$configs/hotel{hotel}/{config}",
         "_hudView": f"@{{self}}/Label", "_itemBuyUpdateView": f"@{{self}}/Buy",
         "_meshesHolder": f"@{{self}}/Furniture", "_cameraAngleSign": sign,
         "_wallsHiddenStateHolder": f"@{{self}}/HiddenWalls",
         "_wallsPurchasedStateHolder": f"@{{self}}/PurchasedWalls",
         "_cashPileView": f"@{{self}}/Pile", "_itemCashPileView": f"@{{self}}/PileZone",
         "_line": f"@{{self}}/Line",
         "_items": [f"@{{self}}/Furniture/{c['name']}" for c in row]}],
        children=[
            label("Label", [buy[0], 2.6, buy[1]]),
            item("Buy", [buy[0], 0, buy[1]], "BuyUpdate"),
            cash_pile("Pile", [pile[0], 0, pile[1]]),
            item("PileZone", [pile[0], 0, pile[1]], "CashPile", marker=False),
            obj("Line", components=[{"type": "RouteView"}],
                children=[obj(f"P{i}", [x, 0, z]) for i, (x, z) in enumerate(line_points)]),
            obj("HiddenWalls", children=[construction("Outline", [outline])]),
            obj("PurchasedWalls", children=[construction("Sign", [plate])]),
            obj("Furniture", children=row),
        ])


def grounds(x_min, x_max, z_min, z_max, street_z):
    """The land round the hotel, under its floors and never walked on: a lawn, and the street the
    guests come from, so the view shows ground, not sky, past the hotel's walls."""
    margin = 40.0
    width, depth = x_max - x_min + 2 * margin, z_max - z_min + 2 * margin
    return obj("Grounds", children=[
        box("Lawn", [(x_min + x_max) / 2, -0.3, (z_min + z_max) / 2], [width, 0.1, depth], GROUND),
        box("Street", [(x_min + x_max) / 2, -0.25, street_z], [width, 0.1, 5.0], STREET),
    ])


def area(hotel, number, config, z_min, z_max, floor_color, buy_position, hiding_walls, permanent_walls, extra_floors=()):
    """An area's floor, its label and buy zone, and its walls: `hiding_walls` are (name, neighbour
    area, a, b), gone once the neighbour is bought; `permanent_walls` are (name, a, b, height) or
    (name, a, b, height, trim) with the wall's trim (see wall())."""
    name = f"Area{number}"
    # Until the area is bought its plot shows on the lawn, under where its floor will lie.
    plot = box("Plot", [0, -0.2, (z_min + z_max) / 2], [18.0, 0.01, z_max - z_min - 0.4], PLOT)
    floors = [obj("Main", components=[{"type": "ConstructionItemView", "_meshes": ["@{self}/Floor"]}],
                  children=[box("Floor", [0, -0.1, (z_min + z_max) / 2], [18.4, 0.1, z_max - z_min], floor_color,
                                nav="walkable", area=number, active=False), plot])]
    for floor_name, centre, size, color in extra_floors:
        floors.append(obj(floor_name, components=[{"type": "ConstructionItemView",
                                                    "_meshes": ["@{self}/Floor"]}],
                          children=[box("Floor", [centre[0], -0.1, centre[1]], size, color, nav="walkable",
                                        area=number, active=False)]))
    hiding = []
    for wall_name, neighbour, a, b in hiding_walls:
        hiding.append(obj(wall_name, components=[
            {"type": "HotelWallView", "_hideOnArea": neighbour, "_walls": "@{self}"},
            {"type": "ConstructionItemView", "_meshes": ["@{self}/Wall"]}],
            children=[wall("Wall", a, b, active=False, trim=(WALL_THICKNESS, WALL_THICKNESS))]))
    permanent = []
    for wall_name, a, b, height, *trim in permanent_walls:
        permanent.append(obj(wall_name, components=[
            {"type": "ConstructionItemView", "_meshes": ["@{self}/Wall"]}],
            children=[wall("Wall", a, b, height=height, active=False, trim=trim[0] if trim else (0, 0))]))
    return obj(name, components=[
        {"type": "AreaView", "_type": "Area", "_config": f"$configs/hotel{hotel}/{config}",
         "_hudView": f"@{{self}}/Label", "_itemBuyUpdateView": f"@{{self}}/Buy",
         "_floorsHolder": f"@{{self}}/Floors", "_hidingWallsHolder": f"@{{self}}/HidingWalls",
         "_permanentWallsHolder": f"@{{self}}/PermanentWalls"}],
        children=[
            label("Label", [buy_position[0], 2.6, buy_position[1]]),
            item("Buy", [buy_position[0], 0, buy_position[1]], "BuyUpdate"),
            obj("Floors", children=floors),
            obj("HidingWalls", children=hiding),
            obj("PermanentWalls", children=permanent),
        ])


def serving_mat(name, position, bar_height=2.3):
    """A desk's serving spot behind the counter: a red mat with a gold edge on three sides, open to
    the north, where the player comes from the lobby (the desk turns its back to the counter)."""
    return obj(name, position, [0, 180, 0], components=[
        {"type": "ItemFillBarView", "_type": "ReceptionDesk", "_fillBar": f"@{{self}}/Bar"}],
        children=[
            fill_bar("Bar", [0, bar_height, 0]),
            obj("Mat", children=[
                box("Rug", [0, FLOOR_MARK, 0], [1.3, 0.008, 1.1], MAT),
                box("EdgeBack", [0, FLOOR_MARK + 0.008, 0.5], [1.3, 0.008, 0.1], MAT_EDGE),
                box("EdgeL", [-0.6, FLOOR_MARK + 0.008, -0.05], [0.1, 0.008, 1.0], MAT_EDGE),
                box("EdgeR", [0.6, FLOOR_MARK + 0.008, -0.05], [0.1, 0.008, 1.0], MAT_EDGE),
            ]),
        ])


def reception(hotel):
    """The desk in the lobby: guests queue at the counter from the south (the entrance), the player
    and the receptionists serve from the north. Walking from the lobby straight at the counter
    ends on the first serving spot, with the cash pile on the way, on the player's side."""
    # The first spot is a step west of the middle, so the walk straight from the player's start
    # ends on it; the second is a zone's width east of it, clear of room 1's buy zone.
    desks = [serving_mat("Desk0", [-0.5, 0, -0.25]), serving_mat("Desk1", [1.0, 0, -0.25])]
    line_points = [obj(f"P{i}", [0, 0, -2.2 - 1.2 * i]) for i in range(5)]
    # The counter's own details read from above: a bell, a screen, a plant and the key board.
    return obj("Reception", [0, 0, -2.5], components=[
        {"type": "ReceptionView", "_type": "Reception", "_config": f"$configs/hotel{hotel}/reception",
         "_hudView": "@Level/Reception/Label", "_itemBuyUpdateView": "@Level/Reception/Buy",
         "_meshesHolder": "@Level/Reception/Counter", "_line": "@Level/Reception/Line",
         "_items": ["@Level/Reception/Desk0", "@Level/Reception/Desk1"],
         "_cashPileView": "@Level/Reception/Pile", "_itemCashPileView": "@Level/Reception/PileZone"}],
        children=[
            obj("Counter", children=[
                box("Base", [0, 0, -1.0], [3.6, 1.0, 0.7], COUNTER, nav="obstacle"),
                box("Top", [0, 1.0, -1.0], [3.8, 0.08, 0.85], COUNTER_TOP),
                box("Front", [0, 0.15, -1.36], [3.0, 0.6, 0.02], COUNTER_PANEL),
                box("Screen", [0.55, 1.08, -1.05], [0.5, 0.34, 0.05], [0.15, 0.16, 0.2, 1]),
                obj("Bell", components=[mesh("Sphere", [0.18, 0.14, 0.18], DOOR_PLATE, [-0.5, 1.13, -1.1])]),
                plant("Plant", [-1.55, 1.08, -1.0], 0.7),
            ]),
            *desks,
            # The lobby: a runner from the entrance to the counter under the queue, and two plants.
            obj("Lobby", children=[
                box("Runner", [0, 0.004, -4.7], [1.8, 0.006, 5.6], RUNNER),
                box("RunnerEdge", [0, 0.002, -4.7], [2.1, 0.004, 5.9], MAT_EDGE),
                plant("PlantW", [-3.4, 0, -7.0]),
                plant("PlantE", [2.6, 0, -7.1]),
            ]),
            obj("Line", components=[{"type": "RouteView"}], children=line_points),
            # Beside the counter's west end, towards the queue: clear of the first rooms' buy zones
            # by more than half a metre, so a player who stops between them is never inside two
            # zones at once and the rings do not crowd the desk.
            label("Label", [-2.6, 2.6, -2.2]),
            item("Buy", [-2.6, 0, -2.2], "BuyUpdate"),
            # Between the serving spots and the lobby, a step short of where the player starts.
            cash_pile("Pile", [0.25, 0, 1.45]),
            item("PileZone", [0.25, 0, 1.45], "CashPile", marker=False),
        ])


def soda_machine(hotel, number, config):
    """A soda machine whose front faces +z from its origin: the can slot (where cans go in once it
    is empty, and where a guest stands to buy) a step in front of it, its buy zone in front of it to
    the west and its cash pile to the east, clear of the slot's zone. Full, cans show behind its glass; empty, the glass goes
    dark and a can icon floats over a red ring. Place it with placed()."""
    name = f"Soda{number}"
    full = obj("Cans", active=False, children=[
        obj(f"Can{row}{column}", components=[mesh("Cylinder", [0.14, 0.24, 0.14], CAN,
                                                  [-0.24 + 0.16 * column, 0.55 + 0.35 * row, 0.3])])
        for row in range(3) for column in range(4)])
    empty = obj("Empty", active=False, children=[
        box("Dark", [0, 0.45, 0.355], [0.78, 1.1, 0.02], SODA_DARK),
        obj("Ring", [0, 0, 1.0], components=[zone_marker([0.95, 0.3, 0.25, 0.45])]),
        world_icon("Icon", [0, 2.4, 0.3], "SodaCanIcon"),
    ])
    # The looks belong to the slot but are laid out in the machine's frame: move them back by as much.
    for look in (full, empty):
        for child in look["children"]:
            position = child.setdefault("transform", {}).get("position", [0, 0, 0])
            child["transform"]["position"] = [position[0], position[1], round(position[2] - 1.0, 3)]
    slot = obj("Slot", [0, 0, 1.0], components=[
        {"type": "ItemToiletCabineView", "_type": "DropInventory", "_fillBar": "@{self}/Bar",
         "_available": "@{self}/Available", "_used": "@{self}/Used", "_targetInventory": "SodaCan",
         "_aimTransform": "@{self}/Aim", "_customerPosition": "@{self}/Spot", "_unitAngle": 180,
         "_unitAnimationType": "Idle"}],
        children=[fill_bar("Bar", [0, 2.3, -0.6]), obj("Aim", [0, 1.0, -0.65]), obj("Spot", [0, 0, 0]),
                  construction("Available", [full]), construction("Used", [empty])])
    body = obj("Body", children=[
        box("Cabinet", [0, 0, 0], [1.0, 1.9, 0.7], SODA_BODY, nav="obstacle"),
        box("Glass", [0, 0.45, 0.351], [0.78, 1.1, 0.01], SODA_GLASS),
        box("Top", [0, 1.9, 0], [1.04, 0.06, 0.74], [0.95, 0.95, 0.95, 1]),
        box("Flap", [0, 0.12, 0.352], [0.5, 0.18, 0.02], SODA_DARK),
    ])
    outline = obj("Outline", active=False, children=[
        box("Base", [0, 0, 0], [1.1, 0.15, 0.8], OUTLINE)])
    return obj(name, components=[
        {"type": "SodaView", "_type": "Soda", "_config": f"$configs/hotel{hotel}/{config}",
         "_hudView": "@{self}/Label", "_itemBuyUpdateView": "@{self}/Buy",
         "_meshesHolder": "@{self}/Furniture", "_cameraAngleSign": 0,
         "_wallsHiddenStateHolder": "@{self}/HiddenWalls", "_wallsPurchasedStateHolder": "@{self}/PurchasedWalls",
         "_cashPileView": "@{self}/Pile", "_itemCashPileView": "@{self}/PileZone",
         "_slot": "@{self}/Furniture/Slot", "_drink": "@{self}/Drink"}],
        children=[
            label("Label", [-1.4, 2.6, 2.4]),
            item("Buy", [-1.4, 0, 2.4], "BuyUpdate"),
            cash_pile("Pile", [1.4, 0, 2.4]),
            item("PileZone", [1.4, 0, 2.4], "CashPile", marker=False),
            obj("HiddenWalls", children=[construction("Outline", [outline])]),
            obj("PurchasedWalls"),
            obj("Furniture", children=[body, slot]),
            obj("Drink", active=False, components=[mesh("Cylinder", [0.16, 0.26, 0.16], CAN)],
                children=[obj("Band", components=[mesh("Cylinder", [0.17, 0.07, 0.17], [1, 1, 1, 1], [0, 0.1, 0])]),
                          obj("Lid", components=[mesh("Cylinder", [0.13, 0.02, 0.13], CAN_TOP, [0, 0.26, 0])])]),
        ])


def paper_roll(name, position):
    """A roll of toilet paper standing on its end, its brown core showing at the top."""
    return obj(name, position, components=[mesh("Cylinder", [0.36, 0.4, 0.36], PAPER, [0, 0.2, 0])],
               children=[obj("Core", components=[mesh("Cylinder", [0.12, 0.41, 0.12], PAPER_CORE, [0, 0.2, 0])])])


def goods_sign(name, position, text, icon, key, chars=None):
    """A sign over a shelf naming what the player picks up there, with its icon: the round marks on
    the floor of the store room mean something from the first minute. It is as wide as `chars`
    letters, or as its English text."""
    width = 90 + 28 * (chars or len(text)) + 40
    return obj(name, position, components=[
        {"type": "Canvas", "renderMode": "WorldSpace", "pixelsPerMetre": 150},
        {"type": "RectTransform", "sizeDelta": [width, 110]}],
        children=[
            obj("Panel", components=[{"type": "RectTransform", "sizeDelta": [width, 110]},
                                     {"type": "Image", "color": [0.15, 0.2, 0.3, 0.8], "raycastTarget": False}]),
            obj("Icon", components=[{"type": "RectTransform", "sizeDelta": [76, 76],
                                     "anchoredPosition": [-width / 2 + 20 + 38, 0]},
                                    {"type": "Image", "sprite": icon, "raycastTarget": False}]),
            obj("Text", components=[{"type": "RectTransform", "sizeDelta": [width - 116, 90],
                                     "anchoredPosition": [38, 0]},
                                    {"type": "Text", "key": key, "fontSize": 40, "bold": True}]),
        ])


def utility(hotel, cans=False):
    """The store room in the south-east corner of area 1: a shelf of toilet paper against the east
    wall, a bin to discard goods by the south wall, and a door on the corridor side; with `cans`, a
    shelf of soda cans in the south-west corner as well, its sign clear of the paper's. The area's own walls close it to the east
    and south."""
    west, north, east, south = 4.5, -5.0, 9.0, -10.0
    door = (-8.4, -6.6)  # z of the door's jambs in the west wall
    shelf = obj("PaperShelf", [7.2, 0, -6.3], components=[
        {"type": "ItemUtilityView", "_type": "GetInventory", "_inventory": "ToiletPaper",
         "_aimTransform": "@{self}/Aim"}, zone_marker()],
        children=[obj("Aim", [1.1, 1.3, 0]), goods_sign("Sign", [0.6, 2.4, 0], "TOILET PAPER", "ToiletPaperIcon", "sign.toilet_paper")])
    bin_point = obj("Bin", [7.2, 0, -9.0], components=[
        {"type": "ItemUtilityView", "_type": "DropInventory", "_inventory": "None",
         "_aimTransform": "@{self}/Aim"}, zone_marker([0.9, 0.6, 0.5, 0.35])],
        children=[obj("Aim", [1.1, 0.9, 0])])
    rolls = [paper_roll(f"Roll{row}{column}", [8.3, 0.05 + 0.55 * row, -7.0 + 0.45 * column])
             for row in range(3) for column in range(4)]
    can_shelf = obj("CanShelf", [5.6, 0, -9.0], components=[
        {"type": "ItemUtilityView", "_type": "GetInventory", "_inventory": "SodaCan",
         "_aimTransform": "@{self}/Aim"}, zone_marker()],
        children=[obj("Aim", [0, 1.3, -0.6]),
                  goods_sign("Sign", [0, 2.4, -0.3], "SODA", "SodaCanIcon", "sign.soda", chars=9)])
    can_furnishing = [
        box("CanRack", [5.6, 0, -9.6], [1.4, 0.05, 0.6], SHELF, nav="obstacle"),
        box("CanBoard1", [5.6, 0.5, -9.6], [1.4, 0.05, 0.6], SHELF),
        box("CanBoard2", [5.6, 1.05, -9.6], [1.4, 0.05, 0.6], SHELF),
        box("CanPostW", [4.94, 0, -9.6], [0.08, 1.7, 0.6], SHELF),
        box("CanPostE", [6.26, 0, -9.6], [0.08, 1.7, 0.6], SHELF),
        *[obj(f"Can{row}{column}", components=[mesh("Cylinder", [0.2, 0.34, 0.2], CAN,
                                                    [5.1 + 0.25 * column, 0.07 + 0.55 * row, -9.6])])
          for row in range(3) for column in range(5)],
    ] if cans else []
    furnishing = obj("Furnishing", children=[
        box("Floor", [(west + east) / 2, 0.005, (north + south) / 2], [east - west, 0.01, north - south],
            UTILITY_FLOOR),
        box("Shelf", [8.3, 0, -6.3], [0.8, 0.05, 2.0], SHELF, nav="obstacle"),
        box("Board1", [8.3, 0.5, -6.3], [0.8, 0.05, 2.0], SHELF),
        box("Board2", [8.3, 1.05, -6.3], [0.8, 0.05, 2.0], SHELF),
        box("PostN", [8.3, 0, -5.35], [0.8, 1.7, 0.08], SHELF),
        box("PostS", [8.3, 0, -7.25], [0.8, 1.7, 0.08], SHELF),
        *rolls,
        *can_furnishing,
        box("Bin", [8.3, 0, -9.0], [0.8, 0.8, 0.8], BIN, nav="obstacle"),
        box("BinRim", [8.3, 0.8, -9.0], [0.9, 0.06, 0.9], [0.22, 0.40, 0.28, 1]),
    ])
    walls_full = obj("Full", active=False, children=[
        wall("North", (west, north), (east, north), trim=(0, WALL_THICKNESS)),
        wall("WestN", (west, north), (west, door[1]), trim=(WALL_THICKNESS, 0)),
        wall("WestS", (west, door[0]), (west, south), trim=(0, WALL_THICKNESS)),
    ])
    outline = obj("Outline", active=False, children=[
        box("North", [(west + east) / 2, 0, north], [east - west, 0.15, 0.15], OUTLINE),
        box("West", [west, 0, (north + south) / 2], [0.15, 0.15, north - south], OUTLINE),
    ])
    # The room's origin is its middle, so the player near it (not near the hotel's origin) turns
    # the camera towards it; its pieces, laid out in the hotel's coordinates, move by as much back.
    centre = [(west + east) / 2, 0, (north + south) / 2]
    children = [shelf, *([can_shelf] if cans else []), bin_point, furnishing,
                obj("Walls", components=[{"type": "ConstructionItemView", "_meshes": ["@{self}/Full"]}],
                    children=[walls_full]),
                obj("HiddenWalls", children=[construction("Outline", [outline])])]
    for child in children:
        position = child.setdefault("transform", {}).get("position", [0, 0, 0])
        child["transform"]["position"] = [round(v - c, 3) for v, c in zip(position, centre)]
    return obj("Utility", centre, components=[
        {"type": "UtilityView", "_type": "Utility", "_config": f"$configs/hotel{hotel}/utility", "_sign": 1,
         "_items": ["@{self}/PaperShelf", *(["@{self}/CanShelf"] if cans else []), "@{self}/Bin"],
         "_meshesHolder": "@{self}/Furnishing",
         "_outsideWalls": "@{self}/Walls", "_wallsHiddenStateHolder": "@{self}/HiddenWalls"}],
        children=children)


def staff_unit(name, home, figure, extras, sparkle_color, carries=False):
    """A member of staff's figure at its home spot, facing the camera, with its uniform, what it
    pushes or wears, and the burst of sparkles played when it is bought or upgraded."""
    view = {"type": "LoaderUnitView" if carries else "CleanerUnitView", "_localTransform": "@{self}/Body",
            "_animator": "@{self}/Body", "_navigationAgent": "@{self}", "_sex": "Male",
            "_particles": "@{self}/Sparkles"}
    children = [obj("Body", components=[figure, {"type": "Animator"}]), *extras,
                obj("Sparkles", [0, 1.0, 0], components=[
                    {"type": "ParticleBurst", "color": sparkle_color, "count": 24, "speed": 3.0,
                     "duration": 0.9, "size": 0.1}])]
    if carries:
        view["_inventoryHolder"] = "@{self}/Holder"
        children.append(obj("Holder", [0, 1.15, 0.45]))
    return obj(name, [home[0], 0, home[1]], [0, 180, 0],
               components=[view, {"type": "NavigationAgent", "speed": 2}], children=children)


def cleaner(hotel, number, home, buy, config):
    """A cleaner of the area its record names: it waits at `home` (x, z) beside its cart and is bought
    and upgraded standing at `buy` (x, z)."""
    figure = {"type": "Figure", "shirt": CLEANER_SHIRT, "trousers": CLEANER_TROUSERS,
              "hair": [0.30, 0.18, 0.08, 1], "hat": CLEANER_CAP, "height": 1.68}
    # The cart stands at the cleaner's right and goes where it goes; the mop leans in its bucket.
    cart = obj("Cart", [0.55, 0, 0.35], children=[
        box("Base", [0, 0.12, 0], [0.45, 0.35, 0.6], CART),
        box("Bucket", [0, 0.47, 0.1], [0.3, 0.25, 0.3], BUCKET),
        box("Handle", [0, 0.47, -0.3], [0.42, 0.5, 0.04], [0.6, 0.6, 0.65, 1]),
        box("Mop", [0.0, 0.6, 0.1], [0.04, 1.1, 0.04], WOOD),
        box("MopHead", [0.0, 1.6, 0.1], [0.16, 0.12, 0.16], MOP),
    ])
    return obj(f"Cleaner{number}", components=[
        {"type": "CleanerView", "_type": "Cleaner", "_config": f"$configs/hotel{hotel}/{config}",
         "_targetItem": "Clean", "_hudView": "@{self}/Label", "_itemBuyUpdateView": "@{self}/Buy",
         "_unitView": "@{self}/Unit"}],
        children=[
            label("Label", [buy[0], 2.6, buy[1]]),
            item("Buy", [buy[0], 0, buy[1]], "BuyUpdate"),
            staff_unit("Unit", home, figure, [cart], SPARKLES),
        ])


def loader(hotel, number, home, buy, config, goods="ToiletPaper"):
    """A loader carrying `goods` (None: whatever its first empty target takes) from the utility room's
    shelf to empty cabins and machines of every area; it waits
    at `home` (x, z) and is bought and upgraded standing at `buy` (x, z)."""
    figure = {"type": "Figure", "shirt": LOADER_SHIRT, "trousers": LOADER_TROUSERS,
              "hair": [0.12, 0.08, 0.05, 1], "hat": LOADER_CAP, "apron": APRON, "height": 1.76}
    return obj(f"Loader{number}", components=[
        {"type": "LoaderView", "_type": "Loader", "_config": f"$configs/hotel{hotel}/{config}",
         "_targetInventory": goods, "_hudView": "@{self}/Label", "_itemBuyUpdateView": "@{self}/Buy",
         "_unitView": "@{self}/Unit"}],
        children=[
            label("Label", [buy[0], 2.6, buy[1]]),
            item("Buy", [buy[0], 0, buy[1]], "BuyUpdate"),
            staff_unit("Unit", home, figure, [], [1.0, 0.85, 0.35, 1], carries=True),
        ])


def staff_config(kind, number, area, price, target, levels):
    """The record of a cleaner or loader: `levels` is a list of (target progress, price, speed), the
    first being the level it is bought at."""
    return {"type": f"{kind}Config", "Number": number, "Area": area, "PricePurchase": price,
            "TargetPurchaseProgress": target,
            "Lvls": [{"TargetUpdateProgress": t, "Price": p, "Speed": v} for t, p, v in levels]}


def write_config(hotel, name, record):
    write(ROOT / "resources" / "configs" / f"hotel{hotel}" / f"{name}.json", record)


def goods_pool(name, template, count):
    return obj(name, components=[{"type": "ComponentPoolFactory", "_template": template, "_count": count,
                                  "_content": "@Level/Goods", "_poolStorage": "@Level/Parked"}])


def pool(name, template, count):
    return obj(name, components=[{"type": "ComponentPoolFactory", "_template": template, "_count": count,
                                  "_content": "@Level/Units", "_poolStorage": "@Level/Parked"}])


def elevator(hotel, area_number, position):
    """The door to the next hotel in an alcove behind the north wall of the last area, its doors to
    the south at `position` (x, z): a cabin with two sliding doors and a floor one can walk on, the
    zone inside it that opens the hotels panel, and its buy zone in front. The cabin shows once the
    elevator can be bought."""
    half_w, depth = 1.1, 1.6
    cabin = obj("Cabin", active=False, children=[
        box("Back", [0, 0, depth], [2 * half_w + 0.2, 2.4, 0.2], ELEVATOR_FRAME, nav="obstacle"),
        box("SideL", [-half_w, 0, depth / 2], [0.2, 2.4, depth], ELEVATOR_FRAME, nav="obstacle"),
        box("SideR", [half_w, 0, depth / 2], [0.2, 2.4, depth], ELEVATOR_FRAME, nav="obstacle"),
        box("Roof", [0, 2.4, depth / 2], [2 * half_w + 0.2, 0.15, depth + 0.2], ELEVATOR_FRAME),
        # A hair under the area's floor where the two overlap, so the area's floor shows there.
        box("Floor", [0, -0.104, depth / 2], [2 * half_w + 0.4, 0.1, depth + 0.4], ELEVATOR_FLOOR, nav="walkable",
            area=area_number),
        box("Lamp", [0, 2.55, 0], [0.5, 0.25, 0.12], [1.0, 0.85, 0.3, 1]),
    ])
    outline = obj("Outline", active=False, children=[
        box("Back", [0, 0, depth], [2 * half_w, 0.15, 0.15], OUTLINE),
        box("Front", [0, 0, 0], [2 * half_w, 0.15, 0.15], OUTLINE),
    ])
    door_l = obj("DoorL", [0, 0, 0.05], children=[box("Panel", [-half_w / 2, 0, 0], [half_w - 0.05, 2.2, 0.08],
                                                     ELEVATOR_DOOR)])
    door_r = obj("DoorR", [0, 0, 0.05], children=[box("Panel", [half_w / 2, 0, 0], [half_w - 0.05, 2.2, 0.08],
                                                     ELEVATOR_DOOR)])
    return obj("Elevator", [position[0], 0, position[1]], components=[
        {"type": "ElevatorView", "_type": "Elevator", "_config": f"$configs/hotel{hotel}/elevator",
         "_hudView": "@{self}/Label", "_itemBuyUpdateView": "@{self}/Buy", "_showHudItemView": "@{self}/Inside",
         "_meshesHolder": "@{self}/Shaft", "_outsideWalls": "@{self}/Walls",
         "_wallsHiddenStateHolder": "@{self}/HiddenWalls", "_wallsPurchasedStateHolder": "@{self}/PurchasedWalls",
         "_leftDoor": "@{self}/Shaft/DoorL", "_rightDoor": "@{self}/Shaft/DoorR"}],
        children=[
            label("Label", [0, 2.8, -0.8]),
            item("Buy", [0, 0, -0.8], "BuyUpdate"),
            item("Inside", [0, 0, depth / 2], "ShowHud", marker=False),
            obj("Shaft", active=False, children=[door_l, door_r]),
            obj("Walls", components=[{"type": "ConstructionItemView", "_meshes": ["@{self}/Cabin"]}],
                children=[cabin]),
            obj("HiddenWalls", children=[construction("Outline", [outline])]),
            obj("PurchasedWalls"),
        ])


ELEVATOR_DOOR_LINE = (-6.5,)  # x of the elevator's doors in the north wall, behind the west room


# Each hotel's own look: floors of its areas, and its rooms' walls.
THEMES = {
    1: [FLOOR, FLOOR_2, FLOOR_3],
    2: [[0.80, 0.86, 0.92, 1], [0.74, 0.82, 0.90, 1], [0.70, 0.78, 0.88, 1], [0.66, 0.75, 0.86, 1]],
    3: [[0.92, 0.80, 0.84, 1], [0.88, 0.74, 0.80, 1], [0.84, 0.70, 0.78, 1], [0.80, 0.68, 0.80, 1],
        [0.76, 0.66, 0.82, 1]],
}


def level(hotel, area_count, floors, staff=()):
    """Hotel number `hotel` (its records are under configs/hotel<hotel>/): `area_count` areas (1 to 5)
    of two rooms each, along one corridor going north; the first toilet and the utility room in the
    first area, a second toilet and the elevator at the north end of the last one, and its `staff`
    (cleaner and loader nodes)."""
    half_x = 9.0
    last_z = 4 + 8 * (area_count - 1)
    areas = [
        area(hotel, 1, "area1", -10, 4, floors[0], (0, -8.0),
             hiding_walls=[("ToArea2", 2, (-half_x, 4), (half_x, 4))] if area_count > 1 else [],
             permanent_walls=[("West", (-half_x, -10), (-half_x, 4), WALL_HEIGHT),
                              ("East", (half_x, -10), (half_x, 4), WALL_HEIGHT),
                              ("SouthW", (-half_x, -10), (-2.0, -10), 0.5, (WALL_THICKNESS, 0)),
                              ("SouthE", (2.0, -10), (half_x, -10), 0.5, (0, WALL_THICKNESS)),
                              ("EntranceW", (-2.0, -16), (-2.0, -10), 0.3, (0, WALL_THICKNESS)),
                              ("EntranceE", (2.0, -16), (2.0, -10), 0.3, (0, WALL_THICKNESS))],
             extra_floors=[("Entrance", (0, -13), [4.0, 0.1, 6.0], ENTRANCE)]),
    ]
    for number in range(2, area_count + 1):
        z_min = 4 + 8 * (number - 2)
        z_max = z_min + 8
        areas.append(area(hotel, number, f"area{number}", z_min, z_max, floors[number - 1], (0, z_min - 1.4),
                          hiding_walls=[(f"ToArea{number + 1}", number + 1, (-half_x, z_max), (half_x, z_max))]
                          if number < area_count else [],
                          permanent_walls=[("West", (-half_x, z_min), (-half_x, z_max), WALL_HEIGHT,
                                            (WALL_THICKNESS, 0)),
                                           ("East", (half_x, z_min), (half_x, z_max), WALL_HEIGHT,
                                            (WALL_THICKNESS, 0))]))
    rooms = [
        room(hotel, 0, (-6.5, -2.0), True, "room0", -1, back_wall=False),
        room(hotel, 1, (6.5, -2.0), False, "room1", 1, back_wall=False),
    ]
    for number in range(2, area_count + 1):
        z = 4 + 8 * (number - 2) + 4
        rooms.append(room(hotel, 2 * number - 2, (-6.5, z), True, f"room{2 * number - 2}", -1, back_wall=False))
        rooms.append(room(hotel, 2 * number - 1, (6.5, z), False, f"room{2 * number - 1}", 1, back_wall=False))
    # Hotel 1's first toilet stands in the south-west corner of area 1, its doors to the north; a
    # second one closes the corridor of the last area, its doors to the south. The south-east corner
    # of area 1 is kept for the utility room.
    toilets = [toilet(hotel, 0, (-6.5, 0, -8.4), 3, [(1.6, 1.9), (0.4, 1.9), (-0.8, 1.9)], (3.5, 1.4),
                      (4.7, -0.8), "toilet0")]
    if area_count >= 3:
        toilets.append(toilet(hotel, 1, (0, 0, last_z - 1.6), 2, [(-1.9, 0.5), (-3.1, 0.5), (-3.1, 1.7)], (0, 2.8),
                              (0, 5.0), "toilet1", facing_south=True))
    return level_scene(hotel, (0, -15), [
        grounds(-half_x, half_x, -10, last_z, -18.5),
        *areas,
        reception(hotel),
        *rooms,
        *toilets,
        utility(hotel),
        elevator(hotel, area_count, ELEVATOR_DOOR_LINE + (last_z,)),
        *staff,
    ])


# Every hotel's lobby has the desk at the same place (reception() is never moved), so the start too.
PLAYER_START = [0, 0, 0]


def level_scene(hotel, spawn, places):
    """The scene of a hotel: its root with the level modules, where guests appear (x, z), its places
    (areas, the reception, rooms, toilets, the utility room, the elevator and staff), and the pools
    of guests, receptionists and goods."""
    level = obj("Level", components=[
        {"type": "LevelView", "_unitSpawnPoint": "@Level/UnitSpawnPoint"},
        {"type": "EntityModuleView"},
        {"type": "ToiletModuleView"},
        {"type": "SodaModuleView"},
        {"type": "ReceptionModuleView", "ReceptionView": "@Level/Reception",
         "Customers": ["@Level/Pools/Guest0", "@Level/Pools/Guest1", "@Level/Pools/Guest2"],
         "Receptionist": "@Level/Pools/Receptionist"},
        {"type": "UtilityModuleView", "ToiletPaperPool": "@Level/Pools/ToiletPaper",
         "SadaCanPool": "@Level/Pools/SodaCan"}],
        children=[
            obj("UnitSpawnPoint", [spawn[0], 0, spawn[1]]),
            # The player enters every hotel here, in the lobby a step north of the desk's cash pile,
            # facing the desk: the first walk straight ahead ends on the serving spot.
            obj("PlayerStart", PLAYER_START, [0, 180, 0], components=[{"type": "PlayerStartView"}]),
            *places,
            obj("Pools", children=[pool("Guest0", "templates/Guest0", 4), pool("Guest1", "templates/Guest1", 4),
                                   pool("Guest2", "templates/Guest2", 4),
                                   pool("Receptionist", "templates/Receptionist", 2),
                                   goods_pool("ToiletPaper", "templates/ToiletPaper", 6),
                                   goods_pool("SodaCan", "templates/SodaCan", 4)]),
            obj("Units"),
            obj("Goods"),
            obj("Parked"),
        ])
    fix_paths(level, "")
    return {"objects": [level]}


# The later hotels are laid out from the same building blocks, each in its own arrangement: a room
# is placed by its centre (x, z) and the side its door opens to, an area by its floor rectangles.
ROOM_YAW = {"E": 90, "W": -90, "N": 0, "S": 180}


def facing_room(hotel, number, centre, facing):
    """A room whose door opens to `facing` (E, W, N or S). Rooms facing east or west tilt the camera
    towards their open side, as the first hotel's do; rooms along an east-west corridor need not."""
    # Every room of the later hotels backs onto an area's wall, which stands in for its own back wall.
    node = room(hotel, number, centre, facing != "W", f"room{number}", {"E": -1, "W": 1}.get(facing, 0),
                back_wall=False)
    node["transform"]["rotation"] = [0, ROOM_YAW[facing], 0]
    return node


def floor_area(hotel, number, floors, floor_color, buy_position, hiding_walls, permanent_walls, entrance=False):
    """An area whose walkable floor is the rectangles `floors` ((x_min, z_min, x_max, z_max) each),
    bought standing at `buy_position` (x, z), which lies on the floor bought before it; the lobby's
    has the entrance in front of it."""
    extra = []
    for i, (x_min, z_min, x_max, z_max) in enumerate(floors):
        extra.append(("Main" if i == 0 else f"Wing{i}", ((x_min + x_max) / 2, (z_min + z_max) / 2),
                      [x_max - x_min + 0.4, 0.1, z_max - z_min], floor_color))
    if entrance:
        extra.append(("Entrance", (0, -13), [4.0, 0.1, 6.2], ENTRANCE))
    node = area(hotel, number, f"area{number}", 0, 1, floor_color, buy_position, hiding_walls, permanent_walls,
                extra_floors=extra)
    holder = next(child for child in node["children"] if child["name"] == "Floors")
    holder["children"] = holder["children"][1:]  # the rectangles above replace the corridor's floor
    return node


def placed(node, position, yaw=None):
    """A place moved as a whole (its children keep their own positions relative to it)."""
    transform = node.setdefault("transform", {})
    transform["position"] = [round(v, 3) for v in position]
    if yaw is not None:
        transform["rotation"] = [0, yaw, 0]
    return node


def entrance_walls(half_x, z_south=-10):
    """The south wall of a lobby with the entrance in its middle, and the entrance's low walls."""
    return [("SouthW", (-half_x, z_south), (-2.0, z_south), 0.5),
            ("SouthE", (2.0, z_south), (half_x, z_south), 0.5),
            ("EntranceW", (-2.0, z_south - 6), (-2.0, z_south), 0.3),
            ("EntranceE", (2.0, z_south - 6), (2.0, z_south), 0.3)]


# Where a later hotel's areas lie (floor rectangles x0, z0, x1, z1 by area number) and where its
# rooms stand (centre, the side its door faces), numbered in this order. The rooms of each area,
# which its records are priced from, are read off these (rooms_by_area).
HOTEL2_FLOORS = {1: [(-12, -10, 12, 4)], 2: [(-12, 4, 2, 16)], 3: [(-12, 16, 14, 28), (2, 11, 14, 16)],
                 4: [(14, 11, 32, 28)]}
HOTEL2_ROOM_SPOTS = [((-9.5, -2.0), "E"), ((9.5, -2.0), "W"), ((-9.5, 7.5), "E"), ((-9.5, 13.0), "E"),
                     ((-6.5, 25.5), "S"), ((0.5, 25.5), "S"), ((8.5, 13.5), "N"),
                     ((18.5, 25.5), "S"), ((18.5, 13.5), "N"), ((25.5, 13.5), "N")]
HOTEL3_FLOORS = {1: [(-9, -10, 9, 7)], 2: [(-24, -10, -9, 7)], 3: [(9, -10, 24, 7)], 4: [(-38, -10, -24, 7)],
                 5: [(24, -10, 38, 7)]}
HOTEL3_ROOM_SPOTS = [((-5.5, 4.5), "S"), ((5.5, 4.5), "S"),
                     ((-12.5, 4.5), "S"), ((-12.5, -7.5), "N"), ((-19.5, 4.5), "S"),
                     ((12.5, 4.5), "S"), ((12.5, -7.5), "N"), ((19.5, 4.5), "S"),
                     ((-27.5, 4.5), "S"), ((-27.5, -7.5), "N"), ((-34.5, 4.5), "S"),
                     ((27.5, 4.5), "S"), ((27.5, -7.5), "N")]


def area_of(floors, point):
    """The number of the area whose floor holds the point."""
    x, z = point
    for number, rects in floors.items():
        if any(x0 <= x <= x1 and z0 <= z <= z1 for x0, z0, x1, z1 in rects):
            return number
    raise ValueError(f"no area's floor holds the room at {point}")


def rooms_by_area(floors, room_spots):
    """How many rooms stand in each area, from the first; the rooms must be listed area by area,
    as their numbers run on from area to area."""
    areas = [area_of(floors, centre) for centre, _ in room_spots]
    if areas != sorted(areas):
        raise ValueError(f"rooms are not listed area by area: {areas}")
    return tuple(areas.count(number) for number in sorted(floors))


def placed_rooms(hotel, room_spots):
    return [facing_room(hotel, number, centre, facing) for number, (centre, facing) in enumerate(room_spots)]


def hotel2_level(staff):
    """The second hotel: a lobby half as wide again as the first's, a corridor going north from its
    west half with rooms along its west side, which turns east at its end, with rooms on both sides,
    to the elevator at the far east end. Four areas, ten rooms."""
    h, floors = 2, THEMES[2]
    lobby = floor_area(h, 1, HOTEL2_FLOORS[1], floors[0], (0, -8.0),
                       hiding_walls=[("ToArea2", 2, (-12, 4), (2, 4))],
                       permanent_walls=[("West", (-12, -10), (-12, 4), WALL_HEIGHT),
                                        ("East", (12, -10), (12, 4), WALL_HEIGHT),
                                        ("NorthE", (2, 4), (12, 4), WALL_HEIGHT),
                                        *entrance_walls(12)], entrance=True)
    north = floor_area(h, 2, HOTEL2_FLOORS[2], floors[1], (-1.0, 2.6),
                       hiding_walls=[("ToArea3", 3, (-12, 16), (2, 16))],
                       permanent_walls=[("West", (-12, 4), (-12, 16), WALL_HEIGHT),
                                        ("East", (2, 4), (2, 16), WALL_HEIGHT)])
    turn = floor_area(h, 3, HOTEL2_FLOORS[3], floors[2], (-1.0, 14.6),
                      hiding_walls=[("ToArea4", 4, (14, 11), (14, 28))],
                      permanent_walls=[("West", (-12, 16), (-12, 28), WALL_HEIGHT),
                                       ("North", (-12, 28), (14, 28), WALL_HEIGHT),
                                       ("South", (2, 11), (14, 11), WALL_HEIGHT)])
    east = floor_area(h, 4, HOTEL2_FLOORS[4], floors[3], (12.6, 19.5), hiding_walls=[],
                      permanent_walls=[("North", (14, 28), (32, 28), WALL_HEIGHT),
                                       ("South", (14, 11), (32, 11), WALL_HEIGHT),
                                       ("EastS", (32, 11), (32, 18.3), WALL_HEIGHT),
                                       ("EastN", (32, 20.7), (32, 28), WALL_HEIGHT)])
    rooms = placed_rooms(h, HOTEL2_ROOM_SPOTS)
    toilets = [toilet(h, 0, (-9.5, 0, -8.4), 3, [(1.6, 1.9), (0.4, 1.9), (-0.8, 1.9)], (3.5, 1.4),
                      (4.7, -0.8), "toilet0"),
               toilet(h, 1, (25.5, 0, 26.4), 2, [(-1.9, 0.5), (-3.1, 0.5), (-3.1, 1.7)], (0, 2.8),
                      (0, 5.0), "toilet1", facing_south=True)]
    return level_scene(h, (0, -15), [
        grounds(-12, 32, -10, 28, -18.5),
        lobby, north, turn, east,
        reception(h),
        *rooms,
        *toilets,
        # A machine in the lobby by the way north, one at the west end of the turn.
        placed(soda_machine(h, 0, "soda0"), (-4.0, 0, 3.3), 180),
        placed(soda_machine(h, 1, "soda1"), (1.5, 0, 6.5), 270),
        placed(utility(h, cans=True), (3, 0, 0)),
        placed(elevator(h, 4, (32, 19.5)), (32, 0, 19.5), 90),  # its doors face west
        *staff,
    ])


def hotel3_level(staff):
    """The third hotel: a lobby with two rooms on its north side and two wings, west and east, each
    a corridor with rooms on both sides, opened a part at a time and in turn (west, east, the far
    west, the far east, where the elevator stands). Five areas, thirteen rooms."""
    h, floors = 3, THEMES[3]
    lobby = floor_area(h, 1, HOTEL3_FLOORS[1], floors[0], (0, -8.0),
                       hiding_walls=[("ToArea2", 2, (-9, -5), (-9, 2)), ("ToArea3", 3, (9, -5), (9, 2))],
                       permanent_walls=[("WestS", (-9, -10), (-9, -5), WALL_HEIGHT),
                                        ("WestN", (-9, 2), (-9, 7), WALL_HEIGHT),
                                        ("EastS", (9, -10), (9, -5), WALL_HEIGHT),
                                        ("EastN", (9, 2), (9, 7), WALL_HEIGHT),
                                        ("North", (-9, 7), (9, 7), WALL_HEIGHT),
                                        *entrance_walls(9)], entrance=True)

    def wing(number, x_near, x_far, buy, far_end):
        """A wing's part from x_near to x_far (west wings run to negative x): a corridor from z -5 to
        2 with rooms north and south of it; `far_end` closes it, else it leads on to the next part."""
        (lo, _, hi, _), = HOTEL3_FLOORS[number]
        walls = [("North", (lo, 7), (hi, 7), WALL_HEIGHT), ("South", (lo, -10), (hi, -10), WALL_HEIGHT)]
        hiding = []
        if far_end == "wall":
            walls += [("EndS", (x_far, -10), (x_far, -5), WALL_HEIGHT), ("EndN", (x_far, 2), (x_far, 7), WALL_HEIGHT),
                      ("End", (x_far, -5), (x_far, 2), WALL_HEIGHT)]
        elif far_end == "elevator":
            walls += [("EndS", (x_far, -10), (x_far, -2.6), WALL_HEIGHT),
                      ("EndN", (x_far, -0.4), (x_far, 7), WALL_HEIGHT)]
        else:
            walls += [("EndS", (x_far, -10), (x_far, -5), WALL_HEIGHT), ("EndN", (x_far, 2), (x_far, 7), WALL_HEIGHT)]
            hiding = [(f"ToArea{far_end}", far_end, (x_far, -5), (x_far, 2))]
        return floor_area(h, number, HOTEL3_FLOORS[number], floors[number - 1], buy, hiding, walls)

    areas = [lobby,
             wing(2, -9, -24, (-7.6, -2.5), 4),
             wing(3, 9, 24, (7.6, -2.5), 5),
             wing(4, -24, -38, (-22.6, -1.5), "wall"),
             wing(5, 24, 38, (22.6, -1.5), "elevator")]
    rooms = placed_rooms(h, HOTEL3_ROOM_SPOTS)
    toilets = [toilet(h, 0, (-6.5, 0, -8.4), 3, [(1.6, 1.9), (0.4, 1.9), (-0.8, 1.9)], (3.5, 1.4),
                      (4.7, -0.8), "toilet0"),
               toilet(h, 1, (34.5, 0, -8.4), 2, [(-1.9, 0.5), (-3.1, 0.5), (-3.1, 1.7)], (0, 2.8),
                      (0, 5.0), "toilet1")]
    return level_scene(h, (0, -15), [
        grounds(-38, 38, -10, 7, -18.5),
        *areas,
        reception(h),
        *rooms,
        *toilets,
        # A machine by the lobby's west passage, one on the south side of the east wing.
        placed(soda_machine(h, 0, "soda0"), (-8.4, 0, -2.5), 90),
        placed(soda_machine(h, 1, "soda1"), (-19.5, 0, -9.4), 0),
        utility(h, cans=True),
        placed(elevator(h, 5, (38, -1.5)), (38, 0, -1.5), 90),
        *staff,
    ])


# The first hotel's lobby rooms' upgrade prices (room 0, room 1), one per level after the first.
LOBBY_ROOM_UPDATES = {0: (25, 60), 1: (30, 70)}


def round_price(value):
    return int(round(value / 10.0)) * 10


def soda_config(number, area_number, scale, target, reward):
    """A soda machine of a later hotel: it costs about what five minutes of its drinks bring in at its
    first level. A later area's machine sells dearer but to fewer guests (only its own area's; the
    lobby's sells to everyone): it costs half what the lobby's does, so it pays back as soon. Each
    level sells dearer and holds more cans between refills."""
    area_factor = 1 + 0.5 * (area_number - 1)
    purchase = 50 * scale if area_number == 1 else 25 * scale
    lvls = [{"PriceUpdate": 0 if i == 0 else round_price(90 * scale * area_factor * i),
             "TargetUpdateProgress": 0 if i == 0 else target + reward,
             "DrinkPrice": int(round(3 * scale * area_factor * (1 + 0.35 * i))), "Capacity": 4 + 2 * i}
            for i in range(3)]
    return {"type": "SodaConfig", "Number": number, "Area": area_number,
            "PricePurchase": round_price(purchase), "TargetPurchaseProgress": target,
            "PurchaseProgressReward": reward, "SaleDuration": 1.2, "Lvls": lvls}


def hotel_configs(hotel, rooms_by_area, scale, elevator_price, soda_areas=()):
    """The records of a hotel after the first, whose area n (from 1) has rooms_by_area[n - 1] rooms,
    numbered on from area to area: every price and fee `scale` times the first hotel's kind, progress
    rewards that grow by one a hotel (so each level asks for more), purchase targets that each level's
    own purchases reach (a room is on sale once the rooms before it in its area are bought, its
    upgrades once it is), and an elevator of its own in the last area."""
    records = {}
    levels_total = {}  # area number -> progress points its places give
    bonus = hotel - 1
    area_count = len(rooms_by_area)

    # A new hotel starts with two rooms and what the wallet brought along: its first area sells as
    # the first hotel's does, at this hotel's scale, so its first level does not drag.
    # The lobby's two rooms, toilet and desk cost what the first hotel's do, at this hotel's scale,
    # and earn as they do: its first level plays at the first hotel's pace.
    def purchase_price(number, area_number):
        if number == 0:
            return 0
        return round_price((25 if area_number == 1 else 50 + 40 * number) * scale)

    def update_price(number, area_number, i):
        if area_number == 1:
            return round_price(LOBBY_ROOM_UPDATES[number % 2][i - 1] * scale)
        return round_price((40 + 60 * area_number) * scale * i)

    def room_config(number, area_number, bought_before):
        before = sum(levels_total.get(k, 0) for k in range(1, area_number))
        purchase_reward = 0 if number == 0 else 4 + area_number + bonus
        update_reward = 3 + area_number // 2 + bonus
        lvl_count = 3 if area_number == 1 else 2
        target = before + bought_before
        upgrade_target = before + bought_before + purchase_reward
        fee = (8 + 4 * (area_number - 1)) * scale
        lvls = [{"PriceUpdate": 0 if i == 0 else update_price(number, area_number, i),
                 "TargetUpdateProgress": 0 if i == 0 else upgrade_target,
                 "CleaningTime": round(1.5 - 0.3 * i, 2), "EntranceFee": int(fee * (1 + 0.4 * i)),
                 "StayFee": int(fee * 0.55 * (1 + 0.4 * i))} for i in range(lvl_count)]
        levels_total[area_number] = levels_total.get(area_number, 0) + purchase_reward + update_reward * (lvl_count - 1)
        return purchase_reward, {
            "type": "RoomConfig", "Number": number, "Area": area_number,
            "PricePurchase": purchase_price(number, area_number),
            "TargetPurchaseProgress": target, "PurchaseProgressReward": purchase_reward,
            "UpdateProgressReward": update_reward, "StayDuration": 6 + area_number // 2, "Lvls": lvls}

    number = 0
    for area_number, count in enumerate(rooms_by_area, start=1):
        bought_before = 0  # purchase rewards of the rooms before this one in its area
        for _ in range(count):
            reward, records[f"room{number}"] = room_config(number, area_number, bought_before)
            bought_before += reward
            number += 1
        if area_number == 1:
            records["toilet0"] = {"type": "ToiletConfig", "Number": 0, "Area": 1,
                                  "PricePurchase": round_price(40 * scale), "TargetPurchaseProgress": 5,
                                  "PurchaseProgressReward": 3 + bonus, "StayFee": int(3 * scale),
                                  "StayDuration": 2.5}
            levels_total[1] += 3 + bonus
        for soda_number, soda_area in enumerate(soda_areas):
            if soda_area != area_number:
                continue
            # The lobby's is on sale once the area's first purchases are made, so it comes early in
            # its level; a later area's once all its rooms are bought, when its guests are there to
            # buy from it.
            before = sum(levels_total.get(k, 0) for k in range(1, area_number))
            target = before + (9 if area_number == 1 else bought_before)
            reward = 2 + bonus
            records[f"soda{soda_number}"] = soda_config(soda_number, area_number, scale, target, reward)
            levels_total[area_number] += reward
    before_last = sum(levels_total.get(k, 0) for k in range(1, area_count))
    records["toilet1"] = {"type": "ToiletConfig", "Number": 1, "Area": area_count,
                          "PricePurchase": round_price(250 * scale), "TargetPurchaseProgress": before_last,
                          "PurchaseProgressReward": 5 + bonus, "StayFee": int(4 * scale), "StayDuration": 2.5}
    for number in range(1, area_count + 1):
        records[f"area{number}"] = {"type": "AreaConfig", "Number": number, "TargetLvl": number,
                                    "PricePurchase": 0 if number == 1 else round_price(150 * scale * (number - 1)),
                                    "Reward": round_price(100 * scale * number)}
    records["utility"] = {"type": "UtilityConfig", "Area": 1, "TargetPurchaseProgress": 5}
    records["reception"] = {"type": "ReceptionConfig", "Lvls": [
        {"TargetUpdateProgress": 0, "ReceptionistCount": 0, "Price": 0},
        {"TargetUpdateProgress": 5, "ReceptionistCount": 1, "Price": round_price(50 * scale)},
        {"TargetUpdateProgress": levels_total[1], "ReceptionistCount": 2, "Price": round_price(200 * scale)}]}
    records["elevator"] = {"type": "ElevatorConfig", "Area": area_count, "PricePurchase": elevator_price}
    folder = ROOT / "resources" / "configs" / f"hotel{hotel}"
    for old in folder.glob("*.json"):
        old.unlink()
    for name, record in records.items():
        write(folder / f"{name}.json", record)


def figure_template(name, shirt, trousers, hair, female=False, height=1.7):
    body = obj("Body", components=[
        {"type": "Figure", "shirt": shirt, "trousers": trousers, "hair": hair, "female": female, "height": height},
        {"type": "Animator"}])
    template = obj(name, components=[
        {"type": "UnitView", "_localTransform": f"@{name}/Body", "_animator": f"@{name}/Body",
         "_navigationAgent": f"@{name}", "_sex": "Female" if female else "Male"},
        {"type": "NavigationAgent", "speed": 3}], children=[body])
    return {"type": "Template", "object": template}


def goods_template(name, meshes):
    """A good as the player carries it: centred on its slot, about half a metre tall so that a stack
    0.6 apart reads as separate goods."""
    return {"type": "Template", "object": obj(name, components=[{"type": "InventoryView"}, *meshes[:1]],
                                              children=[obj(f"Part{i}", components=[m])
                                                        for i, m in enumerate(meshes[1:])])}


def _plain(value):
    """A scalar, or a list of scalars (a vector, a colour)."""
    if isinstance(value, dict):
        return False
    return not isinstance(value, list) or all(not isinstance(item, (dict, list)) for item in value)


def dumps(value, indent=0):
    """JSON with one item a line, but a vector or a colour, and a short record of them (a transform,
    a mesh), on one line: a hotel scene stays a size one can read."""
    inline = json.dumps(value, separators=(", ", ": "))
    items = value.values() if isinstance(value, dict) else value if isinstance(value, list) else []
    if all(_plain(item) for item in items) and (len(inline) <= 100 or isinstance(value, list)):
        return inline
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        lines = [f"{pad}{json.dumps(key)}: {dumps(item, indent + 1)}" for key, item in value.items()]
        return "{\n" + ",\n".join(lines) + "\n" + " " * indent + "}"
    lines = [pad + dumps(item, indent + 1) for item in value]
    return "[\n" + ",\n".join(lines) + "\n" + " " * indent + "]"


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dumps(data) + "\n")


def hotel1_staff():
    """A cleaner for area 1 and one for area 2, in the free strip north of each area's rooms, and the
    paper loader beside the utility room's door. Priced so that each comes within reach as the
    player finishes saving for the area before it: none is a wait of its own."""
    write_config(1, "cleaner0", staff_config("Cleaner", 0, 1, 120, 20,
                                             [(0, 0, 2.0), (30, 200, 2.6), (45, 380, 3.2)]))
    write_config(1, "cleaner1", staff_config("Cleaner", 1, 2, 260, 30,
                                             [(0, 0, 2.0), (40, 320, 2.6), (55, 520, 3.2)]))
    write_config(1, "loader0", staff_config("Loader", 0, 1, 150, 25,
                                            [(0, 0, 2.0), (35, 240, 2.6), (50, 420, 3.2)]))
    return [cleaner(1, 0, (-6.5, 2.6), (-4.6, 2.6), "cleaner0"),
            cleaner(1, 1, (-6.5, 11.3), (-4.6, 11.3), "cleaner1"),
            loader(1, 0, (3.6, -8.8), (3.0, -6.2), "loader0")]


def later_hotel_staff(hotel, scale, second_rooms, spots):
    """A cleaner for each of the first two areas and the loader of a later hotel, at `scale`
    times the first hotel's prices. Each goes on sale once the second room of its area can be
    bought, and its upgrades follow the progress of the next area. `second_rooms` are the numbers of
    the second rooms of areas 1, 2 and 3; `spots` the (home, buy) spots (x, z) of the two cleaners and
    the loader."""
    def room_target(number):
        path = ROOT / "resources" / "configs" / f"hotel{hotel}" / f"room{number}.json"
        return json.loads(path.read_text())["TargetPurchaseProgress"]

    def price(value):
        return int(round(value * scale / 10.0)) * 10

    def levels(start, step):
        return [(0, 0, 2.2), (start, price(300), 2.8), (start + step, price(600), 3.4)]

    area1, area2, area3 = (room_target(number) for number in second_rooms)
    write_config(hotel, "cleaner0", staff_config("Cleaner", 0, 1, price(150), area1,
                                                 levels(area2, max(1, area3 - area2))))
    write_config(hotel, "cleaner1", staff_config("Cleaner", 1, 2, price(300), area2,
                                                 levels(area3, max(1, area3 - area2))))
    write_config(hotel, "loader0", staff_config("Loader", 0, 1, price(180), area1 + 2,
                                                levels(area2 + 2, max(1, area3 - area2))))
    (home0, buy0), (home1, buy1), (loader_home, loader_buy) = spots
    return [cleaner(hotel, 0, home0, buy0, "cleaner0"),
            cleaner(hotel, 1, home1, buy1, "cleaner1"),
            # Paper and cans: it carries what its first empty cabin or machine takes.
            loader(hotel, 0, loader_home, loader_buy, "loader0", goods="None")]


def main():
    # The first hotel's records are tuned by hand; the later ones follow its pattern at their prices.
    hotel_configs(2, rooms_by_area(HOTEL2_FLOORS, HOTEL2_ROOM_SPOTS), 2.5, 2500, soda_areas=(1, 2))
    hotel_configs(3, rooms_by_area(HOTEL3_FLOORS, HOTEL3_ROOM_SPOTS), 5, 5000, soda_areas=(1, 2))
    write(ROOT / "scenes" / "Hotel1.json", level(1, 3, THEMES[1], hotel1_staff()))
    write(ROOT / "scenes" / "Hotel2.json", hotel2_level(later_hotel_staff(2, 2.5, (1, 3, 5), [
        ((-9.5, 2.4), (-7.2, 2.4)), ((0.0, 9.0), (-2.0, 9.0)), ((6.6, -8.8), (6.0, -6.2))])))
    write(ROOT / "scenes" / "Hotel3.json", hotel3_level(later_hotel_staff(3, 5, (1, 3, 6), [
        ((0.0, 5.8), (0.0, 3.6)), ((-19.5, -6.8), (-19.5, -4.2)), ((3.6, -8.8), (3.0, -6.2))])))
    templates = ROOT / "resources" / "templates"
    write(templates / "Guest0.json", figure_template("Guest0", [0.95, 0.55, 0.20, 1], [0.25, 0.30, 0.45, 1],
                                                      [0.25, 0.15, 0.08, 1]))
    write(templates / "Guest1.json", figure_template("Guest1", [0.60, 0.35, 0.80, 1], [0.20, 0.20, 0.25, 1],
                                                      [0.85, 0.65, 0.30, 1], female=True, height=1.62))
    write(templates / "Guest2.json", figure_template("Guest2", [0.30, 0.70, 0.65, 1], [0.45, 0.35, 0.25, 1],
                                                      [0.10, 0.10, 0.10, 1], height=1.78))
    # A roll of paper with its brown core at the top, and a red can with a silver lid and a white band.
    write(templates / "ToiletPaper.json", goods_template("ToiletPaper", [
        mesh("Cylinder", [0.42, 0.46, 0.42], PAPER), mesh("Cylinder", [0.14, 0.47, 0.14], PAPER_CORE),
        mesh("Cylinder", [0.43, 0.02, 0.43], [0.80, 0.86, 0.95, 1], [0, 0.12, 0])]))
    write(templates / "SodaCan.json", goods_template("SodaCan", [
        mesh("Cylinder", [0.3, 0.48, 0.3], CAN), mesh("Cylinder", [0.26, 0.03, 0.26], CAN_TOP, [0, 0.25, 0]),
        mesh("Cylinder", [0.31, 0.1, 0.31], [1, 1, 1, 1])]))
    write(templates / "Receptionist.json", figure_template("Receptionist", [0.15, 0.25, 0.55, 1],
                                                            [0.12, 0.12, 0.18, 1], [0.20, 0.12, 0.05, 1],
                                                            female=True, height=1.66))


if __name__ == "__main__":
    main()
