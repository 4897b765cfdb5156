// exports_faults.cpp - the host turns the library's fault reports off and on.
#include "api/exports.h"
#include "platform/faults.h"

using namespace zelmar;

extern "C" {

int32_t ZelmarSetFaultReports(int32_t on) { return SetFaultReports(on != 0) ? 1 : 0; }
}
