#!/usr/bin/env python3
"""Plays the game while its wall clock jumps about, with kills between, and checks after every step that nothing was
paid twice, nothing earned was lost and nothing is stuck.

    tools/turn_the_clock.py [--drive build/whiskfall-drive] [--steps 400] [--seed N] [--start 2026-12-29T07:30:00Z]
                            [--within DAYS] [--keep DIR]

It plays from a fresh save and from a busy one (a late stage, full wallets, boosters, fish, the pass and the piggy
bank under way), half the steps each, in the real game through the driver. A step is one of:
- a jump of the wall clock, forwards or back: by minutes, hours, days, a week or a month;
- a jump to just before one of the game's boundaries, and a wait across it: the daily reset hours of the schedule, the
  weekly board's Sunday 12:00 UTC, the month at UTC minus 8 (the 1st, 08:00 UTC), and every date that a config file
  holds (sale windows, seasons);
- a tap on an icon of the lobby's side bars or tabs, found in the lobby as it stands, then on the buttons of whatever
  it opened, and closing it again;
- a stage, played from the lobby by its stored solution;
- a trip to the background, with the clock moved on meanwhile;
- a kill at a random moment of a save or of a wait.
After every step it asks the game for `problems` (none may be there), for the balances (coins, boosters, lives, the
journey's fish, the piggy bank, the card points, the pass's level: none below zero) and for every text on the screen
that reads as a timer (none below zero, none of more than two months, none stuck at zero), and it closes every open
panel and popup (one that cannot be closed is stuck). After a kill, the next start must read every balance within what
the run before it showed: less was lost, more was paid twice. And every start after a kill is made twice at the same
moment: the second may grant nothing that the first did not.
"""

import argparse
import datetime
import json
import pathlib
import random
import re
import shlex
import shutil
import sys
import tempfile
import time

from driving import Driver, Ended, buttons, iso

ROOT = pathlib.Path(__file__).resolve().parent.parent
SEEN = '{"InfiniteTimeTicket": true, "RemoveAds": true, "FreeCash": true, "StarterPack": true, "PiggyBank": true, "LuckyPass": true}'
BUSY = ["PlayPrefs.Stage=600", "CurrencyPrefs.Currency=30000", "CurrencyPrefs.Clock=5", "CurrencyPrefs.Balloon=5",
        "CurrencyPrefs.Churu=5", "CurrencyPrefs.Rocket=5", "CurrencyPrefs.InfiniteTimeTicket=2", "CurrencyPrefs.Lives=3",
        "MetaPrefs.MetaCurrency=300", "PiggyBankPrefs.Gold=2000", "LuckyPassPrefs.Level=12",
        "CardPrefs.BonusChestPoints=40", f"GuidePrefs.Guide={SEEN}"]
FRESH = ["PlayPrefs.Stage=1"]
# What the player holds: the coins, boosters, lives, fish, the piggy bank, the cards and the pass. A record that does
# not stand yet is left out.
BALANCES = ["CurrencyPrefs.Currency", "CurrencyPrefs.Clock", "CurrencyPrefs.Balloon", "CurrencyPrefs.Churu",
            "CurrencyPrefs.Rocket", "CurrencyPrefs.InfiniteTimeTicket", "CurrencyPrefs.Lives", "MetaPrefs.MetaCurrency",
            "PiggyBankPrefs.Gold", "CardPrefs.BonusChestPoints", "LuckyPassPrefs.Level",
            "LuckyPassPrefs.BonusStoredPoint", "CardPrefs.OwnedCards"]
# Those that are lists, and how much they hold.
COUNTED = {"CardPrefs.OwnedCards": lambda cards: sum(card["Count"] for card in cards)}
# These move with the clock alone, so a start may find them otherwise than the game last showed them.
TIMED = {"CurrencyPrefs.Lives"}
# These a start empties once their own clock has run out, which a running game may not notice until then: the balance,
# the record's moment (Unix seconds) that its clock runs from, and how long it runs. A full piggy bank is kept for a day.
EXPIRING = {"PiggyBankPrefs.Gold": ("PiggyBankPrefs.CountdownStartTime", 86400)}
MINUTE, HOUR, DAY = 60, 3600, 86400
JUMPS = {"minutes": (MINUTE, 59 * MINUTE), "hours": (HOUR, 23 * HOUR), "days": (DAY, 6 * DAY),
         "a week": (7 * DAY, 7 * DAY), "a month": (28 * DAY, 31 * DAY)}
