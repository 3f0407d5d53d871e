#include "track/TrazadoContorno.h"

#include <algorithm>
#include <cmath>

namespace {
struct P2 {
    double x, y;
};
P2 operator-(P2 a, P2 b) {
    return {a.x - b.x, a.y - b.y};
}
P2 operator+(P2 a, P2 b) {
    return {a.x + b.x, a.y + b.y};
}
P2 operator*(P2 a, double k) {
    return {a.x * k, a.y * k};
}
double Largo(P2 a) {
    return std::hypot(a.x, a.y);
}
P2 Unitario(P2 a) {
    double l = Largo(a);
    return l > 1e-12 ? a * (1.0 / l) : P2{0, 0};
}
double Cruz(P2 a, P2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr double kPasoArco = 1.0 / 57.29577951308232;  // one degree
}  // namespace

TrazadoContorno::TrazadoContorno(const ContornoCircuito& contorno, float longitud, float radio_minimo) {
    double perimetro = 0;
    std::size_t n = contorno.vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const VerticeContorno &a = contorno.vertices[i], &b = contorno.vertices[(i + 1) % n];
        perimetro += std::hypot(b.x - a.x, b.y - a.y);
    }
    escala_ = perimetro > 0 ? static_cast<float>(longitud / perimetro) : 1.0f;
    // Rounding the corners shortens the line; rescale until it has the wanted length.
    for (int vuelta = 0; vuelta < 12; ++vuelta) {
        Trazar(contorno, escala_, radio_minimo);
        float l = this->longitud();
        if (l <= 0 || std::fabs(l - longitud) < 1e-3f * longitud) break;
        escala_ *= longitud / l;
    }
    Trazar(contorno, escala_, radio_minimo);
    // Remove the last small error so that the nodes close the lap evenly.
    float l = this->longitud();
    if (l > 0)
        for (float& s : acumulado_) s *= longitud / l;
}

void TrazadoContorno::Trazar(const ContornoCircuito& c, float escala, float radio_minimo) {
    std::size_t n = c.vertices.size();
    std::vector<P2> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = P2{c.vertices[i].x - c.vertices[0].x, c.vertices[i].y - c.vertices[0].y} * escala;
    std::vector<P2> linea;
    for (std::size_t i = 0; i < n; ++i) {
        P2 a = v[(i + n - 1) % n], p = v[i], b = v[(i + 1) % n];
        P2 u = Unitario(p - a), w = Unitario(b - p);
        double theta = std::atan2(std::fabs(Cruz(u, w)), u.x * w.x + u.y * w.y);
        if (theta < 0.5 * kPasoArco) {
            linea.push_back(p);
            continue;
        }
        double r = std::max<double>(
            (c.vertices[i].radio > 0 ? c.vertices[i].radio : c.radio_defecto) * escala, radio_minimo);
        double t = r * std::tan(theta / 2);
        double t_max = 0.5 * std::min(Largo(p - a), Largo(b - p));
        if (t > t_max) {
            t = t_max;
            r = t / std::tan(theta / 2);
        }
        bool izquierda = Cruz(u, w) > 0;
        P2 normal = izquierda ? P2{-u.y, u.x} : P2{u.y, -u.x};
        P2 t1 = p - u * t, centro = t1 + normal * r;
        P2 radial = t1 - centro;
        int pasos = std::max(1, static_cast<int>(std::ceil(theta / kPasoArco)));
        for (int k = 0; k <= pasos; ++k) {
            double ang = (izquierda ? 1 : -1) * theta * k / pasos;
            double cs = std::cos(ang), sn = std::sin(ang);
            linea.push_back(centro + P2{radial.x * cs - radial.y * sn, radial.x * sn + radial.y * cs});
        }
    }
    puntos_.clear();
    acumulado_.clear();
    double total = 0;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        if (i > 0) {
            double d = Largo(linea[i] - linea[i - 1]);
            if (d < 1e-6) continue;
            total += d;
        }
        puntos_.push_back({static_cast<float>(linea[i].x), 0, static_cast<float>(linea[i].y)});
        acumulado_.push_back(static_cast<float>(total));
    }
    if (!puntos_.empty()) {
        engine::Vec3 d = puntos_.front() - puntos_.back();
        acumulado_.push_back(static_cast<float>(total + d.Length()));
    }
}

std::size_t TrazadoContorno::Tramo(float s, float& t) const {
    float l = longitud();
    s = std::fmod(s, l);
    if (s < 0) s += l;
    auto it = std::upper_bound(acumulado_.begin(), acumulado_.end(), s);
    std::size_t i = it == acumulado_.begin() ? 0 : static_cast<std::size_t>(it - acumulado_.begin()) - 1;
    i = std::min(i, puntos_.size() - 1);
    float largo = acumulado_[i + 1] - acumulado_[i];
    t = largo > 0 ? (s - acumulado_[i]) / largo : 0;
    return i;
}

engine::Vec3 TrazadoContorno::Punto(float s) const {
    float t;
    std::size_t i = Tramo(s, t);
    const engine::Vec3 &a = puntos_[i], &b = puntos_[(i + 1) % puntos_.size()];
    return engine::Vec3::Lerp(a, b, t);
}

engine::Vec3 TrazadoContorno::Tangente(float s) const {
    float t;
    std::size_t i = Tramo(s, t);
    return (puntos_[(i + 1) % puntos_.size()] - puntos_[i]).Normalized();
}
