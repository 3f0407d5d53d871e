#include "ArgumentosTrack.h"

bool ArgumentosTrack::Analizar(const std::vector<std::string>& args, const std::set<std::string>& con_valor,
                               const std::set<std::string>& interruptores, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            posicionales_.push_back(a);
            continue;
        }
        if (interruptores.count(a)) {
            activos_.insert(a);
        } else if (con_valor.count(a)) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            valores_[a] = args[++i];
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

std::string ArgumentosTrack::Valor(const std::string& opcion, const std::string& defecto) const {
    auto it = valores_.find(opcion);
    return it == valores_.end() ? defecto : it->second;
}
