#include "FallenDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ProgramIcon.h"

namespace korvo::gui {

FallenDialog::FallenDialog(const QString& heroName, bool hasSavegame, QWidget* parent,
                           const QString& wayBack)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      message_(new QLabel(this)),
      lastSave_(new QPushButton(tr("&Continue from last save"), this)),
      anotherHero_(new QPushButton(tr("&Another hero"), this)),
      quit_(new QPushButton(tr("&Quit"), this)) {
    setWindowTitle(tr("Fallen"));
    setWindowIcon(programIcon());
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const QString lost = hasSavegame ? tr("Everything since the last save is lost. The savegame is "
                                          "untouched.")
                                     : tr("%1 was never saved, so the hero is lost.").arg(heroName);
    QString text = tr("%1 has fallen in the Korvo.").arg(heroName) + QStringLiteral("\n\n") + lost;
    // The way back from a last save in danger, when there is one.
    if (!wayBack.isEmpty()) {
        text += QStringLiteral("\n\n") + wayBack;
    }
    message_->setText(text);
    message_->setTextFormat(Qt::PlainText);  // the hero's name is no markup
    message_->setWordWrap(true);
    // Mended: in a window of fixed size a wrapped text was given the height of one width and
    // drawn at another, so its last lines sat on the buttons. Its width is fixed, and its height
    // is the one its lines take at that width.
    const int width = fontMetrics().averageCharWidth() * 48;
    message_->setFixedWidth(width);
    message_->setMinimumHeight(message_->heightForWidth(width));
    layout->addWidget(message_);

    auto* buttons = new QDialogButtonBox(this);
    for (QPushButton* button : {lastSave_, anotherHero_, quit_}) {
        buttons->addButton(button, QDialogButtonBox::ActionRole);
    }
    layout->addWidget(buttons);
    lastSave_->setEnabled(hasSavegame);
    QPushButton* preset = hasSavegame ? lastSave_ : anotherHero_;
    preset->setDefault(true);
    preset->setFocus();
    connect(lastSave_, &QPushButton::clicked, this, [this] { choose(Choice::LastSave); });
    connect(anotherHero_, &QPushButton::clicked, this, [this] { choose(Choice::AnotherHero); });
    connect(quit_, &QPushButton::clicked, this, [this] { choose(Choice::Quit); });
}

void FallenDialog::choose(Choice choice) {
    choice_ = choice;
    accept();
}

void FallenDialog::reject() {
    // Mended: Escape quit the game, so a second Escape after "You have been defeated." ended the
    // run unasked.
}

}  // namespace korvo::gui
