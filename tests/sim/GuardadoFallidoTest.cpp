#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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
    const std::filesystem::path salida = dir.path() / "salida.txt";
    const std::filesystem::path errores = dir.path() / "errores.txt";

    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        // The store file can be read but no write can grow a file past one page.
        rlimit limite{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limite);
        signal(SIGXFSZ, SIG_IGN);
        int out = open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) _exit(125);
        dup2(out, 1);
        dup2(err, 2);
        execl(herramienta.c_str(), "paddock-sim", "race", "--car", "0", "--race", "7", "--seed", "3", "--data-dir",
              datos.c_str(), static_cast<char*>(nullptr));
        _exit(126);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    std::ostringstream texto_errores;
    texto_errores << std::ifstream(errores).rdbuf();
    ASSERT_TRUE(WIFEXITED(estado)) << "status " << estado << "\n" << texto_errores.str();
    EXPECT_EQ(WEXITSTATUS(estado), 1) << texto_errores.str();
    EXPECT_NE(texto_errores.str().find("paddock-sim: the career could not be saved"), std::string::npos)
        << texto_errores.str();
    std::ostringstream informe;
    informe << std::ifstream(salida).rdbuf();
    EXPECT_NE(informe.str().find("Singapur"), std::string::npos) << "the report of the race is still printed";
}
