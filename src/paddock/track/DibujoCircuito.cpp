#include "track/DibujoCircuito.h"

#include <algorithm>
#include <cmath>

#include "track/ConstructorCarretera.h"
#include "track/EstadisticasCircuito.h"
#include "track/FuenteMapaBits.h"
#include "track/GeometriaPista.h"
#include "track/ReglasCircuito.h"
#include "track/ValidadorCircuito.h"

namespace {
using engine::Color;
constexpr Color kHierba = Color::FromRgb(46, 92, 48), kAsfalto = Color::FromRgb(92, 94, 98),
                kBordeAsfalto = Color::FromRgb(200, 200, 200), kPit = Color::FromRgb(128, 130, 136);
constexpr Color kLinea = Color::FromRgb(60, 62, 66), kDrs = Color::FromRgb(60, 230, 90),
                kFrenada = Color::FromRgb(235, 50, 40), kParada = Color::FromRgb(250, 210, 40);
constexpr Color kSalida = Color::FromRgb(255, 140, 0), kBlanco = Color::FromRgb(250, 250, 250),
                kNegro = Color::FromRgb(15, 15, 15), kRojo = Color::FromRgb(210, 30, 30),
                kCian = Color::FromRgb(60, 200, 240);
constexpr Color kFondoHoja = Color::FromRgb(20, 20, 20);
constexpr int kMargen = 50;
}  // namespace

DibujoCircuito::Vista DibujoCircuito::Encuadre(const CircuitoArchivo& c, int lado_maximo, int& ancho,
                                               int& alto) {
    float min_x = 1e30f, max_x = -1e30f, min_z = 1e30f, max_z = -1e30f;
    auto incluir = [&](const engine::Vec3& p) {
        min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
        min_z = std::min(min_z, p.z), max_z = std::max(max_z, p.z);
    };
    for (const NodoCircuito& n : c.vuelta) incluir(n.posicion);
    for (const NodoCircuito& n : c.pitlane) incluir(n.posicion);
    if (min_x > max_x) min_x = max_x = min_z = max_z = 0;
    float w = std::max(max_x - min_x, 1.0f), h = std::max(max_z - min_z, 1.0f);
    Vista v;
    v.escala = static_cast<float>(lado_maximo - 2 * kMargen) / std::max(w, h);
    v.min_x = min_x - kMargen / v.escala;
    v.max_z = max_z + kMargen / v.escala + 30 / v.escala;  // room for the title
    ancho = static_cast<int>(std::ceil(w * v.escala)) + 2 * kMargen;
    alto = static_cast<int>(std::ceil(h * v.escala)) + 2 * kMargen + 30;
    return v;
}

std::optional<engine::Texture> DibujoCircuito::Dibujar(const CircuitoArchivo& c, int lado_maximo,
                                                       std::string& error) {
    if (lado_maximo < kLadoMinimo || lado_maximo > kLadoMaximo) {
        error = "a drawing is " + std::to_string(kLadoMinimo) + " to " + std::to_string(kLadoMaximo) +
                " pixels on its longer side";
        return std::nullopt;
    }
    if (auto problemas = ValidadorCircuito::Validar(c); !problemas.empty()) {
        error = problemas.front().Mensaje() + " (only a valid circuit is drawn)";
        return std::nullopt;
    }
    int ancho = 0, alto = 0;
    Vista v = Encuadre(c, lado_maximo, ancho, alto);
    engine::Texture img(ancho, alto, kHierba);
    Pintor pintor(img);
    Pitlane(pintor, v, c);
    Carretera(pintor, v, c);
    Pianos(pintor, v, c);
    Marcas(pintor, v, c);
    Parrilla(pintor, v, c);
    Leyenda(pintor, c);
    return img;
}

