#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "engine/core/VirtualClock.h"
#include "framework/save/SaveDocument.h"

#include <gtest/gtest.h>

#include <thread>

namespace Kestrune::ZovodUzevodivo {
namespace {

using namespace Engine;

TEST(SaveThreads, TheWriterOnAnotherThreadNeverLosesAWrite) {
    RunLocalBase::EndAll();
    VirtualClock clock;
    Clock::Install(&clock);
    {
        SaveDocument document;
        // Time races ahead on this thread, so the countdown keeps expiring in the midst of the writes.
        const std::jthread worker([&clock](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                clock.Advance(TimeSpan::FromSeconds(3));
                std::this_thread::yield();
            }
        });
        for (int burst = 0; burst < 50; ++burst) {
            for (int write = 0; write < 20; ++write) {
                document.Store(Guid::FromPath(std::to_string(burst + write)), std::to_string(burst));
            }
            if (burst % 2 == 1) {
                // As when the game loses its focus just as the countdown runs out.
                document.SerializeIfDirty();
            }
            while (document.IsDirty()) {
                std::this_thread::yield();
            }
            ASSERT_EQ(Preferences::GetString("CollectionN"), UserVariableBase::WriteDocument(document.Records()));
        }
    }
    RunLocalBase::EndAll();
}

} // namespace
} // namespace Kestrune::ZovodUzevodivo
