#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of saving, and checks what each next start finds.

    tools/kill_while_saving.py [--drive build/whiskfall-drive] [--kills 500] [--seed N] [--keep DIR]

One data folder serves the whole trial. Each round starts the driver on it and checks what the last kill left:
- nothing was unreadable (no problem logged, no file set aside), and seven records that every save changes each hold
  the value of their last finished save or of the save that the kill cut short: the old record or the new one;
- every purchase that the store was told is done is in the purchase history, with its coins, and a purchase that the
  store still holds as unconfirmed is granted at this start: each purchase once, never lost and never twice.
Then the round saves a few times, changing several records in each save, and kills the game at a random moment of
its last save, or of a purchase of coins and the save that comes before its confirmation. The moment is drawn between
sending the command and the game's usual time to answer it, so that it falls inside the writes.
"""

import argparse
import json
import os
import pathlib
import random
import signal
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
LEDGER = "store/purchases.json"
JOURNAL = "SaveBatch.journal"  # a save of several records with a purchase, written before them
PRODUCT = "bpw_small_bundle"  # coins and unlimited lives, the first bundle of the store's page
BUTTON = "SmallBundle/btnPurchase"
COINS = 6000
# Members that nothing in the lobby changes by itself, in records of several sizes. Each save gives each a new value.
TAGS = ["StatPrefs.HCW", "CurrencyPrefs.Clock", "CardPrefs.PinkPackFailStack", "MetaPrefs.MetaCurrency",
        "PlayPrefs.ProfileName", "ProfilePrefs.ProfileFrameType", "LuckyPassPrefs.BonusStoredPoint"]
SEEN = '{"InfiniteTimeTicket": true, "RemoveAds": true, "FreeCash": true, "StarterPack": true, "PiggyBank": true, "LuckyPass": true}'  # the lobby's greeting offers, seen


class Failure(Exception):
    pass


def scroll_to_bundles(game):
    """The bundles lie below the special offers: the page is rolled down until the first of them is in sight."""
    game.do("move 270 500")
    for _ in range(12):
        if any(node["path"].endswith(BUTTON) for node in game.do("ui")["nodes"]):
            return
        game.do("wheel -1")
        game.do("wait 0.3")


def tag_value(tag, save):
    """The value that save number `save` gives a member; the name grows, so that the file's length changes."""
    return f"trial {save} " + "~" * (save % 40) if tag == "PlayPrefs.ProfileName" else save % 60000


