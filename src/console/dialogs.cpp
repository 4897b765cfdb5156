// dialogs.cpp - which implementation of the dialogs is in use.
#include "console/dialogs.h"

namespace zelmar {

namespace {

Dialogs* plugged = nullptr;

}  // namespace

Dialogs& ActiveDialogs() { return plugged ? *plugged : TerminalDialogs(); }

void SetDialogs(Dialogs* dialogs) { plugged = dialogs; }

}  // namespace zelmar
