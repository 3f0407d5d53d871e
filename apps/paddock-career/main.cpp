// paddock-career: inspect and edit the career store (see CareerTool).
#include <string>
#include <vector>

#include "BuildVersion.h"
#include "CareerTool.h"
#include "platform/CommandLine.h"
#include "platform/FileSizeLimit.h"

int main(int argc, char** argv) {
    engine::CommandLine::SetVersion("paddock-career " + BuildVersion::Text());
    engine::FileSizeLimit::ReportInsteadOfDying();
    return CareerTool::Run(std::vector<std::string>(argv + 1, argv + argc));
}
