/*
 * Draws a winning touch number on creation and counts the accepted touches against it. On a match
 * it stores the prize in PremioObtenido, which MaquinaPremiosNivel6Script reads to carry it off.
 */
#include "Scripts/Niveles/Nivel6/GarraColliderNivel6.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"

engine::Ref<GarraColliderNivel6> GarraColliderNivel6::garraColliderNivel6;

namespace {

constexpr double kEsperaEntreToques = 2.0;
constexpr int kPrimerToqueGanador = 2;
constexpr int kUltimoToqueGanador = 4;

}  // namespace

void GarraColliderNivel6::Describe(engine::ClassBuilder<GarraColliderNivel6>& c) {
  c.Static("garraColliderNivel6", &GarraColliderNivel6::garraColliderNivel6)
      .Field("NumeroIntentos", &GarraColliderNivel6::NumeroIntentos)
      .Field("NumeroGanador", &GarraColliderNivel6::NumeroGanador)
      .Method("EsperarReintento", &GarraColliderNivel6::EsperarReintento);
}
REGISTER_CLASS(GarraColliderNivel6)

void GarraColliderNivel6::OnCreate() {
  garraColliderNivel6 = this;
  // The upper bound is left out of the draw, hence the + 1: Range(2, 5) yields 2, 3 or 4.
  NumeroGanador = Random().Range(kPrimerToqueGanador, kUltimoToqueGanador + 1);
}

void GarraColliderNivel6::OnZoneEnter(engine::SceneNode& other) {
  // With NumeroGanador 3, touches at 0, 1, 2.5 and 5 s count as first, ignored, second and third,
  // so the last one wins.
  if (!other.CompareTag("Respawn") || TiempoReintento || PremioObtenido) return;
  StartSequence(EsperarReintento());
  ++NumeroIntentos;
  if (NumeroIntentos != NumeroGanador) return;
  PremioObtenido = &other;
  YaTieneObjeto = true;
  // The cool-down never ends: no later touch of this visit counts.
  StopAllSequences();
}

engine::TimedSequence GarraColliderNivel6::EsperarReintento() {
  TiempoReintento = true;
  co_await engine::WaitSeconds(kEsperaEntreToques);
  TiempoReintento = false;
}
