#include "app/run_state.h"

namespace ohmara {
namespace {

AddressRecord address{};
bool mousePresent = false;

}  // namespace

AddressRecord& TheAddressRecord() { return address; }

HelpFileRecord& TheHelpFileRecord() {
  static HelpFileRecord record;
  return record;
}

bool MousePresent() { return mousePresent; }
void RememberMousePresent(bool present) { mousePresent = present; }

}  // namespace ohmara
