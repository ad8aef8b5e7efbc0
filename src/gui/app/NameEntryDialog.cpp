#include "NameEntryDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/HeroName.h"
#include "ui/Placement.h"
#include "ui/Text.h"

namespace korvo::gui {

NameEntryDialog::NameEntryDialog(QWidget* parent)
    : QDialog(parent),
      edit_(new QLineEdit(this)),
      ok_(new QPushButton(tr("OK"), this)),
      problem_(new QLabel(this)) {
    setWindowTitle(tr("Enter your name"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(edit_, 0, 0);
    grid->addWidget(ok_, 0, 1);
    grid->addWidget(problem_, 1, 0, 1, 2);
    edit_->setAccessibleName(tr("Your name"));
    edit_->setMinimumWidth(dialogUnits(this, 120, 0).width());
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->hide();

    ok_->setDefault(true);
    ok_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(edit_, &QLineEdit::textChanged, this, &NameEntryDialog::nameEdited);
    edit_->setFocus();
}

void NameEntryDialog::offerHeroes(const QStringList& heroes, const QString& lastHero) {
    if (!heroes.isEmpty()) {
        heroes_ = new QCompleter(heroes, this);
        heroes_->setCaseSensitivity(Qt::CaseInsensitive);
        heroes_->setModelSorting(QCompleter::UnsortedModel);  // the newest first, as given
        heroes_->popup()->setAccessibleName(tr("Saved heroes"));
        edit_->setCompleter(heroes_);
        edit_->installEventFilter(this);
        // The list of saved heroes keeps Enter to itself while it is open: the name in the box,
        // typed whole or taken from the list, is what Enter takes.
        connect(edit_, &QLineEdit::returnPressed, this, [this] {
            if (heroes_->popup()->isVisible() && ok_->isEnabled()) {
                heroes_->popup()->hide();
                ok_->click();
            }
        });
    }
    edit_->setText(lastHero);
    edit_->selectAll();
}

bool NameEntryDialog::eventFilter(QObject* watched, QEvent* event) {
    // Down shows every saved hero, whatever is typed.
    if (watched == edit_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && !heroes_->popup()->isVisible()) {
        heroes_->setCompletionPrefix(QString());
        heroes_->complete();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::string NameEntryDialog::name() const {
    // Mended: closing the window took the name typed, so Escape loaded the hero filled in.
    if (result() != QDialog::Accepted) {
        return {};
    }
    std::string typed = toStdString(edit_->text());
    return heroNameProblem(typed).empty() ? typed : std::string();
}

void NameEntryDialog::nameEdited() {
    const std::string typed = toStdString(edit_->text());
    const std::string_view problem = heroNameProblem(typed);
    ok_->setEnabled(problem.empty());
    // An empty box needs no explanation; only a name that cannot be used says why.
    problem_->setVisible(!problem.empty() && !typed.empty());
    problem_->setText(toQString(problem));
}

}  // namespace korvo::gui
