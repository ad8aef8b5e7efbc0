#pragma once

#include <QPointer>
#include <QWidget>

#include "Prompt.h"

namespace korvo::gui {

// The game's message boxes: the core's questions and messages shown as modal QMessageBoxes.
class MessageBoxPrompt final : public Prompt {
public:
    explicit MessageBoxPrompt(QWidget* parent = nullptr) : parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }
    Answer ask(std::string_view text, Buttons buttons, Icon icon) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace korvo::gui
