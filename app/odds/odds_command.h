#pragma once
// tallyrun-odds: the window's projection from a will-pay list, for scripts and spreadsheets.
// Every value passes the window's own acceptance rules; nothing here knows a window.

#include <iosfwd>
#include <string>
#include <vector>

namespace tallyrun::cli {

// Runs the command with its arguments (without the program's name), reading the list from the
// named file or standard input. Returns the exit status: 0 done; 1 done, but lines of the list
// were left out (each named on err); 2 a bad option or file (nothing printed on out), or out
// could not be written.
int RunOdds(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err);

}  // namespace tallyrun::cli
