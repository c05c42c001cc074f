#pragma once

#include "app/Register.h"
#include "engine/core/BuildPaths.h"
#include "support/PointerTest.h"

/// A test with the game's classes and content, and a finger. It can own callbacks.
class ShellTest : public PointerTest, public Engine::Tracked {
protected:
    ShellTest() : PointerTest({Engine::BuildPaths::SourceRoot() / "content"}) { Zandoro::RegisterAllTypes(); }

    /// A callback that adds the word to the story.
    Engine::Callback<> Tell(std::string word) {
        return {this, [this, word] { story += word + " "; }};
    }

    std::string story;
};
