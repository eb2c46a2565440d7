#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {
class Transform;
}

namespace Main::Scripts {

class Player;
class PlayerMoney;

// A carried stack of notes: the character's and each helper's. The notes sit on a grid behind
// `stackStartPoint`: a layer fills to the right, layers grow upward, and a full column of
// layers starts a new block behind. For the player the stack and the wallet are two views of
// the same money: each note stands for `moneyValue` units.
//
// At most `maxShownBlocks` blocks of notes are drawn; the stack counts the rest without making
// objects for them, so a stored balance of any size starts at once. A note collected onto a
// column drawn to its limit takes the top note's place, and the top note is counted instead.
// Counted notes leave first, each one a fresh note from the top of the column, so a payment
// shows the same flights either way.
class StackMoney : public engine::Component {
public:
    // Flies `obj` onto the top of the stack. Nothing when obj is null.
    void Push(engine::Transform* obj);
    // Takes the top note off (its tweens stopped, detached), a counted one first as a fresh
    // note; nullptr when empty.
    engine::Transform* Pop();
    // Takes one counted note off, with no object made for it; false when every note is drawn.
    bool DropCountedNote();
    // Takes `count` notes off, counted ones first, and returns the drawn ones to the pool.
    void RemoveNotes(int32_t count);
    // The top note, or nullptr when empty.
    [[nodiscard]] engine::Transform* LastObj() const;
    // Returns to the pool the notes the wallet stops being worth when `value` leaves it; the
    // caller takes the money itself, after this.
    void SpendMoneyFromStack(int32_t value);
    // Moves `count` money into the wallet and onto the stack as far as the stack has room
    // (as a reward does); returns what is left over. No room: the bank's refusal and a warning pulse.
    int32_t CreateInstant(int32_t count);
    // Pays a reward of `count` money into the wallet and shows it on the stack; the capacity
    // does not limit it.
    void CreateInstantReward(int32_t count);
    // `count` more notes, drawn while the column has room and counted beyond it; the wallet
    // is not touched.
    void CreateFirstMoney(int32_t count);
    // One note from the pool on the next grid place, at once; only counted when the column
    // is drawn to its limit.
    void InstantSpawnObj();
    // The player's capacity: IncreaseStackSize x the stored capacity level.
    void AdjustPlayerCapacity();
    // Turns obj back to no rotation over 0.2 s.
    void ResetRot(engine::Transform& obj);
    // The full wipe of the saved state, then the level's fail screen.
    void Reset();

    // Local position of stack place n.
    [[nodiscard]] glm::vec3 GridPosition(int32_t n) const;
    // How many whole notes `amount` money makes at this stack's note value; 0 while the stack
    // has no note value.
    [[nodiscard]] int32_t NotesFor(int32_t amount) const;
    // The most notes drawn: maxShownBlocks full blocks of the grid.
    [[nodiscard]] int32_t DrawnLimit() const;
    // The stack holds at least its capacity.
    [[nodiscard]] bool IsFull() const { return currentObjCount >= stackSize; }
    // Notes the capacity still has room for; 0 when full.
    [[nodiscard]] int32_t FreePlaces() const { return std::max(0, stackSize - currentObjCount); }
    // Notes counted beyond the drawn ones.
    [[nodiscard]] int32_t CountedNotes() const;

    // Scene value: the grid origin and the parent of every note. Empty means this object.
    engine::Ref<engine::Transform> stackStartPoint;
    int32_t stackLimitY = 10;  // layers in a column
    int32_t stackLimitX = 10;  // notes side by side in a layer
    // Spacing; set when the component is created, whatever the scene had.
    float xOffset = 0.3f;
    float yOffset = 0.2f;
    float zOffset = 0.2f;
    // The notes drawn, bottom first; the last one is the top of the stack.
    std::vector<engine::Ref<engine::Transform>> _createdObjects;
    // Every note of the stack, drawn or counted.
    int32_t currentObjCount = 0;
    // Scene value: how many blocks deep the column is drawn at most. Ten blocks make it about
    // as deep as it is high; the player's 2 x 10 grid then draws 200 notes.
    int32_t maxShownBlocks = 10;
    // Capacity in notes: computed for the player, a scene value for a helper.
    int32_t stackSize = 0;
    // "default_cap_amount"; the capacity does not use it.
    static inline int32_t DefaultStackSize = 60;
    // "increased_cap_amount": notes of capacity per capacity level.
    static inline int32_t IncreaseStackSize = 60;
    // Raised at the start of every Push.
    engine::Event<> OnInsert;
    // Money units per note in this stack.
    int32_t moneyValue = 0;
    // Scene value: false for a helper's stack.
    bool isPlayer = true;

protected:
    void OnCreate() override;
    // The player's stack is rebuilt from the stored balance.
    void OnStart() override;

private:
    [[nodiscard]] engine::Transform& StartPoint() const;
    // Notes the drawn column still has room for.
    [[nodiscard]] int32_t ShownRoom() const;
    // A note from the pool under the stack point, in its stack look; nullptr without a pool.
    [[nodiscard]] engine::Transform* SpawnStackNote();
    // The top drawn note goes back to the pool and stays in the stack as a counted one.
    void CountTopNote();
    // A counted note handed out as a fresh one from the top of the column.
    [[nodiscard]] engine::Transform* TakeCountedNote();

    engine::Ref<Player> _player;
    engine::Ref<StackMoney> _playerStackMoney;
    engine::Ref<PlayerMoney> _playerMoney;
    // The id of this stack's note flights: its instance number followed by "17".
    std::string pushPathId_;
};

}  // namespace Main::Scripts
