#!/usr/bin/python3
"""The web build played in headless Chromium as a phone: a 390x844 portrait screen at pixel ratio
3 with touch. It loads past the splash, a finger dragged on the canvas walks the player, buying
something survives a reload, a tap presses a panel button, and a screenshot shows the floor and the
gameplay bar. Prints the figures (load time, frame times) as one JSON line.

browser_test.py SITE_DIR OUTPUT_DIR serves the site itself (with scripts/serve-web's handler) on a
free local port, so it can stop serving to show the game starts offline. Exits 77 (skipped) when the
browser cannot start or has no WebGL 2 for reasons outside the game, 1 when the game fails."""
import functools
import http.server
import importlib.machinery
import json
import math
import os
import statistics
import sys
import tempfile
import threading
import time
import types
import zlib
from pathlib import Path

SKIP = 77
WIDTH, HEIGHT, RATIO = 390, 844, 3
# The page caps its drawing buffer at two device pixels a CSS pixel and scales it up.
DRAWN_RATIO = min(RATIO, 2)


def skip(reason):
    print(f"browser test skipped: {reason}", flush=True)
    sys.exit(SKIP)


try:
    from selenium import webdriver
    from selenium.common.exceptions import WebDriverException
    from selenium.webdriver.chrome.service import Service
except ImportError as error:
    skip(f"python3-selenium is missing ({error})")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def start_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--enable-unsafe-swiftshader", f"--user-data-dir={profile}"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to run as root inside its sandbox
    options.add_experimental_option("mobileEmulation", {
        "deviceMetrics": {"width": WIDTH, "height": HEIGHT, "pixelRatio": float(RATIO), "touch": True},
        "userAgent": "Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) "
                     "Chrome/120.0 Mobile Safari/537.36",
    })
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    try:
        return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    except WebDriverException as error:
        skip(f"Chromium does not start here: {error.msg}")
    except OSError as error:
        skip(f"chromedriver does not start here: {error}")


class Game:
    def __init__(self, browser):
        self.browser = browser

    def drive(self, line):
        reply = json.loads(self.browser.execute_script("return hotel.driver(arguments[0])", line))
        check(reply.get("ok"), f"driver '{line}' failed: {reply}")
        return reply

    def state(self):
        return self.drive("state")

    def wait_playing(self, timeout=60):
        deadline = time.time() + timeout
        while time.time() < deadline:
            status = self.browser.execute_script(
                "return window.hotel ? {playing: hotel.playing, error: hotel.error || null,"
                " timing: hotel.timing} : null")
            if status and status["error"]:
                raise Failure(f"the game stopped: {status['error']}")
            if status and status["playing"]:
                return status["timing"]
            time.sleep(0.05)
        raise Failure(f"no frame of play within {timeout} s; console:\n{console(self.browser)}")

    def touch(self, kind, points):
        self.browser.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y, "id": 1} for x, y in points]})

    def canvas_rect(self):
        return self.browser.execute_script(
            "var r = document.getElementById('canvas').getBoundingClientRect();"
            "var c = document.getElementById('canvas');"
            "return {left: r.left, top: r.top, width: r.width, height: r.height,"
            " pixelWidth: c.width, pixelHeight: c.height, ratio: window.devicePixelRatio};")

    def to_css(self, x, y):
        """A framebuffer point (pixels, origin bottom left) → CSS pixels in the viewport."""
        rect = self.canvas_rect()
        scale = rect["width"] / rect["pixelWidth"]
        return rect["left"] + x * scale, rect["top"] + (rect["pixelHeight"] - y) * scale

    def tap_button(self, name):
        """Taps a button with a finger; returns whether it was held pressed under the finger."""
        place = self.drive(f"locate {name}")
        check(place["reachable"], f"{name} is covered: {place}")
        x, y = self.to_css(place["x"] + place["width"] / 2, place["y"] + place["height"] / 2)
        self.touch("touchStart", [(x, y)])
        time.sleep(0.15)
        pressed = self.drive(f"locate {name}")["pressed"]
        self.touch("touchEnd", [])
        time.sleep(0.3)
        return pressed


def console(browser):
    try:
        return "\n".join(f"{line['level']}: {line['message']}" for line in browser.get_log("browser"))
    except WebDriverException:
        return "(no console)"


def place_of(state, place_id):
    for place in state["places"]:
        if place["id"] == place_id:
            return place
    raise Failure(f"no place {place_id} in the state")


def panel_views(state):
    return [panel["view"] for panel in state.get("panels", [])]


