#pragma once
// Names for batch characters, put together from syllables written for this
// program: a given name by the character's sex and a family name. The same
// seed gives the same name on any machine.

#include "engine/EngineView.h"

#include <QString>

#include <cstdint>

QString generatedName(std::uint64_t seed, Sex sex);
