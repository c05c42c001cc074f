/*
 * Runs If, ElseIf, Else and End over a block's flat list of commands, finding branches by counting
 * nesting. A condition tries itself and then its alternatives, and continues inside the first that
 * holds, or at the End.
 */
#include "flowchart/commands/Condition.h"

#include "engine/core/Problems.h"
#include "flowchart/Block.h"

namespace Flow {

int Condition::Nesting(const Command& command) {
    if (const auto* condition = dynamic_cast<const Condition*>(&command)) {
        return condition->IsAlternative() ? 0 : 1;
    }
    return dynamic_cast<const End*>(&command) ? -1 : 0;
}

// Counts only commands before the place: in If, Wait, End, the End is at depth 1.
int Condition::DepthAt(const Block& block, int place) {
    int depth = 0;
    for (int index = 0; index < place; ++index) {
        depth += Nesting(*block.Commands()[index]);
    }
    return depth;
}

void Condition::OnEnter() {
    // The block only walks into an alternative from a branch that has run, and then none of them is due.
    const bool searching = !IsAlternative();
    Condition* branch = this;
    // When not searching, no condition is evaluated; the loop just hops over the alternatives to
    // the End.
    while (!searching || !branch->EvaluateCondition()) {
        Condition* alternative = branch->NextAlternative();
        if (!alternative) {
            ContinueAt(branch->NextBranch());
            return;
        }
        branch = alternative;
    }
    // Skips the condition itself, since entering an alternative would jump to the End.
    ContinueAt(branch->Place() + 1);
}

// Nested branches are passed over: in If, If, Else, End, Else, End, the first If finds the Else at
// place 4, and that Else finds the End at 5.
int Condition::NextBranch() const {
    const auto& commands = ParentBlock().Commands();
    int place = Place() + 1;
    for (int depth = 0; place < commands.Count(); ++place) {
        const auto* condition = dynamic_cast<const Condition*>(commands[place].get());
        depth += Nesting(*commands[place]);
        if (depth < 0 || (depth == 0 && condition && condition->IsAlternative())) {
            break;
        }
    }
    return place;
}

Condition* Condition::NextAlternative() const {
    const auto& commands = ParentBlock().Commands();
    const int place = NextBranch();
    return commands.HasIndex(place) ? dynamic_cast<Condition*>(commands[place].get()) : nullptr;
}

void Condition::Validate(Engine::Problems& problems) const {
    if (IsAlternative() && DepthAt(ParentBlock(), Place()) <= 0) {
        problems.Add(Origin(), "this branch has no If");
    } else if (!ParentBlock().Commands().HasIndex(NextBranch())) {
        problems.Add(Origin(), "this branch has no End");
    }
}

void End::Validate(Engine::Problems& problems) const {
    if (Condition::DepthAt(ParentBlock(), Place()) <= 0) {
        problems.Add(Origin(), "this End has no If");
    }
}

} // namespace Flow