def distance(a, b):
    return math.dist(a, b)


def drag_walks_the_player(game):
    before = game.state()["player"]["position"]
    rect = game.canvas_rect()
    x = rect["left"] + rect["width"] / 2
    y = rect["top"] + rect["height"] * 0.7
    game.touch("touchStart", [(x, y)])
    for step in range(1, 31):  # a finger sliding up 120 px and holding there for about 1.5 s
        game.touch("touchMove", [(x, y - min(step, 10) * 12)])
        time.sleep(0.05)
    game.touch("touchEnd", [])
    time.sleep(0.2)
    after = game.state()["player"]["position"]
    moved = distance(before, after)
    check(moved > 0.3, f"a touch drag did not walk the player: {before} → {after}")
    return moved


def the_stick_steers_from_where_the_finger_touched_down(game):
    """A finger that lands, slides once and then holds still steers for the whole hold."""
    before = game.state()["player"]["position"]
    rect = game.canvas_rect()
    x = rect["left"] + rect["width"] / 2
    y = rect["top"] + rect["height"] * 0.75
    game.touch("touchStart", [(x, y)])
    time.sleep(0.1)
    game.touch("touchMove", [(x + 50, y)])
    time.sleep(1.0)
    held = game.state()
    game.touch("touchEnd", [])
    time.sleep(0.2)
    moved = distance(before, held["player"]["position"])
    check(held["joystick"]["touched"], f"a held finger does not hold the stick: {held['joystick']}")
    check(moved > 0.5, f"a touch-down, one move and a hold walked {moved:.2f} m")
    return moved


def buy_something(game):
    """Walks onto the price zone of the cheapest place on sale and stays until it is bought."""
    state = game.state()
    # One point short of the level's total, so the purchase completes the level and its panel opens.
    game.drive(f"prefs set HotelProgress{state['hotel']} int {state['maxProgress'] - 1}")
    game.drive("reload")
    deadline = time.time() + 30
    while not game.state()["playing"] and time.time() < deadline:
        time.sleep(0.1)
    state = game.state()
    cash = state["cash"]
    offers = [place for place in state["places"]
              if not place["bought"] and not place["locked"] and 0 < place["price"] <= cash]
    check(offers, f"nothing to buy with {cash}: {[(p['id'], p['price']) for p in state['places']]}")
    offer = min(offers, key=lambda place: place["price"])
    zones = [zone for zone in state.get("zones", [])
             if zone.get("owner") == offer["id"] and zone.get("type") == "BuyUpdate"]
    target = zones[0]["position"] if zones else offer["position"]
    walk = game.drive(f"walk {target[0]} {target[2]} max 20000")
    check(walk.get("arrived"), f"could not walk to {offer['id']}: {walk}")
    deadline = time.time() + 20
    while time.time() < deadline and not place_of(game.state(), offer["id"])["bought"]:
        game.drive("step 10")
    state = game.state()
    check(place_of(state, offer["id"])["bought"], f"{offer['id']} was not bought: {place_of(state, offer['id'])}")
    return offer["id"], state["cash"]


def claim_the_level_reward(game, cash):
    """The purchase completed the level: a tap on the level-up panel's button pays its reward."""
    deadline = time.time() + 30
    while time.time() < deadline and "LevelUpHudView" not in panel_views(game.state()):
        time.sleep(0.2)
    state = game.state()
    check("LevelUpHudView" in panel_views(state), f"no level-up panel: {panel_views(state)}")
    cash = state["cash"]
    game.tap_button("Claim")
    state = game.state()
    check(state["cash"] > cash, f"tapping Claim paid nothing: cash {cash} → {state['cash']}")
    check("LevelUpHudView" not in panel_views(state), "the level-up panel stayed open after Claim")
    return state["cash"]


