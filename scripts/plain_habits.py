"""The plain player's habits, as korvo-sim plays them, for the keyboard play-through: how it judges
equipment, what it trains, which group it fights. The numbers are the game's own rules."""

WEAPON, ARMOR, ACCESSORY, MEDICINE = 1, 2, 3, 6
SHIELD, TWO_HANDED = 6, 5
USE_SHIELD = 9  # the ability's index
EQUIPMENT_STOCK = [1, 2, 22, 24, 26, 27, 28, 29, 32, 31]  # the shop's buttons, ITEM.DAT entries
HEALING_STOCK = [3, 4, 5, 11, 13, 8, 9, 10, 12, 15]
GROUPS = ["Ruffians", "Fighters", "Beasts", "Warriors", "Robots"]
EASIEST_FIRST = [0, 1, 2, 4, 3]
RECENT = 20
EMPTY = {"name": "", "category": 7, "subtype": 0, "dice": 0, "sides": 0, "plus": 0, "value": 0,
         "statBonus": 0, "bonusPow": False, "bonusSpd": False, "bonusMag": False, "elements": [],
         "enchantments": [], "ailments": []}


def price(item):
    if item["category"] == 4 and item["subtype"] in (6, 7, 8):  # ammunition counts its pieces
        return item["value"] * item["sides"]
    if item["category"] == 0:
        return item["dice"] * item["sides"]
    return item["value"]


def is_equipment(item):
    return item["category"] in (WEAPON, ARMOR, ACCESSORY)


def heals(item):
    return item["category"] == MEDICINE and item["dice"] > 0


def worn_with(hero, item):
    """The equipment after putting `item` on, as the game places it; None if it cannot go on."""
    eq = list(hero["equipment"])
    if item["category"] == WEAPON:
        eq[0] = item
        if item["subtype"] == TWO_HANDED:
            eq[1] = EMPTY
    elif item["category"] == ARMOR and item["subtype"] == SHIELD:
        if not hero["abilities"][USE_SHIELD] or eq[0]["subtype"] == TWO_HANDED and eq[0]["category"] == WEAPON:
            return None
        eq[1] = item
    elif item["category"] == ARMOR:
        eq[2] = item
    elif item["category"] == ACCESSORY:
        eq[3 if not eq[3]["name"] else 4] = item
    else:
        return None
    return eq


def score(hero, eq):
    """How strong the hero fights with `eq` on, as the simulated players judge equipment."""
    def bonus(flag):
        return sum(i["statBonus"] for i in eq if i.get(flag))
    pow_, spd = hero["pow"] + bonus("bonusPow"), hero["spd"] + bonus("bonusSpd")
    max_hp = hero["maxHp"] * (2 if any("HpUp" in i["enchantments"] for i in eq) else 1)
    right = eq[0]
    blow = pow_ + right["dice"] * (right["sides"] + 1) / 2
    plus = right["plus"] if right["category"] == WEAPON else right["plus"] + eq[1]["plus"]
    hits = min(plus + spd // 2 + pow_ // 3 + 45, 100) / 100
    guard = ([eq[1]] if eq[1]["category"] == ARMOR else []) + eq[2:5]
    evaded = min(max(spd + sum(i["plus"] for i in guard) + 1, 0), 95) / 100
    blocked = min(sum(i["dice"] + i["plus"] for i in guard), 199) / 200
    spell_blocked = min(sum(i["sides"] + i["plus"] for i in guard), 199) / 400
    return blow * hits * max(spd, 1) * max_hp / ((1 - evaded) * (1 - blocked) * (1 - spell_blocked))


def gain(hero, item):
    eq = worn_with(hero, item) if is_equipment(item) else None
    return 0 if eq is None else score(hero, eq) - score(hero, hero["equipment"])


def training_price(stat, x):
    return {"maxHp": (x - 4) * (x - 5) // 2, "pow": (x + 1) ** 2, "spd": (x - 1) ** 2}[stat]


def fighter_steps(hero):
    """The plain player's training: the cheapest of HP, Pow and Spd (weighed 3), while paid."""
    hero, steps = dict(hero), []
    while len(steps) < 200:
        best = "maxHp"
        for stat, weight in (("maxHp", 1), ("pow", 1), ("spd", 3)):
            if weight * training_price(stat, hero[stat]) < training_price(best, hero[best]):
                best = stat
        cost = training_price(best, hero[best])
        if cost > hero["points"]:
            return steps
        hero["points"] -= cost
        hero[best] += 1
        steps.append(best)
    return steps


class Climb:
    def __init__(self):
        self.results = [[] for _ in GROUPS]

    def reaches(self, group, percent):
        last = self.results[group][-RECENT:]
        return len(last) >= RECENT and sum(last) * 100 >= percent * RECENT

    def choose(self, battle):
        """The hardest group won 60 % of its latest fights, the next one now and then."""
        qualified = max([r for r, g in enumerate(EASIEST_FIRST) if self.reaches(g, 60)], default=0)
        current = EASIEST_FIRST[qualified]
        if qualified + 1 >= len(GROUPS) or not self.reaches(current, 60):
            return current
        following = EASIEST_FIRST[qualified + 1]
        every = 2 if len(self.results[following]) < RECENT else 5
        return following if battle % every == every - 1 else current
