#pragma once
// Whole will-pays screens as sites and tote screens write them, and the check of what the
// screen reader makes of them. A race is drawn (1 to 24 runners, 2 to 5 pools with their units,
// will pays to $999,999.99, scratches, coupled entries, runners without a will pay in a pool)
// and written as a table: a runner column (perhaps a post position beside the program
// number), perhaps the names and the jockeys, a column a pool headed in the
// ways sites head them ("$2 DBL", "Pick 4 ($.50)", "50c P5"), tabs or padded blanks, amounts
// with and without "$" and thousands commas, titles above, names in tabbed rows that the
// heading has no column for, CRLF.

#include <string>
#include <vector>

#include "list_generator.h"
#include "tallyrun/screen_list.h"

namespace tallyrun::testing {

struct GeneratedScreen {
    int field = 0;
    std::vector<ScreenPool> pools;  // the truth, in the heading's order (columns not compared)
    FieldTable<bool> scratched{};
    std::string text;
    std::string writer;        // how it was written, for reports
    std::vector<int> leftOut;  // the title lines above the heading, which the reader reads past
    // Padded rows whose first amount, a plain number after the name, may be the name's own
    // ("3  Route  66  $60"): reported, never read; a runner with no other row is not taken.
    std::vector<int> unclear;
};

GeneratedScreen GenerateScreen(Choices& choices);

// Empty when the screen reads back as drawn, else what is wrong.
std::string CheckScreen(const GeneratedScreen& generated);

}  // namespace tallyrun::testing