def pixel_rows(png):
    """Decodes an 8-bit RGB(A) PNG as written by Chromium into rows of (r, g, b) tuples."""
    check(png[:8] == b"\x89PNG\r\n\x1a\n", "the screenshot is not a PNG")
    position, chunks, header = 8, [], None
    while position < len(png):
        length = int.from_bytes(png[position:position + 4], "big")
        kind = png[position + 4:position + 8]
        data = png[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = data
        elif kind == b"IDAT":
            chunks.append(data)
        position += 12 + length
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    depth, colour = header[8], header[9]
    check(depth == 8 and colour in (2, 6), f"unexpected PNG format {depth}/{colour}")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def screenshot_shows_the_game(game, output):
    png = game.browser.get_screenshot_as_png()
    (output / "web-phone.png").write_bytes(png)
    width, height, channels, rows = pixel_rows(png)
    check((width, height) == (WIDTH * RATIO, HEIGHT * RATIO),
          f"the screenshot is {width}x{height}, not the phone's {WIDTH * RATIO}x{HEIGHT * RATIO}")
    rect = game.canvas_rect()
    check(rect["left"] >= 0 and rect["top"] >= 0 and rect["width"] <= WIDTH and rect["height"] <= HEIGHT
          and rect["pixelWidth"] == WIDTH * DRAWN_RATIO and rect["pixelHeight"] == HEIGHT * DRAWN_RATIO,
          f"the canvas does not fill the phone's screen at its capped pixel ratio: {rect}")

    def colours(top, bottom):
        seen = {}
        for row in rows[int(top * height):int(bottom * height):6]:
            for x in range(0, width * channels, 6 * channels):
                colour = (row[x] // 16, row[x + 1] // 16, row[x + 2] // 16)
                seen[colour] = seen.get(colour, 0) + 1
        return seen

    # The floor: one colour (its tiles) covers much of the middle of the picture.
    middle = colours(0.35, 0.75)
    floor_share = max(middle.values()) / sum(middle.values())
    check(floor_share > 0.15 and len(middle) > 4, f"no floor in the middle of the screen ({floor_share:.2f})")
    state = game.state()
    check("GamePlayHudView" in panel_views(state), f"no gameplay bar: {panel_views(state)}")
    # The bar at the top: text and icons, many colours, inside the picture.
    top = colours(0.0, 0.12)
    check(len(top) > 8, f"the top of the screen shows no gameplay bar ({len(top)} colours)")
    return floor_share


def frame_figures(browser, frames=180):
    samples = browser.execute_async_script("""
        var done = arguments[arguments.length - 1], intervals = [], work = [], last = null;
        function frame(now) {
          if (last !== null) { intervals.push(now - last); work.push(hotel.frameMilliseconds()); }
          last = now;
          if (intervals.length < %d) requestAnimationFrame(frame); else done([intervals, work]);
        }
        requestAnimationFrame(frame);""" % frames)
    return statistics.median(samples[0]), statistics.median(samples[1])


class Server:
    """The site on a free port of 127.0.0.1, served the way scripts/serve-web serves it."""

    def __init__(self, site):
        script = Path(__file__).resolve().parents[2] / "scripts" / "serve-web"
        loader = importlib.machinery.SourceFileLoader("serve_web", str(script))
        module = types.ModuleType("serve_web")
        loader.exec_module(module)
        handler = functools.partial(module.Handler, directory=str(site))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


LONGEST_FRAME_STEP = 1.0 / 3.0  # seconds: the engine counts a longer frame as this long


def set_hidden(browser, hidden):
    """Makes the page believe it went out of sight (or came back)."""
    browser.execute_script("""
        var hidden = arguments[0];
        if (hidden) {
          Object.defineProperty(document, "hidden", {configurable: true, get: function () { return true; }});
          Object.defineProperty(document, "visibilityState", {configurable: true, get: function () { return "hidden"; }});
        } else {
          delete document.hidden;
          delete document.visibilityState;
        }
        document.dispatchEvent(new Event("visibilitychange"));""", hidden)


def a_hidden_tab_pauses_the_game(game):
    """A hidden tab runs no frames; back in sight, the game goes on without jumping ahead."""
    browser = game.browser
    hide = """
        var hidden = arguments[0];
        if (hidden) {
          Object.defineProperty(document, "hidden", {configurable: true, get: function () { return true; }});
          Object.defineProperty(document, "visibilityState", {configurable: true, get: function () { return "hidden"; }});
        } else {
          delete document.hidden;
          delete document.visibilityState;
        }
        document.dispatchEvent(new Event("visibilitychange"));"""
    browser.execute_script(hide, True)
    time.sleep(0.2)
    before = game.state()
    time.sleep(2.0)
    during = game.state()
    browser.execute_script(hide, False)
    time.sleep(0.5)
    after = game.state()
    check(during["frame"] == before["frame"], f"a hidden tab ran {during['frame'] - before['frame']} frames")
    check(after["frame"] > during["frame"], "the game did not go on when the tab came back")
    # The rule, whatever the machine's load: no frame counts more than the engine's longest step, so
    # the 2 s away are never caught up (a slow machine's frames may each take that long; they are
    # frames, not a jump).
    frames = after["frame"] - during["frame"]
    gained = after["time"] - during["time"]
    check(gained <= frames * LONGEST_FRAME_STEP + 1e-3,
          f"the clock gained {gained:.2f} s in {frames} frames after the tab was hidden for 2 s "
          f"(at most {LONGEST_FRAME_STEP:.2f} s a frame)")


def landscape_is_letter_boxed(game):
    """Turned to landscape, the game stays portrait in the middle of the screen."""
    browser = game.browser
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": HEIGHT, "height": WIDTH, "deviceScaleFactor": RATIO, "mobile": True,
        "screenOrientation": {"type": "landscapePrimary", "angle": 90}})
    time.sleep(0.5)
    rect = game.canvas_rect()
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": WIDTH, "height": HEIGHT, "deviceScaleFactor": RATIO, "mobile": True,
        "screenOrientation": {"type": "portraitPrimary", "angle": 0}})
    time.sleep(0.5)
    check(rect["height"] == WIDTH and rect["width"] < rect["height"],
          f"landscape does not show a portrait game: {rect}")
    check(abs(rect["left"] + rect["width"] / 2 - HEIGHT / 2) <= 1, f"the portrait game is not centred: {rect}")
    check(rect["pixelHeight"] == WIDTH * DRAWN_RATIO, f"landscape draws below the capped pixel ratio: {rect}")
    state = game.state()
    check(state["playing"], "turning the phone stopped the game")


