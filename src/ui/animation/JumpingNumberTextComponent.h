#pragma once

#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace bellhop {

class Text;

// An odometer: counts to a number in small steps, and each digit that changes rolls like a drum.
class JumpingNumberTextComponent final : public Component {
public:
    void Describe(Fields& fields) override;

    // A change that goes on from the running one's end, in its direction, extends it.
    void Change(int from, int to);
    void SetNumber(int value, bool isTween);
    int CurNumber() const { return curNumber; }

    // The character that the drum at place (0 the ones) shows for value: "0" past the number's own digits, so three
    // drums show 7 as 007. A minus sign takes a drum of its own.
    static std::string DigitAt(int value, size_t place);

    float duration = 1.5f;
    Action OnComplete;

private:
    void OnCreate() override;
    Routine Count();

    std::vector<Ref<Text>> numbers;          // the ones digit first
    std::vector<Ref<Text>> unactiveNumbers;  // as many again, to roll in
    float rollingDuration = 0.05f;
    float delay = 0.008f;
    float digitHeight = 0;
    int speed = 0;
    int curNumber = 0;
    int fromNumber = 0;
    int toNumber = 0;
    std::vector<Tween> rolls;
    Routine counting;
};

}  // namespace bellhop
