#pragma once

// Colours handed out by the rules: the toolkit's colour (red, green, blue,
// alpha in 0..1), built from 0..255 channels with RuleColor::from_bytes.
#include "ui/color.hpp"

using RuleColor = ui::Color;
