#include "sim/OpcionesCampeonato.h"

#include <charconv>

namespace {
bool Entero(const std::string& texto, long long minimo, long long maximo, long long& valor) {
    const char* fin = texto.data() + texto.size();
    auto [p, ec] = std::from_chars(texto.data(), fin, valor);
    return ec == std::errc{} && p == fin && valor >= minimo && valor <= maximo;
}
}  // namespace

std::string OpcionesCampeonato::Uso() {
    return "usage: paddock-sim championship --car C [--races N] [--seed S] [--difficulty D] [--data-dir "
           "DIR]\n"
           "                                [--json]\n"
           "  C car 0-2, N races 1-24 (default: to the end of the championship), D difficulty 0-2\n";
}

std::optional<OpcionesCampeonato> OpcionesCampeonato::Analizar(const std::vector<std::string>& args,
                                                               std::string& error) {
    OpcionesCampeonato o;
    if (args.empty() || args[0] != "championship") {
        error = "missing command: championship";
        return std::nullopt;
    }
    bool coche = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            o.json = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error =
                a.rfind("--", 0) == 0 ? "option " + a + " needs a value" : "unexpected argument '" + a + "'";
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
        } else if (a == "--races") {
            if (!Entero(v, 1, 24, n)) return mal("1-24 races");
            o.carreras = static_cast<int>(n);
        } else if (a == "--difficulty") {
            if (!Entero(v, 0, 2, n)) return mal("a difficulty 0-2");
            o.dificultad = static_cast<int>(n);
        } else if (a == "--seed") {
            unsigned long long s = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
            if (ec != std::errc{} || p != v.data() + v.size()) return mal("a whole number");
            o.semilla = s;
        } else if (a == "--data-dir") {
            if (v.empty()) return mal("a folder");
            o.directorio_datos = v;
        } else {
            error = "unknown option '" + a + "' for championship";
            return std::nullopt;
        }
    }
    if (!coche) {
        error = "championship needs --car C";
        return std::nullopt;
    }
    return o;
}
