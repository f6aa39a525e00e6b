// DescribeZombiePerseguidor registers the fields and methods every level's zombie shares; each
// zombie class's Describe registers its own script field and then calls it.
#pragma once

#include "Scripts/Niveles/NivelComun/ZombiePerseguidor.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// T is the level's own zombie class. The builder is taken by reference and extended, so these
// entries join those that T's Describe has already added. The member pointers name the base class,
// which requires the members to be public there; private steps such as Caminar and Morir are not
// registered.
template <class T>
void DescribeZombiePerseguidor(engine::ClassBuilder<T>& c) {
  // The strings are separate from the C++ identifiers: renaming a member does not change its
  // registered name, and guns rely on the text "QuitaSalud". The saved materials and the two
  // sequence handles are left out, being working state that the script fills while it runs.
  c.Field("_animator", &ZombiePerseguidor::_animator)
      .Field("_navMeshAgent", &ZombiePerseguidor::_navMeshAgent)
      .Field("_boxCollider", &ZombiePerseguidor::_boxCollider)
      .Field("ZombieCamina", &ZombiePerseguidor::ZombieCamina)
      .Field("ZombieDeath", &ZombiePerseguidor::ZombieDeath)
      .Field("Player", &ZombiePerseguidor::Player)
      .Field("Salud", &ZombiePerseguidor::Salud)
      .Field("skinnedMeshRenderer", &ZombiePerseguidor::skinnedMeshRenderer)
      .Field("MaterialColor", &ZombiePerseguidor::MaterialColor)
      .Field("LayerRayo", &ZombiePerseguidor::LayerRayo)
      .Field("PuntoRayo", &ZombiePerseguidor::PuntoRayo)
      .Field("distanciaRayo", &ZombiePerseguidor::distanciaRayo)
      .Field("tocandoPlayer", &ZombiePerseguidor::tocandoPlayer)
      .Field("Atacando", &ZombiePerseguidor::Atacando)
      .Method("QuitaSalud", &ZombiePerseguidor::QuitaSalud)
      .Method("ZombieAtaca", &ZombiePerseguidor::ZombieAtaca)
      .Method("DejarDeAtacar", &ZombiePerseguidor::DejarDeAtacar)
      .Method("DanoPlayer", &ZombiePerseguidor::DanoPlayer)
      .Method("DetenerDanoPlayer", &ZombiePerseguidor::DetenerDanoPlayer)
      .Method("RestaurarMaterialOriginal", &ZombiePerseguidor::RestaurarMaterialOriginal)
      .Method("TiempoDanoPlayer", &ZombiePerseguidor::TiempoDanoPlayer)
      .Method("TiempoRestaurarMateriales", &ZombiePerseguidor::TiempoRestaurarMateriales);
}
