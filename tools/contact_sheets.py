#!/usr/bin/env python3
"""Shoots every screen of the game through the driver and lays the shots out on contact sheets.

    tools/contact_sheets.py [--drive build/whiskfall-drive] [--out sheets] [--lang en] [--size 540x960] [--only WORD]

Writes one PNG a screen into OUT/<group>/ and one sheet a group, OUT/<group>.png, in four columns at half size:
  screens  every registered panel and popup, opened on its own with its sample content
  scenes   the first stage, each tab of the lobby, the level editor
  gimmicks the stage that introduces each gimmick, as a player first sees it, and its board once that is closed;
           the introduction is shot a moment after it opens, while its little show still sets the gimmick out
The problems that the game logged on the way, and each text too large for its place, are written beside each shot
(NAME.problems.txt) and summed up at the end.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
COLUMNS = 4
GAP = 12
BACKDROP = (58, 22, 38)  # the shadow colour
LOBBY_STAGE = 20  # far enough for the lobby
# The guides and the first offer that the lobby would show by itself there, taken as seen.
LOBBY_SEEN = 'GuidePrefs.Guide={"FreeCash": true, "Save": true, "Tapjoy": true, "StarterPack": true, "PiggyBank": true}'
# Popups that a player only meets while their offer runs, shot at such a moment rather than at the driver's own
# date, where their timers would read as run out or as a year away.
ON_SALE = {
    "UI_Popup_PurchaseWeekendPack": "2027-01-02T10:00:00Z",  # a Saturday
    "UI_Popup_PurchaseOneChoicePack": "2027-01-01T10:00:00Z",  # a Friday
    "UI_Popup_PurchaseTravelDealPack": "2027-01-01T10:00:00Z",
    "UI_Popup_PurchaseValentinePack": "2027-02-10T10:00:00Z",
    "UI_Popup_PurchaseSpringPack": "2027-03-01T10:00:00Z",
    "UI_Popup_PurchaseAprilFoolsPack": "2027-04-01T10:00:00Z",
    "UI_Popup_PurchaseFamilyPack": "2027-05-05T10:00:00Z",
    "UI_Popup_ChuseokPackage": "2027-09-10T10:00:00Z",
    "UI_Popup_TigerPackage": "2027-01-10T10:00:00Z",
}
# Popups whose goods come in one after another before their buttons show, shot once all of it has landed.
SETTLED = {
    "UI_Popup_PurchaseMeowChefPack": 3.0,
    "UI_Popup_PurchaseOneChoicePack": 3.0,
}
REVEAL = "UI_Panel_RevealGimmick"
REVEAL_SHOWN = 0.8  # seconds after it opens: its popping-up is over and its show has not yet moved the gimmick away
PROBE_STEP = 0.1


def drive(drive_path, options, commands, shot):
    """Runs one fresh game with the given commands, then shoots it. Returns the problems it logged, the texts that
    overflow, and the commands that failed unless they begin with "?"."""
    script = "\n".join([command.removeprefix("?") for command in commands] + ["problems", "ui", f"shot {shot}"]) + "\n"
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([drive_path, "--data-dir", data, *options], input=script, capture_output=True,
                             text=True, timeout=600)
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    problems = [f"{command}: {answer.get('error')}" for command, answer in zip(commands, answers)
                if not answer.get("ok") and not command.startswith("?")]
    for answer in answers:
        problems += answer.get("problems", [])
        problems += [f"too large for its place: {node['path']} {node.get('text', '')!r}"
                     for node in answer.get("nodes", []) if node.get("overflow")]
    if run.returncode != 0:
        problems.append(f"the driver ended with {run.returncode}: {run.stderr[-400:]}")
    return problems


def ask(drive_path, options, commands):
    """The driver's answers to the commands."""
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([drive_path, "--data-dir", data, *options], input="\n".join(commands) + "\n",
                             capture_output=True, text=True, timeout=600, check=True)
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]


def settled(drive_path, options, commands, screen, after):
    """The commands with their last wait cut to end `after` seconds once the screen has opened. A trial run of the same
    game, which the driver's clock makes play out alike, finds that moment; the commands stand as they are when the
    screen does not open within that wait."""
    *lead, last = commands
    steps = round(float(last.split()[1]) / PROBE_STEP)
    answers = ask(drive_path, options, [command.removeprefix("?") for command in lead] + ["wait 0.1", "state"] * steps)
    states = answers[len(lead) + 1::2]
    opened = next((step for step, state in enumerate(states, 1) if screen in state.get("screens", [])), None)
    if opened is None:
        return commands
    return lead + [f"wait {opened * PROBE_STEP + after:.2f}"]


def constants():
    return (ROOT / "src/core/def.h").read_text()


def gimmick_stages():
    """The stages of the gimmick tutorial list, read from the game's constants."""
    text = constants()
    values = dict(re.findall(r"constexpr int (LEVEL_GIMMICK_\w+) = (\d+);", text))
    listed = re.search(r"GimmickTutorialStages = \{([^}]*)\}", text).group(1)
    return [(name.removeprefix("LEVEL_GIMMICK_"), int(values[name])) for name in re.findall(r"\w+", listed)]


def lobby_tabs(drive_path, options):
    """The names of the lobby's tab buttons."""
    nodes = ask(drive_path, options + ["--set", f"PlayPrefs.Stage={LOBBY_STAGE}", "--set", LOBBY_SEEN],
                ["wait 5", "ui"])[-1]["nodes"]
    tabs = []
    for node in nodes:
        name = node["path"].rsplit("/", 1)[-1]
        if node.get("button") and re.fullmatch(r"btn\w*Tab\w*|Tab\w*", name) and name not in tabs:
            tabs.append(name)
    return tabs


