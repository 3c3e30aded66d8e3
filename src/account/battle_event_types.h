// The shapes of what passes between the battle, the HUD and the screens, without the hub that carries it.
#pragma once

#include "base/delegates.h"
#include "base/slot.h"
#include "protocol/messages/records/items.h"

enum class SPEECH_BUBBLE_TEXT_TYPE { NORMAL, SPECIAL };

// A deck's skills or companions, one entry a slot. An empty slot is a blank record, never null.
using SkillSet = Records<SkillData>;
using CompanionSet = Records<CompanionData>;

using MainMode_Change_Delegate = Callback<void(const SkillSet&, const CompanionSet&, const PetDeck&)>;
using Mode_Change_Delegate = Callback<void(const SkillSet&, const CompanionSet&, const PetDeck&, int stage)>;
using Pending_Mode_Delegate = MainMode_Change_Delegate;
using Skill_Deck_Delegate = Callback<void(const SkillSet&)>;
using Companion_Deck_Delegate = Callback<void(const CompanionSet&)>;
using Skill_Info_Delegate = Callback<void(const std::shared_ptr<SkillData>&)>;
using Companion_Info_Delegate = Callback<void(const std::shared_ptr<CompanionData>&)>;
using Pet_Deck_Delegate = Callback<void(const PetDeck&)>;
using Costume_Delegate = Callback<void(eItemType)>;
using Skill_Active_Delegate = Callback<void(int idx, float cooldown, float maximum)>;
using DungeonType_Delegate = Callback<void(eKlvModeType)>;
using Progressbar_Delegate = Callback<void(int now, int max)>;
using Mode_Progressbar_Delegate = Callback<void(int number, const BigInteger& now, const BigInteger& max)>;
using Boss_Progressbar_Delegate = Callback<void(const BigInteger& now, const BigInteger& max)>;
using Golem_ProgressBar_Delegate = Mode_Progressbar_Delegate;
using VurAvuri_Gauge_Delegate = Callback<void(float current, float maximum, bool condition)>;
using Delegate_SpeechBubble = Callback<void(int slot, int text_key, float life_time, SPEECH_BUBBLE_TEXT_TYPE)>;
using Delegate_SkillSpeech = Callback<void(eSkillNumberIDX)>;
using Delegate_StatusLackSpeech = Callback<void(bool attack)>;
