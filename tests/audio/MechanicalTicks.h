// Sounds made of mechanical ticks (a door's latch and hinge, a shutter, a lever, a till, a
// crunch, a television's switch, a slap): their clicks are what they are meant to sound like,
// so a click where one of them starts is no fault of the mix.
#pragma once

#include <set>
#include <string>

inline const std::set<std::string> kMechanicalTicks = {
    "sounds/SonidoPuertaPrefab", "sounds/SonidoPuertaBoveda", "sounds/SonidoFoto",
    "sounds/SonidoPalanca",      "sounds/SonidoKaching",      "sounds/SonidoComer",
    "sounds/SonidoEnciendeTele", "sounds/SonidoSlap"};