class Game:
    """One run of the driver on the trial's data folder, spoken to a command at a time."""

    def __init__(self, drive, data, seed):
        self.process = subprocess.Popen(
            [drive, "--data-dir", data, "--seed", str(seed), "--service", "store=ok", "--set", "PlayPrefs.Stage=20",
             "--set", f"GuidePrefs.Guide={SEEN}"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def answer(self, command):
        line = self.process.stdout.readline()
        if not line:
            raise Failure(f"the game ended at {command!r} with {self.process.wait()}")
        answer = json.loads(line)
        if not answer.get("ok"):
            raise Failure(f"{command}: {answer.get('error')}")
        return answer

    def do(self, command):
        self.send(command)
        return self.answer(command)

    def get(self, path):
        return self.do(f"get {path}")["value"]

    def timed(self, commands):
        """Runs the commands and says how long the last one took, in seconds."""
        for command in commands[:-1]:
            self.do(command)
        started = time.monotonic()
        self.do(commands[-1])
        return time.monotonic() - started

    def kill_during(self, commands, window, rng):
        """Sends the commands, and kills the game at a random moment within `window` seconds of sending the last."""
        for command in commands[:-1]:
            self.do(command)
        self.send(commands[-1])
        time.sleep(rng.uniform(0, window))
        self.kill()

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.process.stdin.close()
        self.process.stdout.close()


class Trial:
    def __init__(self, drive, data, rng):
        self.drive, self.data, self.rng = drive, pathlib.Path(data), rng
        self.saves = 0  # saves begun, each with values of its own
        self.old = {}  # what each member held after the last save that finished, or at the last start
        self.new = {}  # what the save that the kill cut short gave it
        self.purchases = self.coins = None  # in the history, and the coins, as the last start found them
        self.timing = {"save": [], "purchase": []}
        self.figures = {"kills during a save": 0, "kills during a purchase": 0, "of which before the payment": 0,
                        "of which paid, not yet confirmed": 0, "of which confirmed": 0,
                        "of which left a journal for the next start": 0,
                        "starts that found a cut-short save's value": 0}

    def window(self, kind):
        times = sorted(self.timing[kind])
        return 1.5 * times[len(times) // 2]

    def ledger(self):
        path = self.data / LEDGER
        if not path.exists():
            return None, {}
        status = path.stat()  # a file written anew may reuse the inode that the old one had
        return (status.st_ino, status.st_mtime_ns), json.loads(path.read_text())["pending"]

    def check_start(self, game, paid):
        """What this start found, after a kill that came when `paid` purchases had been paid since the last start."""
        game.do("wait 6")  # the lobby, the store, and any purchase that the store hands over again
        problems = game.do("problems")["problems"]
        if problems:
            raise Failure(f"the start after the kill logged: {problems}")
        aside = [name for name in os.listdir(self.data) if ".unreadable" in name]
        if aside:
            raise Failure(f"files were set aside as unreadable: {aside}")
        found_new, first = False, not self.old
        for tag in TAGS:
            value = game.get(tag)
            if not first and value not in (self.old[tag], self.new.get(tag)):
                raise Failure(f"{tag} is {value!r}: neither {self.old[tag]!r} nor {self.new.get(tag)!r}")
            found_new |= bool(self.new) and value == self.new[tag] != self.old[tag]
            self.old[tag] = value
        self.figures["starts that found a cut-short save's value"] += found_new
        self.new = {}
        history = {entry["ProductID"]: entry["PurchaseCount"] for entry in game.get("AdditionalPrefs.PurchaseInfoes")}
        purchases = history.get(PRODUCT, 0)
        if self.coins is not None and purchases != self.purchases + paid:
            raise Failure(f"the history holds {purchases} purchases: {self.purchases} before, and {paid} paid since")
        coins = game.get("CurrencyPrefs.Currency")
        if self.coins is not None and coins != self.coins + COINS * paid:
            raise Failure(f"{coins} coins after {paid} purchases of {COINS} on top of {self.coins}")
        if self.ledger()[1]:
            raise Failure(f"the store still holds unconfirmed purchases: {self.ledger()[1]}")
        self.purchases, self.coins = purchases, coins

    def save(self, game, kill=False):
        self.saves += 1
        values = {tag: tag_value(tag, self.saves) for tag in TAGS}
        commands = [f"set {tag} {json.dumps(value)}" for tag, value in values.items()] + ["focus off"]
        if kill:
            self.new = values
            game.kill_during(commands, self.window("save"), self.rng)
        else:
            self.timing["save"].append(game.timed(commands))
            game.do("focus on")
            self.old = values

    def buy(self, game, kill):
        """Buys coins, and says whether they were paid for."""
        game.do("tap btnTabStore")
        game.do("wait 1")
        scroll_to_bundles(game)
        before = self.ledger()[0]
        # The coins are paid in the frames of the wait: the store writes down the payment, the game grants and saves,
        # and then it tells the store that the purchase is done.
        commands = [f"tap {BUTTON}", "wait 0.2"]
        if not kill:
            self.timing["purchase"].append(game.timed(commands))
            if self.ledger()[1]:
                raise Failure(f"a purchase was left unconfirmed: {self.ledger()[1]}")
            return True
        self.figures["kills during a purchase"] += 1
        game.kill_during(commands, self.window("purchase"), self.rng)
        self.figures["of which left a journal for the next start"] += (self.data / JOURNAL).exists()
        written, pending = self.ledger()
        outcome = "before the payment" if written == before else "paid, not yet confirmed" if pending else "confirmed"
        self.figures["of which " + outcome] += 1
        return written != before

    def round(self, number, paid, measure=False):
        """Checks the last kill, plays one round and kills it. Says how many purchases were paid for in it."""
        game = Game(self.drive, str(self.data), number)
        try:
            self.check_start(game, paid)
            if measure:  # the game's usual times, which bound the moments of the kills
                self.save(game)
                paid = int(self.buy(game, kill=False))
                game.kill()
                return paid
            for _ in range(self.rng.randint(0, 2)):
                self.save(game)
            if self.rng.random() < 0.6:
                self.figures["kills during a save"] += 1
                self.save(game, kill=True)
                return 0
            return int(self.buy(game, kill=True))
        finally:
            if game.process.poll() is None:
                game.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--drive", default=str(ROOT / "build/whiskfall-drive"))
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--keep", help="use this data folder, as it is, and keep it")
    options = parser.parse_args()

    rng = random.Random(options.seed)
    with tempfile.TemporaryDirectory() as scratch:
        data = options.keep or scratch
        os.makedirs(data, exist_ok=True)
        trial = Trial(options.drive, data, rng)
        started, paid, kill = time.monotonic(), 0, 0
        try:
            for measure in range(3):
                paid = trial.round(measure, paid, measure=True)
            for kill in range(options.kills):
                paid = trial.round(kill + 3, paid)
            trial.round(options.kills + 3, paid, measure=True)
        except Failure as failure:
            print(f"FAILED after {kill} kills (seed {options.seed}): {failure}", file=sys.stderr)
            return 1
    print(f"{options.kills} kills in {time.monotonic() - started:.0f} s (seed {options.seed}), nothing lost:")
    for name, count in trial.figures.items():
        print(f"  {name}: {count}")
    print(f"  purchases in the history: {trial.purchases}")
    for kind, times in trial.timing.items():
        if times:
            print(f"  a {kind} took {1000 * sorted(times)[len(times) // 2]:.1f} ms (median of {len(times)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
