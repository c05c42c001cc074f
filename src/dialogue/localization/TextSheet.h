#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Node.h"

namespace Lexora {

/// One area's texts as they are written: a map from each key to its row, which holds the text in every language by
/// its code, and any parameters.
class TextSheet final : public Engine::Asset {
public:
    static void Describe(Engine::Type<TextSheet>& type);

    Engine::Node texts;

private:
    void OnLoaded() override;
};

} // namespace Lexora
