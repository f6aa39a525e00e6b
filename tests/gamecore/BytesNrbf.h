// Save files built byte by byte from the record tables of the save format, the way a .NET
// BinaryFormatter lays them out, so the tests do not lean on the writer they check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tests/storage/NrbfBytes.h"
#include "tests/storage/SaveRecordFixtures.h"

// A member of a hand-built record: a scene name (std::nullopt: null) or a flag.
using ValorDePrueba = std::variant<std::optional<std::string>, bool>;
using MiembrosDePrueba = std::vector<std::pair<std::string, ValorDePrueba>>;

inline constexpr const char* kBibliotecaDelJuego =
    "JuegoScripts, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Header, BinaryLibrary, ClassWithMembersAndTypes with the members in the given order, their
// values (strings as BinaryObjectString from ObjectId 3 on, or ObjectNull) and MessageEnd.
inline std::vector<std::uint8_t> Registro(const std::string& clase,
                                          const MiembrosDePrueba& miembros,
                                          const std::string& biblioteca = kBibliotecaDelJuego) {
  engine::testing::NrbfBytes b;
  b.Header().Library(2, biblioteca);
  b.Byte(5).Int32(1).String(clase).Int32(static_cast<std::int32_t>(miembros.size()));
  for (const auto& [nombre, valor] : miembros) b.String(nombre);
  for (const auto& [nombre, valor] : miembros) b.Byte(std::holds_alternative<bool>(valor) ? 0 : 1);
  for (const auto& [nombre, valor] : miembros)
    if (std::holds_alternative<bool>(valor)) b.Byte(1);  // PrimitiveType Boolean
  b.Int32(2);
  std::int32_t siguienteId = 3;
  for (const auto& [nombre, valor] : miembros) {
    if (const bool* bandera = std::get_if<bool>(&valor)) {
      b.Byte(*bandera ? 1 : 0);
    } else if (const auto& texto = std::get<std::optional<std::string>>(valor)) {
      b.StringObject(siguienteId++, *texto);
    } else {
      b.Byte(10);
    }
  }
  b.End();
  return b.Get();
}

// The main record with the flags numbered 1..cuantos of `hechas` true.
inline MiembrosDePrueba MiembrosPrincipales(std::optional<std::string> nivel,
                                            const std::vector<int>& hechas, size_t cuantos = 20) {
  MiembrosDePrueba miembros{{"UltimoNivelVisitado", std::move(nivel)}};
  for (size_t i = 0; i < cuantos; ++i) {
    bool hecha = false;
    for (int n : hechas) hecha = hecha || n == static_cast<int>(i + 1);
    miembros.push_back({engine::testing::kMainFlags[i], hecha});
  }
  return miembros;
}

inline MiembrosDePrueba MiembrosSecundarios(const std::vector<int>& hechas, size_t cuantos = 24) {
  MiembrosDePrueba miembros;
  for (size_t i = 0; i < cuantos; ++i) {
    bool hecha = false;
    for (int n : hechas) hecha = hecha || n == static_cast<int>(i + 1);
    miembros.push_back({engine::testing::kSideFlags[i], hecha});
  }
  return miembros;
}

inline std::vector<int> DelUnoAl(int n) {
  std::vector<int> numeros;
  for (int i = 1; i <= n; ++i) numeros.push_back(i);
  return numeros;
}
