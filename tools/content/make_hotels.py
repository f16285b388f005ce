#!/usr/bin/env python3
"""Writes the hotel scenes (content/scenes/Hotel1.json … Hotel3.json) and the character templates.

The hotels are laid out here rather than by hand: rooms, areas and their walls repeat with small
differences, and a generator keeps their references consistent. Run it after changing the layout
and commit its output; the game reads only the JSON.

    tools/content/make_hotels.py            # rewrites the files
"""

import json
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
DARK = [0.05, 0.05, 0.12, 0.55]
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


def wall(name, a, b, height=WALL_HEIGHT, color=WALL, active=True):
    """A straight wall from point a to point b (x, z) on the floor."""
    (ax, az), (bx, bz) = a, b
    if abs(az - bz) < 1e-6:
        size = [abs(bx - ax) + WALL_THICKNESS, height, WALL_THICKNESS]
    else:
        size = [WALL_THICKNESS, height, abs(bz - az) + WALL_THICKNESS]
    return box(name, [(ax + bx) / 2, 0, (az + bz) / 2], size, color, nav="obstacle", active=active)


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
         "_priceText": f"@{{self}}/Price"}],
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


def fill_bar(name, position):
    return obj(name, position, components=[
        {"type": "Canvas", "renderMode": "WorldSpace", "pixelsPerMetre": 150},
        {"type": "RectTransform", "sizeDelta": [120, 24]},
        {"type": "FillBarView", "Holder": f"@{{self}}/Holder", "Marker": f"@{{self}}/Marker",
         "FillImage": f"@{{self}}/Holder/Fill"}],
        children=[
            obj("Holder", active=False, components=[{"type": "RectTransform", "sizeDelta": [120, 24]},
                                                    {"type": "Image", "color": [0.1, 0.1, 0.1, 0.7], "raycastTarget": False}],
                children=[obj("Fill", components=[{"type": "RectTransform", "sizeDelta": [116, 20]},
                                                  {"type": "Image", "color": [0.3, 0.85, 0.35, 1], "raycastTarget": False}])]),
            obj("Marker", [0, -0.35, 0], active=False,
                components=[mesh("Cylinder", [0.9, 0.02, 0.9], [0.3, 0.85, 0.35, 0.6])]),
        ])


def zone_marker(color=ZONE):
    return mesh("Cylinder", [1.4, 0.02, 1.4], color)


def item(name, position, item_type, view="ItemView", extra=None, children=None, marker=True):
    component = {"type": view, "_type": item_type}
    if extra:
        component.update(extra)
    components = [component]
    if marker:
        components.append(zone_marker())
    return obj(name, position, components=components, children=children)


def cash_pile(name, position):
    return obj(name, position, components=[{"type": "CashPileView", "_marker": f"@{{self}}/Marker"}],
               children=[obj("Marker", components=[mesh("Quad", [1.2, 1, 0.8], [0.3, 0.7, 0.35, 0.5])])])


def furniture(name, zone_position, looks_available, looks_used):
    """A piece of furniture the player cleans: its zone, a fill bar, and its clean and dirty looks."""
    available = construction("Available", looks_available)
    used = construction("Used", looks_used)
    return obj(name, zone_position, components=[
        {"type": "ItemReusableView", "_type": "Clean", "_fillBar": f"@{{self}}/Bar",
         "_available": f"@{{self}}/Available", "_used": f"@{{self}}/Used"}],
        children=[fill_bar("Bar", [0, 2.0, 0]), available, used])


