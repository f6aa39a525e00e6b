// Plays the visits of a level written as play scripts (docs/play-scripts.md): each .play file of
// a folder is one visit, run on a fresh run of the application with the game's content.
#pragma once

#include <string>
#include <vector>

// The names (without extension) of the play scripts in folder, sorted.
std::vector<std::string> GuionesDe(const std::string& carpeta);

// Runs the script to its end; a failed check or command fails the current test with its line.
void JugarGuion(const std::string& archivo);