std::optional<engine::Texture> DibujoCircuito::Hoja(const std::vector<engine::Texture>& dibujos, int lado,
                                                    std::string& error) {
    int columnas = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(dibujos.size()))));
    int filas = columnas > 0 ? (static_cast<int>(dibujos.size()) + columnas - 1) / columnas : 0;
    if (columnas == 0 || static_cast<long long>(columnas) * lado > kLadoHojaMaximo ||
        static_cast<long long>(filas) * lado > kLadoHojaMaximo) {
        error = "a sheet of " + std::to_string(dibujos.size()) + " drawings of " + std::to_string(lado) +
                " pixels would pass " + std::to_string(kLadoHojaMaximo) + " pixels on a side";
        return std::nullopt;
    }
    engine::Texture hoja(columnas * lado, filas * lado, kFondoHoja);
    Pintor pintor(hoja);
    for (std::size_t k = 0; k < dibujos.size(); ++k)
        pintor.Paste(dibujos[k], static_cast<int>(k) % columnas * lado,
                     static_cast<int>(k) / columnas * lado);
    return hoja;
}

void DibujoCircuito::Carretera(Pintor& img, const Vista& v, const CircuitoArchivo& c) {
    std::size_t n = c.vuelta.size();
    float ancho = std::max(3.0f, c.superficie.ancho_carretera * v.escala);
    for (int pasada = 0; pasada < 2; ++pasada)
        for (std::size_t i = 0; i < n; ++i) {
            const engine::Vec3 &a = c.vuelta[i].posicion, &b = c.vuelta[(i + 1) % n].posicion;
            img.Line(v.X(a), v.Y(a), v.X(b), v.Y(b), pasada == 0 ? ancho + 2 : ancho,
                     pasada == 0 ? kBordeAsfalto : kAsfalto);
        }
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vec3 &a = c.vuelta[i].posicion, &b = c.vuelta[(i + 1) % n].posicion;
        bool drs = c.vuelta[i].waypoint_zona_DRS && c.vuelta[(i + 1) % n].waypoint_zona_DRS;
        img.Line(v.X(a), v.Y(a), v.X(b), v.Y(b), drs ? std::max(2.5f, ancho * 0.3f) : 1.0f,
                 drs ? kDrs : kLinea);
    }
}

void DibujoCircuito::Pianos(Pintor& img, const Vista& v, const CircuitoArchivo& c) {
    int n = static_cast<int>(c.vuelta.size());
    if (n < 3) return;
    float borde = c.superficie.ancho_carretera * 0.5f;
    float grosor = std::max(2.0f, c.superficie.ancho_piano * v.escala * 1.5f);
    for (const TramoPiano& t : c.superficie.pianos) {
        int largo = ((t.hasta - t.desde) % n + n) % n;
        for (int k = 0; k <= largo; ++k) {
            int i = (t.desde + k) % n;
            const engine::Vec3& a = c.vuelta[static_cast<std::size_t>(i)].posicion;
            const engine::Vec3& b = c.vuelta[static_cast<std::size_t>((i + 1) % n)].posicion;
            engine::Vec3 lado = GeometriaPista::Derecha(b - a) * (t.izquierda ? -borde : borde);
            engine::Vec3 p = a + lado, q = a + (b - a) * 0.5f + lado;
            img.Line(v.X(p), v.Y(p), v.X(q), v.Y(q), grosor, k % 2 == 0 ? kRojo : kBlanco);
        }
    }
}

void DibujoCircuito::Pitlane(Pintor& img, const Vista& v, const CircuitoArchivo& c) {
    std::vector<engine::Vec3> r = ConstructorCarretera::RecorridoPitlane(c);
    float ancho = std::max(2.0f, c.superficie.ancho_pitlane * v.escala);
    for (std::size_t i = 0; i + 1 < r.size(); ++i)
        img.Line(v.X(r[i]), v.Y(r[i]), v.X(r[i + 1]), v.Y(r[i + 1]), ancho, kPit);
    for (const NodoCircuito& p : c.pitlane) {
        if (p.es_punto_parada_pitlane)
            img.Circle(v.X(p.posicion), v.Y(p.posicion), std::max(1.5f, ancho * 0.25f), kParada);
        if (p.es_punto_salida_pitlane)
            img.Circle(v.X(p.posicion), v.Y(p.posicion), std::max(2.5f, ancho * 0.45f), kSalida);
    }
}

