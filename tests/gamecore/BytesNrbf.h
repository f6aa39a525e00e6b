// Save files built byte by byte from the record tables of the save format, the way a .NET
// BinaryFormatter lays them out, so the tests do not lean on the writer they check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A member of a hand-built record: a scene name (std::nullopt: null) or a flag.
using ValorDePrueba = std::variant<std::optional<std::string>, bool>;
using MiembrosDePrueba = std::vector<std::pair<std::string, ValorDePrueba>>;

inline constexpr const char* kBibliotecaDelJuego =
    "JuegoScripts, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

class BytesNrbf {
 public:
  BytesNrbf& Byte(std::uint8_t valor) {
    bytes_.push_back(valor);
    return *this;
  }
  BytesNrbf& Int32(std::int32_t valor) {
    for (int i = 0; i < 4; ++i)
      Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(valor) >> (8 * i)));
    return *this;
  }
  BytesNrbf& Texto(const std::string& texto) {  // LengthPrefixedString
    std::uint32_t largo = static_cast<std::uint32_t>(texto.size());
    do {
      std::uint8_t grupo = largo & 0x7F;
      largo >>= 7;
      Byte(largo ? grupo | 0x80 : grupo);
    } while (largo);
    bytes_.insert(bytes_.end(), texto.begin(), texto.end());
    return *this;
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Header, BinaryLibrary, ClassWithMembersAndTypes with the members in the given order, their
// values (strings as BinaryObjectString from ObjectId 3 on, or ObjectNull) and MessageEnd.
inline std::vector<std::uint8_t> Registro(const std::string& clase,
                                          const MiembrosDePrueba& miembros,
                                          const std::string& biblioteca = kBibliotecaDelJuego) {
  BytesNrbf b;
  b.Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0);
  b.Byte(12).Int32(2).Texto(biblioteca);
  b.Byte(5).Int32(1).Texto(clase).Int32(static_cast<std::int32_t>(miembros.size()));
  for (const auto& [nombre, valor] : miembros) b.Texto(nombre);
  for (const auto& [nombre, valor] : miembros) b.Byte(std::holds_alternative<bool>(valor) ? 0 : 1);
  for (const auto& [nombre, valor] : miembros)
    if (std::holds_alternative<bool>(valor)) b.Byte(1);  // PrimitiveType Boolean
  b.Int32(2);
  std::int32_t siguienteId = 3;
  for (const auto& [nombre, valor] : miembros) {
    if (const bool* bandera = std::get_if<bool>(&valor)) {
      b.Byte(*bandera ? 1 : 0);
    } else if (const auto& texto = std::get<std::optional<std::string>>(valor)) {
      b.Byte(6).Int32(siguienteId++).Texto(*texto);
    } else {
      b.Byte(10);
    }
  }
  b.Byte(11);
  return b.Bytes();
}

inline const std::vector<std::string>& NombresMisiones() {
  static const std::vector<std::string> nombres = {"Mision1BuscaDinero",
                                                   "Mision2AyudaEnLaTienda",
                                                   "Mision3GallinaEntregada",
                                                   "Mision4EntregaHuevosMama",
                                                   "Mision5EncontrarMochila",
                                                   "Mision6EncontrarTuSalon",
                                                   "Mision7IniciarAyudarAlumnos",
                                                   "Mision8IniciarBuscaAlAlumno",
                                                   "Mision9AyudarAlumnos",
                                                   "Mision10BuscaAlAlumno",
                                                   "Mision11LlaveObtenida",
                                                   "Mision12ExamenDeHistoria",
                                                   "Mision13EntregarExamenMama",
                                                   "Mision14MiniJuegoDeAutosPC",
                                                   "Mision15HablarConSoldados",
                                                   "Mision16EncuentraLasPizzas",
                                                   "Mision17EliminaLosZombiesDeLaBase",
                                                   "Mision18ProtegueAlSoldadoVivo",
                                                   "Mision19MiniJuegoClavarMartillo",
                                                   "JuegoCompletado"};
  return nombres;
}

inline const std::vector<std::string>& NombresSecundarias() {
  static const std::vector<std::string> nombres = {
      "SecundariaTapasBano",      "SecundariaApagaChimenea",   "SecundariaPrendeTelevisor",
      "SecundariaRuedaBrillante", "SecundariaMonedaVago",      "SecundariaSacaBasuraCalle",
      "SecundariaNinoFurro",      "SecundariaMaquinaPremio",   "SecundariaTomarAgua",
      "SecundariaAbrirCasillero", "SecundariaDispararMisiles", "SecundariaPressBanca",
      "SecundariaBlancosTiro",    "SecundariaLanzateDelTecho", "SecundariaZombiesAbatidos",
      "SecundariaLentesMoai",     "SecundariaBasurero",        "SecundariaSilla",
      "SecundariaBanana",         "SecundariaPastel",          "SecundariaHotDog",
      "SecundariaBasura",         "SecundariaTomaAguaMaquina", "SecundariaExplota"};
  return nombres;
}

// The main record with the flags numbered 1..cuantos of `hechas` true.
inline MiembrosDePrueba MiembrosPrincipales(std::optional<std::string> nivel,
                                            const std::vector<int>& hechas, size_t cuantos = 20) {
  MiembrosDePrueba miembros{{"UltimoNivelVisitado", std::move(nivel)}};
  for (size_t i = 0; i < cuantos; ++i) {
    bool hecha = false;
    for (int n : hechas) hecha = hecha || n == static_cast<int>(i + 1);
    miembros.push_back({NombresMisiones()[i], hecha});
  }
  return miembros;
}

inline MiembrosDePrueba MiembrosSecundarios(const std::vector<int>& hechas, size_t cuantos = 24) {
  MiembrosDePrueba miembros;
  for (size_t i = 0; i < cuantos; ++i) {
    bool hecha = false;
    for (int n : hechas) hecha = hecha || n == static_cast<int>(i + 1);
    miembros.push_back({NombresSecundarias()[i], hecha});
  }
  return miembros;
}

inline std::vector<int> DelUnoAl(int n) {
  std::vector<int> numeros;
  for (int i = 1; i <= n; ++i) numeros.push_back(i);
  return numeros;
}