# Buttons that promise a way out, the surest first.
LEAVERS = re.compile(r"^btn(Close|Back|Exit|Cancel|Later|No|Ok|OK|Confirm|Skip|Home)")
CLOSERS = re.compile(r"^btn\w*(Close|Back|Exit|Cancel|Later|No|Ok|OK|Confirm|Continue|Claim|Collect|Receive|Skip|Home|Tap)")
PLAYERS = re.compile(r"(Claim|Collect|Receive|Open|Get|Start|Play|Go|Next|Spin|Reward|Join|Enter|Free)")
TIMERS = [re.compile(r"(-?)(\d+)D\s*(\d+)H(?:\s*(\d+)M)?(?:\s*(\d+)S)?"),
          re.compile(r"(-?)(\d+):(\d\d):(\d\d)"), re.compile(r"(-?)(\d+)H\s*(\d+)M"), re.compile(r"(-?)(\d+)M\s*(\d+)S")]
LONGEST_TIMER = 62 * DAY
STUCK_AT_ZERO = 5 * MINUTE


class Failure(Exception):
    def __init__(self, message, kinds=None):
        super().__init__(message)
        self.kinds = kinds or [message]  # what it counts as, each once


def config_boundaries():
    """The schedule's reset hours, and every moment that a config file names."""
    hours, moments = {8}, set()
    date = re.compile(r"\"(\d{4}-\d\d-\d\d)[ T](\d\d:\d\d:\d\d)Z?\"")
    for path in (ROOT / "assets/config").rglob("*.json"):
        text = path.read_text(encoding="utf-8")
        hours.update(int(hour) for hour in re.findall(r"\"ResetHourUTC\"\s*:\s*(\d+)", text))
        for day, clock in date.findall(text):
            moment = datetime.datetime.fromisoformat(f"{day}T{clock}+00:00")
            moments.add(moment.timestamp())
    return sorted(hours), sorted(moments)


class Boundaries:
    def __init__(self):
        self.hours, self.moments = config_boundaries()

    def near(self, now, rng):
        """A boundary within a month or so of `now`, before or after it, and its kind."""
        day = datetime.datetime.fromtimestamp(now, datetime.timezone.utc).replace(hour=0, minute=0, second=0)
        offset = rng.randint(-3, 3)
        kinds = {
            "a daily reset": lambda: day + datetime.timedelta(days=offset, hours=rng.choice(self.hours)),
            "Sunday 12:00 UTC": lambda: day + datetime.timedelta(days=(6 - day.weekday()) % 7 + 7 * (offset % 2),
                                                                  hours=12),
            "the pass's month": lambda: (day.replace(day=1) + datetime.timedelta(days=32 * (offset % 2))).replace(
                day=1, hour=8),
        }
        nearby = [moment for moment in self.moments if abs(moment - now) < 45 * DAY]
        if nearby:
            kinds["a date of the config"] = lambda: datetime.datetime.fromtimestamp(rng.choice(nearby),
                                                                                     datetime.timezone.utc)
        kind = rng.choice(sorted(kinds))
        return kind, kinds[kind]().timestamp()


class Game(Driver):
    """One run of the driver on a data folder. It keeps the wall clock's reading."""

    def __init__(self, drive, data, now, seed, sets):
        self.now = now
        arguments = [drive, "--data-dir", data, "--now", iso(now), "--seed", str(seed), "--service", "store=ok"]
        for value in sets:
            arguments += ["--set", value]
        # What the save was as this run began, so that a finding can be played again from there.
        self.snapshot = pathlib.Path(f"{data}.start")
        shutil.rmtree(self.snapshot, ignore_errors=True)
        shutil.copytree(data, self.snapshot)
        self.options = " ".join(shlex.quote(argument) for argument in arguments[3:])
        super().__init__(arguments)
        self.commands = []

    def send(self, command):
        self.commands.append(command)
        words = command.split()
        if words[0] in ("wait", "clock"):
            self.now += float(words[1])
        try:
            super().send(command)
        except Ended as ended:
            raise Failure(str(ended))

    def do(self, command, may_fail=False):
        try:
            return super().do(command, may_fail)
        except Ended as ended:
            raise Failure(str(ended))

    def close(self):
        """As the player closes the window: the game saves and exits."""
        if (code := super().close()) != 0:
            raise Failure(f"the game exited with {code}")


