// korvo-sim: replays and simulates battles without a window. See SimTool.cpp for the commands.
#include <iostream>
#include <string>
#include <vector>

#include "SimTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return korvo::sim::run(args, std::cout, std::cerr);
}
