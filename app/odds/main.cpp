#include <iostream>
#include <string>
#include <vector>

#include "odds_command.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tallyrun::cli::RunOdds(args, std::cin, std::cout, std::cerr);
}
