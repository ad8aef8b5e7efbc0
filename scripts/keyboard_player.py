#!/usr/bin/env python3
"""Plays Korvo by keyboard: xdotool keys go to the focused window, and the hero's state is read
from the savegame the game writes. Started by keyboard-playthrough.sh, which owns the display."""
import argparse
import json
import os
import subprocess
import sys
import time

from plain_habits import (EASIEST_FIRST, EQUIPMENT_STOCK, GROUPS, HEALING_STOCK, RECENT, USE_SHIELD,
                          Climb, fighter_steps, gain, heals, price, training_price)

MENU, BOX = "Main Menu", "Korvo"
AFTER_BATTLE = ("The spoils of victory", "Fallen", MENU)


class Stuck(Exception):
    pass


class Player:
    def __init__(self, args):
        self.args = args
        self.plr = os.path.join(args.game_dir, args.hero + ".plr")
        self.items = self.dump(os.path.join(args.game_dir, "ITEM.DAT"))["items"]
        self.opponents = {o["name"]: o for o in self.dump(os.path.join(args.game_dir, "OPP.DAT"))["opponents"]}
        self.shots_taken = set()
        self.started = time.time()

    def dump(self, path):
        out = subprocess.run([self.args.korvo_data, "dump", path], capture_output=True, text=True, check=True)
        return json.loads(out.stdout)

    # --- the keyboard and the screen
    def alive(self):
        try:
            pid, status = os.waitpid(self.args.game_pid, os.WNOHANG)
        except ChildProcessError:
            return os.path.exists("/proc/%d" % self.args.game_pid)
        return pid == 0

    def focus(self):
        out = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True)
        return out.stdout.strip()

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True)
        time.sleep(0.08)

    def wait(self, *names, timeout=15):
        end = time.time() + timeout
        while time.time() < end:
            if not self.alive():
                raise Stuck("the game ended while waiting for " + " or ".join(names))
            now = self.focus()
            if now in names:
                return now
            time.sleep(0.05)
        raise Stuck("waited for %s, the keyboard is on %r" % (" or ".join(names), self.focus()))

    def shot(self, label):
        if self.args.shots and label not in self.shots_taken:
            self.shots_taken.add(label)
            subprocess.run(["import", "-window", "root", os.path.join(self.args.shots, label + ".png")])

    def to_menu(self):
        """Answers boxes with their default and closes screens until the main menu has the keys."""
        for _ in range(20):
            now = self.focus()
            if now == MENU:
                return
            self.key("Return" if now == BOX else "Escape")
            time.sleep(0.2)
        self.wait(MENU, timeout=2)

    def choose(self, letter, window):
        self.wait(MENU)
        self.key("alt+" + letter, "Return")
        return self.wait(window, BOX)

    def answer(self, keys="Return", then=None):
        self.wait(BOX)
        self.key(keys)
        if then:
            self.wait(then)

    @staticmethod
    def walk(start, target, rows=5):
        """The arrow keys from slot `start` to slot `target` of a grid filled column by column."""
        keys = []
        dc, dr = target // rows - start // rows, target % rows - start % rows
        keys += ["Right"] * dc if dc > 0 else ["Left"] * -dc
        keys += ["Down"] * dr if dr > 0 else ["Up"] * -dr
        return keys

    # --- the hero's state
    def save(self):
        """Saves (Yes to saving a hurt hero) and reads the savegame back."""
        before = os.path.getmtime(self.plr) if os.path.exists(self.plr) else 0
        self.choose("v", BOX)
        self.key("alt+y")  # "Save anyway?" of a hurt hero; nothing on the box that says saved
        end = time.time() + 5
        while time.time() < end and (not os.path.exists(self.plr) or os.path.getmtime(self.plr) == before):
            time.sleep(0.05)
        self.answer("Return", MENU)
        return self.read()

    def read(self):
        return self.dump(self.plr)["hero"]

    # --- the town
    def equip(self, slot):
        self.choose("i", "Inventory")
        self.key(*self.walk(0, slot), "alt+u")
        time.sleep(0.2)
        self.to_menu()

    def sell(self, slots):
        if not slots:
            return
        self.choose("s", "Shop")
        for slot in slots:
            self.key("ctrl+Tab", "ctrl+Tab")  # the Sell page, on its first button
            self.key(*self.walk(0, slot), "Return")
            self.answer("Return", "Shop")
            self.key("ctrl+Tab")  # back to the Equipment page
        self.to_menu()

    def buy(self, page, button):
        """Buys a stock item: Browse, OK on its card, Yes to the question."""
        item = self.items[(EQUIPMENT_STOCK if page == 0 else HEALING_STOCK)[button]]
        self.choose("s", "Shop")
        self.key(*["ctrl+Tab"] * page, *self.walk(0, button), "Return")
        self.wait(item["name"])
        self.shot("03-item-card")
        self.key("Return")
        self.answer("Return", "Shop")
        self.to_menu()

    def heal(self, hero):
        if hero["hp"] >= hero["maxHp"] and not hero.get("ailments", []):
            return
        self.choose("h", "Apothecary")
        cures = [0] if hero["hp"] < hero["maxHp"] else []
        ailing = set(hero.get("ailments", []))
        cures += [row for row, kinds in ((2, {"Poison", "Venom", "Illness"}), (3, {"Curse", "Bind", "Silence"}),
                                         (4, {"Toad", "Undead"})) if ailing & kinds]
        for row in cures:
            self.key(*["Tab"] * row, "Return")
            time.sleep(0.3)
            if self.focus() == BOX:  # the part of the HP the money buys, or why not
                self.key("Return")
                self.wait("Apothecary")
            self.key("Escape")
            if row != cures[-1]:
                self.choose("h", "Apothecary")
        self.to_menu()

    def train(self, hero):
        if hero["pow"] >= 4 and not hero["abilities"][USE_SHIELD] and hero["points"] >= 40:
            self.choose("b", "Abilities")
            self.key(*["Tab"] * USE_SHIELD, "space")
            self.answer("Return", "Abilities")
            self.to_menu()
            hero = dict(hero, points=hero["points"] - 40)
        hero = dict(hero)
        for stat in fighter_steps(hero):
            hero["points"] -= training_price(stat, hero[stat])
            hero[stat] += 1
            self.wait(MENU)
            self.key("F2")
            self.wait(self.args.hero)
            self.key(*["Tab"] * {"maxHp": 0, "pow": 2, "spd": 3}[stat], "Return")
            self.answer("Return", self.args.hero)
            self.key("Escape")
        self.wait(MENU)
        return hero

    def prepare(self, hero):
        """The plain player's town: put on, sell, heal, buy, carry two healing items, train."""
        for _ in range(4):
            gains = [(gain(hero, item), slot) for slot, item in enumerate(hero["inventory"])]
            best, slot = max(gains)
            if best <= 0:
                break
            self.equip(slot)
            hero = self.save()
        surplus = [s for s, i in enumerate(hero["inventory"]) if i["name"] and not heals(i)]
        self.sell(surplus)
        self.heal(hero)
        hero = self.save() if surplus or hero["hp"] < hero["maxHp"] else hero
        # What the money did not heal, the healing carried does, the strongest first.
        for slot in sorted((s for s, i in enumerate(hero["inventory"]) if heals(i)),
                           key=lambda s: -hero["inventory"][s]["dice"]):
            if hero["hp"] >= hero["maxHp"]:
                break
            self.equip(slot)
            hero = self.save()
        for _ in range(3):
            offers = [(gain(hero, self.items[e]), b) for b, e in enumerate(EQUIPMENT_STOCK)
                      if price(self.items[e]) <= hero["money"]]
            best, button = max(offers, default=(0, 0))
            free = [s for s, i in enumerate(hero["inventory"]) if not i["name"]]
            if best <= 0 or not free:
                break
            self.buy(0, button)
            self.equip(free[0])
            hero = self.save()
            self.sell([s for s, i in enumerate(hero["inventory"]) if i["name"] and not heals(i)])
            hero = self.save()
        carried = sum(heals(i) for i in hero["inventory"])
        money, free = hero["money"], sum(not i["name"] for i in hero["inventory"])
        while carried < 2 and free > 0:
            choices = [(self.items[e]["dice"], b) for b, e in enumerate(HEALING_STOCK)
                       if heals(self.items[e]) and not self.items[e]["ailments"] and price(self.items[e]) * 5 <= money]
            if not choices:
                break
            _, button = max(choices, key=lambda c: (c[0], -c[1]))
            self.buy(1, button)
            money -= price(self.items[HEALING_STOCK[button]])
            carried, free = carried + 1, free - 1
        return self.train(hero)

    # --- the Korvo
    def opponent_in_view(self):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                             capture_output=True, text=True).stdout.split()
        for window in ids:
            name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout.strip()
            if name in self.opponents:
                return name
        return None

    def fight(self, group):
        """One visit: the group, Attack at every turn, the boxes; returns the opponent and the
        window the battle ended in."""
        self.choose("k", "Select your opponent")
        self.key(*["Down"] * (group + 1), "Return")
        self.wait("Battle")
        opponent = self.opponent_in_view()
        self.shot("05-first-battle")
        while True:
            now = self.focus()
            if now == "Battle":
                self.key("alt+a")  # nothing happens until the hero's turn comes
            elif now == BOX:
                self.shot("06-first-battle-end")
                self.key("Return")
                time.sleep(0.15)
            elif now in AFTER_BATTLE:
                return opponent, now
            elif not self.alive():
                raise Stuck("the game ended in battle")
            time.sleep(0.05)

    def take_spoils(self, hero, opponent):
        """The spoils that strengthen the hero most, else the dearest, to sell."""
        spoils = list(opponent["equipment"]) + list(opponent["inventory"]) if opponent else []
        takeable = [s for s, item in enumerate(spoils) if price(item) != 0]
        self.shot("07-spoils")
        if not takeable:
            self.key("Return")
            self.answer("alt+y")
            return None
        best = max(takeable, key=lambda s: (gain(hero, spoils[s]), gain(hero, spoils[s]) <= 0 and price(spoils[s])))
        self.key("Tab", *self.walk(takeable[0], best), "Return")  # Tab checks the first takeable
        return spoils[best]["name"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game-pid", type=int, required=True)
    parser.add_argument("--game-dir", required=True)
    parser.add_argument("--korvo-data", required=True)
    parser.add_argument("--battles", type=int, default=120)
    parser.add_argument("--hero", default="Tamsin")
    parser.add_argument("--shots")
    args = parser.parse_args()
    player = Player(args)
    started = time.time()
    try:
        reached = play(player, args)
    except (Stuck, subprocess.CalledProcessError) as failure:
        player.shot("99-stuck")
        print("FAILED: %s (after %.0f s)" % (failure, time.time() - started))
        return 1
    minutes = (time.time() - started) / 60
    if reached:
        print("Fighters first won 50 %% of their latest %d fights at battle %d (%.1f minutes)" % (RECENT, reached, minutes))
    else:
        print("Fighters did not reach 50 %% within %d battles (%.1f minutes)" % (args.battles, minutes))
    return 0


def play(player, args):
    player.wait("Enter your name", timeout=30)
    subprocess.run(["xdotool", "type", "--delay", "60", args.hero], check=True)
    player.key("Return")
    player.wait(MENU)
    player.shot("01-new-hero")
    # The first start asks how the battle clock runs: the highlighted Wait. No fight yet.
    player.choose("k", "Battle clock")
    player.shot("02-clock-question")
    player.key("Return")
    player.wait("Select your opponent")
    player.key("Escape")
    # Options: the Fast battle speed (the same rules, 50 ms a tick).
    player.wait(MENU)
    player.key("alt+p")
    player.wait("Options")
    player.key("alt+f", "Return")
    hero = player.save()
    # The first steps: the Kitchen Knife from the shop, worn, and the points trained.
    player.buy(0, 0)
    player.equip(0)
    player.train(hero)
    player.shot("04-first-steps-done")
    hero = player.save()  # the hero as the first steps left them
    climb, reached = Climb(), None
    for battle in range(1, args.battles + 1):
        group = climb.choose(battle - 1)
        name, end = player.fight(group)
        opponent = player.opponents.get(name)
        won, spoils = end == "The spoils of victory", None
        if won:
            spoils = player.take_spoils(hero, opponent)
        elif end == "Fallen":
            player.shot("08-fallen")
            player.key("Return")  # Continue from last save
        player.to_menu()
        climb.results[group].append(1 if won else 0)
        hero = player.read() if end == "Fallen" else player.save()
        fighters = climb.results[1][-RECENT:]
        if reached is None and len(fighters) >= RECENT and sum(fighters) * 2 >= RECENT:
            reached = battle
        if spoils and spoils not in [i["name"] for i in hero["inventory"]]:
            spoils += " (not in the savegame: another was checked, or it was paid as money)"
        print("battle %3d %5.0fs %-9s %-4s %-20s HP %3d/%-3d $%-5d points %-4d Pow %-2d Spd %-2d Fighters %s%s" % (
            battle, time.time() - player.started, GROUPS[group],
            "won" if won else ("fell" if end == "Fallen" else "lost"), name or "?",
            hero["hp"], hero["maxHp"], hero["money"], hero["points"], hero["pow"], hero["spd"],
            "%d/%d" % (sum(fighters), len(fighters)), ("  took " + spoils) if spoils else ""), flush=True)
        hero = player.prepare(hero)
    player.shot("09-end")
    return reached


if __name__ == "__main__":
    sys.exit(main())