def shots(drive_path, options, only):
    """(group, name, driver options, commands, the screen whose opening sets the moment of the shot and how long
    after) for every picture."""
    lobby = options + ["--set", f"PlayPrefs.Stage={LOBBY_STAGE}", "--set", LOBBY_SEEN]
    screens = ask(drive_path, lobby, ["wait 5", "screens"])[-1]["screens"]
    for name in screens:
        at = lobby + ["--now", ON_SALE[name]] if name in ON_SALE else lobby
        yield "screens", name, at, ["wait 5", f"open {name}", f"wait {SETTLED.get(name, 1.5)}"], None
    yield "scenes", "FirstStage", options, ["wait 4"], None
    for tab in lobby_tabs(drive_path, options):
        yield "scenes", f"Lobby_{tab}", lobby, ["wait 5", f"tap {tab}", "wait 1.5"], None
    yield "scenes", "Editor", options + ["--editor"], ["wait 3"], None
    lobby_unlocked = int(re.search(r"LEVEL_LOBBY_UNLOCKED = (\d+);", constants()).group(1))
    # A stage from there on starts in the lobby, where the ticket's popup opens first, with its how-to page on the
    # first visit, and other offers may follow it. The lobby's own guides, which hold the player's taps, are taken as
    # seen.
    ticket = "UI_Popup_PurchaseInfiniteTimeTicket"
    past_info = ["wait 10"] + [f"?tap {ticket}/UI_InfoPage/btnClose", "wait 0.5"] * 4 + ["wait 2"]
    yield "scenes", "Lobby_TicketOffer", options + ["--set", "PlayPrefs.Stage=30"], past_info, None
    into_stage = past_info + ["?tap btnClose", "wait 1.5"] * 6 + ["?tap btnGameStart", "wait 4"]
    for gimmick, stage in gimmick_stages():
        at = options + ["--set", f"PlayPrefs.Stage={stage}", "--set", 'GuidePrefs.Guide={"Save": true, "Tapjoy": true}']
        start = into_stage if stage >= lobby_unlocked else ["wait 6"]
        yield "gimmicks", f"{stage:04}_{gimmick}", at, start, (REVEAL, REVEAL_SHOWN)
        yield "gimmicks", f"{stage:04}_{gimmick}_board", at, start + ["tap btnClose", "wait 2"], None


# A PNG reader and writer for the driver's own shots: 8 bits a channel, RGB or RGBA, not interlaced.

def read_png(path):
    data = pathlib.Path(path).read_bytes()
    at, chunks = 8, {}
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.setdefault(kind, []).append(data[at + 8:at + 8 + length])
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: an unexpected kind of PNG")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = row[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                row[x] = (row[x] + left) & 255
            elif kind == 2:
                row[x] = (row[x] + up) & 255
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[x] = (row[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(row))
        previous = row
    return width, height, channels, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    pathlib.Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6))
                                   + chunk(b"IEND", b""))


def sheet(pictures, path):
    """Lays the pictures out in rows, each at half its size, on the shadow colour."""
    halves = []
    for picture in pictures:
        width, height, channels, rows = read_png(picture)
        halves.append((width // 2, height // 2,
                       [b"".join(rows[2 * y][2 * x * channels:2 * x * channels + 3] for x in range(width // 2))
                        for y in range(height // 2)]))
    cell_w = max(w for w, _, _ in halves)
    cell_h = max(h for _, h, _ in halves)
    across = min(COLUMNS, len(halves))
    down = (len(halves) + COLUMNS - 1) // COLUMNS
    width, height = across * cell_w + (across + 1) * GAP, down * cell_h + (down + 1) * GAP
    blank = bytes(BACKDROP) * width
    canvas = [bytearray(blank) for _ in range(height)]
    for index, (w, h, rows) in enumerate(halves):
        left = GAP + (index % COLUMNS) * (cell_w + GAP)
        top = GAP + (index // COLUMNS) * (cell_h + GAP)
        for y, row in enumerate(rows):
            canvas[top + y][3 * left:3 * (left + w)] = row
    write_png(path, width, height, canvas)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default=str(ROOT / "build/whiskfall-drive"))
    parser.add_argument("--out", default="sheets")
    parser.add_argument("--lang", default="en")
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--only", help="shoot only the pictures whose name holds this word")
    parser.add_argument("--jobs", type=int, default=3)
    arguments = parser.parse_args()

    out = pathlib.Path(arguments.out)
    options = ["--lang", arguments.lang, "--size", arguments.size]
    planned = [shot for shot in shots(arguments.drive, options, arguments.only)
               if not arguments.only or arguments.only.lower() in shot[1].lower()]
    for group in {group for group, *_ in planned}:
        (out / group).mkdir(parents=True, exist_ok=True)

    def take(shot):
        group, name, shot_options, commands, moment = shot
        if moment:
            commands = settled(arguments.drive, shot_options, commands, *moment)
        picture = (out / group / f"{name}.png").resolve()
        problems = drive(arguments.drive, shot_options, commands, picture)
        (out / group / f"{name}.problems.txt").write_text("".join(line + "\n" for line in problems))
        return group, name, picture, problems

    taken = {}
    troubled = 0
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for group, name, picture, problems in pool.map(take, planned):
            print(f"{group}/{name}" + (f": {len(problems)} problems" if problems else ""), flush=True)
            troubled += bool(problems)
            if picture.exists():
                taken.setdefault(group, []).append(picture)
    for group, pictures in sorted(taken.items()):
        sheet(pictures, out / f"{group}.png")
        (out / f"{group}.txt").write_text("".join(p.stem + "\n" for p in pictures))
    print(f"{sum(map(len, taken.values()))} shots on {len(taken)} sheets in {out}; {troubled} with problems")
    return 1 if troubled else 0


if __name__ == "__main__":
    sys.exit(main())
