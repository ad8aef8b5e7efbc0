// korvo-sim: replays and simulates battles and careers without a window. See SimTool.cpp for
// the commands.
#include <iostream>
#include <string>
#include <vector>

#include "SimTool.h"
#ifdef KORVO_SIM_PLOT
#include "CareerPlot.h"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef KORVO_SIM_PLOT
    return korvo::sim::run(args, std::cout, std::cerr, korvo::sim::writeCareerPlot);
#else
    return korvo::sim::run(args, std::cout, std::cerr);
#endif
}
