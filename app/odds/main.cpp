#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "odds_command.h"

int main(int argc, char* argv[]) {
#ifdef SIGPIPE
    // A closed pipe is a write error (EPIPE, exit 2), not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tallyrun::cli::RunOdds(args, std::cin, std::cout, std::cerr);
}
