// The keys of the "ETC" texts that the code names, each with its English text.
#pragma once

namespace etc_text {

inline constexpr int kAntiquityRarityText = 45;  // Antiquity

}  // namespace etc_text
