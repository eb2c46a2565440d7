#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {

// One slot of the wheel: a money amount, or (the picture slot) one of a few pictures.
class SpinnerPrize : public engine::Component {
public:
    // Scene values.
    engine::Ref<engine::Text> spinnerPrizeText;
    // The pictures of the slot that shows no money.
    std::vector<engine::Ref<engine::SceneObject>> sprites;

    // Stores prizeValue multiples of MoneyBase and shows the money.
    void SetPrize(int32_t prizeValue);
    // Shows one of the pictures, chosen at random, and no amount.
    void SetOtherPrize();

    // The slot's money, already multiplied by MoneyBase.
    [[nodiscard]] int32_t PrizeValue() const { return prizeValue_; }

private:
    int32_t prizeValue_ = 0;
};

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
