#pragma once

#include "engine/scene/Routine.h"

namespace bellhop {

class Object;

// Resumes the routines whose waits are over, for as long as their objects stay active.
class RoutineRunner {
public:
    static void Start(Routine& routine, Object& owner);
    static void RunFrame();

private:
    friend class Routine;
    static bool IsRunning(const Routine::State& state);
    static void Resume(Routine::State& state);
};

}  // namespace bellhop