def overlay_shown(browser):
    return browser.execute_script(
        "var o = document.getElementById('another-tab'); return o.style.display === 'flex' && o.textContent")


def saved_copies(browser):
    """Both copies of the save: local storage's text and number, and the IndexedDB record."""
    return browser.execute_async_script("""
        var done = arguments[arguments.length - 1];
        var local = [localStorage.getItem("hotel.prefs"), localStorage.getItem("hotel.prefs.sequence")];
        var open = indexedDB.open("hotel");
        open.onsuccess = function () {
          var db = open.result;
          if (!db.objectStoreNames.contains("saves")) { db.close(); done({local: local, database: null}); return; }
          var get = db.transaction("saves", "readonly").objectStore("saves").get("hotel.prefs");
          get.onsuccess = function () { db.close(); done({local: local, database: get.result || null}); };
          get.onerror = function () { db.close(); done({local: local, database: "error"}); };
        };
        open.onerror = function () { done({local: local, database: "error"}); };""")


def a_second_tab_says_so_and_never_writes(game, url):
    """One tab plays the save at a time: a second tab says so and writes nothing, even when its game
    saves; "Play here" takes the save over, and then the first tab says so."""
    browser = game.browser
    first = browser.current_window_handle
    game.drive("advance 1")
    copies = saved_copies(browser)
    check(copies["local"][0] and copies["database"], f"the first tab keeps no two copies: {copies}")
    browser.switch_to.new_window("tab")
    second = browser.current_window_handle
    script = browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
        window.hotelSaveWrites = 0;
        var setItem = Storage.prototype.setItem;
        Storage.prototype.setItem = function (key, value) {
          if (String(key).indexOf("hotel.") === 0) window.hotelSaveWrites += 1;
          return setItem.call(this, key, value);
        };
        var put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (value, key) {
          window.hotelSaveWrites += 1;
          return put.call(this, value, key);
        };"""})
    try:
        browser.get(url)
        second_game = Game(browser)
        second_game.wait_playing()
        text = overlay_shown(browser)
        check(text and "The game is open in another tab" in text, f"the second tab does not say so: {text}")
        check(browser.execute_script("return hotel.saveLock()") == "elsewhere", "the second tab holds the save")
        reply = json.loads(browser.execute_script("return hotel.driver('prefs set HotelProgress1 int 999')"))
        second_game.drive("advance 2")
        writes = browser.execute_script("return window.hotelSaveWrites")
        check(writes == 0, f"the second tab wrote the save {writes} times (prefs set answered {reply})")
        # The first tab goes on saving meanwhile, but the second tab's value is in neither copy.
        copies = saved_copies(browser)
        check(all('"HotelProgress1":999' not in (text or "") for text in
                  (copies["local"][0], (copies["database"] or {}).get("text"))),
              f"the second tab's change reached a save copy: {copies}")

        browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
        script = None
        browser.execute_script("document.getElementById('play-here').click()")
        deadline = time.time() + 20
        while time.time() < deadline:
            try:
                if browser.execute_script("return window.hotel && hotel.saveLock()") == "held":
                    break
            except WebDriverException:
                pass  # the page is reloading
            time.sleep(0.1)
        check(browser.execute_script("return hotel.saveLock()") == "held", "'Play here' did not take the save over")
        browser.switch_to.window(first)
        text = overlay_shown(browser)
        check(text and "The game is open in another tab" in text, f"the first tab does not say it lost the save: {text}")
    finally:
        if script is not None:
            browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
        browser.switch_to.window(second)
        browser.close()
        browser.switch_to.window(first)


# Keys a start of the game writes (a restore starts the game again from the backup) and, besides,
# the counters of time played, which go on between the backup and a look at the live save.
KEYS_WRITTEN_BY_A_START = {"last_played_utc", "PendingOfflineCash"}
KEYS_WRITTEN_BY_PLAY = KEYS_WRITTEN_BY_A_START | {"ads_play_seconds", "TimePlayed"}


def wait_log(game, words, timeout=20):
    deadline = time.time() + timeout
    seen = []
    while time.time() < deadline:
        seen += [line["text"] for line in game.drive("log")["lines"]]
        if any(words in text for text in seen):
            return seen
        time.sleep(0.1)
    raise Failure(f"no log line with '{words}' in {timeout} s: {seen[-20:]}")


def a_backup_brings_every_key_back(game, output):
    """Settings: "Back up" downloads the save; after the save is damaged, "Restore" with that file
    brings every key back (the old, damaged save kept aside)."""
    browser = game.browser
    downloads = output / "downloads"
    downloads.mkdir(parents=True, exist_ok=True)
    for old in downloads.glob("hotel-backup-*.json"):
        old.unlink()
    browser.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
    if "ShopHudView" in panel_views(game.state()):
        game.drive("click Game/HudCanvas/ShopHud/Card/Close")
    game.drive("click SettingsButton")
    check(game.tap_button("Game/HudCanvas/SettingsHud/Card/Backup/BackUp"), "a finger on Back up does not press it")
    deadline = time.time() + 20
    files = []
    while time.time() < deadline and not files:
        files = [f for f in downloads.glob("hotel-backup-*.json")]
        time.sleep(0.1)
    check(files, "Back up downloaded no file")
    time.sleep(0.3)  # the download is written whole before it takes its name; a moment for the close
    backup = json.loads(files[0].read_text())
    saved = game.drive("prefs")["prefs"]
    differing = {key: (backup.get(key), saved.get(key)) for key in set(backup) | set(saved)
                 if key not in KEYS_WRITTEN_BY_PLAY and backup.get(key) != saved.get(key)}
    check(not differing, f"the backup does not hold the save (backup, save): {differing}")

    # Damage: the record unreadable, a level lost, progress out of range.
    game.drive("prefs set model string {\"Cash\":")
    game.drive(f"prefs delete HotelLvl{game.state()['hotel']}")
    game.drive("prefs set HotelProgress1 int 999999")
    browser.execute_script(
        "var input = document.getElementById('restore-backup');"
        "window.hotelBackupChosen = 0; input.click = function () { window.hotelBackupChosen += 1; };")
    game.tap_button("Game/HudCanvas/SettingsHud/Card/Backup/Restore")
    check(browser.execute_script("return window.hotelBackupChosen") == 1, "Restore did not ask for a file")
    game.drive("log")
    # The game stands still (a hidden tab runs no frames) from the restore to the look at the save,
    # so what play writes afterwards (a guest paying onto a pile) cannot hide a key not brought back.
    set_hidden(browser, True)
    document = browser.execute_cdp_cmd("DOM.getDocument", {})
    node = browser.execute_cdp_cmd("DOM.querySelector", {"nodeId": document["root"]["nodeId"],
                                                         "selector": "#restore-backup"})
    browser.execute_cdp_cmd("DOM.setFileInputFiles", {"nodeId": node["nodeId"], "files": [str(files[0])]})
    try:
        wait_log(game, "Restore: restored")
        restored = game.drive("prefs")["prefs"]
    finally:
        set_hidden(browser, False)
    wait_state(game, lambda s: s["playing"])
    lost = {key: (value, restored.get(key)) for key, value in backup.items()
            if key not in KEYS_WRITTEN_BY_A_START and restored.get(key) != value}
    check(not lost, f"keys not brought back by the restore (backup, now): {lost}")
    kept = browser.execute_script(
        "return Object.keys(localStorage).filter(function (k) { return k.indexOf('hotel.prefs.before-restore-') === 0; })"
        ".map(function (k) { return localStorage.getItem(k); })")
    check(any('"HotelProgress1":999999' in text for text in kept), f"the damaged save was not kept aside: {len(kept)} copies")
    notice = browser.execute_script("return document.getElementById('notice').textContent")
    check("restored" in notice, f"no notice of the restore: {notice}")
    return len(backup)


KILL_TRIALS = 20
KILL_DELAY = 0.1  # seconds from the purchase's frame to the kill


def browser_process(browser):
    """The pid of the Chromium browser process that chromedriver started (its child without --type)."""
    driver_pid = browser.service.process.pid
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            fields = (entry / "stat").read_text().rsplit(")", 1)[1].split()
            command = (entry / "cmdline").read_bytes().split(b"\0")
        except OSError:
            continue
        if int(fields[1]) == driver_pid and not any(part.startswith(b"--type=") for part in command):
            return int(entry.name)
    raise Failure("cannot find the browser process")


def kill_browser(browser):
    os.kill(browser_process(browser), 9)
    try:
        browser.service.stop()  # chromedriver; the browser it drove is gone
    except Exception:  # noqa: BLE001 - whatever the dead session says, it is over
        pass


def wait_state(game, condition, timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        state = game.state()
        if condition(state):
            return state
        time.sleep(0.1)
    return game.state()


def buy_again(game, place_id):
    """Makes `place_id` unbought again (in the same session, so a lost purchase shows) and buys it."""
    game.drive(f"prefs delete IsPurchased{place_id}")
    game.drive(f"prefs delete PricePurchase{place_id}")
    game.drive("reload")
    state = wait_state(game, lambda s: s["playing"])
    place = place_of(state, place_id)
    check(not place["bought"], f"{place_id} is still bought after its key was deleted")
    zones = [zone for zone in state.get("zones", [])
             if zone.get("owner") == place_id and zone.get("type") == "BuyUpdate"]
    target = zones[0]["position"] if zones else place["position"]
    walk = game.drive(f"walk {target[0]} {target[2]} max 20000")
    check(walk.get("arrived"), f"could not walk to {place_id}: {walk}")
    deadline = time.time() + 20
    while time.time() < deadline and not place_of(game.state(), place_id)["bought"]:
        game.drive("step 2")
    state = game.state()
    check(place_of(state, place_id)["bought"], f"{place_id} was not bought again")
    return state["cash"]


def a_killed_browser_keeps_the_purchase(site_url, profile):
    """The browser process is killed 100 ms after a purchase was saved, 20 times over; each time
    the purchase is there when the browser starts again."""
    browser = start_browser(profile)
    browser.set_script_timeout(60)
    game = Game(browser)
    kept = 0
    try:
        browser.get(site_url)
        game.wait_playing()
        state = game.state()
        model = json.loads(game.drive("prefs")["prefs"]["model"])
        model["Cash"] = 1000000
        game.drive("prefs set model string " + json.dumps(model, separators=(",", ":")))
        game.drive("reload")
        state = wait_state(game, lambda s: s["playing"])
        offers = [place for place in state["places"]
                  if not place["bought"] and not place["locked"] and place["price"] > 0]
        check(offers, "nothing to buy for the kill trials")
        place_id = min(offers, key=lambda place: place["price"])["id"]
        for trial in range(KILL_TRIALS):
            buy_again(game, place_id)
            time.sleep(KILL_DELAY)
            kill_browser(browser)
            browser = start_browser(profile)
            browser.set_script_timeout(60)
            game = Game(browser)
            browser.get(site_url)
            game.wait_playing()
            state = wait_state(game, lambda s: s["playing"])
            # (Cash is no measure: the restarted game may collect a pile before this reads it.)
            bought = place_of(state, place_id)["bought"]
            check(bought and game.drive("prefs")["prefs"].get(f"IsPurchased{place_id}") == 1,
                  f"trial {trial + 1}: the purchase of {place_id} was lost in the kill; "
                  f"console:\n{console(browser)}")
            kept += 1
    finally:
        try:
            browser.quit()
        except Exception:  # noqa: BLE001
            pass
    return kept


def refused_storage_is_told_and_the_game_plays_on(game, url):
    """A browser that refuses to store anything: one notice on screen, the game plays in memory."""
    browser = game.browser
    script = browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
        Storage.prototype.setItem = function () {
          throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
        };"""})
    try:
        browser.get(url)
        game.wait_playing()
        # The game's own notice, in the player's language.
        told = [line for line in wait_log(game, "Told the player:") if "Told the player:" in line]
        check(any("QuotaExceededError" in line for line in told),
              f"no notice of the refused storage on screen: {told}")
        frame = game.state()["frame"]
        time.sleep(0.5)
        check(game.state()["frame"] > frame, "the game stopped when the storage was refused")
    finally:
        browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                {"identifier": script["identifier"]})


