#include "BattleDialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "BattleChoosers.h"
#include "BattleLogView.h"
#include "info/StatusTexts.h"
#include "screens/StatusDialog.h"
#include "ui/Placement.h"
#include "ui/Session.h"
#include "ui/SpokenNames.h"
#include "ui/StatusPanel.h"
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
      battle_(std::make_unique<Battle>(session.hero, opponent, session.items, session.random,
                                       prompt_, static_cast<BattleScreen&>(*this))),
      battleClock_(*battle_, session.battleOptions),
      heroGauge_(makeGauge(this)),
      opponentGauge_(makeGauge(this)),
      turnCue_(new QLabel(spokenHeroTurn(), this)),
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
    // The log already tells a screen reader whose turn it is.
    turnCue_->setAccessibleName(QString());
    QFont bold = turnCue_->font();
    bold.setBold(true);
    turnCue_->setFont(bold);
    turnCue_->setAlignment(Qt::AlignCenter);
    QSizePolicy keepPlace = turnCue_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);  // the log does not move when the cue goes
    turnCue_->setSizePolicy(keepPlace);
    layout->addWidget(turnCue_);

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

    // Choosers, Sense's status screen and message boxes open in the middle of the battle.
    placeWindowsOver(this, [this](QWidget* window) { centreOver(window, this); });

    clock_.setSingleShot(true);
    clock_.setInterval(battleClock_.periodMilliseconds());
    connect(&clock_, &QTimer::timeout, this, &BattleDialog::tick);
    battleClock_.onChange([this] { followClock(); });
    showBattle();
}

BattleDialog::~BattleDialog() {
    battleClock_.onChange({});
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
    battleClock_.start();
}

bool BattleDialog::event(QEvent* event) {
    // Any modal window over the battle holds its clock: How to play, a status screen, a box of
    // another part of the game, whoever opened it.
    if (event->type() == QEvent::WindowBlocked && !windowOver_) {
        windowOver_.emplace(battleClock_.hold());
    } else if (event->type() == QEvent::WindowUnblocked) {
        windowOver_.reset();
    }
    return QDialog::event(event);
}

void BattleDialog::followClock() {
    if (!battleClock_.running()) {
        clock_.stop();
    } else if (!clock_.isActive()) {
        clock_.start();
    }
}

void BattleDialog::tick() {
    // Each tick restarts the period, so a long action never overlaps the next tick.
    clock_.stop();
    act([this] { battleClock_.tick(); });
}

void BattleDialog::act(const std::function<void()>& command) {
    command();
    showBattle();
    if (battle_->ended() != BattleEnd::None) {
        clock_.stop();
        accept();
    } else {
        followClock();  // the hero's action may have released a waiting clock
    }
}

Answer BattleDialog::BoxPrompt::ask(std::string_view text, Buttons buttons, Icon icon) {
    return over([&] { return boxes_.ask(text, buttons, icon); });
}

Answer BattleDialog::BoxPrompt::askWithDetail(std::string_view text, std::string_view detail,
                                              Buttons buttons, Icon icon) {
    return over([&] { return boxes_.askWithDetail(text, detail, buttons, icon); });
}

Answer BattleDialog::BoxPrompt::askWithDefault(std::string_view text, Buttons buttons, Icon icon,
                                               Answer preset) {
    return over([&] { return boxes_.askWithDefault(text, buttons, icon, preset); });
}

Answer BattleDialog::BoxPrompt::over(const std::function<Answer()>& openBox) {
    // Mended: the clock ran on behind the box, so the opponent kept attacking behind the mercy.
    const BattleClock::Hold box = screen_.battleClock_.hold();
    // The box is read over the battle's last state, the blow that ended it included, with no
    // command offered behind it.
    screen_.showBattle();
    for (int i = 0; i < kCommandCount; ++i) {
        screen_.enableCommand(i, false);
    }
    screen_.showTurnCue();
    const Answer answer = openBox();
    screen_.showBattle();
    return answer;
}

void BattleDialog::abilityClicked() {
    const BattleClock::Hold choosing = battleClock_.hold();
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
    const BattleClock::Hold choosing = battleClock_.hold();
    BattleItemDialog chooser(battle_->hero(), prompt_, this);
    if (chooser.exec() == QDialog::Accepted) {
        act([this, &chooser] { battle_->useItem(chooser.slot()); });
    }
}

void BattleDialog::showStatus(const Character& character) {
    const BattleClock::Hold reading = battleClock_.hold();
    StatusDialog(character, this).exec();
    // What Sense showed stays on the opponent's panel and gauge for the rest of the battle.
    const QString trace = toQString(senseTrace(character));
    opponentPanel_.keepSensed(trace);
    setDescription(opponentGauge_, trace);
}

void BattleDialog::enableCommand(int command, bool on) {
    QPushButton* button = buttons_[command];
    // A command that is disabled with the keyboard on it lets go of the keyboard first, so that it
    // does not pass on to the log; the next turn puts it back on a command.
    if (!on && button->hasFocus()) {
        button->clearFocus();
    }
    button->setEnabled(on);
}

void BattleDialog::showBattle() {
    for (int i = 0; i < kCommandCount; ++i) {
        enableCommand(i, battle_->isEnabled(Command(i)));
    }
    // When the hero's turn comes, the keyboard is on "Attack" unless it is on another command or
    // the player is reading back through the log.
    QWidget* focused = focusWidget();
    const bool onCommand = focused != nullptr && focused->isEnabled() &&
                           std::find(buttons_.begin(), buttons_.end(), focused) != buttons_.end();
    const bool readingBack = focused == log_ && log_->linesBack() > 0;
    if (!onCommand && !readingBack && commandButton(Command::Attack)->isEnabled()) {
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
    showTurnCue();
    heroPanel_.refresh();
    opponentPanel_.refresh();
}

void BattleDialog::showTurnCue() {
    turnCue_->setVisible(commandButton(Command::Attack)->isEnabled());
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
    // The log reads back from wherever the keyboard is.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        log_->scrollByKey(event->key())) {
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
