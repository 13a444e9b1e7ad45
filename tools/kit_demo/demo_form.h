#pragma once

#include <string>

namespace ohmara {

// The demonstration's form: a small record edited in a window through the form manager. The
// record keeps its values between openings; gives a line telling what it holds.
std::string RunDemoForm();

}  // namespace ohmara
