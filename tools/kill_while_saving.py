#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of saving, and checks what each next start finds.

    tools/kill_while_saving.py [--drive build/whiskfall-drive] [--kills 500] [--seed N] [--keep DIR]

One data folder serves the whole trial. Each round starts the driver on it and checks what the last kill left:
- nothing was unreadable (no problem logged, no file set aside), and seven records that every save changes each hold
  the value of their last finished save or of the save that the kill cut short: the old record or the new one;
- every purchase that the store was told is done is in the purchase history, with its coins, and a purchase that the
  store still holds as unconfirmed is granted at this start: each purchase once, never lost and never twice;
- a grant that the kill cut short (see GRANTS) is either wholly there, once, or wholly absent: every balance and mark
  that it changes as before it, or each moved by what the grant moves it by. One that is there is not paid again when
  it is claimed once more, and one that is absent can still be claimed, and pays in full. A purchase that the store
  was told of is there.
Then the round does one of three things, and kills the game at a random moment of it: it saves a few times, changing
several records in each save, and is killed in the last save; or it buys coins, and is killed in the purchase or in
the save that comes before its confirmation; or it brings one of the grants within reach by setting its records,
starts again, claims the grant through the game's screens, and is killed in the claim (a purchase in the save before
the store is told) or in the save that follows it. The moment is drawn between sending the command and the game's
usual time to answer it, or for a grant's save to have its files written, so that it falls inside the writes. The
first rounds of each kind are killed only once they are done, to measure those times and what each grant pays.
"""

import argparse
import datetime
import json
import os
import pathlib
import random
import re
import sys
import tempfile
import time

from driving import Driver, Ended, buttons

ROOT = pathlib.Path(__file__).resolve().parent.parent
LEDGER = "store/purchases.json"
JOURNAL = "SaveBatch.journal"  # a save of several records, written before them
PRODUCT = "bpw_small_bundle"  # coins and unlimited lives, the first bundle of the store's page
BUTTON = "SmallBundle/btnPurchase"
COINS = 6000
NOW = "2026-12-29T12:00:00Z"
# Members that nothing in the lobby changes by itself, in records of several sizes. Each save gives each a new value.
TAGS = ["StatPrefs.HCW", "CurrencyPrefs.Clock", "CardPrefs.PinkPackFailStack", "MetaPrefs.MetaCurrency",
        "PlayPrefs.ProfileName", "ProfilePrefs.ProfileFrameType", "LuckyPassPrefs.BonusStoredPoint"]
# The lobby's greeting offers and the first showings of the events, seen.
SEEN = json.dumps({guide: True for guide in [
    "InfiniteTimeTicket", "RemoveAds", "FreeCash", "StarterPack", "PiggyBank", "LuckyPass", "Card", "Competition",
    "Leaderboard", "MysteryGem", "SkyCatsle", "SmeltFestival", "UFORace", "TigerPack", "AprilFoolsPack", "FamilyPack",
    "SpringPack", "ValentinePack"]})
# What the player holds, that a grant may pay.
WALLET = ["CurrencyPrefs.Currency", "CurrencyPrefs.Clock", "CurrencyPrefs.Balloon", "CurrencyPrefs.Churu",
          "CurrencyPrefs.Rocket", "CurrencyPrefs.InfiniteTimeTicket", "MetaPrefs.MetaCurrency"]
CARDS = "cards owned"
CLOSERS = re.compile(r"^(btn(Close|X|Back|Later|Ok|OK|Confirm|Skip)|Dim)$")  # Dim: an opened card pack


class Failure(Exception):
    pass


# ---- The grants

def ticks(moment):
    """A UTC moment as the records keep some of their dates: .NET's ticks since 0001-01-01, with the kind UTC."""
    seconds = datetime.datetime.fromisoformat(moment.replace("Z", "+00:00")).timestamp()
    return (621355968000000000 + int(seconds) * 10**7) | 1 << 62


def member(path):
    return path, lambda game: game.get(path)


def marks(path, *fields):
    """How many of the entries of a map or list are true, or have each of `fields` true."""
    def count(game):
        entries = game.get(path)
        entries = entries.values() if isinstance(entries, dict) else entries
        if not fields:
            return sum(bool(entry) for entry in entries)
        return sum(bool(entry.get(field)) for entry in entries for field in fields)
    return f"{path} marked", count


def cards():
    return CARDS, lambda game: sum(card["Count"] for card in game.get("CardPrefs.OwnedCards"))


def bought(*products):
    """How many times the history says that the products were bought, or that anything was."""
    def count(game):
        return sum(entry["PurchaseCount"] for entry in game.get("AdditionalPrefs.PurchaseInfoes")
                   if not products or entry["ProductID"] in products)
    return "bought " + ("/".join(products) or "anything"), count