def bed_look(name, blanket, dirty=False):
    cover = DIRTY if dirty else blanket
    return obj(name, [0, 0, -1.5], children=[
        box("Frame", [0, 0, 0], [1.5, 0.35, 2.2], BED_FRAME),
        box("Cover", [0, 0.35, 0.15], [1.4, 0.18, 1.8] if not dirty else [1.4, 0.26, 1.6], cover),
        box("Pillow", [0, 0.35, -0.8], [1.0, 0.16, 0.45], PILLOW if not dirty else [0.85, 0.82, 0.75, 1]),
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


def room(hotel, number, centre, door_east, config, sign):
    """A 5 × 5 m room whose open side faces the corridor."""
    name = f"Room{number}"
    yaw = 90 if door_east else -90
    half = 2.5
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
    walls_full = obj("Full", active=False, children=[
        wall("Back", (-half, -half), (half, -half), color=WALL_ROOM),
        wall("Left", (-half, -half), (-half, half), color=WALL_ROOM),
        wall("Right", (half, -half), (half, half), color=WALL_ROOM),
        wall("FrontL", (-half, half), (-0.9, half), color=WALL_ROOM),
        wall("FrontR", (0.9, half), (half, half), color=WALL_ROOM),
    ])
    outline = obj("Outline", active=False, children=[
        box("Back", [0, 0, -half], [5.2, 0.15, 0.15], OUTLINE),
        box("Left", [-half, 0, 0], [0.15, 0.15, 5.2], OUTLINE),
        box("Right", [half, 0, 0], [0.15, 0.15, 5.2], OUTLINE),
        box("Front", [0, 0, half], [5.2, 0.15, 0.15], OUTLINE),
    ])
    door_frame = obj("Frame", active=False, children=[
        box("PostL", [-0.95, 0, half], [0.15, 2.0, 0.3], WOOD),
        box("PostR", [0.95, 0, half], [0.15, 2.0, 0.3], WOOD),
        box("Lintel", [0, 2.0, half], [2.05, 0.15, 0.3], WOOD),
    ])
    carpets = [box(f"V{i}", [0, 0.005, 0], [4.8, 0.02, 4.8], CARPETS[i], active=False) for i in range(3)]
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
         "_customerPosition": f"@{{self}}/Furniture/Bed/Guest"}],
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
            obj("Dark", active=True, children=[box("Shade", [0, 2.3, 0], [5.0, 0.04, 5.0], DARK)]),
        ])
    # The guest lies on the bed: it stands at the foot facing the door and is shifted back onto it.
    furniture_items[0]["children"].append(obj("Guest", [0, 0, 0]))
    return node


CABIN_WIDTH = 1.4   # between the partitions' centres
CABIN_DEPTH = 1.6   # from the door line to the back
CABIN_ZONE = 0.6    # the refill zone stands this far in front of the door


