// paddock-sim batch, run as a user runs it: the jobs of a file across two processes give, line for
// line and in the file's order, the reports the same runs give one after another; a line that is no
// job and a job that fails each answer with an error object on their line, and the rest go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../career/EjecucionHerramienta.h"
#include "../career/TemporaryDirectory.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {
// The shell command for paddock-sim with `args` (already quoted where they need it).
std::string Sim(const std::string& args) {
    return "env -u PADDOCK_DATA_DIR " + Quote((fs::path(PADDOCK_BIN_DIR) / "paddock-sim").string()) + " " +
           args;
}

std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) lineas.push_back(l);
    return lineas;
}
}  // namespace

TEST(Batch, RunsTheJobsAtOnceAndPrintsTheSequentialReportsInTheFilesOrder) {
    TemporaryDirectory dir;
    const fs::path no_es_carpeta = dir.path() / "a-file";
    std::ofstream(no_es_carpeta) << "not a career\n";
    const std::vector<std::string> trabajos{
        "training --car 0 --circuit 3 --laps 1",
        "training --car 2 --circuit 5 --laps 1 --seed 4 --json",
        "race --car 7",
        "training --car 1 --circuit 2 --laps 1 --data-dir \"" + no_es_carpeta.string() + "\"",
        "training --car 1 --circuit 2 --laps 1 --seed 3 --language en",
    };
    const fs::path archivo = dir.path() / "jobs.txt";
    {
        std::ofstream f(archivo);
        f << "# four jobs and a line that is none\n\n";
        for (const std::string& t : trabajos) f << t << "\n";
    }

    Result lote = RunCapturing(Sim("batch " + Quote(archivo.string()) + " --jobs 2"), dir.path() / "err.txt");
    EXPECT_EQ(lote.status, 1) << lote.err;  // not every job succeeded
    std::vector<std::string> lineas = Lineas(lote.out);
    ASSERT_EQ(lineas.size(), trabajos.size()) << lote.out;

    for (std::size_t i : {0u, 1u, 4u}) {
        Result solo = RunCapturing(Sim(trabajos[i] + " --json"), dir.path() / "err.txt");
        ASSERT_EQ(solo.status, 0) << trabajos[i] << ": " << solo.err;
        ASSERT_TRUE(Json::accept(lineas[i])) << lineas[i];
        // The same report, field for field in the same order, on one line.
        EXPECT_EQ(Json::parse(lineas[i]), Json::parse(solo.out)) << trabajos[i];
    }
    Json mala = Json::parse(lineas[2]);
    EXPECT_EQ(mala["line"], 5);  // the file's own line number, comment and blank counted
    EXPECT_EQ(mala["status"], 2);
    EXPECT_NE(mala["error"].get<std::string>().find("--car"), std::string::npos) << lineas[2];
    Json fallida = Json::parse(lineas[3]);
    EXPECT_EQ(fallida["line"], 6);
    EXPECT_NE(fallida["status"], 0);
    EXPECT_FALSE(fallida["error"].get<std::string>().empty());
}

TEST(Batch, AFileOfGoodJobsSucceedsAndTwoJobsCannotShareACareer) {
    TemporaryDirectory dir;
    const fs::path archivo = dir.path() / "jobs.txt";
    const std::string carpeta = (dir.path() / "career").string();
    std::ofstream(archivo) << "training --car 0 --circuit 1 --laps 1 --data-dir " << carpeta << "\n"
                           << "race --car 1 --data-dir=" << carpeta << "\n";
    Result lote = RunCapturing(Sim("batch " + Quote(archivo.string())), dir.path() / "err.txt");
    std::vector<std::string> lineas = Lineas(lote.out);
    ASSERT_EQ(lineas.size(), 2u) << lote.out;
    EXPECT_EQ(Json::parse(lineas[0])["mode"], "training");
    EXPECT_NE(Json::parse(lineas[1])["error"].get<std::string>().find("line 1"), std::string::npos)
        << lineas[1];
    EXPECT_EQ(lote.status, 1);

    std::ofstream(archivo) << "training --car 0 --circuit 1 --laps 1\n";
    EXPECT_EQ(
        RunCapturing(Sim("batch " + Quote(archivo.string()) + " --jobs 3"), dir.path() / "err.txt").status,
        0);
    // The batch's own command line is checked as every tool's is.
    Result sin_archivo =
        RunCapturing(Sim("batch " + Quote((dir.path() / "none").string())), dir.path() / "err.txt");
    EXPECT_EQ(sin_archivo.status, 2);
    EXPECT_TRUE(sin_archivo.out.empty());
}
