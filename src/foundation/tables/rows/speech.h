#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// Idle chatter, several rows per speaker.
struct cCycleLinesData {
  eCompanionType CompanionType{};
  int32_t linesString{};

  FIELDS(CompanionType, linesString)
};

// One row per condition.
struct cConditionLinesData {
  elinesConditions linesConditions{};
  eLineUnit LineUnit{};
  int32_t linesPriority{};  // priority

  FIELDS(linesConditions, LineUnit, linesPriority)
};

// Leader lines for the conditions 1, 2 and 5 to 9.
struct cBasicsLinesData {
  elinesConditions linesConditions{};
  int32_t LineStringKey{};
  float linesCreatTime{};  // delay in seconds before the bubble is shown

  FIELDS(linesConditions, LineStringKey, linesCreatTime)
};

// One row per main stage whose clear opens content.
struct cContentOpenData {
  int32_t StageIDX{};  // main stage whose clear opens content
  int32_t LineStringKey{};
  float linesCreatTime{};  // delay in seconds before the bubble is shown

  FIELDS(StageIDX, LineStringKey, linesCreatTime)
};

// One row per skill that has a line.
struct cSkillUseData {
  eSkillNumberIDX SkillNumberIDX{};
  int32_t linesString{};
  float linesCreatTime{};  // delay in seconds before the bubble is shown

  FIELDS(SkillNumberIDX, linesString, linesCreatTime)
};

// Companion lines for a cleared wave, several rows per companion.
struct cWaveClearData {
  eCompanionType CompanionType{};
  int32_t linesString{};
  float linesCreatTime{};  // delay in seconds before the bubble is shown

  FIELDS(CompanionType, linesString, linesCreatTime)
};

// Companion lines for entering a dungeon, one row per mode and companion.
struct cEnterDungeonData {
  eKlvModeType KlvModeType{};
  eCompanionType CompanionType{};
  int32_t linesString{};
  float linesCreatTime{};  // delay in seconds before the bubble is shown

  FIELDS(KlvModeType, CompanionType, linesString, linesCreatTime)
};

struct cSpeechBubble_DataTable {
  Table<cCycleLinesData> CycleLinesData;
  Table<cConditionLinesData> ConditionLinesData;
  Table<cBasicsLinesData> BasicsLinesData;
  Table<cContentOpenData> ContentOpenData;
  Table<cSkillUseData> SkillUseData;
  Table<cWaveClearData> WaveClearData;
  Table<cEnterDungeonData> EnterDungeonData;

  FIELDS(CycleLinesData, ConditionLinesData, BasicsLinesData, ContentOpenData, SkillUseData, WaveClearData,
         EnterDungeonData)
};

}  // namespace nDataTables
