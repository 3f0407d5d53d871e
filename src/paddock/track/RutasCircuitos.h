#pragma once
#include <string>

// Where the circuit files live: content/circuits/circuit_NN.txt, one per race scene 0..47.
// The folder is PADDOCK_CONTENT_DIR/circuits when that is set, else found from the program's own
// place: PREFIX/content/circuits (a build tree) or PREFIX/share/paddock/content/circuits (an
// installed tree), PREFIX being the folder above the program's bin/; unless a tool or test named it.
class RutasCircuitos {
public:
    static constexpr int kNumeroEscenas = 48;

    static std::string DirectorioCircuitos();
    static void SetDirectorioCircuitos(const std::string& directorio);
    // "circuit_07.txt"
    static std::string NombreArchivo(int escena);
    static std::string RutaCircuito(int escena);
    // The folder of the outlines the circuits are generated from.
    static std::string DirectorioContornos();
};
