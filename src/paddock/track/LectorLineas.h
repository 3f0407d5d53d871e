#pragma once
#include <optional>
#include <string>
#include <vector>

// Walks the lines of a text file for the circuit, outline and calendar readers: splits each line
// into words at any white space (form feeds, vertical tabs and carriage returns included), passes
// over lines without a word and comments, and remembers the line number for messages.
class LectorLineas {
public:
    enum class Comentarios {
        linea_entera,       // a line whose first word starts with '#' (names may hold '#')
        desde_almohadilla,  // everything from a '#' on
    };

    LectorLineas(const std::string& texto, std::string archivo, Comentarios comentarios);

    // The whole file; nothing, with "FILE: cannot open the file", when it cannot be read.
    static std::optional<std::string> LeerArchivo(const std::string& ruta, std::string& error);

    // Moves to the next line that holds a word; false at the end of the file.
    bool Siguiente();
    // The current line, comment removed; its words, never empty after Siguiente() returned true.
    const std::string& linea() const { return linea_; }
    const std::vector<std::string>& palabras() const { return palabras_; }
    // The text after the first `saltadas` words, white space trimmed at both ends.
    std::string Resto(std::size_t saltadas) const;
    int numero() const { return static_cast<int>(pos_); }
    // "FILE:LINE: what" for the current line.
    std::string Mensaje(const std::string& que) const;

    // A finite float or a whole int written exactly as the text (no spaces, nothing after).
    static bool Real(const std::string& s, float& v);
    static bool Entero(const std::string& s, int& v);

private:
    std::string archivo_;
    Comentarios comentarios_;
    std::vector<std::string> lineas_;
    std::size_t pos_ = 0;
    std::string linea_;
    std::vector<std::string> palabras_;
};
