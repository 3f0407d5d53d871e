#pragma once
#include <map>
#include <string>
#include <vector>

#include "track/ProblemaCircuito.h"

// Collects the problems of one file, keeping at most a handful per rule so that one systematic fault
// does not bury the others.
class ListaProblemas {
public:
    static constexpr int kMaximoPorRegla = 8;

    explicit ListaProblemas(std::string archivo) : archivo_(std::move(archivo)) {}
    void Anadir(const std::string& nodo, const std::string& regla, const std::string& detalle);
    // The problems, with one closing line per rule that had more than the maximum.
    std::vector<ProblemaCircuito> Resultado() const;

private:
    std::string archivo_;
    std::vector<ProblemaCircuito> problemas_;
    std::map<std::string, int> por_regla_;
};