void DibujoCircuito::Marcas(Pintor& img, const Vista& v, const CircuitoArchivo& c) {
    float punto = std::max(1.8f, c.superficie.ancho_carretera * v.escala * 0.18f);
    for (const NodoCircuito& n : c.vuelta)
        if (n.waypoint_punto_frenada) img.Circle(v.X(n.posicion), v.Y(n.posicion), punto, kFrenada);
    int rejoin = c.IndiceVuelta(ReglasCircuito::NombreNodo(ReglasCircuito::kIndiceNodoReincorporacion));
    if (rejoin >= 0) {
        const engine::Vec3& p = c.vuelta[static_cast<std::size_t>(rejoin)].posicion;
        img.Circle(v.X(p), v.Y(p), punto * 1.3f, kCian);
    }
    // The start line: a chequered bar across the road at Waypoint_19.
    if (static_cast<int>(c.vuelta.size()) <= ReglasCircuito::kIndiceNodoSalida + 1) return;
    const engine::Vec3& s = c.vuelta[ReglasCircuito::kIndiceNodoSalida].posicion;
    engine::Vec3 dir = (c.vuelta[ReglasCircuito::kIndiceNodoSalida + 1].posicion - s).Normalized();
    engine::Vec3 derecha = GeometriaPista::Derecha(dir);
    float medio = c.superficie.ancho_carretera * 0.5f;
    for (int k = 0; k < 6; ++k) {
        engine::Vec3 a = s + derecha * (-medio + 2 * medio * static_cast<float>(k) / 6);
        engine::Vec3 b = s + derecha * (-medio + 2 * medio * static_cast<float>(k + 1) / 6);
        img.Line(v.X(a), v.Y(a), v.X(b), v.Y(b), std::max(3.0f, 3.0f * v.escala), k % 2 ? kNegro : kBlanco);
    }
}

void DibujoCircuito::Parrilla(Pintor& img, const Vista& v, const CircuitoArchivo& c) {
    for (const PuntoParrilla& g : c.parrilla) {
        float rad = g.rotacion_y / 57.2958f;
        engine::Vec3 f{std::sin(rad), 0, std::cos(rad)};
        engine::Vec3 a = g.posicion - f * 2.5f, b = g.posicion + f * 2.5f;
        img.Line(v.X(a), v.Y(a), v.X(b), v.Y(b), std::max(2.0f, 2.0f * v.escala), kBlanco);
    }
}

void DibujoCircuito::Leyenda(Pintor& img, const CircuitoArchivo& c) {
    EstadisticasCircuito e = EstadisticasCircuito::Calcular(c);
    std::string titulo = std::to_string(c.escena) + "  " + c.nombre;
    Texto(img, 14, 12, titulo, 3, kBlanco);
    std::string datos = std::to_string(e.nodos) + " NODES  " + std::to_string(e.curvas) + " CORNERS  " +
                        std::to_string(e.zonas_drs.size()) + " DRS  PIT " + std::to_string(e.nodos_pitlane);
    Texto(img, 14, 40, datos, 2, kBlanco);
}

void DibujoCircuito::Texto(Pintor& img, int x, int y, const std::string& texto, int escala, engine::Color c) {
    std::string t = FuenteMapaBits::Normalizar(texto);
    for (std::size_t k = 0; k < t.size(); ++k) {
        const std::uint8_t* g = FuenteMapaBits::Glifo(t[k]);
        int ox = x + static_cast<int>(k) * (FuenteMapaBits::kAncho + 1) * escala;
        for (int fila = 0; fila < FuenteMapaBits::kAlto; ++fila)
            for (int col = 0; col < FuenteMapaBits::kAncho; ++col)
                if (g[fila] & (1 << (FuenteMapaBits::kAncho - 1 - col)))
                    img.Block(ox + col * escala, y + fila * escala, escala, escala, c);
    }
}
