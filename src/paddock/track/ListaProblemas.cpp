#include "track/ListaProblemas.h"

void ListaProblemas::Anadir(const std::string& nodo, const std::string& regla, const std::string& detalle) {
    if (++por_regla_[regla] <= kMaximoPorRegla) problemas_.push_back({archivo_, nodo, regla, detalle});
}

std::vector<ProblemaCircuito> ListaProblemas::Resultado() const {
    std::vector<ProblemaCircuito> out = problemas_;
    for (const auto& [regla, n] : por_regla_)
        if (n > kMaximoPorRegla)
            out.push_back({archivo_, "", regla, std::to_string(n - kMaximoPorRegla) + " more like these"});
    return out;
}
