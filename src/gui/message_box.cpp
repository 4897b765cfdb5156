// message_box.cpp - message box flags to Qt buttons and icons, and the
// clicked button back to its code.
#include "gui/message_box.h"

#include <QPushButton>
#include <array>
#include <span>

#include "console/dialogs.h"

namespace zelmar {

namespace {

struct Button {
  QMessageBox::StandardButton qt;
  int32_t code;
};

constexpr std::array<Button, 1> kOk{{{QMessageBox::Ok, IdOk}}};
constexpr std::array<Button, 2> kOkCancel{{{QMessageBox::Ok, IdOk}, {QMessageBox::Cancel, IdCancel}}};
constexpr std::array<Button, 3> kAbortRetryIgnore{
    {{QMessageBox::Abort, IdAbort}, {QMessageBox::Retry, IdRetry}, {QMessageBox::Ignore, IdIgnore}}};
constexpr std::array<Button, 3> kYesNoCancel{
    {{QMessageBox::Yes, IdYes}, {QMessageBox::No, IdNo}, {QMessageBox::Cancel, IdCancel}}};
constexpr std::array<Button, 2> kYesNo{{{QMessageBox::Yes, IdYes}, {QMessageBox::No, IdNo}}};
constexpr std::array<Button, 2> kRetryCancel{{{QMessageBox::Retry, IdRetry}, {QMessageBox::Cancel, IdCancel}}};

constexpr int32_t kIconMask = 0x70;
constexpr int32_t kDefaultButtonMask = 0x300;

// A button set the box does not know shows OK alone, as the terminal form does.
std::span<const Button> ButtonsOf(int32_t flags) {
  switch (flags & kButtonsMask) {
    case ButtonsOkCancel: return kOkCancel;
    case ButtonsAbortRetryIgnore: return kAbortRetryIgnore;
    case ButtonsYesNoCancel: return kYesNoCancel;
    case ButtonsYesNo: return kYesNo;
    case ButtonsRetryCancel: return kRetryCancel;
    default: return kOk;
  }
}

QMessageBox::Icon IconOf(int32_t flags) {
  switch (flags & kIconMask) {
    case 0x10: return QMessageBox::Critical;
    case 0x20: return QMessageBox::Question;
    case 0x30: return QMessageBox::Warning;
    case 0x40: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Closing without a button: Cancel when there is one, else the button that
// stops (OK, Abort, No), never Retry.
int32_t EscapeCode(std::span<const Button> buttons) {
  for (const Button& b : buttons)
    if (b.code == IdCancel) return IdCancel;
  return buttons.front().code == IdYes ? IdNo : buttons.front().code;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& title, const QString& text, int32_t flags) {
  auto box = std::make_unique<QMessageBox>(IconOf(flags), title, text);
  std::span<const Button> buttons = ButtonsOf(flags);
  for (const Button& b : buttons) box->addButton(b.qt);
  const size_t defaultIndex = static_cast<size_t>((flags & kDefaultButtonMask) >> 8);
  box->setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0].qt);
  // Escape closes the box with the button a closed box stands for.
  for (const Button& b : buttons)
    if (b.code == EscapeCode(buttons)) box->setEscapeButton(b.qt);
  return box;
}

int32_t MessageBoxCode(const QMessageBox& box, int32_t flags) {
  std::span<const Button> buttons = ButtonsOf(flags);
  const QAbstractButton* clicked = box.clickedButton();
  for (const Button& b : buttons)
    if (clicked && clicked == box.button(b.qt)) return b.code;
  return EscapeCode(buttons);
}

}  // namespace zelmar