def timer_seconds(text):
    """The seconds that a text shows as a timer, or None."""
    for pattern in TIMERS:
        match = pattern.search(text)
        if not match:
            continue
        sign, *parts = match.groups()
        parts = [int(part or 0) for part in parts]
        if pattern is TIMERS[0]:
            seconds = parts[0] * DAY + parts[1] * HOUR + parts[2] * MINUTE + parts[3]
        elif pattern is TIMERS[1]:
            seconds = parts[0] * HOUR + parts[1] * MINUTE + parts[2]
        elif pattern is TIMERS[2]:
            seconds = parts[0] * HOUR + parts[1] * MINUTE
        else:
            seconds = parts[0] * MINUTE + parts[1]
        return -seconds if sign else seconds
    return None


class Trial:
    def __init__(self, drive, folder, rng, seed, origin, within):
        self.drive, self.folder, self.rng, self.seed = drive, pathlib.Path(folder), rng, seed
        self.origin, self.within = origin, within * DAY  # where the clock starts, and how far it may wander
        self.boundaries = Boundaries()
        self.balances = None
        self.since = {}  # the moment that each of EXPIRING runs from, as last read
        # The balances read on the way through a step, as the player sees them between its screens.
        self.glimpses = []
        self.figures = {"steps": 0, "kills": 0, "starts": 0, "second starts at the same moment": 0,
                        "icons tapped": 0, "buttons tapped": 0, "screens closed": 0, "stages played": 0,
                        "timers read": 0}
        self.jumps = {kind: 0 for kind in JUMPS}
        self.crossings = {}
        self.icons, self.screens = set(), set()
        self.zeroes = {}  # a timer's path, and when it was first seen at zero
        self.findings = {}  # what was found, and how often

    # ---- Starting and killing

    def start(self, data, now, sets=()):
        """Only a save's first start is given its values: every later one finds what the game saved."""
        self.figures["starts"] += 1
        return Game(self.drive, str(data), now, self.seed + self.figures["starts"], sets)

    def read_balances(self, game):
        if self.balances is None:  # those that the game has: a record not built yet answers with an error
            self.balances = [path for path in BALANCES if game.do(f"get {path}", may_fail=True).get("ok")]
        values = {path: game.do(f"get {path}")["value"] for path in self.balances}
        self.since = {path: game.do(f"get {since}")["value"] for path, (since, _) in EXPIRING.items() if path in values}
        return {path: COUNTED[path](value) if path in COUNTED else value for path, value in values.items()}

    def restart(self, data, now, seen):
        """Starts again after a kill: the disk must hold what the last run showed. Then starts once more at the same
        moment, and that start may grant nothing that the first did not."""
        since = self.since
        game = self.start(data, now)
        found = self.read_balances(game)
        # A save may come between two looks at a balance, while a reward is counted in: so anything from the least to
        # the most that the run showed. Less was lost; more was paid twice.
        for path, value in found.items():
            shown = [balances[path] for balances in seen]
            if path in EXPIRING and value == 0 and 0 < since.get(path, 0) <= now - EXPIRING[path][1]:
                continue  # its time ran out before the kill, and the start saw that
            if path not in TIMED and not min(shown) <= value <= max(shown):
                raise Failure(f"after the kill {path} is {value}; the run before it showed {min(shown)} to "
                              f"{max(shown)}", [f"after a kill {path} was {'less' if value < min(shown) else 'more'} "
                                                f"than the run before it showed"])
        self.settle(game, claim=True)
        first = self.read_balances(game)
        game.close()
        again = self.start(data, now)
        self.figures["second starts at the same moment"] += 1
        self.settle(again, claim=True)
        second = self.read_balances(again)
        for path in self.balances:
            if path not in TIMED and second[path] != first[path]:
                raise Failure(f"a second start at {iso(now)} gave {path} {second[path]}, the first {first[path]}")
        return again

    def kill_at_random(self, game):
        self.figures["kills"] += 1
        commands = ["focus off", "focus on"] if self.rng.random() < 0.5 else [f"wait {self.rng.uniform(0.5, 5):.1f}"]
        for command in commands:
            game.send(command)
        time.sleep(self.rng.uniform(0, 0.05))
        game.kill()

    # ---- What the player does

    def ui(self, game):
        return game.do("ui")["nodes"]

    def screens_open(self, game):
        return game.do("state")["screens"]

    def tap(self, game, path):
        game.do(f"tap {path}", may_fail=True)
        game.do("wait 1")

    def tap_any(self, game, nodes, top):
        """Taps one of the screen's buttons at random. Buttons that share one path (a grid of tiles) are pressed where
        they stand, since a tap by path would find only the first of them."""
        shown = [node for node in nodes if node["path"] in set(buttons(nodes, within=top))]
        fresh = [node for node in shown if (node["path"], tuple(node["rect"])) not in self.pressed]
        node = self.rng.choice(fresh or shown)
        self.pressed.add((node["path"], tuple(node["rect"])))
        if sum(other["path"] == node["path"] for other in shown) == 1:
            return self.tap(game, node["path"])
        x, y, w, h = node["rect"]
        game.do(f"press {x + w // 2} {y + h // 2}")
        game.do("release")
        game.do("wait 1")

    def settle(self, game, claim):
        """Closes every panel and popup, claiming what they offer when `claim`: by the buttons whose names promise a
        way out, then by any of its buttons, then by Escape. One that will not close is stuck."""
        game.do("wait 3")
        tries = 0
        self.pressed = set()
        while screens := self.screens_open(game):
            self.glimpses.append(self.read_balances(game))
            top = screens[-1]
            self.screens.add(top)
            tries += 1
            nodes = self.ui(game)
            if tries > 20:
                raise Failure(f"{top} cannot be closed; it offers {sorted(set(buttons(nodes, within=top)))}",
                              [f"{top} cannot be closed"])
            leavers = buttons(nodes, within=top, pattern=LEAVERS)
            closers = buttons(nodes, within=top, pattern=CLOSERS)
            if not claim:
                closers = [path for path in closers if not re.search(r"Claim|Collect|Receive", path)] or closers
            info = [path for path in closers if "UI_InfoPage" in path]
            anything = buttons(nodes, within=top)
            if info:
                self.tap(game, info[0])
            elif leavers and tries <= 3:
                self.tap(game, self.rng.choice(leavers))
            elif closers and tries <= 8:
                self.tap(game, self.rng.choice(closers))
            elif anything and tries <= 16:
                self.tap_any(game, nodes, top)
            else:
                game.do("key Escape")
                game.do("wait 2")
            if self.screens_open(game) != screens:
                self.figures["screens closed"] += 1
                tries = 0

    def to_lobby(self, game):
        state = game.do("state")
        if state["scene"] != "LobbyScene":
            for _ in range(6):
                nodes = self.ui(game)
                ways = buttons(nodes, pattern=re.compile(r"(Home|Lobby|Quit|Exit|Continue|Close|Claim|GiveUp)"))
                if not ways:
                    game.do("key Escape")
                else:
                    game.do(f"tap {self.rng.choice(ways)}", may_fail=True)
                game.do("wait 2")
                if game.do("state")["scene"] == "LobbyScene":
                    break
        self.glimpses.append(self.read_balances(game))

    def tap_an_icon(self, game):
        self.settle(game, claim=True)
        self.to_lobby(game)
        nodes = self.ui(game)
        icons = [path for path in buttons(nodes)
                 if re.search(r"/(UI_LeftSide|UI_RightSide|UI_LobbyButtons)/[^/]+$", path)]
        if not icons:
            return
        icon = self.rng.choice(icons)
        self.icons.add(icon.rsplit("/", 1)[-1])
        self.figures["icons tapped"] += 1
        self.tap(game, icon)
        for _ in range(self.rng.randint(0, 3)):
            screens = self.screens_open(game)
            if not screens:
                break
            self.screens.add(screens[-1])
            nodes = self.ui(game)
            offered = buttons(nodes, within=screens[-1], pattern=PLAYERS)
            if not offered or self.rng.random() < 0.3:
                offered = buttons(nodes, within=screens[-1])
            if not offered:
                break
            self.figures["buttons tapped"] += 1
            self.tap(game, self.rng.choice(offered))
        self.settle(game, claim=True)

    def play_a_stage(self, game):
        self.settle(game, claim=True)
        self.to_lobby(game)
        game.do("tap btnTabHome", may_fail=True)
        self.tap(game, "btnGameStart")
        for _ in range(3):
            if game.do("state")["scene"] == "GameScene":
                break
            starts = buttons(self.ui(game), pattern=re.compile(r"(Play|Start)"))
            if not starts:
                break
            self.tap(game, starts[0])
            game.do("wait 2")
        if game.do("state")["scene"] != "GameScene":
            return
        game.do("wait 3")
        self.figures["stages played"] += 1
        for command in game.do("solution")["commands"]:
            game.do(command, may_fail=True)
        game.do("wait 5")
        self.to_lobby(game)
        self.settle(game, claim=True)

    def jump(self, game, back=None):
        kind = self.rng.choice(sorted(JUMPS))
        least, most = JUMPS[kind]
        seconds = self.rng.randint(least, most)
        if back is None:  # mostly forwards, and back towards the season that the events stand in
            back = self.rng.random() < (0.8 if game.now > self.origin + 60 * DAY else 0.3)
        move = -seconds if back else seconds
        if not self.is_within(game.now + move):
            move = -move
        if not self.is_within(game.now + move):
            kind, move = "a return", self.origin + self.rng.uniform(-self.within, self.within) - game.now
        self.jumps[kind] = self.jumps.get(kind, 0) + 1
        game.do(f"clock {move:.0f}")
        game.do("wait 2")

    def cross(self, game):
        kind, moment = self.boundaries.near(game.now, self.rng)
        if not self.is_within(moment):
            return self.jump(game)
        before = self.rng.randint(5, 90)
        self.crossings[kind] = self.crossings.get(kind, 0) + 1
        game.do(f"clock {moment - before - game.now:.0f}")
        game.do("wait 1")
        self.check(game)
        game.do(f"wait {before + self.rng.randint(5, 60)}")

    def is_within(self, moment):
        return abs(moment - self.origin) <= self.within

    def background(self, game):
        game.do("focus off")
        self.jump(game, back=self.rng.random() < 0.15)
        game.do("focus on")
        game.do("wait 2")

    # ---- The checks after every step

    def check(self, game):
        problems = game.do("problems")["problems"]
        if problems:
            raise Failure(f"the game logged: {problems}", [f"the game logged: {problem}" for problem in problems])
        balances = self.read_balances(game)
        below = {path: value for path, value in balances.items() if value < 0}
        if below:
            raise Failure(f"below zero: {below}")
        nodes = self.ui(game)
        # Stuck means seen at zero at every look since: a timer out of sight, or the clock moved back, starts afresh.
        shown = {node["path"] for node in nodes}
        self.zeroes = {path: since for path, since in self.zeroes.items() if path in shown and since <= game.now}
        for node in nodes:
            seconds = timer_seconds(node.get("text") or "")
            if seconds is None:
                continue
            self.figures["timers read"] += 1
            where = f"{node['path']} reads {node['text']!r} at {iso(game.now)}"
            if seconds < 0:
                raise Failure(f"a timer below zero: {where}")
            if seconds > LONGEST_TIMER:
                raise Failure(f"a timer of {seconds // DAY} days: {where}")
            if seconds == 0:
                since = self.zeroes.setdefault(node["path"], game.now)
                if game.now - since > STUCK_AT_ZERO:
                    raise Failure(f"a timer stuck at zero since {iso(since)}: {where}")
            else:
                self.zeroes.pop(node["path"], None)
        return balances

    # ---- A save's whole trial

    def play(self, name, sets, steps):
        data = self.folder / name
        data.mkdir(parents=True, exist_ok=True)
        game = self.start(data, self.origin + self.rng.randint(0, min(DAY, self.within)), sets)
        self.zeroes.clear()
        seen = []
        for step in range(steps + 1):
            try:
                if step == 0:  # the save's values, written, as if it had been played to them
                    for command in ["wait 6", "focus off", "focus on", "wait 1"]:
                        game.do(command)
                    seen = [self.check(game)]
                    continue
                self.figures["steps"] += 1
                action = self.rng.choices(
                    [self.jump, self.cross, self.tap_an_icon, self.play_a_stage, self.background, None],
                    [3, 3, 4, 1, 1, 1])[0]
                if action is None:
                    now = game.now
                    self.kill_at_random(game)
                    self.zeroes.clear()
                    game = self.restart(data, now, seen)
                    seen = [self.check(game)]
                    continue
                self.glimpses.clear()
                action(game)
                seen += self.glimpses
                seen.append(self.check(game))
            except Failure as failure:
                self.tell(name, data, game, failure)
                if game.process.poll() is None:
                    game.kill()
                game = self.start(data, game.now)  # a start afresh, that is not judged
                game.do("wait 6", may_fail=True)
                seen = [self.read_balances(game)]
        try:
            game.close()
        except Failure as failure:
            self.tell(name, data, game, failure)

    def tell(self, name, data, game, failure):
        """Each finding once, with the commands that led to it."""
        kinds = [re.sub(r"\d+", "#", kind)[:160] for kind in failure.kinds]
        new = [kind for kind in kinds if kind not in self.findings]
        for kind in kinds:
            self.findings[kind] = self.findings.get(kind, 0) + 1
        if not new:
            return
        number = len(self.findings)
        replay = self.folder / f"finding-{number}"
        shutil.copytree(game.snapshot, f"{replay}.start", dirs_exist_ok=True)
        pathlib.Path(f"{replay}.txt").write_text("".join(command + "\n" for command in game.commands))
        moves = [command for command in game.commands if command.split()[0] not in ("get", "state", "ui", "problems")]
        recent = "\n    ".join(moves[-12:])
        print(f"FOUND in the {name} save at {iso(game.now)}: {failure}\n  after:\n    {recent}\n  again: cp -r "
              f"{replay}.start again && {self.drive} --data-dir again {game.options} < {replay}.txt",
              file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--drive", default=str(ROOT / "build/whiskfall-drive"))
    parser.add_argument("--steps", type=int, default=400)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--start", default="2026-12-29T07:30:00Z", help="where the clock starts (up to a day later)")
    parser.add_argument("--within", type=float, default=400, help="days that the clock may wander from the start")
    parser.add_argument("--keep", help="play in this folder, and keep it (a temporary one is kept when something is "
                                       "found)")
    options = parser.parse_args()

    rng = random.Random(options.seed)
    started = time.monotonic()
    folder = options.keep or tempfile.mkdtemp(prefix="whiskfall-clock-")
    origin = datetime.datetime.fromisoformat(options.start.replace("Z", "+00:00")).timestamp()
    trial = Trial(options.drive, folder, rng, options.seed, origin, options.within)
    trial.play("fresh", FRESH, options.steps // 2)
    trial.play("busy", BUSY, options.steps - options.steps // 2)
    found = sum(trial.findings.values())
    if not found and not options.keep:
        shutil.rmtree(folder)
    verdict = f"{len(trial.findings)} faults found, {found} times" if found else "nothing found"
    print(f"{options.steps} steps in {time.monotonic() - started:.0f} s (seed {options.seed}): {verdict}")
    for name, count in trial.figures.items():
        print(f"  {name}: {count}")
    print("  clock jumps by " + ", ".join(f"{kind} {count}" for kind, count in trial.jumps.items()))
    print("  boundaries crossed: " + ", ".join(f"{kind} {count}" for kind, count in sorted(trial.crossings.items())))
    print(f"  icons: {', '.join(sorted(trial.icons)) or 'none'}")
    print(f"  screens: {', '.join(sorted(trial.screens)) or 'none'}")
    for finding, count in trial.findings.items():
        print(f"  found {count} times: {finding}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
