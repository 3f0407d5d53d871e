#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../career/TemporaryDirectory.h"
#include "CampeonatoConCompras.h"

namespace {
namespace fs = std::filesystem;
using Estado = CampeonatoConCompras::Estado;

// The keys of a race awaiting settlement (stored by the race's end, cleared by its settlement).
bool DePendiente(const std::string& clave) {
    return clave.find("PorLiquidar") != std::string::npos;
}

Estado SinPendiente(Estado e) {
    std::erase_if(e, [](const auto& par) { return DePendiente(par.first); });
    return e;
}

// What scenes write as they open, before any purchase or race: the cars given, the selected car,
// the language, the indicators shown, the sponsor slots' offer states, and the values the
// headquarters derive from the steps bought (checked apart, by NivelSedeCoherente). They are left out
// of the comparison; everything bought, raced or settled stays in it.
Estado Comparable(Estado e) {
    constexpr std::string_view kApertura[] = {
        "CocheComprado_0",   "CocheComprado_1",   "CocheSeleccionado", "Idioma",
        "IdiomaEstablecido", "ConsejosMostrados", "TiempoParadaBoxes", "NivelDesarrolloEquipo"};
    std::erase_if(e, [&](const auto& par) {
        const std::string& clave = par.first;
        for (std::string_view a : kApertura)
            if (clave == a) return true;
        return clave.starts_with("IndicadorCampeonatoMostrado_") || clave.starts_with("EstadoSlot_");
    });
    return e;
}

bool Pendiente(const Estado& e) {
    auto it = e.find("ResultadoPorLiquidar_Coche0");
    return it != e.end() && it->second == engine::PreferenceValue{std::int32_t{1}};
}

int Entero(const Estado& e, const std::string& clave) {
    auto it = e.find(clave);
    const auto* i = it == e.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
    return i ? *i : 0;
}

// The keys whose values differ, for a failure's message.
std::string Diferencias(const Estado& a, const Estado& b) {
    std::ostringstream out;
    Estado todas = a;
    todas.insert(b.begin(), b.end());
    for (const auto& [clave, unused] : todas)
        if (a.count(clave) != b.count(clave) || (a.count(clave) && a.at(clave) != b.at(clave)))
            out << clave << " ";
    return out.str();
}

// What a race's settlement books, the race end having stored its result (places, points and
// distance) with the mark that it awaits settlement: money, the race counter, experience, the
// sponsors' timers and the car's wear.
Estado DeLiquidacion(Estado e) {
    constexpr std::string_view kLiquidacion[] = {
        "Money",         "NumeroCarreraActual_",    "ExperienciaDisponiblePiloto_",
        "ContadorSlot_", "ExpiracionContratoSlot_", "Mantenimiento_"};
    std::erase_if(e, [&](const auto& par) {
        for (std::string_view k : kLiquidacion)
            if (par.first.starts_with(k)) return false;
        return true;
    });
    return e;
}

// The team development level stored is the number of headquarters steps bought.
bool NivelSedeCoherente(const Estado& e) {
    int pasos = 0;
    for (const auto& [clave, valor] : e)
        if (clave.starts_with("MejorasSede") && valor == engine::PreferenceValue{std::int32_t{1}}) ++pasos;
    return Entero(e, "NivelDesarrolloEquipo") == pasos;
}

int Ajuste(const char* variable, int defecto) {
    const char* valor = std::getenv(variable);
    return valor && *valor ? std::atoi(valor) : defecto;
}

// The unkilled run: the career before and after each step, and how long each step took.
struct Referencia {
    std::vector<fs::path> antes;
    std::vector<Estado> estado_antes, estado_despues;
    std::vector<double> segundos;
};

Referencia Jugar(const CampeonatoConCompras& campeonato, const fs::path& carpeta) {
    Referencia r;
    const fs::path datos = carpeta / "datos";
    fs::create_directories(datos);
    CampeonatoConCompras::Preparar(datos);
    for (std::size_t i = 0; i < campeonato.pasos().size(); ++i) {
        r.antes.push_back(carpeta / ("antes_" + std::to_string(i)));
        fs::copy(datos, r.antes.back(), fs::copy_options::recursive);
        r.estado_antes.push_back(Comparable(CampeonatoConCompras::Leer(datos)));
        auto inicio = std::chrono::steady_clock::now();
        EXPECT_EQ(CampeonatoConCompras::Ejecutar(campeonato.pasos()[i], datos), 0)
            << campeonato.pasos()[i].nombre;
        r.segundos.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
        r.estado_despues.push_back(Comparable(CampeonatoConCompras::Leer(datos)));
    }
    return r;
}

// A championship with purchases between races, a random step killed with SIGKILL at a random moment
// (PADDOCK_KILLTEST_RUNS times, 30 unless set; PADDOCK_KILLTEST_SEED chooses the moments). After
// each kill the career opens and is the state before the step or the state after it, as the
// unkilled run left them; a race killed after its result was stored but before it was settled has
// booked nothing of its settlement, and the next start settles it exactly once.
TEST(KillLoop, EveryKillLeavesOneConsistentCareer) {
    TemporaryDirectory carpeta;
    CampeonatoConCompras campeonato(carpeta.path());
    const Referencia ref = Jugar(campeonato, carpeta.path() / "referencia");
    for (std::size_t i = 0; i < ref.segundos.size(); ++i) {
        ASSERT_NE(SinPendiente(ref.estado_antes[i]), SinPendiente(ref.estado_despues[i]))
            << campeonato.pasos()[i].nombre << " changed nothing: the script no longer buys";
    }
    std::mt19937_64 azar(static_cast<std::uint64_t>(Ajuste("PADDOCK_KILLTEST_SEED", 27)));
    const int intentos = Ajuste("PADDOCK_KILLTEST_RUNS", 30);
    int antes = 0, despues = 0, pendientes = 0;
    for (int n = 0; n < intentos; ++n) {
        // Every step as likely, whatever its length, so the purchases are killed as often as the races.
        const std::size_t i = std::uniform_int_distribution<std::size_t>(0, ref.segundos.size() - 1)(azar);
        const double t = std::uniform_real_distribution<double>(0, ref.segundos[i])(azar);
        const auto& paso = campeonato.pasos()[i];
        SCOPED_TRACE("kill " + std::to_string(n) + ": " + paso.nombre + " after " + std::to_string(t) + " s");
        const fs::path datos = carpeta.path() / ("intento_" + std::to_string(n));
        fs::copy(ref.antes[i], datos, fs::copy_options::recursive);
        CampeonatoConCompras::Ejecutar(paso, datos, t);
        const Estado leido = CampeonatoConCompras::Leer(datos);
        EXPECT_TRUE(NivelSedeCoherente(leido)) << "the team level disagrees with the steps bought";
        const Estado e = Comparable(leido);
        if (e == ref.estado_antes[i]) {
            ++antes;
        } else if (SinPendiente(e) == SinPendiente(ref.estado_despues[i]) && !Pendiente(e)) {
            ++despues;
        } else if (paso.carrera && Pendiente(e)) {
            ++pendientes;
            EXPECT_EQ(DeLiquidacion(e), DeLiquidacion(ref.estado_antes[i]))
                << "a race stored for settlement was partly settled: " << Diferencias(e, ref.estado_antes[i]);
            ASSERT_EQ(CampeonatoConCompras::Lanzar(datos), 0);
            const Estado liquidado = Comparable(CampeonatoConCompras::Leer(datos));
            const std::string contador = "NumeroCarreraActual_Coche0";
            EXPECT_FALSE(Pendiente(liquidado));
            EXPECT_EQ(Entero(liquidado, contador), Entero(ref.estado_despues[i], contador));
            EXPECT_EQ(Entero(liquidado, "PuntosTotalesGlobales"),
                      Entero(ref.estado_despues[i], "PuntosTotalesGlobales"));
            ASSERT_EQ(CampeonatoConCompras::Lanzar(datos), 0);
            EXPECT_EQ(Entero(CampeonatoConCompras::Leer(datos), contador), Entero(liquidado, contador))
                << "settled twice";
        } else {
            ADD_FAILURE() << "neither before (" << Diferencias(e, ref.estado_antes[i]) << ") nor after ("
                          << Diferencias(e, ref.estado_despues[i]) << ")";
        }
        fs::remove_all(datos);
    }
    std::printf("%d kills: %d before the step, %d after it, %d awaiting settlement\n", intentos, antes,
                despues, pendientes);
}

}  // namespace
