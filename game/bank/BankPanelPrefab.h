#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Main::Scripts {

class BankUI;

// The bank panel under `hud` (the in-game screen's rectangle), hidden: the balance block,
// the capacity line, the withdraw and take-everything buttons and the empty-bank note. It
// sits low on the screen so that the bank camera shows the building above it.
//
// Like every builder, call it while a scene or prefab build is open.
engine::Ref<BankUI> BuildBankPanel(engine::Transform& hud);

}  // namespace Main::Scripts
