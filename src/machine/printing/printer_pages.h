#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ohmara {

// One printed page: kPrinterPageLines lines of code page 437 characters, without control
// codes and trailing blanks.
using PrintedPage = std::vector<std::string>;

// Lays a job out as a line printer would: a line feed advances one line, a carriage return goes
// back to the first column, 66 lines make a page, and a form feed (never sent by this program)
// moves to the top of the next page. Other control codes print nothing. A job ending part-way
// down a page still fills that page; an empty job has no pages.
std::vector<PrintedPage> LayOutPages(std::string_view job);

}  // namespace ohmara
