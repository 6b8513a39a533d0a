#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "level/entities/Effects.h"

namespace bellhop {

class Actor;
class Guest;
class SpriteRenderer;
struct Sprite;

enum class WaitType { Green = 1, Yellow, Red };

// The bubble over a guest, or the chef, who wants something: its icon, and a ring that fills once in each stage of
// patience. When the last stage runs out the owner turns angry.
class GuestPatience final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Actor& actor);

    // `time` is the length of the green stage. Without `curWait` the bubble is small and blank, for one who waits
    // behind others; showing it again completes it, and its time runs on.
    void Show(float time, bool curWait, int needId, int cicleNum);
    // `isSelf`: the need was met.
    void Hide(bool isSelf);
    void ChangePatience(WaitType wt);
    void ResumePatience();
    void Pause() { pause = true; }
    void Resume() { pause = false; }

    bool Showed() const { return showed; }
    // Seconds until the owner turns angry.
    float TimeLeft() const;

private:
    void UpdateProgress();
    void SetWaitType(WaitType wt);
    int WaitIndex() const { return static_cast<int>(waitType) - 1; }
    void SetAngle(float degrees);
    void PlayClip(std::string_view clip);
    void PlayGreenWaitAni();
    void ShowItem(int needid);
    void ShowSmile();
    void OnSmileArrived(Object* effect);
    void HideSmile();
    void PlaySmile();

    std::vector<const Sprite*> backSr;  // one for each stage
    std::vector<const Sprite*> frontSrLeft;
    std::vector<const Sprite*> frontSrRight;
    Ref<SpriteRenderer> itemRoot;
    Ref<SpriteRenderer> back;
    Ref<SpriteRenderer> frontleft;
    Ref<SpriteRenderer> frontright;
    Ref<Object> tranSmile;

    Ref<Actor> owner;
    Ref<Guest> guest;
    EffectSlot smile;
    std::array<float, 3> waitGear{};
    float waitTime = 0;  // left of this stage
    int curCicleNum = 1;
    WaitType waitType = WaitType::Green;
    bool showed = false;
    bool pause = false;
    bool smileOnArrival = false;  // the need was met while the smile was still loading
};

// Loads a bubble's icon, and centres it whatever its pivot.
void ShowCentredIcon(SpriteRenderer* icon, const std::string& spriteName);

}  // namespace bellhop
