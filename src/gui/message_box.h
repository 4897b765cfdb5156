// message_box.h - a Qt message box built from the style flags scripts give.
#pragma once
#include <QMessageBox>
#include <cstdint>
#include <memory>

namespace zelmar {

// A box with the buttons, icon and default button the flags ask for (the
// button set in the low four bits, the icon in 0x70, the default button in
// 0x300).
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& title, const QString& text, int32_t flags);
// The code (IdOk ... IdNo) of the button that closed `box`; a box closed
// without a button gives Cancel when it has one, else its button that stops.
int32_t MessageBoxCode(const QMessageBox& box, int32_t flags);

}  // namespace zelmar
