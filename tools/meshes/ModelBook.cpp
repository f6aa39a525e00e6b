/*
 * Joins the four recipe tables into one catalogue and carries a chosen recipe through to a file on
 * disk. Writing asks for the text, which in turn runs the recipe's function on a fresh
 * MeshBuilder, so the mesh is rebuilt on each request and nothing is cached between calls.
 */
#include "tools/meshes/ModelBook.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "tools/meshes/ObjWriter.h"
#include "tools/meshes/PersonaModels.h"
#include "tools/meshes/PropModels.h"
#include "tools/meshes/VehicleModels.h"
#include "tools/meshes/WeaponModels.h"

namespace meshes {

std::vector<Recipe> ModelBook::all() {
  std::vector<Recipe> recipes;
  for (std::span<const Recipe> table :
       {personaModels(), vehicleModels(), propModels(), weaponModels()})
    recipes.insert(recipes.end(), table.begin(), table.end());
  return recipes;
}

// The pointer leads into a table's own storage, so it outlives the call; a name must match
// exactly, folder included, or the result is null.
const Recipe* ModelBook::find(std::string_view name) {
  for (std::span<const Recipe> table :
       {personaModels(), vehicleModels(), propModels(), weaponModels()})
    for (const Recipe& recipe : table)
      if (recipe.name == name) return &recipe;
  return nullptr;
}

MeshBuilder ModelBook::build(const Recipe& recipe) {
  MeshBuilder model;
  recipe.build(model);
  return model;
}

std::string ModelBook::text(const Recipe& recipe) {
  const MeshBuilder model = build(recipe);
  std::string header = std::string(recipe.about) + "\nMade by tools/meshes; material slots:";
  for (size_t i = 0; i < model.Slots().size(); ++i)
    header += " " + std::to_string(i) + " " + model.Slots()[i];
  const std::string_view name = recipe.name;
  // "Vehiculos/Bus" has its slash at 9, so the object is named "Bus"; without a slash, npos + 1
  // wraps to 0 and keeps the whole name.
  return ObjWriter::Write(model, name.substr(name.rfind('/') + 1), header);
}

std::filesystem::path ModelBook::relativePath(const Recipe& recipe) {
  return std::filesystem::path("meshes") / (std::string(recipe.name) + ".obj");
}

std::filesystem::path ModelBook::write(const Recipe& recipe,
                                       const std::filesystem::path& outputFolder) {
  const std::filesystem::path path = outputFolder / relativePath(recipe);
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error)
    throw std::runtime_error("cannot create folder '" + path.parent_path().string() +
                             "': " + error.message());
  // Binary mode keeps '\n' from being translated, so the bytes match on every platform.
  std::ofstream out(path, std::ios::binary);
  out << text(recipe);
  if (!out) throw std::runtime_error("cannot write '" + path.string() + "'");
  return path;
}

}  // namespace meshes
