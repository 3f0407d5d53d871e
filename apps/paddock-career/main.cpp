// paddock-career: inspect and edit the career store (see CareerTool).
#include <string>
#include <vector>

#include "CareerTool.h"

int main(int argc, char** argv) {
    return CareerTool::Run(std::vector<std::string>(argv + 1, argv + argc));
}
