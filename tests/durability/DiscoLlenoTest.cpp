#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../career/TemporaryDirectory.h"
#include "CampeonatoConCompras.h"

namespace {
namespace fs = std::filesystem;

// Runs paddock-sim's championship on the career in `datos`, in a child whose files cannot grow past
// `limite` bytes when given (a small disk that fills); the report and the exit status. What it says
// to the player goes to the file `mensajes` beside the career folder.
std::pair<std::string, int> Campeonato(int carreras, const fs::path& datos, std::optional<rlim_t> limite) {
    std::vector<std::string> linea = {std::string(PADDOCK_BIN_DIR) + "/paddock-sim",
                                      "championship",
                                      "--car",
                                      "0",
                                      "--races",
                                      std::to_string(carreras),
                                      "--seed",
                                      "5",
                                      "--json",
                                      "--data-dir",
                                      datos.string()};
    std::vector<char*> argv;
    argv.reserve(linea.size() + 1);
    for (std::string& a : linea) argv.push_back(a.data());
    argv.push_back(nullptr);
    int tubo[2];
    if (pipe(tubo) != 0) return {"no pipe", -1};
    pid_t hijo = fork();
    if (hijo == 0) {
        if (limite) {
            rlimit r{*limite, *limite};
            setrlimit(RLIMIT_FSIZE, &r);
            signal(SIGXFSZ, SIG_IGN);
        }
        close(tubo[0]);
        dup2(tubo[1], 1);
        const std::string mensajes = (datos.parent_path() / "mensajes").string();
        dup2(open(mensajes.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
        execv(argv[0], argv.data());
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

int Contador(const fs::path& datos) {
    auto e = CampeonatoConCompras::Leer(datos);
    auto it = e.find("NumeroCarreraActual_Coche0");
    return it == e.end() ? 0 : std::get<std::int32_t>(it->second);
}
}  // namespace

// The career's disk fills during a championship: the run stops, says so and fails; the career
// holds only races whose settlement was stored whole; once there is room again the championship
// goes on from exactly there, no race settled twice or lost.
TEST(DiscoLleno, AChampionshipStopsWhereTheDiskFillsAndResumesWhenSpaceReturns) {
    TemporaryDirectory carpeta;
    const fs::path datos = carpeta.path() / "datos";
    fs::create_directories(datos);
    CampeonatoConCompras::Preparar(datos);
    // Room for some of the championship's writes, not all of them.
    auto [informe, estado] = Campeonato(3, datos, rlim_t{24} * 1024);
    EXPECT_EQ(estado, 1) << informe;
    std::ifstream mensajes(carpeta.path() / "mensajes");
    const std::string dicho((std::istreambuf_iterator<char>(mensajes)), std::istreambuf_iterator<char>());
    EXPECT_NE(dicho.find("paddock-sim: the career could not be saved"), std::string::npos) << dicho;
    const int guardadas = Contador(datos);
    EXPECT_LT(guardadas, 3) << "the disk never filled: make the room smaller";
    const nlohmann::json lleno = nlohmann::json::parse(informe, nullptr, false);
    ASSERT_FALSE(lleno.is_discarded()) << informe;
    ASSERT_GE(lleno["races"].size(), static_cast<std::size_t>(guardadas));
    for (std::size_t i = 0; i < static_cast<std::size_t>(guardadas); ++i)
        EXPECT_EQ(lleno["races"][i]["counter_after"], static_cast<int>(i) + 1);

    auto [resto, estado_resto] = Campeonato(1, datos, std::nullopt);
    ASSERT_EQ(estado_resto, 0) << resto;
    const nlohmann::json reanudado = nlohmann::json::parse(resto);
    ASSERT_EQ(reanudado["races"].size(), 1u);
    EXPECT_EQ(reanudado["races"][0]["index"], guardadas) << "play resumes at the first race not stored";
    EXPECT_EQ(Contador(datos), guardadas + 1);
}
