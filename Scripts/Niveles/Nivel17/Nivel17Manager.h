// Nivel17Manager runs the town where the captain's helicopter drops the hero off: the arrival
// (the helicopter lands, the captain speaks), the walk home, the note with the secret mission,
// the spies waiting in the square and the drive on to "Nivel18", plus the two side missions (the
// cake and the hot-dog cart). Every reference is set in the scene; missing ones are skipped.
//
// The arrival plays on every visit unless the scene sets Cinematica1Vista. The bubbles finish
// their story steps through the operations of the last block, so what each step changes in the
// scene is written here once.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class Image;
class Material;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel17Manager : public engine::GameScript {
 public:
  static engine::Ref<Nivel17Manager> nivel17Manager;

  engine::Ref<engine::SceneNode> Mision1VeCasa;
  engine::Ref<engine::SceneNode> Mision2InvestigaPlaza;
  engine::Ref<engine::SceneNode> Helicoptero;
  engine::Ref<engine::SceneNode> CamaraHelicoptero;
  engine::Ref<engine::SceneNode> BurbujaCapitan;
  engine::Ref<engine::SceneNode> Player;
  bool Cinematica1Vista = false;
  engine::Ref<engine::SceneNode> ComoLeerNota;
  engine::Ref<engine::SceneNode> PanelMisionSecreta;
  engine::Ref<engine::SceneNode> Nota;
  std::shared_ptr<const engine::Material> NotaMaterialLit;
  std::shared_ptr<const engine::Material> NotaMaterialStandard;
  engine::Ref<engine::SceneNode> HombreEspia;
  engine::Ref<engine::SceneNode> MujerEspia;
  engine::Ref<engine::SceneNode> AutoEspia;
  engine::Ref<engine::SceneNode> BurbujaEspiaTexto;
  engine::Ref<engine::SceneNode> ComoHablarEspia;
  engine::Ref<engine::SceneNode> SignoExclamacionEspia;
  engine::Ref<engine::SceneNode> CamaraFinal;
  engine::Ref<engine::SceneNode> ComoComerPastel;
  engine::Ref<engine::SceneNode> ComoHablarConVendedor;
  engine::Ref<engine::SceneNode> BurbujaTextoCarrito;
  engine::Ref<engine::SceneNode> Pastel;
  std::string CheckVerde;  // sprite of the green check
  engine::Ref<engine::Image> CheckPastel;
  engine::Ref<engine::Image> CheckCarrito;
  engine::Ref<engine::TextLabel> TextoPastel;
  engine::Ref<engine::TextLabel> TextoCarrito;
  engine::Ref<engine::SceneNode> CarritoHotDog;

  void OnCreate() override;
  void OnBegin() override;

  void ActivarBurbuja();
  // The secret-mission panel closed: the spies arrive in the square.
  void DesactivarCursor();
  engine::TimedSequence CambiarAlNivel18();
  void CargarMisionesSecundarias();

  // --- story steps the level's bubbles finish with
  // The captain's word: the helicopter flies off and the hero walks home.
  void CapitanSeDespide();
  // The spy's word: the closing camera while the spy walks off and the scene changes.
  void EspiaSeVa();

  static void Describe(engine::ClassBuilder<Nivel17Manager>& c);

 private:
  engine::Ref<engine::SceneNode> SonidoHelicoptero;
};
