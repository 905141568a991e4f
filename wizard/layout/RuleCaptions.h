#pragma once
// The captions that state a roll's target or modifier, written from the
// roll's definition so that a caption cannot disagree with its roll.

#include "wizard/layout/LayoutRow.h"

#include <optional>

// The caption of `row` built from the rules, or nothing for a caption that
// states no rule. The layout row holds what the rules do not: a skill
// column's entries, to which its modifiers are appended.
std::optional<QString> ruleCaptionOf(const LayoutRow& row);
