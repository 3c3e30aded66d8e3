#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/big_integer.h"
#include "base/fields.h"
#include "foundation/tables/enums.h"
#include "foundation/tables/table.h"

inline namespace nDataTables {

// The value of a big-number column; 0 when the text is not an integer.
BigInteger BigNumberOf(const std::string& text);

// An effect with its strength. ET_None marks an unused entry.
struct EffectValue {
  eEffectType Type{};
  float Value{};

  FIELDS(Type, Value)
};

// An amount of one item.
struct ItemCount {
  eItemType Item{};
  int32_t Count{};

  FIELDS(Item, Count)
};

// An amount of one item that a draw gives at some rate.
struct ItemChance {
  eItemType Item{};
  int32_t Count{};
  int32_t Rate{};

  FIELDS(Item, Count, Rate)
};

// How a battle map is placed and seen. FovX, FovY and FovZ are the camera while a side panel is open.
struct MapView {
  float MapCameraRotationX{};
  float MapCameraRotationY{};
  float MapCameraRotationZ{};
  float FOV1{};
  float FOV2{};
  float FOV3{};
  float MapScaleX{};
  float MapScaleY{};
  float PlayerPositionValue{};
  float MapPositionX{};
  float FovX{};
  float FovY{};
  float FovZ{};

  FIELDS(MapCameraRotationX, MapCameraRotationY, MapCameraRotationZ, FOV1, FOV2, FOV3, MapScaleX, MapScaleY,
         PlayerPositionValue, MapPositionX, FovX, FovY, FovZ)
};

}  // namespace nDataTables
