#!/usr/bin/env python3
"""Plays the game on a data folder that fills up, on one that turns read-only, and under a file size limit.

    unshare -rm tools/save_on_a_bad_disk.py [--drive build/whiskfall-drive]

Each case saves once while all is well, then spoils the disk and checks that the failed saves are logged, that every
file of the data folder stays byte for byte what it was, and that the game plays on: a stage is played to its end, a
purchase is refused without taking anything, and a second game started there reads the older save and plays too.
Once the disk is mended, the next save writes everything, and the next start finds it. The data folder is a small
tmpfs, so the script must be able to mount one: run it as root or in a user namespace of its own, as above. It exits
with 77 when it cannot.
"""

import argparse
import json
import os
import pathlib
import resource
import signal
import subprocess
import sys
import tempfile

from kill_while_saving import BUTTON, scroll_to_bundles

ROOT = pathlib.Path(__file__).resolve().parent.parent
FILLER = "filler"  # what fills the disk
SEEN = '{"InfiniteTimeTicket": true, "RemoveAds": true, "FreeCash": true, "StarterPack": true, "PiggyBank": true, "LuckyPass": true}'  # the lobby's greeting offers, seen


class Failure(Exception):
    pass


class Game:
    """The driver, spoken to a command at a time."""

    def __init__(self, drive, data, limit=None, fresh=False):
        """A fresh game starts in the lobby at stage 22, whose board opens without a tutorial."""
        def limited():
            if limit:
                resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

        sets = ["--set", "PlayPrefs.Stage=22", "--set", f"GuidePrefs.Guide={SEEN}"] if fresh else []
        self.process = subprocess.Popen(
            [drive, "--data-dir", data, "--service", "store=ok", *sets], preexec_fn=limited, stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def do(self, command, must=True):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            code = self.process.wait()
            cause = f"signal {signal.Signals(-code).name}" if code < 0 else f"code {code}"
            raise Failure(f"the game ended at {command!r} with {cause}")
        answer = json.loads(line)
        if must and not answer.get("ok"):
            raise Failure(f"{command}: {answer.get('error')}")
        return answer

    def get(self, path):
        return self.do(f"get {path}")["value"]

    def problems(self):
        return self.do("problems")["problems"]

    def close(self):
        """Ends the input, which closes the game as its window would be, and waits for it."""
        self.process.stdin.close()
        code = self.process.wait(timeout=60)
        if code != 0:
            raise Failure(f"the game ended with {code}")


def files_of(folder):
    return {path.relative_to(folder).as_posix(): path.read_bytes() for path in pathlib.Path(folder).rglob("*")
            if path.is_file() and path.name not in ("analytics.jsonl", FILLER)}


def parses(line):
    try:
        json.loads(line)
        return True
    except ValueError:
        return False


def expect(condition, what):
    if not condition:
        raise Failure(what)


def expect_logged(problems, words):
    expect(problems and all(words in problem for problem in problems if "[PrefIO]" in problem)
           and any("[PrefIO] Serialize Error: " in problem for problem in problems),
           f"the failed saves should be logged with {words!r}: {problems}")


def play_on(game):
    """A stage from start to end, and a purchase that cannot be recorded."""
    coins = game.get("CurrencyPrefs.Currency")
    game.do("tap btnTabStore")
    game.do("wait 1")
    scroll_to_bundles(game)
    game.do(f"tap {BUTTON}")
    game.do("wait 1")
    calls = [call for call in game.do("calls")["calls"] if call["service"] == "store"]
    expect(any(call["call"] == "Declined" for call in calls) and not any(call["call"] == "Paid" for call in calls),
           f"a purchase that the store cannot write down should be declined: {calls}")
    expect(game.get("CurrencyPrefs.Currency") == coins, "a declined purchase gave coins")
    game.do("tap btnTabHome")
    game.do("wait 1")
    game.do("tap btnGameStart")
    game.do("wait 4")
    expect(game.do("state")["state"] in ("Ready", "Playing"), "the stage did not start")
    for command in game.do("solution")["commands"]:
        game.do(command)
    game.do("wait 2")
    expect(game.do("state")["state"] == "Success", "the stage was not won")
    expect(game.get("PlayPrefs.Stage") == 23, "the next stage was not reached")


def save(game, coins):
    game.do(f"set CurrencyPrefs.Currency {coins}")
    game.do("focus off")
    game.do("focus on")


def fill(folder):
    filler = os.open(os.path.join(folder, FILLER), os.O_WRONLY | os.O_CREAT)
    try:
        while os.write(filler, b"\0" * 512):
            pass
    except OSError:
        pass
    os.close(filler)


def remount(mode):
    return lambda folder: subprocess.run(["mount", "-o", f"remount,{mode}", folder], check=True)


def on_a_tmpfs(drive, folder, cause, spoil, mend):
    """Saves, spoils the disk, saves and plays on it, starts a second game there, then mends it and saves again."""
    os.mkdir(folder)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", folder], check=True)
    try:
        game = Game(drive, folder, fresh=True)
        game.do("wait 6")
        save(game, 777)
        expect(game.problems() == [], "the first save failed")
        before = files_of(folder)

        spoil(folder)
        save(game, 888)
        expect_logged(game.problems(), cause)
        play_on(game)
        game.problems()
        other = Game(drive, folder)  # reads what is there, and plays too
        other.do("wait 6")
        expect(other.get("CurrencyPrefs.Currency") == 777, "a start on the spoilt disk lost the coins")
        play_on(other)
        other.process.kill()
        other.process.wait()
        expect(files_of(folder) == before, "a file changed on the spoilt disk")

        mend(folder)
        game.do("focus off")
        game.do("focus on")
        expect(game.problems() == [], "the save after the disk was mended failed")
        game.close()
        again = Game(drive, folder)
        again.do("wait 6")
        expect(again.get("CurrencyPrefs.Currency") == 888, "the coins of the later save were lost")
        expect(again.get("PlayPrefs.Stage") == 23, "the stage won on the spoilt disk was lost")
        expect(again.problems() == [], "the next start logged problems")
        again.close()
        log = (pathlib.Path(folder) / "analytics.jsonl").read_text().splitlines()
        torn = [line for line in log if not parses(line)]
        expect(not torn, f"the analytics log holds {len(torn)} lines cut short: {torn[:2]}")
    finally:
        subprocess.run(["umount", folder], check=True)


def a_full_disk(drive, scratch):
    on_a_tmpfs(drive, os.path.join(scratch, "full"), "No space left on device", fill,
               lambda folder: os.remove(os.path.join(folder, FILLER)))


def a_read_only_folder(drive, scratch):
    on_a_tmpfs(drive, os.path.join(scratch, "read-only"), "Read-only file system", remount("ro"), remount("rw"))


def a_file_size_limit(drive, scratch):
    """The disk is full for files of more than a few bytes: the writes fail, and the game is not killed for them."""
    data = os.path.join(scratch, "limited")
    game = Game(drive, data, fresh=True)
    game.do("wait 6")
    save(game, 777)
    game.close()
    before = files_of(data)
    game = Game(drive, data, limit=64)
    game.do("wait 6")
    save(game, 888)
    expect_logged(game.problems(), "File too large")
    play_on(game)
    game.problems()
    game.close()
    expect(files_of(data) == before, "a file changed under the file size limit")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--drive", default=str(ROOT / "build/whiskfall-drive"))
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        probe = os.path.join(scratch, "probe")
        os.mkdir(probe)
        if subprocess.run(["mount", "-t", "tmpfs", "tmpfs", probe], capture_output=True).returncode != 0:
            print("cannot mount a tmpfs here: run this as root, or under unshare -rm", file=sys.stderr)
            return 77
        subprocess.run(["umount", probe], check=True)
        for case in (a_full_disk, a_read_only_folder, a_file_size_limit):
            try:
                case(options.drive, scratch)
            except Failure as failure:
                print(f"{case.__name__}: FAILED: {failure}", file=sys.stderr)
                return 1
            print(f"{case.__name__.replace('_', ' ')}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