def until_open(screen):
    """Closes what the lobby opened before the screen, until the screen is on top."""
    def commands(game):
        for _ in range(30):
            screens = game.do("state")["screens"]
            if not screens or screens[-1] == screen:
                return []
            ways = buttons(game.do("ui")["nodes"], within=screens[-1], pattern=CLOSERS)
            game.do(f"tap {ways[0]}" if ways else "key Escape")
            game.do("wait 1")
        return []
    return commands


def turn_a_tile(*order):
    """Turns the first of these tiles of the quest's tile game that lies face down."""
    def commands(game):
        tiles = [node for node in game.do("ui")["nodes"]
                 if node["path"].endswith("ButtonLayout/UI_KittyFishQuest_Tile/btnTile")]
        down = [tiles[index] for index in order
                if index < len(tiles) and tiles[index].get("sprite") == "FishQuest_Mini_Btn_00"]  # its back
        if not down:
            return []
        x, y, width, height = down[0]["rect"]
        return [f"press {x + width // 2} {y + height // 2}", "release"]
    return commands


def place_fish(colour, slot):
    """Drags the chef's fish of that colour onto a slot of the row being guessed."""
    def commands(game):
        nodes = game.do("ui")["nodes"]
        fish = [node["rect"] for node in nodes if node["path"].endswith("FishSlot/UI_MeowChef_Fish/imgCat")
                and node.get("sprite") == f"MeowChef_Fish01_{colour}"]
        slots = [node["rect"] for node in nodes if node["path"].endswith("UI_MeowChef_Row/UI_MeowChef_Slot")]
        if not fish or slot >= len(slots):
            return []
        (x, y, width, height), (to_x, to_y, _, _) = fish[0], slots[slot]
        start, end = (x + width // 2, y + height // 2), (to_x + width // 2, to_y + height // 2)
        path = [(start[0] + (end[0] - start[0]) * step // 5, start[1] + (end[1] - start[1]) * step // 5)
                for step in range(1, 6)]
        return [f"press {start[0]} {start[1]}"] + [f"move {x} {y}" for x, y in path] + ["release", "wait 0.5"]
    return commands


def tap_in_row(row, index, button):
    """Taps a button of the row at that place of its list (rows alike, each with a button of the same name), when it
    shows one: a row whose reward was taken hides it."""
    def commands(game):
        nodes = game.do("ui")["nodes"]
        rows = [node["rect"] for node in nodes if node["path"].endswith(row)]
        if index >= len(rows):
            return []
        left, top, width, height = rows[index]
        for node in nodes:
            x, y, w, h = node["rect"]
            if node["path"].endswith(f"{row}/{button}") and left <= x and x + w <= left + width and top <= y \
                    and y + h <= top + height:
                return [f"press {x + w // 2} {y + h // 2}", "release"]
        return []
    return commands


def received(kind):
    """How many rewards of a pack (by its number) the package record marks as received."""
    def count(game):
        return sum(bool(mark) for mark in (game.get("PackagePrefs._rewardReceiveStatus").get(str(kind)) or {}).values())
    return f"rewards of pack {kind} received", count


def bought_package(kind, bought_on, days, level):
    """The package record's settings of a pack (by its number) bought on that day for so many days, at that level,
    with none of its rewards received."""
    entry = {"IsPurchased": True, "PurchaseDate": ticks(bought_on),
             "EndPackageDate": ticks((datetime.datetime.fromisoformat(bought_on.replace("Z", "+00:00"))
                                      + datetime.timedelta(days=days)).strftime("%Y-%m-%dT%H:%M:%SZ"))}
    return [f"PackagePrefs._purchasedPackages={json.dumps({str(kind): entry})}",
            f"PackagePrefs._packageLevel={json.dumps({str(kind): level})}",
            "PackagePrefs._rewardReceiveStatus={}"]


def chef_rewards_taken():
    """The chef's stages solved, less one whose reward still waits to be taken."""
    def count(game):
        return game.get("MeowChefPrefs.CurrentStageIndex") - (game.get("MeowChefPrefs.UnclaimedStageReward") >= 0)
    return "the chef's stage rewards taken", count


class Grant:
    """Something that the game pays, brought within reach by `sets` and paid by `claim`, from the home tab with
    nothing open (or `at_start`, from what the lobby opens by itself). A step of the claim is a command, or a
    function that finds the commands in the game as it stands. `watch` names what it changes, besides the wallet;
    `purchase` says that it is bought from the store."""

    def __init__(self, name, sets, claim, watch, purchase=False, now=NOW, stage=600, at_start=False, drawn=None,
                 reach=()):
        self.name, self.sets, self.claim, self.purchase, self.now = name, sets, claim, purchase, now
        # Commands that bring it within reach again in the run that claims it, for a state that a start undoes.
        self.reach = list(reach)
        self.stage = stage  # the player's next stage
        self.at_start = at_start  # claimed in what the lobby opens at the start, before it is closed
        self.watch = [member(path) if isinstance(path, str) else path for path in watch]
        self.watch += [member(path) for path in WALLET if path not in {label for label, _ in self.watch}]
        # A label that a random draw moves: what the grant itself changes it by, and how much more a draw may add.
        self.drawn = drawn or {}
        self.pays = None  # what a whole grant changes: each label, and by how much (or what it sets)
        self.window = None  # the usual time to answer the claim's last command
        self.saving = None  # how long its save takes to reach the disk


CHEF = ["MeowChefPrefs.State=2", "MeowChefPrefs.LastStartTime=1798444800", "MeowChefPrefs.Elixir=10",
        "MeowChefPrefs.CurrentStageIndex=0", "MeowChefPrefs.UnclaimedStageReward=-1", "MeowChefPrefs.AttemptCount=0",
        "MeowChefPrefs.CurrentSolution=[11,14,9,13]",  # brown, green, sky, ivory
        "MeowChefPrefs.CurrentWaitingArea=[13,9,14,11]",
        "MeowChefPrefs.ConfirmedColors=[0,0,0,0]", "MeowChefPrefs.LastWrongColors=[0,0,0,0]",
        "MeowChefPrefs.AttemptHistory=[]"]
GRANTS = [
    Grant("the piggy bank", ["PiggyBankPrefs.Gold=3000"],
          ["tap UI_PiggyBankIcon", "wait 1", "tap UI_Popup_PiggyBank/Popup/Content/btnPurchase", "wait 0.2"],
          ["PiggyBankPrefs.Gold", "PiggyBankPrefs.PurchaseCount", bought("PiggyBank01", "PiggyBank02")],
          purchase=True),
    Grant("the pass's levels", ["LuckyPassPrefs.Level=3", "LuckyPassPrefs.ShownPurchasePopup=true",
                                "LuckyPassPrefs.ReceiveRewards={}"],
          ["tap UI_LuckyPassIcon", "wait 2", "tap Level2/UI_LuckyPassItemFree", "wait 0.3"],
          [marks("LuckyPassPrefs.ReceiveRewards", "NormalReceived", "PremiumReceived")]),
    # A premium pass of last month: this month's first start pays its bank and its levels left unclaimed.
    Grant("the pass's bonus bank", [f"LuckyPassPrefs.LastMonthTime={ticks('2026-11-01T08:00:00Z')}",
                                    "LuckyPassPrefs.IsPurchased=true", "LuckyPassPrefs.BonusStoredPoint=700",
                                    "LuckyPassPrefs.Level=3", 'LuckyPassPrefs.ReceiveRewards={"1": {}, "2": {}}'],
          [until_open("UI_Popup_LuckyPassReveal"), "tap UI_LuckyPass_ClaimButton", "wait 1"],
          ["LuckyPassPrefs.BonusStoredPoint", "LuckyPassPrefs.IsPurchased", "LuckyPassPrefs.Level"], at_start=True),
    # Three card packs and a balloon, for 250 points, in the card season; each duplicate card gives up to 6 points back.
    Grant("a bonus chest and its card packs", ["CardPrefs.BonusChestPoints=300"],
          ["tap btnTabCard", "wait 2", "tap UI_Receiver_BonusChest", "wait 1", "tap ChestMedium/btnPurchase", "wait 1"],
          ["CardPrefs.BonusChestPoints", cards()], now="2026-06-15T12:00:00Z",
          drawn={"CardPrefs.BonusChestPoints": (-250, 6 * 8)}),
    # A race won today, its prize taken from the panel that the lobby opens.
    Grant("the race's prize", ["CompetitionPrefs.State=3", "CompetitionPrefs.ProvidedReward=500",
                               f"CompetitionPrefs.StartTime={ticks('2026-12-29T10:00:00Z')}"],
          [until_open("UI_Panel_Competition"), "tap WinPage", "wait 1", "tap UI_Panel_RewardPage/Background", "wait 1"],
          ["CompetitionPrefs.ProvidedReward"], at_start=True),
    # A period of the league ended in first place; the arena is open past the last stage.
    Grant("the league's prize", ["EndlessLeaguePrefs.IsClaimed=false", "EndlessLeaguePrefs.PendingRewardAmount=3000",
                                 "EndlessLeaguePrefs.LastRank=1"],
          [until_open("UI_Panel_EndlessLeaderboard"), "tap ResultBottom/btnContinue", "wait 1"],
          ["EndlessLeaguePrefs.PendingRewardAmount", "EndlessLeaguePrefs.IsClaimed"], stage=2401, at_start=True),
    # Three floors climbed: the tower's panel opens the box of the first floor with one, and saves.
    Grant("the tower's boxes", ["SkyCatslePrefs.State=2", "SkyCatslePrefs.Level=3", "SkyCatslePrefs.ReceiveRewards={}"],
          ["tap UI_SkyCatsleIcon", "wait 2"], [marks("SkyCatslePrefs.ReceiveRewards")]),
    # Two steps of the festival done: the lobby opens their rewards.
    Grant("the smelt payout", ["SmeltFestivalPrefs.State=2", "SmeltFestivalPrefs.CurrentStep=2",
                               "SmeltFestivalPrefs.RewardReceivedFlags={}"],
          [until_open("UI_Panel_RewardPage"), "tap UI_Panel_RewardPage/Background", "wait 1"],
          [marks("SmeltFestivalPrefs.RewardReceivedFlags")],
          at_start=True),
    # The quest's tile game with two coins face up, on a Thursday: a third coin wins it. A kill after the turned tile
    # is saved leaves three coins up, and any tile turned then wins the coins.
    Grant("the kitty tiles", ["KittyFishQuestPrefs.State=3", "KittyFishQuestPrefs.CurrentStage=0",
                              "KittyFishQuestPrefs.LastStartTime=1798704000",  # that Thursday, 08:00 UTC
                              'KittyFishQuestPrefs.ActiveConcept="KittyFishQuest"',
                              "KittyFishQuestPrefs.TileLayout=[0,0,0,1,1,1,1,2,2,2,0,0]",
                              "KittyFishQuestPrefs.FlippedTiles=[0,0]", "KittyFishQuestPrefs.FlippedTileIndexes=[0,1]",
                              "KittyFishQuestPrefs.MiniGameResult=-1"],
          [until_open("UI_Panel_KittyFishQuestMiniGame"), turn_a_tile(2, 3), "wait 1.5",
           "tap UI_Panel_RewardPage/Background", "wait 1"],
          ["KittyFishQuestPrefs.CurrentStage", "KittyFishQuestPrefs.State", "KittyFishQuestPrefs.AccumulatedAllCoin"],
          now="2026-12-31T12:00:00Z", at_start=True),
    # The chef's first row, of four known colours, solved in its kitchen (opened by the driver, as the developer panel
    # opens it), and its reward taken from its page. The chef is kept out of sight, and a start puts it back to the
    # beginning: the row is set again in the run that claims it. The chef's week began on Monday at 08:00 UTC.
    Grant("the chef's rewards", CHEF,
          ["open UI_Panel_MeowChef", "wait 2", place_fish("Brown", 0), place_fish("RealGreen", 1),
           place_fish("Sky", 2), place_fish("Ivory", 3), "wait 3", "tap UI_Panel_RewardPage/Background", "wait 1"],
          [chef_rewards_taken()], reach=[f"set {path} {value}" for path, _, value in
                                         (setting.partition("=") for setting in CHEF)]),
]
# The season's first set of cards, one of each.
SET_ONE = [{"Key": f"v2:{card['CardId']}", "Count": 1, "IsNew": False} for card in json.loads(
    (ROOT / "assets/config/Card/V2/CardDatabaseV2.json").read_text())["CardList"] if card["SetId"] == 1]
TIGER, CHUSEOK = 0, 1  # the packs' numbers in the package record
GRANTS += [
    # The tiger package bought yesterday, every row reached: the second row's reward is taken from its popup.
    Grant("the tiger package's rows", bought_package(TIGER, "2026-12-28T12:00:00Z", 30, 5),
          ["open UI_Popup_TigerPackage", "wait 2", tap_in_row("Rows/UI_TigerPackageItem", 1, "btnClaim"), "wait 0.5"],
          [received(TIGER)]),
    # A tiger package run out with three of its five rows taken: the start reveals the other two, and pays both.
    Grant("the tiger package's reveal", bought_package(TIGER, "2026-11-20T12:00:00Z", 30, 5)[:-1]
          + ['PackagePrefs._rewardReceiveStatus={"0": {"0": true, "1": true, "2": true}}'],
          [until_open("UI_Popup_TigerPackageReveal"), "tap btnClaimButton", "wait 1"],
          [received(TIGER)], at_start=True),
    # The first stage of the UFO race won: its icon opens the race, which shows the stage's prize, and takes the
    # player to the next stage once it is taken.
    Grant("the UFO race's stage prize", ["UFORacePrefs.State=3", "UFORacePrefs.CurrentStageLevel=0",
                                         "UFORacePrefs.CurrentWinCount=3"],
          ["tap UI_UFORaceIcon", "wait 6", "tap UI_Panel_RewardPage/Background", "wait 1"],
          ["UFORacePrefs.CurrentStageLevel", "UFORacePrefs.State"]),
    # Last week's board ended in first place: its tab shows the place and the prize, and the claim starts a new week.
    Grant("the weekly board's prize", ["LeaderboardPrefs.IsClaimed=false", "LeaderboardPrefs.PendingRewardAmount=2000",
                                       "LeaderboardPrefs.LastRank=1"],
          ["tap btnTabLeaderboard", "wait 2", "tap UI_Leaderboard/ResultBottom/btnContinue", "wait 1"],
          ["LeaderboardPrefs.PendingRewardAmount", "LeaderboardPrefs.IsClaimed"]),
    # The four missions of the mystery gem's first stage done: its panel offers the stage's rewards, and the next
    # stage begins once they are taken.
    Grant("the mystery gem's stage rewards", ["MysteryGemPrefs.CurrentStage=0", "MysteryGemPrefs.CollectGems=[]",
                                              'MysteryGemPrefs.MissionProgress={"0": [9999, 9999, 9999, 9999]}'],
          ["tap UI_MysteryGemIcon", "wait 3", "tap UI_Panel_RewardPage/Background", "wait 1"],
          ["MysteryGemPrefs.CurrentStage"]),
    # Every card of the season's first set owned: its tile offers the set's reward, a card pack among it.
    Grant("a card set's reward", [f"CardPrefs.OwnedCards={json.dumps(SET_ONE)}", "CardPrefs.ClaimedSetRewards=[]",
                                  "CardPrefs.BonusChestPoints=0"],
          ["tap btnTabCard", "wait 2", "tap Sets/Content/Set01", "wait 2", "tap UI_Panel_RewardPage/Background",
           "wait 1"],
          [cards(), "CardPrefs.BonusChestPoints", ("card sets claimed", lambda game: len(
              game.get("CardPrefs.ClaimedSetRewards")))], now="2026-06-15T12:00:00Z",
          drawn={"CardPrefs.BonusChestPoints": (0, 6 * 8)}),
    # The chuseok package bought today, all seven days reached: the third day's box is opened.
    Grant("the chuseok package's days", bought_package(CHUSEOK, "2026-12-29T00:00:00Z", 30, 7),
          ["open UI_Popup_ChuseokPackage", "wait 2", "tap Days/Day3", "wait 0.5"], [received(CHUSEOK)]),
]
# The packs that the store sells through their own popups (opened by the driver, as their icons and the store's tiles
# open them, whatever the date), and the button that buys each; every round buys one as its first purchase. A pack may give a profile picture, which only the first purchase of all unlocks: it is not watched.
PACKS = {"the weekend pack": ("UI_Popup_PurchaseWeekendPack", "WeekendAll/btnPurchase"),
         "the travel deal": ("UI_Popup_PurchaseTravelDealPack", "UI_Popup_PurchaseTravelDealPack/Popup/btnPurchase"),
         "the valentine pack": ("UI_Popup_PurchaseValentinePack", "Content/btnPurchase"),
         "the spring pack": ("UI_Popup_PurchaseSpringPack", "Content/btnPurchase"),
         "the april fools pack": ("UI_Popup_PurchaseAprilFoolsPack", "Content/btnPurchase"),
         "the family pack": ("UI_Popup_PurchaseFamilyPack", "Content/btnPurchase"),
         "the tiger package": ("UI_Popup_TigerPackage", "Content/btnPurchase"),
         "the christmas party": ("UI_Popup_PurchaseChristmasParty", "btnPurchaseAll"),
         "the one-choice pack": ("UI_Popup_PurchaseOneChoicePack", "Buttons/btnBuyAll"),
         "the chef's pack": ("UI_Popup_PurchaseMeowChefPack", "Buttons/btnPurchaseAll"),
         "the chuseok package": ("UI_Popup_ChuseokPackage", "Content/btnBuy")}
GRANTS += [Grant(name, ["PackagePrefs._purchasedPackages={}", "PackagePrefs._rewardReceiveStatus={}"],
                 [f"open {popup}", "wait 4", f"tap {button}", "wait 0.2"],  # some show their buttons last
                 [marks("PackagePrefs._purchasedPackages", "IsPurchased"), bought()], purchase=True)
           for name, (popup, button) in PACKS.items()]


# ---- The game

def scroll_to_bundles(game):
    """The bundles lie below the special offers: the page is rolled down until the first of them is in sight."""
    game.do("move 270 500")
    for _ in range(12):
        if any(node["path"].endswith(BUTTON) for node in game.do("ui")["nodes"]):
            return
        game.do("wheel -1")
        game.do("wait 0.3")


FRAMES = 26  # the profile frames that the game draws: a number past them is no frame, and its screens say so


def tag_value(tag, save):
    """The value that save number `save` gives a member; the name grows, so that the file's length changes."""
    if tag == "PlayPrefs.ProfileName":
        return f"trial {save} " + "~" * (save % 40)
    return save % FRAMES if tag == "ProfilePrefs.ProfileFrameType" else save % 60000


class Game(Driver):
    """One run of the driver on the trial's data folder."""

    def __init__(self, drive, data, seed, now, stage):
        super().__init__([drive, "--data-dir", data, "--now", now, "--seed", str(seed), "--service", "store=ok",
                          "--set", f"PlayPrefs.Stage={stage}", "--set", f"GuidePrefs.Guide={SEEN}"])

    def do(self, command, may_fail=False):
        try:
            return super().do(command, may_fail)
        except Ended as ended:
            raise Failure(str(ended))

    def kill_during(self, steps, window, rng):
        """Plays the steps, and kills the game at a random moment within `window` seconds of sending the last."""
        self.play(steps[:-1])
        last = self.commands(steps[-1])
        for command in last[:-1]:
            self.do(command)
        self.send(last[-1])
        time.sleep(rng.uniform(0, window))
        self.kill()

    def commands(self, step):
        """The commands of a step: a command as it stands, or what a function finds in the game as it is now."""
        return [step] if isinstance(step, str) else step(self)

    def play(self, steps, may_fail=False):
        """Runs the steps one after another, and says how long the last command took, in seconds."""
        took = 0
        for step in steps:
            for command in self.commands(step):
                started = time.monotonic()
                self.do(command, may_fail)
                took = time.monotonic() - started
        return took

    def settle(self):
        """Closes what the lobby opened by itself, and goes to the home tab."""
        self.do("wait 6")
        for _ in range(40):
            screens = self.do("state")["screens"]
            if not screens:
                break
            ways = buttons(self.do("ui")["nodes"], within=screens[-1], pattern=CLOSERS)
            self.do(f"tap {ways[0]}" if ways else "key Escape")
            self.do("wait 1")
        else:
            raise Failure(f"the lobby keeps {screens} open")
        self.do("tap btnTabHome")
        self.do("wait 1")

    def finish(self):
        """Closes the game as the player does, once it has logged no problem."""
        if problems := self.do("problems")["problems"]:
            raise Failure(f"the game logged: {problems}")
        if self.close() != 0:
            raise Failure("the game did not exit cleanly")


class Trial:
    def __init__(self, drive, data, rng):
        self.drive, self.data, self.rng = drive, pathlib.Path(data), rng
        self.saves = 0  # saves begun, each with values of its own
        self.old = {}  # what each member held after the last save that finished, or at the last start
        self.new = {}  # what the save that the kill cut short gave it
        self.purchases = self.coins = None  # in the history, and the coins, as the last start found them
        self.timing = {"save": [], "purchase": []}
        self.starts = 0
        self.now, self.stage = NOW, 600
        self.figures = {"kills during a save": 0, "kills during a purchase of coins or a pack": 0,
                        "of which before the payment": 0,
                        "of which paid, not yet confirmed": 0, "of which confirmed": 0,
                        "of which left a journal for the next start": 0,
                        "starts that found a cut-short save's value": 0}
        self.grants = {grant.name: {"kills": 0, "found paid": 0, "found absent": 0} for grant in GRANTS}
        self.cut = None  # the grant that the last kill cut short: it, what it began from, and what the store says

    def start(self, grant=None):
        """A start where the grant is within reach, or where the last start was."""
        self.starts += 1
        if grant:
            self.now, self.stage = grant.now, grant.stage
        return Game(self.drive, str(self.data), self.starts, self.now, self.stage)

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
            # A grant may pay some of them: what it pays is checked with it.
            if not first and not self.cut and value not in (self.old[tag], self.new.get(tag)):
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
        if self.coins is not None and not self.cut and coins != self.coins + COINS * paid:
            raise Failure(f"{coins} coins after {paid} purchases of {COINS} on top of {self.coins}")
        if self.ledger()[1]:
            raise Failure(f"the store still holds unconfirmed purchases: {self.ledger()[1]}")
        self.purchases, self.coins = purchases, coins
        if not self.cut:
            return game
        cut, self.cut = self.cut, None
        if not self.check_grant(game, *cut):
            return game
        # The grant was claimed once more: the round goes on from what that claim saved.
        game.finish()
        game = self.start()
        game.do("wait 6")
        self.purchases = sum(entry["PurchaseCount"] for entry in game.get("AdditionalPrefs.PurchaseInfoes")
                             if entry["ProductID"] == PRODUCT)
        self.coins = game.get("CurrencyPrefs.Currency")
        self.old = {tag: game.get(tag) for tag in TAGS}
        return game

    # ---- Saves and purchases of coins

    def save(self, game, kill=False):
        self.saves += 1
        values = {tag: tag_value(tag, self.saves) for tag in TAGS}
        commands = [f"set {tag} {json.dumps(value)}" for tag, value in values.items()] + ["focus off"]
        if kill:
            self.new = values
            game.kill_during(commands, self.window("save"), self.rng)
        else:
            self.timing["save"].append(game.play(commands))
            game.do("focus on")
            self.old = values

    def buy(self, game, kill):
        """Buys coins, and says whether they were paid for."""
        game.settle()
        game.do("tap btnTabStore")
        game.do("wait 1")
        scroll_to_bundles(game)
        before = self.ledger()[0]
        # The coins are paid in the frames of the wait: the store writes down the payment, the game grants and saves,
        # and then it tells the store that the purchase is done.
        commands = [f"tap {BUTTON}", "wait 0.2"]
        if not kill:
            self.timing["purchase"].append(game.play(commands))
            if self.ledger()[1]:
                raise Failure(f"a purchase was left unconfirmed: {self.ledger()[1]}")
            return True
        self.figures["kills during a purchase of coins or a pack"] += 1
        game.kill_during(commands, self.window("purchase"), self.rng)
        return self.count_outcome(before) != "before the payment"

    def count_outcome(self, before):
        """Where the kill left a purchase, as the store's ledger tells it."""
        self.figures["of which left a journal for the next start"] += (self.data / JOURNAL).exists()
        written, pending = self.ledger()
        outcome = "before the payment" if written == before else "paid, not yet confirmed" if pending else "confirmed"
        self.figures["of which " + outcome] += 1
        return outcome

    # ---- Grants

    def read(self, game, grant):
        return {label: value(game) for label, value in grant.watch}

    def paid_once(self, grant, before):
        """What the grant makes of the balances and marks that it began from."""
        return {label: before[label] + change if isinstance(change, int) and not isinstance(change, bool) else change
                for label, change in grant.pays.items()}

    def differs(self, grant, found, expected, drawn):
        """The labels that `found` holds otherwise than `expected`, or when `drawn` than `expected` and what the
        grant's draws may add."""
        spread = {label: more for label, (_, more) in grant.drawn.items()} if drawn else {}
        return [label for label in expected
                if not expected[label] <= found[label] <= expected[label] + spread.get(label, 0)]

    def claim(self, game, grant, reach):
        """Claims the grant once more, brought within reach again when `reach`, and says what it paid."""
        game.play(grant.reach * reach + grant.claim, may_fail=True)
        game.do("wait 2")
        return self.read(game, grant)

    def check_grant(self, game, grant, before, paid, killed):
        """A grant that the kill cut short is there once, or absent and claimable. `paid` says, for a purchase,
        whether the store took the payment, and for a grant that was not killed that it must be there. Says whether
        it claimed the grant once more."""
        found = self.read(game, grant)
        once = self.paid_once(grant, before)
        lost, whole = self.differs(grant, found, before, False), self.differs(grant, found, once, True)
        if paid is not None and (whole if paid else lost):
            raise Failure(f"{grant.name}: the store says it was {'paid' if paid else 'not paid'} for, and the start "
                          f"found {found}, begun from {before}")
        if lost and whole:
            raise Failure(f"{grant.name} is in part there: {found}, begun from {before}, paying {grant.pays}")
        if not lost:
            self.grants[grant.name]["found absent"] += killed
            if grant.purchase:
                return False
            if not grant.at_start:
                game.settle()
            after = self.claim(game, grant, reach=True)
            if missing := self.differs(grant, after, self.paid_once(grant, found), True):
                raise Failure(f"{grant.name} was absent after the kill, and its claim then paid {after}, begun from "
                              f"{found}: {missing} are not what it pays")
            return True
        self.grants[grant.name]["found paid"] += killed
        if grant.purchase:
            return False
        if not grant.at_start:
            game.settle()
        # Only the goods: a claim that is refused may still move a mark, as the hidden chef's kitchen starts afresh.
        again = self.claim(game, grant, reach=False)
        if [label for label in self.differs(grant, again, found, False) if label in WALLET or label == CARDS]:
            raise Failure(f"{grant.name} was paid before the kill, and paid again: {again}, from {found}")
        return True

    def prepare(self, game, grant):
        """Brings the grant within reach, and leaves the game as the player would, saved."""
        for value in grant.sets:
            path, _, text = value.partition("=")
            game.do(f"set {path} {text}")
        game.finish()

    def grant_round(self, game, grant, measure):
        """Claims the grant in a start of its own, after one that lets the lobby settle. Kills it unless `measure`."""
        self.prepare(game, grant)
        if not grant.at_start:
            game = self.start(grant)
            game.settle()
            game.finish()
        game = self.start(grant)
        game.settle() if not grant.at_start else game.do("wait 6")
        before = self.read(game, grant)
        if measure:
            grant.window = game.play(grant.reach + grant.claim)
            game.do("wait 2")
            after = self.read(game, grant)
            grant.pays = {label: after[label] - before[label] if isinstance(after[label], int) else after[label]
                          for label in after}
            grant.pays.update({label: change for label, (change, _) in grant.drawn.items()})
            if all(change == 0 for change in grant.pays.values()):
                raise Failure(f"{grant.name} paid nothing: {after}")
            grant.saving = self.writes(game)
            game.finish()
            self.cut = (grant, before, True, False)
            return
        self.grants[grant.name]["kills"] += 1
        self.figures["kills during a purchase of coins or a pack"] += grant.purchase
        ledger = self.ledger()[0]
        moment = self.rng.random()
        if grant.purchase or moment < 0.25:
            # In the claim, and for a purchase in the save before the store is told that it is done.
            game.kill_during(grant.reach + grant.claim, grant.window, self.rng)
        elif moment < 0.5:
            # The player leaves the game halfway through the claim, and it is killed in the save that this brings.
            steps = self.rng.randint(1, len(grant.claim) - 1) if len(grant.claim) > 1 else len(grant.claim)
            game.kill_during(grant.reach + grant.claim[:steps] + ["focus off"], grant.saving, self.rng)
        else:
            game.play(grant.reach + grant.claim + ["wait 2"])
            game.kill_during(["focus off"], grant.saving, self.rng)
        paid = self.count_outcome(ledger) != "before the payment" if grant.purchase else None
        self.cut = (grant, before, paid, True)

    def writes(self, game):
        """Saves, and says how long it took the files to be written, from the moment that the game was told."""
        def newest():
            times = [0]
            for entry in os.scandir(self.data):
                try:
                    times.append(entry.stat().st_mtime_ns)
                except FileNotFoundError:  # a temporary file, renamed meanwhile
                    pass
            return max(times)
        last, started = newest(), time.monotonic()
        game.send("focus off")
        changed, quiet = started, time.monotonic()
        while time.monotonic() - quiet < 0.05:
            if (latest := newest()) != last:
                last, changed, quiet = latest, time.monotonic(), time.monotonic()
            time.sleep(0.0005)
        game.answer("focus off")
        game.do("focus on")
        return 1.2 * (changed - started)

    def round(self, paid, measure=False, grant=None):
        """Checks the last kill, plays one round and kills it. Says how many purchases of coins were paid for in it.
        A round that measures kills only once it is done: with `grant`, one that measures what the grant pays."""
        game = self.start()
        try:
            game = self.check_start(game, paid)
            if grant:
                game.settle()
                self.grant_round(game, grant, measure=True)
                return 0
            if measure:  # the game's usual times, which bound the moments of the kills
                self.save(game)
                paid = int(self.buy(game, kill=False))
                game.kill()
                return paid
            for _ in range(self.rng.randint(0, 2)):
                self.save(game)
            choice = self.rng.random()
            if choice < 0.6:
                game.settle()
                # The packs, many and alike, come up as often together as half the other grants.
                packs = sum(grant.name in PACKS for grant in GRANTS)
                share = 0.5 * (len(GRANTS) - packs) / packs if 0 < packs < len(GRANTS) else 1
                weights = [share if grant.name in PACKS else 1 for grant in GRANTS]
                self.grant_round(game, self.rng.choices(GRANTS, weights)[0], measure=False)
                return 0
            if choice < 0.85:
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
    parser.add_argument("--grants", help="only the grants whose names hold this text")
    options = parser.parse_args()
    GRANTS[:] = [grant for grant in GRANTS if not options.grants or options.grants in grant.name]

    rng = random.Random(options.seed)
    with tempfile.TemporaryDirectory() as scratch:
        data = options.keep or scratch
        os.makedirs(data, exist_ok=True)
        trial = Trial(options.drive, data, rng)
        started, paid, kill = time.monotonic(), 0, 0
        try:
            for _ in range(3):
                paid = trial.round(paid, measure=True)
            for grant in GRANTS:
                paid = trial.round(paid, grant=grant)
            for kill in range(options.kills):
                paid = trial.round(paid)
            trial.round(paid, measure=True)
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
    print(f"  kills in a grant: {sum(counts['kills'] for counts in trial.grants.values())}, each found once there "
          "or wholly absent; an absent one claimed again and paid in full, a paid one claimed again and not paid:")
    for grant in GRANTS:
        counts = ", ".join(f"{what} {count}" for what, count in trial.grants[grant.name].items())
        print(f"    {grant.name}: {counts} (its save took {1000 * grant.saving / 1.2:.1f} ms)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
