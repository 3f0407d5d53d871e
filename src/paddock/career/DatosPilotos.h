#pragma once
#include <array>
#include <string>

// The nine hireable drivers (one hired at a time drives the player's car), their salaries, hiring
// costs, personalities, trainable skills and experience, and the nineteen computer drivers' names.
class DatosPilotos {
public:
    DatosPilotos() = delete;

    static constexpr int numero_pilotos_player = 9;
    static constexpr int numero_pilotos_ia = 19;
    static constexpr int numero_habilidades = 4;
    static constexpr int valor_habilidad_maximo = 100;

    // First driver flagged as hired, 0 when none is.
    static int GetPilotoContratado();
    static void SetPilotoContratado(int indice);
    static std::string GetNombrePilotoPlayer();
    static void SetNombrePilotoPlayer(const std::string& n);
    // Refreshes `nombre_player_actual` from the stored name. The main menu does it as it opens and
    // after a hire; every other way into a race (a launch straight into one, the simulator) does too.
    static void ActualizarNombrePlayerActual();
    static std::string GetNombresPilotosIA(int indice);
    static void SetNombresPilotosIA(const std::string& n, int indice);
    static std::string GetNombrePilotoPorNombreCoche(const std::string& tag);
    static int GetIndiceIconoPlayer();
    static void SetIndiceIconoPlayer(int i);
    static int GetExperienciaDisponiblePiloto(int indice_piloto);
    static void SetExperienciaDisponiblePiloto(int indice_piloto, int exp);
    static int GetValorHabilidadPilotos(int indice_habilidad, int indice_piloto);
    static void SetValorHabilidadPilotos(int indice_habilidad, int indice_piloto, int valor_habilidad);
    static bool ComprobarTodasHabilidadesMaximoNivelPiloto(int indice_piloto);
    // The float skill "Habilidad_" + h + "_Piloto_" + p that the race reads for its driver term.
    // Nothing in the game writes these keys, so for every career the game makes this is 0.
    static float GetHabilidadPilotoCarrera(int indice_habilidad, int indice_piloto);
    static int GetSueldoPiloto(int indice_piloto);
    static int GetCosteContratacionPiloto(int indice_piloto);

    // Skill training: while the hired driver has experience left and the skill is below 100,
    // raises the skill by 1 and spends 1 experience. Returns whether it did. Two writes: the caller
    // makes them one exchange (CompraGuardada), as every purchase.
    static bool EntrenarHabilidad(int indice_habilidad);
    // Experience of one championship race: d + 3 for a win, d + 1 for second or third, 1 otherwise,
    // 0 after a retirement (d = difficulty).
    static int ExperienciaPorCarrera(int posicion, bool abandono, int dificultad);

    // --- constant tables (index = driver p) --------------------------------------------------
    static constexpr std::array<int, numero_pilotos_player> array_sueldo_base_pilotos = {
        2500, 3150, 3400, 2550, 5000, 6000, 3240, 5300, 4000};
    static constexpr std::array<int, numero_pilotos_player> array_coste_base_contratacion_pilotos = {
        12500, 11150, 10400, 13550, 9900, 9800, 12240, 10300, 11200};
    // Charisma, aggressiveness, experience, motivation, overtaking.
    static constexpr std::array<float, numero_pilotos_player> array_valores_personalidad_0_pilotos = {
        8.2f, 6.6f, 6.0f, 6.1f, 5.2f, 6.0f, 6.8f, 8.1f, 8.9f};
    static constexpr std::array<float, numero_pilotos_player> array_valores_personalidad_1_pilotos = {
        5.6f, 7.7f, 6.2f, 6.4f, 5.2f, 7.8f, 9.2f, 7.6f, 7.9f};
    static constexpr std::array<float, numero_pilotos_player> array_valores_personalidad_2_pilotos = {
        6.8f, 6.5f, 5.4f, 8.1f, 9.6f, 9.4f, 7.4f, 5.4f, 7.2f};
    static constexpr std::array<float, numero_pilotos_player> array_valores_personalidad_3_pilotos = {
        6.8f, 6.5f, 5.4f, 7.1f, 8.6f, 6.4f, 7.4f, 8.4f, 8.2f};
    static constexpr std::array<float, numero_pilotos_player> array_valores_personalidad_4_pilotos = {
        5.8f, 6.5f, 7.4f, 8.1f, 8.6f, 6.4f, 7.4f, 7.4f, 5.2f};

    // Built-in names (invented): the defaults of the stored names.
    static inline const std::array<std::string, numero_pilotos_player> array_nombres_pilotos_player = {
        "R. Castell",    "M. Orlandeva", "J. Quiroblanc", "T. Brennholt", "A. Saltorini",
        "L. Varnequist", "D. Montrasel", "S. Ibarrueta",  "E. Valdrenko"};
    static inline const std::array<std::string, numero_pilotos_ia> array_nombres_pilotos_ia = {
        "K. Arvemont",  "P. Domasquet", "G. Haldervik",  "V. Rosquilla", "N. Kettmarsh",
        "F. Albanteo",  "H. Lindovar",  "C. Marzolani",  "O. Berrasco",  "B. Tavernolle",
        "I. Zubelarte", "Y. Okamiru",   "W. Strandholm", "U. Penhallis", "X. Carbayedo",
        "Z. Verhoeckx", "Q. Ansolini",  "E. Dromkellan", "T. Viladrosa"};

    // Player-driver name cached for the race messages.
    static inline std::string nombre_player_actual;
};
