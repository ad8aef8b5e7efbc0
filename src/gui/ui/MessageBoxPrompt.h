#pragma once

#include <QPointer>
#include <QWidget>

#include "Prompt.h"

namespace korvo::gui {

// The game's message boxes: the core's questions and messages shown as modal QMessageBoxes, in
// front of the given window or, without one, of the window the player is using.
class MessageBoxPrompt final : public Prompt {
public:
    explicit MessageBoxPrompt(QWidget* parent = nullptr) : parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }
    Answer ask(std::string_view text, Buttons buttons, Icon icon) override;
    Answer askWithDefault(std::string_view text, Buttons buttons, Icon icon,
                          Answer preset) override;
    Answer askWithDetail(std::string_view text, std::string_view detail, Buttons buttons,
                         Icon icon) override;

private:
    QWidget* ownerWindow() const;
    Answer show(std::string_view text, std::string_view detail, Buttons buttons, Icon icon,
                Answer preset);

    QPointer<QWidget> parent_;
};

}  // namespace korvo::gui
