#pragma once
// The consent scene "GDPR_MORNBROOK": Policy_Main with its Korean page,
// data-protection page and exit dialog, and the country reader.

namespace eng {
class World;
}

namespace lobby {

void build_consent_scene(eng::World& world);
void register_consent_scene(eng::World& world);

}  // namespace lobby
