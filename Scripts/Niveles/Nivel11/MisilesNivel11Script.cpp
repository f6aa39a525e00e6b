/*
 * Launches the battery as one timed sequence started by DispararMisil. The progress lives in the
 * fields NumeroDeMisil and TiempoDisparo rather than in locals, so once missile 4 has gone the
 * index stays at 5 and a later call ends without firing.
 */
#include "Scripts/Niveles/Nivel11/MisilesNivel11Script.h"

#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/RigidBody.h"

engine::Ref<MisilesNivel11Script> MisilesNivel11Script::misilesNivel11Script;

namespace {
constexpr float kInclinacionDeVuelo = -15.0f;
constexpr float kPausaEntreMisiles = 1.0f;
}  // namespace

void MisilesNivel11Script::Describe(engine::ClassBuilder<MisilesNivel11Script>& c) {
  using M = MisilesNivel11Script;
  c.Static("misilesNivel11Script", &M::misilesNivel11Script)
      .Field("NumeroDeMisil", &M::NumeroDeMisil)
      .Field("Velocidad", &M::Velocidad)
      .Field("Misiles", &M::Misiles)
      .Field("TiempoDisparo", &M::TiempoDisparo)
      .Method("DispararMisil", &M::DispararMisil)
      .Method("DispararMisiles", &M::DispararMisiles);
}
REGISTER_CLASS(MisilesNivel11Script)

void MisilesNivel11Script::OnCreate() {
  misilesNivel11Script = this;
}

void MisilesNivel11Script::DispararMisil() {
  StartSequence(DispararMisiles());
}

engine::TimedSequence MisilesNivel11Script::DispararMisiles() {
  while (NumeroDeMisil <= kUltimoMisil) {
    // The first wait is the scene's TiempoDisparo, 0 by default; the loop then overwrites it with
    // one second.
    co_await engine::WaitSeconds(TiempoDisparo);
    if (SoundsManager::soundsManager)
      ConvencionesNivel::ReproducirSonido(SoundsManager::soundsManager->SonidoMisil);
    // A short list or an empty slot still uses up its turn, with sound and pause.
    if (NumeroDeMisil < static_cast<int>(Misiles.size()) && Misiles[NumeroDeMisil])
      Lanzar(*Misiles[NumeroDeMisil]);
    TiempoDisparo = kPausaEntreMisiles;
    ++NumeroDeMisil;
  }
}

void MisilesNivel11Script::Lanzar(engine::SceneNode& misil) const {
  misil.SetParent(nullptr);
  // The velocity is taken from Forward() before the pitch changes below, so the tilt does not
  // alter the course.
  if (auto* cuerpo = misil.Get<engine::RigidBody>())
    cuerpo->SetVelocity(misil.Forward() * Velocidad);
  const engine::Vec3 giro = misil.EulerAngles();
  misil.SetEulerAngles({kInclinacionDeVuelo, giro.y, giro.z});
}
