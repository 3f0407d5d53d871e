#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "career/TemporaryDirectory.h"
#include "platform/PreferenceStore.h"

namespace {
// Runs paddock-sim with `argumentos` on the career in `datos`, in a child whose files cannot grow past
// one page; the output of both streams and the exit status.
std::pair<std::string, int> SinEspacio(const std::vector<std::string>& argumentos,
                                       const std::filesystem::path& datos) {
    const std::filesystem::path herramienta = std::filesystem::path(PADDOCK_BIN_DIR) / "paddock-sim";
    std::vector<std::string> linea = {"paddock-sim"};
    linea.insert(linea.end(), argumentos.begin(), argumentos.end());
    linea.insert(linea.end(), {"--data-dir", datos.string()});
    std::vector<char*> argv;
    argv.reserve(linea.size() + 1);
    for (std::string& a : linea) argv.push_back(a.data());
    argv.push_back(nullptr);
    // One pipe for both streams: a pipe is not a file, so the limit does not cut the output short.
    int tubo[2];
    if (pipe(tubo) != 0) return {"no pipe", -1};
    pid_t hijo = fork();
    if (hijo == 0) {
        // The store file can be read but no write can grow a file past one page.
        rlimit limite{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limite);
        signal(SIGXFSZ, SIG_IGN);
        close(tubo[0]);
        dup2(tubo[1], 1);
        dup2(tubo[1], 2);
        execv(herramienta.c_str(), argv.data());
        _exit(126);
    }
    close(tubo[1]);
    std::string salida;
    char bloque[4096];
    for (ssize_t n; (n = read(tubo[0], bloque, sizeof bloque)) > 0;)
        salida.append(bloque, static_cast<std::size_t>(n));
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    return {salida, WIFEXITED(estado) ? WEXITSTATUS(estado) : 1000 + estado};
}
}  // namespace

// A career whose writes cannot reach the disk (here a file-size limit, as a full disk would) must not
// be reported as a good run: paddock-sim prints its report, says the career was not saved, exits 1,
// and the career is as it was. The championship stops at the first result it cannot store: here a
// race left awaiting settlement, which the run settles before racing on.
TEST(PaddockSimGuardadoFallido, UnLimiteDeTamanoDeArchivoTerminaConEstado1) {
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(PADDOCK_BIN_DIR) / "paddock-sim"))
        << "build paddock-sim first";
    struct Caso {
        std::vector<std::string> argumentos;
        const char* informe;  // a line of the report, still printed
    };
    const Caso casos[] = {
        {{"race", "--car", "0", "--race", "7", "--seed", "3"}, "Singapur"},
        {{"championship", "--car", "0", "--races", "1", "--seed", "3"}, "championship of car 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos[0]);
        TemporaryDirectory dir;
        const std::filesystem::path datos = dir.path() / "datos";
        std::filesystem::create_directories(datos);
        {
            auto abierta = engine::PreferenceStore::Open(datos / "career.db");
            ASSERT_TRUE(abierta.store) << abierta.error;
            ASSERT_TRUE(abierta.store->SetMany({{"Money", 50000},
                                                {"NumeroCarreraActual_Coche0", 7},
                                                {"ResultadoPorLiquidar_Coche0", 1},
                                                {"CarreraPorLiquidar_Coche0", 7},
                                                {"PosicionPorLiquidar_Coche0", 4}}));
        }  // closed: the file holds the career and there is no log yet
        const auto antes = engine::PreferenceStore::Open(datos / "career.db").store->Entries();
        auto [salida, estado] = SinEspacio(c.argumentos, datos);
        EXPECT_EQ(estado, 1) << salida;
        EXPECT_NE(salida.find("paddock-sim: the career could not be saved"), std::string::npos) << salida;
        EXPECT_NE(salida.find(c.informe), std::string::npos) << "the report is still printed\n" << salida;
        auto despues = engine::PreferenceStore::Open(datos / "career.db");
        ASSERT_TRUE(despues.store) << despues.error;
        EXPECT_EQ(despues.notice, "") << "the career file is whole";
        EXPECT_EQ(despues.store->Entries(), antes);
    }
}