def adverts_show_and_pay_unless_switched_off(game, url):
    """The page runs the local test network: a tap on the bonus button shows a rewarded advert that
    pays once watched. Opened with ?ads=off, no advert button can be tapped."""
    if "ShopHudView" in panel_views(game.state()):
        game.drive("click Game/HudCanvas/ShopHud/Card/Close")
    deadline = time.time() + 20
    while time.time() < deadline and not game.state()["ads"].get("rewardedReady"):
        time.sleep(0.2)
    state = game.state()
    check(state["ads"].get("rewardedReady"), f"no rewarded advert loaded in the page: {state['ads']}")
    cash = state["cash"]
    game.tap_button("BonusAdButton")
    showing = game.state()["ads"]["showing"]
    check(showing and showing["format"] == "rewarded", f"the bonus button showed no advert: {showing}")
    deadline = time.time() + 20
    while time.time() < deadline and not game.state()["ads"]["showing"]["rewardEarned"]:
        time.sleep(0.2)
    game.drive("click TestAdvertClose")
    state = game.state()
    check(state["cash"] > cash, f"the watched advert paid nothing: cash {cash} → {state['cash']}")

    game.browser.get(url + "?ads=off")
    game.wait_playing()
    time.sleep(1.0)
    state = game.state()
    check(state["ads"]["mode"] == "off", f"?ads=off left the test network on: {state['ads']}")
    reply = json.loads(game.browser.execute_script("return hotel.driver(arguments[0])", "click BonusAdButton"))
    check(not reply.get("ok"), f"the bonus button can be tapped with adverts off: {reply}")
    game.browser.get(url)
    game.wait_playing()


