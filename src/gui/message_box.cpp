// message_box.cpp - message box flags to Qt buttons and icons, and the
// clicked button back to its code.
#include "gui/message_box.h"

#include <QPushButton>
#include <span>

#include "console/dialogs.h"

namespace zelmar {

namespace {

// The Qt button that stands for a button code.
QMessageBox::StandardButton QtButton(int32_t code) {
  switch (code) {
    case IdCancel: return QMessageBox::Cancel;
    case IdAbort: return QMessageBox::Abort;
    case IdRetry: return QMessageBox::Retry;
    case IdIgnore: return QMessageBox::Ignore;
    case IdYes: return QMessageBox::Yes;
    case IdNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

constexpr int32_t kIconMask = 0x70;
constexpr int32_t kDefaultButtonMask = 0x300;

QMessageBox::Icon IconOf(int32_t flags) {
  switch (flags & kIconMask) {
    case 0x10: return QMessageBox::Critical;
    case 0x20: return QMessageBox::Question;
    case 0x30: return QMessageBox::Warning;
    case 0x40: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& title, const QString& text, int32_t flags) {
  auto box = std::make_unique<QMessageBox>(IconOf(flags), title, text);
  std::span<const int32_t> buttons = ButtonCodes(flags);
  for (int32_t code : buttons) box->addButton(QtButton(code));
  const size_t defaultIndex = static_cast<size_t>((flags & kDefaultButtonMask) >> 8);
  box->setDefaultButton(QtButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0]));
  // Escape closes the box with the button a closed box stands for.
  box->setEscapeButton(QtButton(EscapeCode(buttons)));
  return box;
}

int32_t MessageBoxCode(const QMessageBox& box, int32_t flags) {
  const QAbstractButton* clicked = box.clickedButton();
  for (int32_t code : ButtonCodes(flags))
    if (clicked && clicked == box.button(QtButton(code))) return code;
  return EscapeCode(ButtonCodes(flags));
}

}  // namespace zelmar
