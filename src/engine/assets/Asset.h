#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

/// Data that is loaded once a run and shared by all who refer to it: a table, a sprite, a sound.
class Asset : public Described {
public:
    /// Its path in the content, such as "Art/Cast/bear#head"; empty for one made at run time or written in place.
    const std::string& AssetPath() const { return assetPath; }
    /// The last part of that path: "head".
    std::string AssetName() const { return assetPath.substr(assetPath.find_last_of("/#") + 1); }
    std::string Whereabouts() const override { return assetPath.empty() ? Described::Whereabouts() : assetPath; }

protected:
    /// Once its fields are loaded, and those of everything that was loaded along with it. May throw a ContentError.
    virtual void OnLoaded() {}

private:
    friend class Library;

    std::string assetPath;
};

} // namespace Engine
