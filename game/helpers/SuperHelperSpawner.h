#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/helpers/HelperPrefab.h"

namespace Main::Scripts {

class Bank;
class UnlockableFieldController;

// Answers a field's super-helper prize: every claim puts one more super helper beside the
// field, for the rest of the scene. Nothing is saved: a new game starts without them.
class SuperHelperSpawner : public engine::Component {
public:
    // Scene values: the field, the bank its helpers deliver to (empty when the level has
    // none), and a normal helper of that field standing where a super helper appears.
    engine::Ref<UnlockableFieldController> field;
    engine::Ref<Bank> bank;
    HelperSetup normal;

    void Spawn();

protected:
    void OnCreate() override;

private:
    engine::Subscription requested_;
};

}  // namespace Main::Scripts
