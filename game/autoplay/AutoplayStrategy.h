#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "game/autoplay/Gesture.h"
#include "game/autoplay/LevelView.h"

namespace Main::Scripts::Autoplay {

// A plain way to play a level, decided afresh every frame from what the level shows:
// tap to start; pick up every petrol can; once carrying notes, hire each sleeping helper on
// an open field (stand beside it until its prompt opens, tap claim; when no video hires it,
// cancel and leave that helper be); take the bank's money when it has some and the stack has
// room (all of it for a video when one is available); collect notes until the stack is full
// or carries the price of the cheapest closed field, then stand on that field's unlock point
// until it stops taking notes; once every field is open, pay the expansion the same way. A
// stand that pays nothing for a while is left and tried again; a walk that makes no headway
// sidesteps.
// When no place is ready to be paid, it buys a skill at the upgrade pad if the places still
// closed ask several times its price (the skill then pays for itself), and it rides the
// hoverboard whenever a video can be watched for it.
class AutoplayStrategy {
public:
    [[nodiscard]] Gesture Decide(const LevelView& view, double now);

private:
    [[nodiscard]] Gesture Choose(const LevelView& view, double now);
    [[nodiscard]] Gesture AtBankPanel(const LevelView& view, double now);
    [[nodiscard]] Gesture AtHelperPrompt(const LevelView& view, double now);
    [[nodiscard]] Gesture Hire(const LevelView& view, glm::vec3 helper, double now);
    // The nearest sleeping helper not given up on, or none.
    [[nodiscard]] const glm::vec3* HelperToHire(const LevelView& view) const;
    // Walks into a gift box; one that does not open is given up after a while.
    [[nodiscard]] Gesture ToGiftBox(const LevelView& view, glm::vec3 box, double now);
    // A gift box close by is walked into before anything but the petrol cans; on its reward
    // screen the game is played and the prize claimed, declined when no video pays.
    [[nodiscard]] Gesture AtRewardScreen(const LevelView::RewardScreen& screen, double now);
    [[nodiscard]] Gesture Pay(const LevelView& view, const LevelView::Place& place, double now);
    [[nodiscard]] Gesture Walk(const LevelView& view, glm::vec3 target, double now);
    // Stands still on a station's pad until it opens; a stand that opens nothing is left.
    [[nodiscard]] Gesture StandOnPad(const LevelView& view, glm::vec3 pad, double now);
    // Walks to `target` for a while, whatever else there is to do: leaving a place to come
    // back to it.
    [[nodiscard]] Gesture StepAway(const LevelView& view, glm::vec3 target, double now);
    // Watches for a walk that does not get anywhere.
    void TrackHeadway(const LevelView& view, double now, bool walking);

    // The unlock point being paid at, and when it last took something.
    std::string payingAt_;
    int64_t lastPayState_ = 0;
    double lastPaidAt_ = 0.0;
    // Leaving a point that stopped paying, to stand on it afresh.
    glm::vec3 awayTarget_{0.0f};
    double awayUntil_ = -1.0;
    // Standing on a station's pad since this time (negative: not standing on one).
    double onPadSince_ = -1.0;
    // The bank panel's withdraw button was tapped at this time (negative: not this visit).
    double withdrawTappedAt_ = -1.0;
    // The take-everything button was tapped for a video this visit.
    bool videoAskedThisVisit_ = false;
    // The hiring prompt's claim button was tapped at this time (negative: not this prompt).
    double claimTappedAt_ = -1.0;
    // Standing beside a sleeping helper since this time, waiting for its prompt.
    double waitingForPromptSince_ = -1.0;
    // Helpers that no video hired or whose prompt never came: not tried again.
    std::vector<glm::vec3> givenUpHelpers_;
    // Standing on a gift box since this time (negative: not on one); boxes that never opened.
    double atBoxSince_ = -1.0;
    std::vector<glm::vec3> givenUpBoxes_;
    // The field being harvested, by its place among the open fields.
    size_t harvesting_ = 0;
    // Headway of the walk.
    glm::vec3 lastPlace_{0.0f};
    double lastHeadwayAt_ = 0.0;
    double sidestepUntil_ = -1.0;
    float sidestepSide_ = 1.0f;
    // The reward screen's claim button was tapped at this time (negative: not on this screen),
    // and its game was last tapped at this time.
    double rewardClaimTappedAt_ = -1.0;
    double screenTappedAt_ = -1.0;
};

}  // namespace Main::Scripts::Autoplay
