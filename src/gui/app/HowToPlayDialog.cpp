/*
 * A dialog shows the game's how-to-play page as rich text in a text browser, with one Close
 * button. The page is a single translatable HTML string built by howToPlayText. The constructor
 * sizes the browser from the dialog's font metrics rather than in fixed pixels, and puts the
 * keyboard on the page. Closing by the button or by Escape goes through reject, so the dialog's
 * result is always Rejected; it carries no choice back to the caller.
 */
#include "HowToPlayDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace korvo::gui {

namespace {

// Kept in step with "First steps" and "Keys" in the README.
QString howToPlayText() {
    // The whole page is one tr() call in the QObject context, so a translation replaces it as a
    // unit. Its figures (50 $ to start, 20 for the Kitchen Knife, 40 starting points, training
    // costs of 1, 4, 9 and 16) are literal text, not read from the game's data. A change to prices
    // or costs leaves the page saying the old numbers until this text is edited too. The key list
    // also names shortcuts such as Alt+P and F2; those must be changed here whenever their
    // bindings change.
    return QObject::tr(
        "<h3>First steps</h3>"
        "<p>A new hero fights with bare hands, and bare hands deal no damage: "
        "prepare before you enter the Korvo.</p>"
        "<ol>"
        "<li><b>Shop</b>: on the Equipment page choose a weapon you can pay for (the Kitchen "
        "Knife costs 20 of your 50 $) and press Browse: the item's card shows what it is; "
        "press OK on the card, then Yes to the question to buy it.</li>"
        "<li><b>Inventory</b>: choose the weapon and press Use/equip; it shows as R. Hand on "
        "your panel.</li>"
        "<li><b>Abilities</b>: spend your 40 starting points (Score) on abilities, or click HP, "
        "MP, Pow, Spd or Mag on your panel (F2 takes the keyboard there) to train them. Each "
        "point trained costs more than the one before: Pow costs 1, then 4, 9, 16.</li>"
        "<li><b>Korvo</b>: choose an opponent group and fight.</li>"
        "</ol>"
        "<h3>In battle</h3>"
        "<p>The two bars beside the commands are the turn gauges, yours on the left and your "
        "opponent's on the right. They fill with speed; whoever's gauge is full may act, and "
        "the clock keeps running while you decide (unless you choose Wait in Options).</p>"
        "<ul>"
        "<li><b>Attack</b> strikes with your weapon.</li>"
        "<li><b>Parry</b> waits in a defensive stance for the next blow.</li>"
        "<li><b>Ability...</b> and <b>Item...</b> use what you have learned and carry.</li>"
        "<li><b>Panic!</b> tries to escape; it only works when your skill power is well above "
        "your opponent's.</li>"
        "</ul>"
        "<p>A victory brings the opponent's points and one item of the spoils.</p>"
        "<h3>Between fights</h3>"
        "<p>The <b>Apothecary</b> restores HP and MP and cures ailments for money; when your "
        "money is short of a full heal, Heal HP offers the HP it buys. <b>Save</b> keeps your "
        "hero's progress; nothing else does. Saving a hurt hero asks first.</p>"
        "<h3>If you fall</h3>"
        "<p>A hero who falls in the Korvo is lost back to the last save: everything since then "
        "is gone, and the savegame is not touched. A window then lets you continue from the "
        "last save, play another hero, or quit. When that save is hurt and too poor for a full "
        "heal, sell equipment or spoils at the shop and heal what the money buys.</p>"
        "<h3>Keys</h3>"
        "<ul>"
        "<li>Enter presses the highlighted button; Space checks the focused choice.</li>"
        "<li>Alt with an underlined letter presses that button or choice.</li>"
        "<li>Tab and Shift+Tab move between controls; the arrow keys move within a list or a "
        "group of choices, and the choice goes with them, so Enter takes the choice you "
        "see.</li>"
        "<li>Ctrl+Tab and Ctrl+Shift+Tab turn the pages of the shop, the status screen, the "
        "spells and an item's card; on the page tabs the arrow keys turn them too.</li>"
        "<li>F2 takes the keyboard to your panel, closing the town screen you are in: there "
        "Enter on HP, MP, Pow, Spd or Mag trains it, and Enter on an equipment slot takes it "
        "off. F2 or Escape goes back to the main menu.</li>"
        "<li>Escape closes a screen or chooser, but never leaves a battle: use Panic!.</li>"
        "<li>In battle: Alt+A Attack, Alt+P Parry, Alt+B Ability..., Alt+I Item..., "
        "Alt+N Panic!.</li>"
        "<li>F1 opens this page from any window; the battle waits while it is open.</li>"
        "<li>Shift+F1 (\"What's this?\") tells in a box what the focused control's tooltip "
        "says (a field's training cost, whom a group may draw), then the tooltips on its window "
        "that the keyboard passes by (the Damage line, what Sense showed).</li>"
        "<li>In battle, PgUp and PgDn (or the mouse wheel) read back through every line of the "
        "battle's log, End shows the newest again and Home the first; Tab reaches the log, so a "
        "screen reader reads it.</li>"
        "<li><b>Options...</b> (Alt+P) in the main menu chooses the battle clock, Active (the "
        "game's "
        "own: the clock runs while you choose) or Wait (the clock stops while your turn is "
        "ready), and the battle speed, Slow, Normal or Fast. OK keeps the choice for the next "
        "runs too. When an assistive technology such as a screen reader is active and you have "
        "not chosen yet, Wait is the default.</li>"
        "</ul>");
}

}  // namespace

// page_ is parented to the dialog, which deletes it with itself.
HowToPlayDialog::HowToPlayDialog(QWidget* parent) : QDialog(parent), page_(new QTextBrowser(this)) {
    setWindowTitle(tr("How to play"));
    auto* layout = new QVBoxLayout(this);
    // The string is taken as HTML, so its headings, lists and bold words are rendered rather than
    // shown as tags.
    page_->setHtml(howToPlayText());
    // The page holds no links. With this off, a clicked anchor would only emit a signal and would
    // never replace the page in the browser.
    page_->setOpenLinks(false);
    // Sized in lines of text, so the page grows with the font and the display scale.
    const QFontMetrics metrics = fontMetrics();
    // With an average character width of 7 px and a line spacing of 16 px, the minimum is 504 by
    // 480 px. A larger font or display scale raises both in step.
    page_->setMinimumSize(metrics.averageCharWidth() * 72, metrics.lineSpacing() * 30);
    layout->addWidget(page_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // As the default button it is the one Enter presses in the dialog, even while the browser
    // holds the focus.
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    layout->addWidget(buttons);
    // Close has the reject role, so its click arrives as `rejected`. No `accepted` connection is
    // needed, because the box has no button that accepts.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The keyboard starts on the page, so PgDn and the arrows read on; Enter and Escape close.
    page_->setFocus();
}

}  // namespace korvo::gui
