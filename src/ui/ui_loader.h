#pragma once

#include <string>
#include <string_view>

#include "engine/draw/sprite.h"
#include "engine/math.h"
#include "foundation/tables/enums.h"

// Sprites by name, and the frames, colours and medals that go with a rarity or a rank.
namespace UILoader {

Sprite LoadImage(std::string_view name, std::string_view fallback = "UI_Icon_Skill_001");
Sprite LoadSprite(std::string_view name);
inline Sprite LoadTexture(std::string_view name) { return LoadSprite(name); }

// The name of a rarity's frame. Only this knows the antiquity frame; `LoadRarityImage` gives the normal one for it.
std::string RarityString(eEquipmentRarity rarity);
Sprite LoadRarityImage(eEquipmentRarity rarity);
Sprite LoadRarityImage(eSkillRarity rarity);
Sprite LoadRarityImage(eCompanionRarity rarity);
// By a table's image name, such as "image_Rare".
Sprite LoadRarityImage(std::string_view image_name);

// What has no row of the colour table gets the first one.
Color LoadRarityColor(eEquipmentRarity rarity);
Color LoadRarityColor(eSkillRarity rarity);
Color LoadRarityColor(std::string_view rarity_name);
Color LoadRarityColor(int index);
inline Color LoadRarityColorByRarity(eEquipmentRarity rarity) { return LoadRarityColor(rarity); }

// Empty below the third place.
Sprite LoadRankImage(int rank);
Sprite LoadArenaRankImage(int rank);

}  // namespace UILoader