def cabin(index, x, facing_south):
    """One cabin at offset x along its toilet's row: partitions, a door that swings out, the bowl and
    the paper holder (a roll while it has paper, an empty core and a red sign once it has none). Its
    origin is the refill zone in front of the door; guests sit on the bowl facing the door."""
    name = f"Cabin{index}"
    half = CABIN_WIDTH / 2
    back = -CABIN_ZONE - CABIN_DEPTH
    door_z = -CABIN_ZONE
    walls = [
        wall("WallL", (-half, door_z), (-half, back), height=1.3, color=TILES),
        wall("WallR", (half, door_z), (half, back), height=1.3, color=TILES),
        box("Back", [0, 0, back], [CABIN_WIDTH, 1.0, 0.1], TILES),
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
        obj("Ring", [0, 0.01, 0], components=[zone_marker([0.95, 0.3, 0.25, 0.45])]),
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
    row = [cabin(i, x, facing_south) for i, x in enumerate(offsets)]
    width = cabins * CABIN_WIDTH
    outline = obj("Outline", active=False, children=[
        box("Back", [0, 0, -CABIN_DEPTH], [width + 0.15, 0.15, 0.15], OUTLINE),
        box("Left", [-width / 2, 0, -CABIN_DEPTH / 2], [0.15, 0.15, CABIN_DEPTH], OUTLINE),
        box("Right", [width / 2, 0, -CABIN_DEPTH / 2], [0.15, 0.15, CABIN_DEPTH], OUTLINE),
        box("Front", [0, 0, 0], [width + 0.15, 0.15, 0.15], OUTLINE),
    ])
    plate = obj("Plate", active=False, children=[
        box("Board", [0, 1.75, 0.12], [1.0, 0.4, 0.06], WC_SIGN),
        box("Figure", [0, 1.8, 0.16], [0.12, 0.26, 0.02], PAPER),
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


def area(hotel, number, config, z_min, z_max, floor_color, buy_position, hiding_walls, permanent_walls, extra_floors=()):
    name = f"Area{number}"
    floors = [obj("Main", components=[{"type": "ConstructionItemView", "_meshes": ["@{self}/Floor"]}],
                  children=[box("Floor", [0, -0.1, (z_min + z_max) / 2], [18.4, 0.1, z_max - z_min], floor_color,
                                nav="walkable", area=number, active=False)])]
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
            children=[wall("Wall", a, b, active=False)]))
    permanent = []
    for wall_name, a, b, height in permanent_walls:
        permanent.append(obj(wall_name, components=[
            {"type": "ConstructionItemView", "_meshes": ["@{self}/Wall"]}],
            children=[wall("Wall", a, b, height=height, active=False)]))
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


def reception(hotel):
    # The desks stand close enough together that their zones keep clear of the first rooms' buy zones.
    desks = [
        obj("Desk0", [-0.9, 0, -0.2], [0, 180, 0], components=[
            {"type": "ItemFillBarView", "_type": "ReceptionDesk", "_fillBar": "@Level/Reception/Desk0/Bar"},
            zone_marker()], children=[fill_bar("Bar", [0, 2.3, 0])]),
        obj("Desk1", [0.9, 0, -0.2], [0, 180, 0], components=[
            {"type": "ItemFillBarView", "_type": "ReceptionDesk", "_fillBar": "@Level/Reception/Desk1/Bar"},
            zone_marker()], children=[fill_bar("Bar", [0, 2.3, 0])]),
    ]
    line_points = [obj(f"P{i}", [0, 0, -2.2 - 1.2 * i]) for i in range(5)]
    # Behind the origin, where the player starts, so the player stands in the open lobby.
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
                box("Shelf", [0, 0, 0.9], [3.0, 0.9, 0.35], [0.2, 0.45, 0.75, 1], nav="obstacle"),
            ]),
            *desks,
            obj("Line", components=[{"type": "RouteView"}], children=line_points),
            # Beside the counter's ends, towards the queue: clear of the first rooms' buy zones, so
            # a player who stops between them is never inside two zones at once.
            label("Label", [-2.6, 2.6, -1.6]),
            item("Buy", [-2.6, 0, -1.6], "BuyUpdate"),
            cash_pile("Pile", [2.6, 0, -1.6]),
            item("PileZone", [2.6, 0, -1.6], "CashPile", marker=False),
        ])


def paper_roll(name, position):
    """A roll of toilet paper standing on its end, its brown core showing at the top."""
    return obj(name, position, components=[mesh("Cylinder", [0.36, 0.4, 0.36], PAPER, [0, 0.2, 0])],
               children=[obj("Core", components=[mesh("Cylinder", [0.12, 0.41, 0.12], PAPER_CORE, [0, 0.2, 0])])])