def the_graphics_setting_applies_at_once(game, figures):
    """BATTERY from the settings panel: the page draws half the frames and its world at fewer pixels
    without a reload; HIGH brings both back. The figures name the frame interval and scale of each."""
    game.drive("click SettingsButton")
    game.drive("click GraphicsButton")
    state = game.state()
    graphics = state["graphics"]
    check(graphics["setting"] == "BATTERY" and graphics["frameRate"] == 30,
          f"the graphics button did not switch to BATTERY: {graphics}")
    interval, work = frame_figures(game.browser, frames=60)
    graphics = game.state()["graphics"]
    figures["battery_frame_interval_ms"] = round(interval, 1)
    figures["battery_world_scale"] = round(graphics["worldScale"], 2)
    check(graphics["worldScale"] <= graphics["worldScaleMost"] + 1e-4,
          f"BATTERY draws its world at {graphics['worldScale']}, over its most: {graphics}")
    # Paced to 30 a second: the page skips every other animation frame of a 60 Hz display. Counted
    # on the page's own clock over the same animation frames, so a slow machine only lowers it.
    rate = game.browser.execute_async_script("""
        var done = arguments[arguments.length - 1], seen = 0, first = null, frames = null;
        function frame(now) {
          var count = JSON.parse(hotel.driver("state")).frame;
          if (first === null) { first = now; frames = count; }
          if (++seen < 61) requestAnimationFrame(frame); else done((count - frames) * 1000 / (now - first));
        }
        requestAnimationFrame(frame);""")
    figures["battery_frames_a_second"] = round(rate, 1)
    check(rate < 45, f"BATTERY drew {rate:.1f} frames a second")
    game.drive("click GraphicsButton")
    graphics = game.state()["graphics"]
    check(graphics["setting"] == "HIGH" and graphics["frameRate"] == 60, f"HIGH did not come back: {graphics}")
    game.drive("click Close")


