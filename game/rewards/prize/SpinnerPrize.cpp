/*
 * Fills one wheel slot either with money, scaled by a base amount and written to its text, or with
 * one randomly chosen picture.
 */
#include "game/rewards/prize/SpinnerPrize.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/rewards/prize/MoneyPrizeValue.h"

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {

void SpinnerPrize::SetPrize(int32_t prizeValue) {
    prizeValue_ = prizeValue * MoneyPrizeValue::MoneyBase;
    if (spinnerPrizeText) {
        spinnerPrizeText->text = Tavo::Corrin::ExtensionFunctions::FormatMoney(prizeValue_);
    }
}

// Hides every picture first, so one left showing by an earlier draw cannot stand beside the new
// one.
void SpinnerPrize::SetOtherPrize() {
    for (const engine::Ref<engine::SceneObject>& sprite : sprites) {
        if (sprite) {
            sprite->SetActive(false);
        }
    }
    // An empty list has no index to draw.
    if (sprites.empty()) {
        return;
    }
    const int count = static_cast<int>(sprites.size());
    if (engine::SceneObject* chosen =
            sprites[static_cast<size_t>(engine::Random::Range(0, count))].get()) {
        chosen->SetActive(true);
    }
}

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
