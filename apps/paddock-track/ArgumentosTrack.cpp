#include "ArgumentosTrack.h"

CLI::Option* ArgumentosTrack::ConValor(CLI::App& sub, const std::string& opcion, const std::string& ayuda) {
    return sub.add_option_function<std::string>(
        opcion, [this, opcion](const std::string& v) { valores_[opcion] = v; }, ayuda);
}

CLI::Option* ArgumentosTrack::Interruptor(CLI::App& sub, const std::string& opcion,
                                          const std::string& ayuda) {
    return sub.add_flag_callback(
        opcion, [this, opcion] { activos_.insert(opcion); }, ayuda);
}

CLI::Option* ArgumentosTrack::Posicionales(CLI::App& sub, const std::string& nombre,
                                           const std::string& ayuda) {
    return sub.add_option(nombre, posicionales_, ayuda);
}

std::string ArgumentosTrack::Valor(const std::string& opcion, const std::string& defecto) const {
    auto it = valores_.find(opcion);
    return it == valores_.end() ? defecto : it->second;
}
