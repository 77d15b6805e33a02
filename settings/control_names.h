#pragma once
// The names every plug-in format gives the engine inputs: a symbol that identifies the control in
// a host's project and presets, and the name a host shows.

#include <string>

#include "settings/engine_input_table.h"

// A control's symbol: the settings key, but "wide3d" for "3d", since a symbol must start
// with a letter.
std::string ControlPortSymbol(const EngineInputInfo& input);
// A control's name: the window caption with its page in front ("Bass AGC depth",
// "Music AGC depth"), as the same caption appears on both pages and a host shows one list.
std::string ControlPortName(const EngineInputInfo& input);
