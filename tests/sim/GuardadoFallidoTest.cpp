#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "career/TemporaryDirectory.h"
#include "platform/PreferenceStore.h"

// A career whose writes cannot reach the disk (here a file-size limit, as a full disk would) must not
// be reported as a good run: paddock-sim prints its report, says the career was not saved, exits 1.
TEST(PaddockSimGuardadoFallido, UnLimiteDeTamanoDeArchivoTerminaConEstado1) {
    const std::filesystem::path herramienta = std::filesystem::path(PADDOCK_BIN_DIR) / "paddock-sim";
    ASSERT_TRUE(std::filesystem::exists(herramienta)) << "build paddock-sim first: " << herramienta;
    TemporaryDirectory dir;
    const std::filesystem::path datos = dir.path() / "datos";
    std::filesystem::create_directories(datos);
    {
        auto abierta = engine::PreferenceStore::Open(datos / "career.db");
        ASSERT_TRUE(abierta.store) << abierta.error;
        ASSERT_TRUE(abierta.store->SetInt("Money", 50000));
    }  // closed: the file holds the career and there is no log yet
    // One pipe for both streams: a pipe is not a file, so the limit does not cut the output short.
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        // The store file can be read but no write can grow a file past one page.
        rlimit limite{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limite);
        signal(SIGXFSZ, SIG_IGN);
        close(tubo[0]);
        dup2(tubo[1], 1);
        dup2(tubo[1], 2);
        execl(herramienta.c_str(), "paddock-sim", "race", "--car", "0", "--race", "7", "--seed", "3",
              "--data-dir", datos.c_str(), static_cast<char*>(nullptr));
        _exit(126);
    }
    close(tubo[1]);
    std::string salida;
    char bloque[4096];
    for (ssize_t n; (n = read(tubo[0], bloque, sizeof bloque)) > 0;)
        salida.append(bloque, static_cast<std::size_t>(n));
    close(tubo[0]);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado)) << "status " << estado << "\n" << salida;
    EXPECT_EQ(WEXITSTATUS(estado), 1) << salida;
    EXPECT_NE(salida.find("paddock-sim: the career could not be saved"), std::string::npos) << salida;
    EXPECT_NE(salida.find("Singapur"), std::string::npos) << "the report of the race is still printed";
    auto despues = engine::PreferenceStore::Open(datos / "career.db");
    ASSERT_TRUE(despues.store) << despues.error;
    EXPECT_EQ(despues.notice, "") << "the career file is whole";
    EXPECT_EQ(despues.store->GetInt("Money"), 50000);
}
