// Not a test: saves a picture of each screen, filled with a sample hero, into a folder, for
// looking the screens over (also at QT_SCALE_FACTOR=2), and the pictures of the README and the
// software centre: the main menu with the status panel, and a battle between its two panels.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "Prompt.h"
#include "Random.h"
#include "app/HowToPlayDialog.h"
#include "app/MainMenuDialog.h"
#include "app/NameEntryDialog.h"
#include "app/OptionsDialog.h"
#include "battle/BattleDialog.h"
#include "data/ItemFile.h"
#include "model/ItemDatabase.h"
#include "screens/InventoryDialog.h"
#include "screens/ItemInfoDialog.h"
#include "screens/StatusDialog.h"
#include "town/AbilitiesDialog.h"
#include "town/ApothecaryDialog.h"
#include "town/MagicDialog.h"
#include "town/MimicSkillsDialog.h"
#include "town/ShopDialog.h"
#include "ui/Session.h"
#include "ui/StatusPanel.h"

using namespace korvo;
using namespace korvo::gui;

namespace {

// The hero carries ailments, an enchanted armor and elemental arrows, so the status, inventory and
// item screens all have marks to show.
Character sampleHero() {
    Character hero;
    hero.name = "Ann";
    hero.points = 120;
    hero.abilities[abilityIndex(Ability::Magic)] = 1;
    hero.abilities[abilityIndex(Ability::Mimic)] = 1;
    // Sets two spell entries of the first row, the first column and the healing column.
    hero.spells[0][0] = hero.spells[0][kHealingColumn] = 1;
    hero.learnMimicSkill(2);
    hero.learnMimicSkill(15);
    hero.ailments = Ailment::Poison | Ailment::Sleep;
    hero.equipment[Slot::RightHand] = Item{.dice = 2,
                                           .sides = 6,
                                           .plus = 1,
                                           .value = 80,
                                           .category = Category::Weapon,
                                           .subtype = 1,
                                           .name = "Long Sword"};
    hero.equipment[Slot::Armor] = Item{.enchantments = Enchantment::HpUp,
                                       .ailments = Ailment::Blind,
                                       .dice = 3,
                                       .sides = 1,
                                       .value = 120,
                                       .category = Category::Armor,
                                       .subtype = 4,
                                       .name = "Ring Mail"};
    hero.inventory[0] = Item{.elements = Element::Fire | Element::Holy,
                             .ailments = Ailment::Poison,
                             .dice = 1,
                             .sides = 24,
                             .value = 2,
                             .statBonus = 1,
                             .bonusPow = 1,
                             .category = Category::Range,
                             .subtype = 7,
                             .name = "Fire Arrows"};
    hero.inventory[1] = Item{.ailments = Ailment::Poison | Ailment::Venom,
                             .dice = 10,
                             .value = 15,
                             .category = Category::Medicine,
                             .name = "Antidote"};
    return hero;
}

// processEvents lets the shown widget lay itself out and paint before grab. Hiding it afterwards
// keeps one screen from standing behind the next.
void save(QWidget& widget, const QString& folder, const QString& name) {
    widget.show();
    QApplication::processEvents();
    widget.grab().save(folder + "/" + name + ".png");
    widget.hide();
}

QPixmap grabShown(QWidget& widget) {
    widget.show();
    QApplication::processEvents();
    QPixmap picture = widget.grab();
    widget.hide();
    return picture;
}

// Saves the windows side by side, as they stand on the desktop, on the window background.
void saveSideBySide(const std::vector<QWidget*>& windows, const QString& folder,
                    const QString& name) {
    // The gap separates the windows and also frames the whole sheet.
    constexpr int kGap = 8;
    std::vector<QPixmap> pictures;
    // Width starts at one gap, then each window adds its logical width plus a gap. For example,
    // windows 300 and 200 wide give 8 + 300 + 8 + 200 + 8 = 524. Height is the tallest window.
    QSize size(kGap, 0);
    for (QWidget* window : windows) {
        pictures.push_back(grabShown(*window));
        size.rwidth() += pictures.back().deviceIndependentSize().toSize().width() + kGap;
        size.rheight() =
            std::max(size.height(), pictures.back().deviceIndependentSize().toSize().height());
    }
    // The first grab's ratio is used for the whole sheet, so a scaled run yields a sheet with
    // sharp pixels.
    const qreal ratio = pictures.front().devicePixelRatio();
    // The sheet is sized in device pixels: the logical size plus a gap above and below, times the
    // ratio.
    QPixmap sheet((QSizeF(size.width(), size.height() + 2 * kGap) * ratio).toSize());
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(windows.front()->palette().color(QPalette::Dark));
    QPainter painter(&sheet);
    int left = kGap;
    for (const QPixmap& picture : pictures) {
        // Coordinates are logical because the sheet carries the device pixel ratio.
        painter.drawPixmap(left, kGap, picture);
        left += picture.deviceIndependentSize().toSize().width() + kGap;
    }
    painter.end();
    sheet.save(folder + "/" + name + ".png");
}

// Plays a few turns of a battle with the generator seeded, so the log has lines to show.
void playBattle(BattleDialog& battle) {
    int attacks = 0;
    // The 400-tick cap ends the loop even if the attack button never becomes enabled.
    for (int tick = 0; tick < 400 && attacks < 3 && battle.battle().ended() == BattleEnd::None;
         ++tick) {
        if (battle.commandButton(Command::Attack)->isEnabled()) {
            battle.commandButton(Command::Attack)->click();
            ++attacks;
        } else {
            // Advances the battle when the hero cannot act yet.
            battle.tick();
        }
    }
}

void saveBattle(const Character& hero, const ItemDatabase& items, const QString& folder) {
    // Works on a copy, so the sample hero that main shows on later screens is left unchanged by
    // the fight and keeps its ailments.
    Character fighter = hero;
    fighter.ailments = {};
    Character opponent;
    opponent.name = "Gutter Whelp";
    opponent.hp = opponent.maxHp = 40;
    opponent.pow = 2;
    ScriptedPrompt prompt;
    // Seeded with 7, unlike the unseeded generator in main.
    GameRandom random(7);
    StatusPanel heroPanel;
    StatusPanel opponentPanel;
    // Panels are attached before the dialog is built, so both sides show their figures from the
    // first turn.
    heroPanel.attach(fighter, PanelSide::Hero);
    opponentPanel.attach(opponent, PanelSide::Opponent);
    Session session{fighter, items, prompt, random, {}, heroPanel};
    BattleDialog battle(session, opponent, opponentPanel);
    playBattle(battle);
    // The opponent's panel goes on the right, with the battle between the two panels.
    saveSideBySide({&heroPanel, &battle, &opponentPanel}, folder, "battle");
}

}  // namespace

