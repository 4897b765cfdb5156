// exports_callback.cpp - the string callback that receives popped texts.
#include "api/exports.h"

namespace zelmar {
ZelmarStringCallback StringCallback = nullptr;
}

using namespace zelmar;

extern "C" {

int32_t ZelmarSetStringCallback(ZelmarStringCallback callback) {
  StartIfStopped();
  StringCallback = callback;
  return 0;
}
}
