#pragma once

#include "records/address_record.h"
#include "resources/help_file.h"

namespace ohmara {

// Every window the shell and the worksheets open passes these option bits to OpenWindow.
inline constexpr int kWindowOptions = 581;

// The run's address lines, bound to the address form and printed in every report heading.
// Start-up sets every byte to code 0 before it reads homevolt.cfg.
AddressRecord& TheAddressRecord();

// Where the stored screens are and how they are shown: passed to every ShowHelpScreen.
HelpFileRecord& TheHelpFileRecord();

// Whether MouseInit found a mouse the last time it ran (start-up, after the command shell).
bool MousePresent();
void RememberMousePresent(bool present);

}  // namespace ohmara
