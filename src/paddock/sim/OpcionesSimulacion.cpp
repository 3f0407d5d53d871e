#include "sim/OpcionesSimulacion.h"

#include <charconv>
#include <map>

namespace {
bool Entero(const std::string& texto, long long minimo, long long maximo, long long& valor) {
    const char* fin = texto.data() + texto.size();
    auto [p, ec] = std::from_chars(texto.data(), fin, valor);
    return ec == std::errc{} && p == fin && valor >= minimo && valor <= maximo;
}

// Tyre compounds and driving styles by number or by name.
const std::map<std::string, int> kNeumaticos = {{"super_blandos", 0}, {"blandos", 1},           {"medios", 2},
                                                {"duros", 3},         {"lluvia_intermedios", 4}, {"lluvia_extrema", 5}};
const std::map<std::string, int> kConducciones = {{"conservador", 0}, {"equilibrado", 1}, {"apretar", 2}};

bool Nombre(const std::map<std::string, int>& tabla, const std::string& texto, int maximo, int& valor) {
    if (auto it = tabla.find(texto); it != tabla.end()) {
        valor = it->second;
        return true;
    }
    long long n = 0;
    if (!Entero(texto, 0, maximo, n)) return false;
    valor = static_cast<int>(n);
    return true;
}
}  // namespace

std::string OpcionesSimulacion::Uso() {
    return "usage: paddock-sim race --car C [--race J] [--difficulty D] [--tyres T] [--style K] [--seed S]\n"
           "                        [--data-dir DIR] [--policy auto|none] [--script FILE] [--language L] [--json]\n"
           "       paddock-sim training --car C --circuit N --laps K [--tyres T] [--style K] [--seed S]\n"
           "                        [--data-dir DIR] [--policy auto|none] [--script FILE] [--language L] [--json]\n"
           "  C car 0-2, J race 0-23, N circuit 0-23, K laps 1-20, D difficulty 0-2,\n"
           "  T tyres 0-5 or super_blandos|blandos|medios|duros|lluvia_intermedios|lluvia_extrema\n"
           "    (default medios, or lluvia_extrema when it rains at the start),\n"
           "  K style 0-2 or conservador|equilibrado|apretar (default the career's, apretar),\n"
           "  L language es|en (default the saved one)\n";
}

std::optional<OpcionesSimulacion> OpcionesSimulacion::Analizar(const std::vector<std::string>& args,
                                                               std::string& error) {
    OpcionesSimulacion o;
    if (args.empty() || (args[0] != "race" && args[0] != "training")) {
        error = args.empty() ? "missing command: race or training" : "unknown command '" + args[0] + "'";
        return std::nullopt;
    }
    o.modo = args[0] == "race" ? Modo::carrera : Modo::entrenamiento;
    bool vueltas = false, coche = false, circuito = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            o.json = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a.rfind("--", 0) == 0 ? "option " + a + " needs a value" : "unexpected argument '" + a + "'";
            return std::nullopt;
        }
        const std::string& v = args[++i];
        long long n = 0;
        auto mal = [&](const std::string& que) {
            error = "bad value '" + v + "' for " + a + ": " + que;
            return std::nullopt;
        };
        if (a == "--car") {
            if (!Entero(v, 0, 2, n)) return mal("a car 0-2");
            o.coche = static_cast<int>(n);
            coche = true;
        } else if (a == "--race" && o.modo == Modo::carrera) {
            if (!Entero(v, 0, 23, n)) return mal("a race 0-23");
            o.carrera = static_cast<int>(n);
        } else if (a == "--circuit" && o.modo == Modo::entrenamiento) {
            if (!Entero(v, 0, 23, n)) return mal("a circuit 0-23");
            o.circuito = static_cast<int>(n);
            circuito = true;
        } else if (a == "--laps" && o.modo == Modo::entrenamiento) {
            if (!Entero(v, 1, 20, n)) return mal("1-20 laps");
            o.vueltas = static_cast<int>(n);
            vueltas = true;
        } else if (a == "--difficulty") {
            if (!Entero(v, 0, 2, n)) return mal("a difficulty 0-2");
            o.dificultad = static_cast<int>(n);
        } else if (a == "--tyres") {
            int t = 0;
            if (!Nombre(kNeumaticos, v, 5, t)) return mal("a compound 0-5 or its name");
            o.neumaticos = t;
        } else if (a == "--style") {
            int k = 0;
            if (!Nombre(kConducciones, v, 2, k)) return mal("a style 0-2 or its name");
            o.conduccion = k;
        } else if (a == "--seed") {
            unsigned long long s = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
            if (ec != std::errc{} || p != v.data() + v.size()) return mal("a whole number");
            o.semilla = s;
        } else if (a == "--data-dir") {
            if (v.empty()) return mal("a folder");
            o.directorio_datos = v;
        } else if (a == "--policy") {
            if (v != "auto" && v != "none") return mal("auto or none");
            o.politica = v == "auto" ? Politica::automatica : Politica::ninguna;
            o.politica_indicada = true;
        } else if (a == "--script") {
            o.guion = v;
        } else if (a == "--language") {
            if (v != "es" && v != "en") return mal("es or en");
            o.idioma = v == "es" ? 0 : 1;
        } else {
            error = "unknown option '" + a + "' for " + args[0];
            return std::nullopt;
        }
    }
    if (!coche) {
        error = args[0] + " needs --car C";
        return std::nullopt;
    }
    if (o.modo == Modo::entrenamiento && (!circuito || !vueltas)) {
        error = "training needs --circuit N and --laps K";
        return std::nullopt;
    }
    // A script plays the player; the policy then only closes panels unless asked for more.
    if (!o.guion.empty() && !o.politica_indicada) o.politica = Politica::ninguna;
    return o;
}