int main(int argc, char** argv) {
    // Built before the argument check because QApplication removes the Qt options it recognises
    // from argv and lowers argc, so only the tool's own arguments are counted.
    QApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: korvo_screenshots FOLDER [GAME_FOLDER]\n");
        // Exit status 2 signals wrong usage, apart from 0 on success.
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The shop shows the items of a game folder's ITEM.DAT, when one is given.
    const ItemDatabase items = argc == 3 ? loadItemDatabase(argv[2]) : ItemDatabase{};
    // Creates the folder and any missing parents; an existing folder is kept.
    QDir().mkpath(folder);
    Character hero = sampleHero();
    ScriptedPrompt prompt;
    GameRandom random;
    StatusPanel panel;
    panel.attach(hero, PanelSide::Hero);
    // Refreshed before the first grab, so the panel shows the hero's values.
    panel.refresh();
    save(panel, folder, "status-panel");
    // Later town and inventory screens all share this session, with this panel as its status
    // panel.
    Session session{hero, items, prompt, random, {}, panel};
    MainMenuDialog menu(&panel);
    save(menu, folder, "main-menu");
    // Grabs the menu and the panel again, this time placed next to each other.
    saveSideBySide({&menu, &panel}, folder, "main-menu-and-status");
    // Runs with its own session, prompt and seeded generator, leaving this session's state
    // untouched.
    saveBattle(hero, items, folder);
    NameEntryDialog name;
    save(name, folder, "name-entry");
    OptionsDialog options(BattleOptions{});
    save(options, folder, "options");
    AbilitiesDialog abilities(session);
    save(abilities, folder, "abilities");
    MagicDialog magic(session);
    save(magic, folder, "magic");
    magic.levelTabs()->setCurrentIndex(1);  // a page without the cast button
    save(magic, folder, "magic-level-2");
    MimicSkillsDialog mimic(hero);
    save(mimic, folder, "mimic-skills");
    ApothecaryDialog apothecary(session);
    save(apothecary, folder, "apothecary");
    ShopDialog shop(session);
    save(shop, folder, "shop");
    // Each page is selected on the same dialog before it is saved, so one shop gives three
    // pictures.
    for (const auto& [page, picture] : {std::pair{ShopDialog::HealingPage, "shop-healing"},
                                        std::pair{ShopDialog::SellPage, "shop-sell"}}) {
        shop.pages()->setCurrentIndex(page);
        save(shop, folder, picture);
    }
    InventoryDialog inventory(session);
    save(inventory, folder, "inventory");
    // Shows the fire arrows from the first inventory slot, which carry elements, an ailment and a
    // stat bonus.
    ItemInfoDialog arrows(hero.inventory[0]);
    save(arrows, folder, "item-info");
    StatusDialog status(hero);
    save(status, folder, "status");
    HowToPlayDialog howToPlay;
    save(howToPlay, folder, "how-to-play");
    return 0;
}