def utility(hotel):
    """The store room in the south-east corner of area 1: a shelf of toilet paper against the east
    wall, a bin to discard goods by the south wall, and a door on the corridor side. The area's
    own walls close it to the east and south."""
    west, north, east, south = 4.5, -5.0, 9.0, -10.0
    door = (-8.4, -6.6)  # z of the door's jambs in the west wall
    shelf = obj("PaperShelf", [7.2, 0, -6.3], components=[
        {"type": "ItemUtilityView", "_type": "GetInventory", "_inventory": "ToiletPaper",
         "_aimTransform": "@{self}/Aim"}, zone_marker()],
        children=[obj("Aim", [1.1, 1.3, 0])])
    bin_point = obj("Bin", [7.2, 0, -9.0], components=[
        {"type": "ItemUtilityView", "_type": "DropInventory", "_inventory": "None",
         "_aimTransform": "@{self}/Aim"}, zone_marker([0.9, 0.6, 0.5, 0.35])],
        children=[obj("Aim", [1.1, 0.9, 0])])
    rolls = [paper_roll(f"Roll{row}{column}", [8.3, 0.05 + 0.55 * row, -7.0 + 0.45 * column])
             for row in range(3) for column in range(4)]
    furnishing = obj("Furnishing", children=[
        box("Floor", [(west + east) / 2, 0.0, (north + south) / 2], [east - west, 0.02, north - south],
            UTILITY_FLOOR),
        box("Shelf", [8.3, 0, -6.3], [0.8, 0.05, 2.0], SHELF, nav="obstacle"),
        box("Board1", [8.3, 0.5, -6.3], [0.8, 0.05, 2.0], SHELF),
        box("Board2", [8.3, 1.05, -6.3], [0.8, 0.05, 2.0], SHELF),
        box("PostN", [8.3, 0, -5.35], [0.8, 1.7, 0.08], SHELF),
        box("PostS", [8.3, 0, -7.25], [0.8, 1.7, 0.08], SHELF),
        *rolls,
        box("Bin", [8.3, 0, -9.0], [0.8, 0.8, 0.8], BIN, nav="obstacle"),
        box("BinRim", [8.3, 0.8, -9.0], [0.9, 0.06, 0.9], [0.22, 0.40, 0.28, 1]),
    ])
    walls_full = obj("Full", active=False, children=[
        wall("North", (west, north), (east, north)),
        wall("WestN", (west, north), (west, door[1])),
        wall("WestS", (west, door[0]), (west, south)),
    ])
    outline = obj("Outline", active=False, children=[
        box("North", [(west + east) / 2, 0, north], [east - west, 0.15, 0.15], OUTLINE),
        box("West", [west, 0, (north + south) / 2], [0.15, 0.15, north - south], OUTLINE),
    ])
    return obj("Utility", components=[
        {"type": "UtilityView", "_type": "Utility", "_config": f"$configs/hotel{hotel}/utility", "_sign": 1,
         "_items": ["@{self}/PaperShelf", "@{self}/Bin"], "_meshesHolder": "@{self}/Furnishing",
         "_outsideWalls": "@{self}/Walls", "_wallsHiddenStateHolder": "@{self}/HiddenWalls"}],
        children=[
            shelf, bin_point, furnishing,
            obj("Walls", components=[{"type": "ConstructionItemView", "_meshes": ["@{self}/Full"]}],
                children=[walls_full]),
            obj("HiddenWalls", children=[construction("Outline", [outline])]),
        ])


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
    """A loader carrying `goods` from the utility room's shelf to empty cabins of every area; it waits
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
        box("Floor", [0, -0.1, depth / 2], [2 * half_w + 0.4, 0.1, depth + 0.4], ELEVATOR_FLOOR, nav="walkable",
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
                              ("SouthW", (-half_x, -10), (-2.0, -10), 0.5),
                              ("SouthE", (2.0, -10), (half_x, -10), 0.5),
                              ("EntranceW", (-2.0, -16), (-2.0, -10), 0.3),
                              ("EntranceE", (2.0, -16), (2.0, -10), 0.3)],
             extra_floors=[("Entrance", (0, -13), [4.0, 0.1, 6.2], ENTRANCE)]),
    ]
    for number in range(2, area_count + 1):
        z_min = 4 + 8 * (number - 2)
        z_max = z_min + 8
        areas.append(area(hotel, number, f"area{number}", z_min, z_max, floors[number - 1], (0, z_min - 1.4),
                          hiding_walls=[(f"ToArea{number + 1}", number + 1, (-half_x, z_max), (half_x, z_max))]
                          if number < area_count else [],
                          permanent_walls=[("West", (-half_x, z_min), (-half_x, z_max), WALL_HEIGHT),
                                           ("East", (half_x, z_min), (half_x, z_max), WALL_HEIGHT)]))
    rooms = [
        room(hotel, 0, (-6.5, -2.0), True, "room0", -1),
        room(hotel, 1, (6.5, -2.0), False, "room1", 1),
    ]
    for number in range(2, area_count + 1):
        z = 4 + 8 * (number - 2) + 4
        rooms.append(room(hotel, 2 * number - 2, (-6.5, z), True, f"room{2 * number - 2}", -1))
        rooms.append(room(hotel, 2 * number - 1, (6.5, z), False, f"room{2 * number - 1}", 1))
    # Hotel 1's first toilet stands in the south-west corner of area 1, its doors to the north; a
    # second one closes the corridor of the last area, its doors to the south. The south-east corner
    # of area 1 is kept for the utility room.
    toilets = [toilet(hotel, 0, (-6.5, 0, -8.4), 3, [(1.6, 1.9), (0.4, 1.9), (-0.8, 1.9)], (3.5, 1.4),
                      (4.7, -0.8), "toilet0")]
    if area_count >= 3:
        toilets.append(toilet(hotel, 1, (0, 0, last_z - 1.6), 2, [(-1.9, 0.5), (-3.1, 0.5), (-3.1, 1.7)], (0, 2.8),
                              (0, 5.0), "toilet1", facing_south=True))
    level = obj("Level", components=[
        {"type": "LevelView", "_unitSpawnPoint": "@Level/UnitSpawnPoint"},
        {"type": "EntityModuleView"},
        {"type": "ToiletModuleView"},
        {"type": "ReceptionModuleView", "ReceptionView": "@Level/Reception",
         "Customers": ["@Level/Pools/Guest0", "@Level/Pools/Guest1", "@Level/Pools/Guest2"],
         "Receptionist": "@Level/Pools/Receptionist"},
        {"type": "UtilityModuleView", "ToiletPaperPool": "@Level/Pools/ToiletPaper",
         "SadaCanPool": "@Level/Pools/SodaCan"}],
        children=[
            obj("UnitSpawnPoint", [0, 0, -15]),
            *areas,
            reception(hotel),
            *rooms,
            *toilets,
            utility(hotel),
            elevator(hotel, area_count, ELEVATOR_DOOR_LINE + (last_z,)),
            *staff,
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


def round_price(value):
    return int(round(value / 10.0)) * 10


def hotel_configs(hotel, area_count, scale, elevator_price):
    """The records of a hotel after the first: every price and fee `scale` times the first hotel's
    kind, progress targets that each level's own purchases reach, and an elevator of its own."""
    records = {}
    levels_total = {}  # area number -> progress points its places give

    def room_config(number):
        area_number = number // 2 + 1
        before = sum(levels_total.get(k, 0) for k in range(1, area_number))
        first = number % 2 == 0
        purchase_reward = 0 if number == 0 else 4 + area_number
        update_reward = 3 + area_number // 2
        lvl_count = 3 if area_number == 1 else 2
        partner = 0 if number == 0 else 4 + area_number
        target = before + (0 if first else partner)
        upgrade_target = before + purchase_reward + (0 if first else partner)
        fee = (5 + 3 * (area_number - 1)) * scale
        lvls = [{"PriceUpdate": 0 if i == 0 else round_price((40 + 60 * area_number) * scale * i),
                 "TargetUpdateProgress": 0 if i == 0 else upgrade_target,
                 "CleaningTime": round(2.5 - 0.5 * i, 2), "EntranceFee": int(fee * (1 + 0.4 * i)),
                 "StayFee": int(fee * 0.6 * (1 + 0.4 * i))} for i in range(lvl_count)]
        levels_total[area_number] = levels_total.get(area_number, 0) + purchase_reward + update_reward * (lvl_count - 1)
        return {"type": "RoomConfig", "Number": number, "Area": area_number,
                "PricePurchase": 0 if number == 0 else round_price((50 + 40 * number) * scale),
                "TargetPurchaseProgress": target, "PurchaseProgressReward": purchase_reward,
                "UpdateProgressReward": update_reward, "StayDuration": 6 + area_number // 2, "Lvls": lvls}

    for number in range(2 * area_count):
        records[f"room{number}"] = room_config(number)
        if number == 1:
            records["toilet0"] = {"type": "ToiletConfig", "Number": 0, "Area": 1,
                                  "PricePurchase": round_price(60 * scale), "TargetPurchaseProgress": 5,
                                  "PurchaseProgressReward": 3, "StayFee": int(2 * scale), "StayDuration": 2.5}
            levels_total[1] += 3
    before_last = sum(levels_total.get(k, 0) for k in range(1, area_count))
    records["toilet1"] = {"type": "ToiletConfig", "Number": 1, "Area": area_count,
                          "PricePurchase": round_price(250 * scale), "TargetPurchaseProgress": before_last,
                          "PurchaseProgressReward": 5, "StayFee": int(4 * scale), "StayDuration": 2.5}
    for number in range(1, area_count + 1):
        records[f"area{number}"] = {"type": "AreaConfig", "Number": number, "TargetLvl": number,
                                    "PricePurchase": 0 if number == 1 else round_price(150 * scale * (number - 1)),
                                    "Reward": round_price(100 * scale * number)}
    records["utility"] = {"type": "UtilityConfig", "Area": 1, "TargetPurchaseProgress": 5}
    records["reception"] = {"type": "ReceptionConfig", "Lvls": [
        {"TargetUpdateProgress": 0, "ReceptionistCount": 0, "Price": 0},
        {"TargetUpdateProgress": 5, "ReceptionistCount": 1, "Price": round_price(60 * scale)},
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


def later_hotel_staff(hotel, scale):
    """A cleaner for each of the first two areas and the paper loader of a later hotel, where the
    first's stand, at `scale` times the first hotel's prices. Each goes on sale once the second room
    of its area can be bought, and its upgrades follow the progress of the next area."""
    def room_target(number):
        path = ROOT / "resources" / "configs" / f"hotel{hotel}" / f"room{number}.json"
        return json.loads(path.read_text())["TargetPurchaseProgress"]

    def price(value):
        return int(round(value * scale / 10.0)) * 10

    def levels(start, step):
        return [(0, 0, 2.2), (start, price(300), 2.8), (start + step, price(600), 3.4)]

    area1, area2, area3 = room_target(1), room_target(3), room_target(5)
    write_config(hotel, "cleaner0", staff_config("Cleaner", 0, 1, price(150), area1,
                                                 levels(area2, max(1, area3 - area2))))
    write_config(hotel, "cleaner1", staff_config("Cleaner", 1, 2, price(300), area2,
                                                 levels(area3, max(1, area3 - area2))))
    write_config(hotel, "loader0", staff_config("Loader", 0, 1, price(180), area1 + 2,
                                                levels(area2 + 2, max(1, area3 - area2))))
    return [cleaner(hotel, 0, (-6.5, 2.6), (-4.6, 2.6), "cleaner0"),
            cleaner(hotel, 1, (-6.5, 11.3), (-4.6, 11.3), "cleaner1"),
            loader(hotel, 0, (3.6, -8.8), (3.0, -6.2), "loader0")]


def main():
    # The first hotel's records are tuned by hand; the later ones follow its pattern at their prices.
    hotel_configs(2, 4, 2.5, 2500)
    hotel_configs(3, 5, 5, 5000)
    staff = {1: hotel1_staff(), 2: later_hotel_staff(2, 2.5), 3: later_hotel_staff(3, 5)}
    for hotel, areas in ((1, 3), (2, 4), (3, 5)):
        write(ROOT / "scenes" / f"Hotel{hotel}.json", level(hotel, areas, THEMES[hotel], staff[hotel]))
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
