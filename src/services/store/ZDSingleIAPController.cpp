/*
 * Fits a tile's fixed set of labels to however many texts it is given.
 */
#include "services/store/ZDSingleIAPController.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace Zandoro {

using namespace Engine;

void ZDSingleIAPController::Describe(Type<ZDSingleIAPController>& type) {
    type.Field("rewardsTextList", &ZDSingleIAPController::rewardsTextList);
}

void ZDSingleIAPController::Configure(const std::vector<std::string>& texts) const {
    for (int label = 0; label < rewardsTextList.Count(); ++label) {
        if (const Ref<Label>& text = rewardsTextList[label]) {
            // With three labels and one text, label 0 is shown and labels 1 and 2 are hidden;
            // texts beyond the last label are not used.
            const bool shown = label < static_cast<int>(texts.size());
            text->Owner().SetActive(shown);
            if (shown) {
                text->SetText(texts[label]);
            }
        }
    }
}

} // namespace Zandoro
