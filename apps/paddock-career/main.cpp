// paddock-career: inspect and edit the career store (see CareerTool).
#include <string>
#include <vector>

#include "CareerTool.h"
#include "platform/FileSizeLimit.h"

int main(int argc, char** argv) {
    engine::FileSizeLimit::ReportInsteadOfDying();
    return CareerTool::Run(std::vector<std::string>(argv + 1, argv + argc));
}
