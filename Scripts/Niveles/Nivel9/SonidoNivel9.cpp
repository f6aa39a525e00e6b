/*
 * The member pointer is applied to the current SoundsManager, and
 * ConvencionesNivel::ReproducirSonido instantiates the template it yields.
 */
#include "Scripts/Niveles/Nivel9/SonidoNivel9.h"

#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"

void SonidoNivel9::Reproducir(engine::TemplateRef SoundsManager::*sonido) {
  if (SoundsManager* sonidos = SoundsManager::soundsManager.Get())
    ConvencionesNivel::ReproducirSonido(sonidos->*sonido);
}
