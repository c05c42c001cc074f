#include "engine/core/RunLocal.h"

#include <utility>

namespace Engine {
namespace {

RunLocalBase* newest = nullptr;

} // namespace

void RunLocalBase::Enlist() {
    older = std::exchange(newest, this);
}

void RunLocalBase::EndAll() {
    // A destructor may bring an ended value back to life; it then joins the list again and ends too.
    while (newest) {
        std::exchange(newest, newest->older)->End();
    }
}

} // namespace Engine
