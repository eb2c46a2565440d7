#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/PointerReceiver.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {

class ChestPrizePool;

// One tappable chest of the chest game. Tapping it opens it once: the pool counts it, the
// opening clip plays, and the hidden amount grows in when the clip is over.
class ChestPrize : public engine::PointerReceiver {
public:
    // Scene values.
    engine::Ref<engine::SceneObject> prizeHolder;
    engine::Ref<engine::Text> moneyText;
    // The chest picture and the tap target.
    engine::Ref<engine::Image> chestGameRenderTexture;
    engine::Ref<engine::SceneObject> grayOverlay;
    engine::Ref<engine::SceneObject> dollarBlast;
    engine::Ref<ChestPrizePool> chestPrizePool;
    // The drawn multiple of MoneyBase.
    int32_t moneyValue = 0;
    // The chest's index in its pool, set by the pool.
    int32_t ID = 0;

    // Keeps the multiple; the label shows its money.
    void SetMoney(int32_t value);
    void StopClip();
    // Closed, tappable, the idle clip playing again.
    void ChestPrizeReset();
    void PrizeHolderAnimation();
    void DeactivateRaycastTarget();
    // The money this chest holds.
    [[nodiscard]] int32_t Money() const;

    [[nodiscard]] bool Receives(engine::PointerEventKind kind) const override;
    void OnPointerClick(const engine::PointerEventData& data) override;

private:
    void TurnAction();
    // After the opening clip: the chest hides and the amount grows in.
    void RevealPrize();
};

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
