// korvo-data: makes, shows and checks the game's data files. See DataTool.cpp for the commands.
#include <iostream>
#include <string>
#include <vector>

#include "DataTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return korvo::data::run(args, std::cout, std::cerr);
}
