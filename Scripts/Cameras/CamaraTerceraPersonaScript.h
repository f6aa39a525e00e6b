// CamaraTerceraPersonaScript keeps the hero's camera behind and a little to the right of the
// hero, looking over his shoulder: at Distancia from a pivot AlturaPivote above the hero's feet
// (his head), along the camera's own backward direction (the hero turns the camera's yaw with
// his body and sets its pitch, InclinacionBase below the look input, within InclinacionMinima
// and InclinacionMaxima), shifted DesplazamientoLateral to the right, so that whoever the hero
// faces is seen beside him, not behind him.
//
// The camera never looks through or sits inside walls: sphere casts of RadioColision from the
// pivot and from the hero's chest towards that spot pull it in front of whatever is in the way.
// When the shoulder spot is blocked closer than DistanciaMinima (a doorway, a lever against a
// wall), it tries straight behind the head, then from higher up, then straight above the head
// looking down just ahead of the hero (his back to a wall), and takes the first that leaves room
// (the roomiest if none does), so it does not end up in the hero's head. Pulling in is at once;
// giving back distance eases in SuavizadoRetorno seconds (about two thirds of the way), so the view
// does not jump when an obstacle slides by. It takes its place at once whenever it goes live (the
// scene starts, or the hero is shown again after a cut-scene), and then after every OnTick, when
// the hero has moved and turned. From the high and the above-the-head spots it looks down on a
// point just ahead of the hero's head, so that he stays in view.
//
// While the hero is frozen (a talk, a panel), whoever he faces stands close in front of him and
// would be hidden behind his head and shoulders: the camera then stands DesplazamientoCharla to
// the right and AlturaCharla higher, looking down past his shoulder on a point MiraCharla ahead
// of his head, so that both show; where walls leave no room there it takes the usual spots.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class CamaraTerceraPersonaScript : public engine::GameScript {
 public:
  engine::Ref<engine::SceneNode> Objetivo;  // the hero; the camera's parent when left empty
  float AlturaPivote = 1.5f;
  float Distancia = 4.0f;
  float DesplazamientoLateral = 0.55f;
  float RadioColision = 0.25f;
  float DistanciaMinima = 1.2f;
  float InclinacionBase = 12.0f;     // degrees down from the look input
  float InclinacionMinima = -35.0f;  // looking up, degrees
  float InclinacionMaxima = 60.0f;   // looking down, degrees
  float SuavizadoRetorno = 0.35f;
  float DesplazamientoCharla = 1.5f;
  float AlturaCharla = 1.4f;
  float MiraCharla = 1.5f;
  engine::LayerMask CapasColision = engine::LayerTable::DefaultQueryMask();

  void OnCreate() override;
  void OnActivated() override;
  void OnLateTick() override;

  // Distance along a direction from the pivot the camera's sphere may take this frame.
  float DistanciaLibre(engine::Vec3 pivote, engine::Vec3 direccion, float distancia) const;

  static void Describe(engine::ClassBuilder<CamaraTerceraPersonaScript>& c);

 private:
  struct Lugar {
    engine::Vec3 direccion{0.0f};
    float libre = 0.0f;
    float mirarDelante = 0.0f;  // > 0: look at this far ahead of the pivot
  };
  // Puts the camera where it belongs this frame.
  void Colocar();
  // Where the camera may go this frame, seen from the pivot.
  Lugar ElegirLugar(engine::Vec3 pivote) const;
  // The hero it follows is frozen: he faces someone he talks to.
  bool EnCharla() const;

  bool colocada_ = false;
  float distanciaActual_ = 0.0f;
};
