/*
 * Steps a number towards its target and shows each step on pairs of texts, one pair for each
 * digit. Change sets the range and the step size and restarts the Count routine, which calls
 * SetNumber until the target is reached and then OnComplete. SetNumber writes a step into the
 * spare text of each pair, rolls both texts if the digit differs, and swaps their roles.
 */
#include "ui/animation/JumpingNumberTextComponent.h"

#include <algorithm>

#include "core/util/VLogger.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"

namespace bellhop {

void JumpingNumberTextComponent::Describe(Fields& fields) {
    fields("numbers", numbers);
    fields("unactiveNumbers", unactiveNumbers);
    fields("duration", duration);
    fields("rollingDuration", rollingDuration);
    fields("delay", delay);
}

void JumpingNumberTextComponent::OnCreate() {
    if (!numbers.empty() && numbers.size() == unactiveNumbers.size()) {
        digitHeight = numbers[0]->GetObject()->Size().y;
    } else {
        VLogger::LogError("[JumpingNumberTextComponent] 还未设置Text组件!");
        // Without digits SetNumber draws nothing, but the count still runs and OnComplete still
        // comes.
        numbers.clear();
    }
}

void JumpingNumberTextComponent::Change(int from, int to) {
    const bool running = counting.IsRunning();
    if (running && from == fromNumber && to == toNumber) return;
    const bool sameWay = (to > from && toNumber > fromNumber) || (to < from && toNumber < fromNumber);
    // Skipped when extending: at 40 on the way from 0 to 100, Change(100, 150) counts on from 40.
    if (!(running && from == toNumber && sameWay)) curNumber = fromNumber = from;
    toNumber = to;
    // The defaults allow 30 steps: 0 to 100 gives 3.33, rounded up to 4. A fall rounds towards
    // zero, so 100 to 0 goes by 3, and 10 to 0 would stand still without the next line.
    speed = static_cast<int>(std::ceil(static_cast<float>(to - fromNumber) / (duration / rollingDuration)));
    if (speed == 0) speed = to > fromNumber ? 1 : -1;
    SetNumber(curNumber, false);
    counting.Stop();
    counting = StartRoutine(Count());
}

Routine JumpingNumberTextComponent::Count() {
    for (;;) {
        curNumber = speed > 0 ? std::min(curNumber + speed, toNumber) : std::max(curNumber + speed, toNumber);
        SetNumber(curNumber, true);
        if (curNumber == toNumber) break;
        co_await Seconds{rollingDuration};
    }
    // Stopped first, so that a Change made inside OnComplete isn't taken for one during a running
    // count.
    counting.Stop();
    OnComplete();
}

std::string JumpingNumberTextComponent::DigitAt(int value, size_t place) {
    const std::string digits = std::to_string(value);
    return std::string(1, place < digits.size() ? digits[digits.size() - 1 - place] : '0');
}

void JumpingNumberTextComponent::SetNumber(int value, bool isTween) {
    for (Tween& roll : std::exchange(rolls, {})) roll.Complete();
    const float entry = speed > 0 ? -digitHeight : digitHeight;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const std::string digit = DigitAt(value, i);
        (isTween ? unactiveNumbers : numbers)[i]->SetText(digit);
        if (!isTween) continue;
        Object* shown = numbers[i]->GetObject();
        Object* spare = unactiveNumbers[i]->GetObject();
        const float x = spare->LocalPosition().x;
        spare->SetLocalPosition({x, entry});
        shown->SetLocalPosition({x, 0});
        if (digit == numbers[i]->GetText()) continue;
        // Higher places start later but end together: by default, place 2 waits 0.016 s and rolls
        // for 0.034 s.
        const float wait = delay * static_cast<float>(i);
        rolls.push_back(Tween::MoveLocal(shown, {x, -entry}, rollingDuration - wait).SetDelay(wait));
        rolls.push_back(Tween::MoveLocal(spare, {x, 0}, rollingDuration - wait).SetDelay(wait));
        std::swap(numbers[i], unactiveNumbers[i]);
    }
}

}  // namespace bellhop
