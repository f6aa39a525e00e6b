/*
 * The static reference decides who stays: OnCreate fills it when empty and keeps that node alive,
 * otherwise it destroys its own node and returns.
 */
#include "Scripts/Niveles/Nivel2/Nivel2SonidoMotor.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

engine::Ref<Nivel2SonidoMotor> Nivel2SonidoMotor::instancia;

void Nivel2SonidoMotor::Describe(engine::ClassBuilder<Nivel2SonidoMotor>& c) {
  c.Static("instancia", &Nivel2SonidoMotor::instancia);
}
REGISTER_CLASS(Nivel2SonidoMotor)

void Nivel2SonidoMotor::OnCreate() {
  if (instancia) {
    Destroy(&Node());
    return;
  }
  instancia = this;
  KeepAlive(Node());
}
