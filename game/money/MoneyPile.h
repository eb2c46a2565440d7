#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Main::Scripts {

class Money;

// A ready-made heap of notes: it looks like stacked money and is collected note by note.
class MoneyPile : public engine::Component {
public:
    // Stack look on every note, with its trigger back on so the note can be collected.
    void ChangeMoneyToStackMoney();

    // Scene value: the notes of the heap.
    std::vector<engine::Ref<Money>> _monies;

protected:
    void OnEnable() override { ChangeMoneyToStackMoney(); }
};

}  // namespace Main::Scripts
