#include "BattleDialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "BattleChoosers.h"
#include "BattleLogView.h"
#include "screens/StatusDialog.h"
#include "ui/Placement.h"
#include "ui/Session.h"
#include "ui/SpokenNames.h"
#include "ui/Text.h"

namespace korvo::gui {

namespace {

// The command captions with a mnemonic letter each (Alt+A, Alt+P, Alt+B, Alt+I, Alt+N); the
// words stay the game's own.
QString commandCaption(int command) {
    constexpr std::array<int, kCommandCount> kMnemonicAt = {0, 0, 1, 0, 2};
    return toQString(COMMAND_LABELS[command]).insert(kMnemonicAt[command], QLatin1Char('&'));
}

QProgressBar* makeGauge(QWidget* parent) {
    auto* gauge = new QProgressBar(parent);
    gauge->setOrientation(Qt::Vertical);
    gauge->setRange(0, Battle::kFullGauge);
    gauge->setTextVisible(false);
    return gauge;
}

}  // namespace

BattleDialog::BattleDialog(Session& session, Character& opponent, StatusPanel& opponentPanel,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint),
      heroPanel_(session.heroPanel),
      opponentPanel_(opponentPanel),
      prompt_(*this, session.prompt),
      battle_(std::make_unique<Battle>(session.hero, opponent, session.random, prompt_,
                                       static_cast<BattleScreen&>(*this))),
      heroGauge_(makeGauge(this)),
      opponentGauge_(makeGauge(this)),
      log_(new BattleLogView(this)) {
    setWindowTitle(tr("Battle"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QGridLayout;
    top->addWidget(heroGauge_, 0, 0, kCommandCount, 1);
    top->addWidget(opponentGauge_, 0, 2, kCommandCount, 1);
    const QSize buttonSize = dialogUnits(this, 60, 14);
    for (int i = 0; i < kCommandCount; ++i) {
        buttons_[i] = new QPushButton(commandCaption(i), this);
        buttons_[i]->setMinimumSize(buttonSize);
        buttons_[i]->setAutoDefault(false);
        buttons_[i]->setEnabled(false);
        top->addWidget(buttons_[i], i, 1, Qt::AlignHCenter);
    }
    top->setColumnStretch(1, 1);
    layout->addLayout(top);

    layout->addWidget(log_);
    setMinimumWidth(dialogUnits(this, 162, 0).width());
    log_->setMinimumWidth(fontMetrics().horizontalAdvance(
        QStringLiteral("The skies darken, and a rain of meteors pummels your enemy!")));

    connect(commandButton(Command::Attack), &QPushButton::clicked, this,
            [this] { act([this] { battle_->attack(); }); });
    connect(commandButton(Command::Parry), &QPushButton::clicked, this,
            [this] { act([this] { battle_->parry(); }); });
    connect(commandButton(Command::Panic), &QPushButton::clicked, this,
            [this] { act([this] { battle_->panic(); }); });
    connect(commandButton(Command::Ability), &QPushButton::clicked, this,
            &BattleDialog::abilityClicked);
    connect(commandButton(Command::Item), &QPushButton::clicked, this, &BattleDialog::itemClicked);

    clock_.setSingleShot(true);
    clock_.setInterval(kTickMilliseconds);
    connect(&clock_, &QTimer::timeout, this, &BattleDialog::tick);
    showBattle();
}

BattleDialog::~BattleDialog() {
    // Whatever way the screen goes, the battle's clean-up runs.
    battle_->requestClose();
}

void BattleDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The screen stands in the middle with the hero's panel left of it and the opponent's right.
    centreOnDesktop(this);
    const QRect frame = frameGeometry();
    const int gap = dialogUnits(this, 4, 0).width();
    placeWindow(&heroPanel_, QPoint(frame.left() - gap - heroPanel_.frameGeometry().width(),
                                    heroPanel_.pos().y()));
    placeWindow(&opponentPanel_, QPoint(frame.right() + gap, opponentPanel_.pos().y()));
    if (battle_->ended() == BattleEnd::None && !clock_.isActive()) {
        clock_.start();
    }
}

void BattleDialog::tick() {
    clock_.stop();
    act([this] { battle_->tick(); });
    if (battle_->ended() == BattleEnd::None) {
        clock_.start();
    }
}

void BattleDialog::withClockStopped(const std::function<void()>& show) {
    const bool wasRunning = clock_.isActive();
    clock_.stop();
    show();
    if (wasRunning && battle_->ended() == BattleEnd::None) {
        clock_.start();
    }
}

void BattleDialog::act(const std::function<void()>& command) {
    const bool clockWasRunning = clock_.isActive();
    command();
    showBattle();
    if (battle_->ended() != BattleEnd::None) {
        clock_.stop();
        accept();
    } else if (clockWasRunning && !clock_.isActive()) {
        clock_.start();  // a message box stopped it
    }
}

Answer BattleDialog::BoxPrompt::ask(std::string_view text, Buttons buttons, Icon icon) {
    // Mended: the clock ran on behind the box, so the opponent kept attacking behind the mercy.
    screen_.clock_.stop();
    // The box is read over the battle's last state, the blow that ended it included, with no
    // command offered behind it.
    screen_.showBattle();
    for (QPushButton* button : screen_.buttons_) {
        button->setEnabled(false);
    }
    const Answer answer = boxes_.ask(text, buttons, icon);
    screen_.showBattle();
    return answer;
}

void BattleDialog::abilityClicked() {
    clock_.stop();
    BattleAbilityDialog chooser(battle_->hero(), this);
    if (chooser.exec() == QDialog::Accepted) {
        switch (chooser.choice()) {
            case BattleAbility::Magic:
                act([this] { castChosenSpell(); });
                break;
            case BattleAbility::Mimic:
                act([this] { useChosenMimicSkill(); });
                break;
            default:
                act([this, &chooser] { battle_->useAbility(chooser.choice()); });
        }
    }
    if (battle_->ended() == BattleEnd::None) {
        clock_.start();
    }
}

bool BattleDialog::castChosenSpell() {
    BattleMagicDialog chooser(battle_->hero(), this);
    return chooser.exec() == QDialog::Accepted &&
           battle_->castSpell(chooser.level(), chooser.column()) != CommandResult::Refused;
}

bool BattleDialog::useChosenMimicSkill() {
    BattleMimicDialog chooser(battle_->hero(), this);
    return chooser.exec() == QDialog::Accepted &&
           battle_->useMimicSkill(chooser.skill()) != CommandResult::Refused;
}

void BattleDialog::itemClicked() {
    clock_.stop();
    BattleItemDialog chooser(battle_->hero(), prompt_, this);
    if (chooser.exec() == QDialog::Accepted) {
        act([this, &chooser] { battle_->useItem(chooser.slot()); });
    }
    if (battle_->ended() == BattleEnd::None) {
        clock_.start();
    }
}

void BattleDialog::showStatus(const Character& character) {
    StatusDialog(character, this).exec();
}

void BattleDialog::showBattle() {
    for (int i = 0; i < kCommandCount; ++i) {
        buttons_[i]->setEnabled(battle_->isEnabled(Command(i)));
    }
    // When the hero's turn comes, the keyboard is on "Attack" unless it is on another command.
    QWidget* focused = focusWidget();
    const bool onCommand = focused != nullptr && focused->isEnabled() &&
                           std::find(buttons_.begin(), buttons_.end(), focused) != buttons_.end();
    if (!onCommand && commandButton(Command::Attack)->isEnabled()) {
        commandButton(Command::Attack)->setFocus();
    }
    heroGauge_->setValue(battle_->heroGauge());
    opponentGauge_->setValue(battle_->opponentGauge());
    setSpokenName(heroGauge_,
                  spokenGauge(GaugeOwner::Hero, battle_->heroGauge(), Battle::kFullGauge));
    setSpokenName(opponentGauge_,
                  spokenGauge(GaugeOwner::Opponent, battle_->opponentGauge(), Battle::kFullGauge));
    log_->showLog(battle_->log());
    log_->setHeroTurn(battle_->isEnabled(Command::Attack));
    heroPanel_.refresh();
    opponentPanel_.refresh();
}

QStringList BattleDialog::logLines() const {
    return log_->lines();
}

void BattleDialog::keyPressEvent(QKeyEvent* event) {
    // Mended: Escape would have closed the screen and ended the battle.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Enter presses the command the keyboard is on; the screen has no default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (enter && focused != nullptr && focused->isEnabled() &&
        std::find(buttons_.begin(), buttons_.end(), focused) != buttons_.end()) {
        event->accept();
        if (!event->isAutoRepeat()) {
            focused->click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void BattleDialog::closeEvent(QCloseEvent* event) {
    // Mended: a close request (Alt+F4) ended the battle at no cost; only Panic! leaves a fight.
    if (battle_->ended() == BattleEnd::None) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void BattleDialog::reject() {
    clock_.stop();
    battle_->requestClose();
    QDialog::reject();
}

}  // namespace korvo::gui
