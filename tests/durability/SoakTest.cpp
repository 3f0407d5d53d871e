#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../career/TemporaryDirectory.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "sim/InformeCampeonato.h"
#include "sim/OpcionesCampeonato.h"
#include "sim/SimuladorCampeonato.h"

namespace {
// The resident memory of this process in kilobytes.
long ResidenteKb() {
    std::ifstream status("/proc/self/status");
    for (std::string linea; std::getline(status, linea);)
        if (linea.rfind("VmRSS:", 0) == 0) return std::atol(linea.c_str() + 6);
    return -1;
}
}  // namespace

// Whole championships of car 0 one after another in one process (PADDOCK_SOAK_SEASONS of them;
// scripts/soak runs it, the test command does not): the resident memory after the last season is
// within 5 % of that after the second. Run in the sanitizer build, LeakSanitizer checks at exit
// that nothing was leaked on the way.
TEST(Soak, ManySeasonsInOneProcessKeepTheirMemory) {
    const char* ajuste = std::getenv("PADDOCK_SOAK_SEASONS");
    if (!ajuste || std::atoi(ajuste) < 2)
        GTEST_SKIP() << "set PADDOCK_SOAK_SEASONS=N (2 or more): scripts/soak";
    const int temporadas = std::atoi(ajuste);
    TemporaryDirectory carpeta;
    engine::Log::SetQuiet(true);
    long tras_segunda = 0;
    for (int t = 1; t <= temporadas; ++t) {
        // The last season's store lets go of the file before the next opens it.
        engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        OpcionesCampeonato opciones;
        opciones.carreras = 24;
        opciones.semilla = static_cast<std::uint64_t>(t);
        opciones.directorio_datos = carpeta.path().string();
        InformeCampeonato informe;
        std::string error;
        ASSERT_EQ(SimuladorCampeonato::Ejecutar(opciones, informe, error), 0)
            << "season " << t << ": " << error;
        ASSERT_EQ(informe.races.size(), 24u);
        const long kb = ResidenteKb();
        std::printf("season %d: resident %ld kB\n", t, kb);
        std::fflush(stdout);
        if (t == 2) tras_segunda = kb;
    }
    const long final_kb = ResidenteKb();
    std::printf("resident after season 2: %ld kB, after season %d: %ld kB (%+.1f %%)\n", tras_segunda,
                temporadas, final_kb,
                100.0 * static_cast<double>(final_kb - tras_segunda) / static_cast<double>(tras_segunda));
    EXPECT_LE(final_kb, tras_segunda * 105 / 100);
}