def starts_offline(game, server, url):
    """Installable: the manifest names a portrait app with icons, and with the server gone the
    service worker's copy starts the game."""
    browser = game.browser
    manifest = browser.execute_async_script("""
        var done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready.then(function () {
          return fetch("manifest.webmanifest").then(function (r) { return r.json(); });
        }).then(function (m) {
          return Promise.all(m.icons.map(function (icon) {
            return fetch(icon.src).then(function (r) { return r.ok && r.headers.get("content-type"); });
          })).then(function (types) { done({manifest: m, iconTypes: types,
                                            controlled: !!navigator.serviceWorker.controller}); });
        }).catch(function (error) { done({error: String(error)}); });""")
    check("error" not in manifest, f"no service worker or manifest: {manifest}")
    check(manifest["manifest"].get("orientation") == "portrait", f"the manifest is not portrait: {manifest}")
    check(manifest["iconTypes"] and all(kind == "image/png" for kind in manifest["iconTypes"]),
          f"the manifest's icons do not load: {manifest}")
    server.stop()
    browser.get(url)
    game.wait_playing()
    check(game.state()["playing"], "the game does not start offline")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: browser_test.py SITE_DIR OUTPUT_DIR")
    site, output = Path(sys.argv[1]), Path(sys.argv[2])
    output.mkdir(parents=True, exist_ok=True)
    server = Server(site)
    url = server.url
    figures = {}
    with tempfile.TemporaryDirectory(prefix="hotel-chromium-") as profile:
        browser = start_browser(profile)
        browser.set_script_timeout(60)
        game = Game(browser)
        try:
            browser.get("about:blank")
            if not browser.execute_script("return !!document.createElement('canvas').getContext('webgl2')"):
                skip("this Chromium has no WebGL 2 (no SwiftShader?)")

            browser.get(url)
            timing = game.wait_playing()
            figures["navigation_to_start_ms"] = round(timing["started"])
            figures["navigation_to_play_ms"] = round(timing["playing"])
            figures["walked_m"] = round(drag_walks_the_player(game), 2)
            figures["held_stick_walked_m"] = round(the_stick_steers_from_where_the_finger_touched_down(game), 2)

            bought, cash = buy_something(game)
            figures["bought"] = bought
            cash = claim_the_level_reward(game, cash)
            browser.refresh()
            game.wait_playing()
            state = game.state()
            check(place_of(state, bought)["bought"], f"{bought} is not bought after a reload")
            check(state["cash"] == cash, f"the cash was {cash} before the reload and is {state['cash']} after")

            check(game.tap_button("ShopButton"), "a finger on the shop button does not press it")

            figures["floor_share"] = round(screenshot_shows_the_game(game, output), 2)
            # The drawing buffer a high-ratio phone gets: at most two device pixels a CSS pixel.
            buffer = browser.execute_script("var c = document.getElementById('canvas'); return [c.width, c.height];")
            figures["drawing_buffer"] = f"{buffer[0]}x{buffer[1]}"
            check(buffer[0] <= WIDTH * DRAWN_RATIO + 1 and buffer[1] <= HEIGHT * DRAWN_RATIO + 1,
                  f"the drawing buffer is {buffer[0]}x{buffer[1]} for a {WIDTH}x{HEIGHT} screen at ratio {RATIO}")
            interval, work = frame_figures(browser)
            figures["median_frame_interval_ms"] = round(interval, 1)
            figures["median_frame_work_ms"] = round(work, 1)
            # What the dynamic resolution settled on for that frame time.
            figures["world_scale"] = round(game.state()["graphics"]["worldScale"], 2)

            # The same figures at the desktop render benchmark's picture size, 540x960.
            browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 540, "height": 960, "deviceScaleFactor": 1, "mobile": True})
            time.sleep(0.5)
            interval, work = frame_figures(browser)
            figures["median_frame_interval_540x960_ms"] = round(interval, 1)
            figures["median_frame_work_540x960_ms"] = round(work, 1)

            # A freshly loaded page each: the shop opened above stays over the settings button.
            adverts_show_and_pay_unless_switched_off(game, url)
            figures["keys_restored_from_backup"] = a_backup_brings_every_key_back(game, output)
            the_graphics_setting_applies_at_once(game, figures)
            landscape_is_letter_boxed(game)
            a_hidden_tab_pauses_the_game(game)
            a_second_tab_says_so_and_never_writes(game, url)
            refused_storage_is_told_and_the_game_plays_on(game, url)
            with tempfile.TemporaryDirectory(prefix="hotel-kill-") as kill_profile:
                figures["purchases_kept_in_kills"] = f"{a_killed_browser_keeps_the_purchase(url, kill_profile)}/{KILL_TRIALS}"
            starts_offline(game, server, url)
        except Failure as failure:
            print(f"FAILED: {failure}\n--- console ---\n{console(browser)}", flush=True)
            try:
                (output / "web-failure.png").write_bytes(browser.get_screenshot_as_png())
            except WebDriverException:
                pass
            browser.quit()
            sys.exit(1)
        browser.quit()
    (output / "web-figures.json").write_text(json.dumps(figures) + "\n")
    print("web figures: " + json.dumps(figures), flush=True)


if __name__ == "__main__":
    main()
