#pragma once

#include "app/Register.h"
#include "engine/core/BuildPaths.h"
#include "support/EngineTest.h"

/// An EngineTest that knows the game's classes, and whose written content lies over the shipped one.
class GameTest : public EngineTest {
protected:
    GameTest() : EngineTest({Engine::BuildPaths::SourceRoot() / "content"}) { Zandoro::RegisterAllTypes(); }
};
