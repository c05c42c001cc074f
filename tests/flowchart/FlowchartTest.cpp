/*
 * Runs small flowchart scripts and compares the trace that their commands leave. A script is
 * pasted into a scene, the flowchart in it is copied, and the copy's Init block is executed. Note
 * writes to the shared trace and can also hold, fail or destroy, while Bell gives scripts a method
 * to call. The trace and the held continuation are globals, so Run empties the trace before each
 * script.
 */
#include "flowchart/Flowchart.h"

#include "engine/assets/Checks.h"
#include "flowchart/Register.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

std::string trace;
// The continuation of the latest "hold". Calling it lets that block go on.
Callback<> held;

/// Leaves its text in the trace. "hold" also keeps the block waiting, "throw" faults and "destroy" ends the flowchart.
struct Note final : Flow::Command {
    static void Describe(Type<Note>& type) { type.Field("text", &Note::text); }
    // Lets a script write "Note: a" for a Note whose text is "a".
    std::string_view ShortField() const override { return "text"; }

    void OnEnter() override {
        trace += text.Value() + " ";
        if (text.Value() == "hold") {
            held = Continuation();
            // Leaves without Continue, so the block stays on this command until held is called.
            return;
        }
        if (text.Value() == "throw") {
            throw std::runtime_error("thrown");
        }
        if (text.Value() == "destroy") {
            // Continue still follows below, and must not run another command of the destroyed
            // flowchart.
            Destroy(GetFlowchart().Owner());
        }
        Continue();
    }

    Flow::StringData text;
};

struct Bell final : Component {
    // The name given here is what a script calls as Bell.Ring.
    static void Describe(Type<Bell>& type) { type.Method("Ring", &Bell::Ring); }
    void Ring(int times) { trace += "ring" + std::to_string(times) + " "; }
};

class FlowchartTest : public EngineTest {
protected:
    FlowchartTest() {
        Flow::RegisterFlowchartTypes();
        Register<Note, Bell>();
    }

    static std::string Chart(const std::string& script) {
        return "{name: Chart, components: {Bell: {}, Flowchart: {script: {" + script + "}}}}";
    }

    /// Works on a copy, as the game does.
    Ref<Flow::Flowchart> Run(const std::string& script) {
        NewRun();
        trace.clear();
        Open("- " + Chart(script));
        // The original stays in the scene without running, so tests can compare its variables with
        // the copy's.
        Ref<Flow::Flowchart> chart = Instantiate(At("Chart")->Get<Flow::Flowchart>());
        chart->ExecuteBlock("Init");
        return chart;
    }
};

TEST_F(FlowchartTest, ExactlyOneBranchRuns) {
    // With n = 1 the second branch is taken, its inner If adds "one", and the inner End must not
    // close the outer If. With n = 2 the third condition holds too, but "never" stays out, as an
    // earlier branch has run.
    const std::pair<int, const char*> cases[]{
        {0, "zero end "}, {1, "small one end "}, {2, "small end "}, {9, "big end "}};
    for (const auto& [value, expected] : cases) {
        Run("variables: {n: " + std::to_string(value) + R"(, off: false, limit: 5}, Init: [
            If: n == 0, Note: zero,
            ElseIf: n < $limit and not off, Note: small, If: n == 1, Note: one, End,
            ElseIf: n == 2, Note: never,
            Else, Note: big, End, Note: end])");
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(FlowchartTest, CommandsDoWhatTheySay) {
    // CallBlock without a mode ends the calling block, so "a" is missing. Continue runs both side
    // by side, and WaitUntilFinished holds "a" back until B is done.
    const std::pair<const char*, const char*> cases[]{
        {"Init: [Note: a, Stop, Note: b]", "a "},
        {"Init: [CallBlock: B, Note: a], B: [Wait: 0.1, Note: b]", "b "},
        {"Init: [CallBlock: {block: B, mode: Continue}, Note: a], B: [Wait: 0.1, Note: b]", "a b "},
        {"Init: [CallBlock: {block: B, mode: WaitUntilFinished}, Note: a], B: [Wait: 0.1, Note: b]", "b a "},
        {"Init: [InvokeMethod: {call: Bell.Ring, with: [3]}, Note: a]", "ring3 a "},
        {"variables: {s: old}, Init: [SetVariable: s = two words, Note: $s]", "two words "},
        {"Init: [Note: destroy, Note: a]", "destroy "},
    };
    for (const auto& [script, expected] : cases) {
        Run(script);
        // Longer than the scripts' waits of 0.1, so what is missing from the trace was never going
        // to come.
        Wait(0.3);
        EXPECT_EQ(trace, expected) << script;
    }
}

TEST_F(FlowchartTest, ABlockThatCallsItselfLoopsWithoutRecursing) {
    // Handling each call inside the last would pile up 20000 levels of the stack. The guard
    // against endless loops must also let this many passes through.
    const auto chart = Run("variables: {n: 0}, Init: [SetVariable: n += 1, If: n < 20000, CallBlock: Init, End]");
    EXPECT_EQ(chart->GetIntegerVariable("n"), 20000);
    EXPECT_EQ(At("Chart")->Get<Flow::Flowchart>()->GetIntegerVariable("n"), 0) << "a copy has variables of its own";

    // Two blocks that call each other without end must be stopped and logged, not freeze the game.
    EXPECT_FALSE(Run("Init: [CallBlock: B], B: [CallBlock: Init]")->HasExecutingBlocks());
    EXPECT_TRUE(Logged("loops without ever waiting"));
}

TEST_F(FlowchartTest, ContinuesFromAnEarlierRunAreIgnored) {
    const auto chart = Run("Init: [Note: hold, Note: a, Wait: 1, Note: b]");
    const Callback<> stale = held;
    chart->ExecuteBlock("Init");
    // The block has been started again since, so this continuation belongs to a run that is over.
    stale();
    EXPECT_EQ(trace, "hold hold ");

    held();
    Wait(0.8);
    chart->ExecuteBlock("Init");
    held();
    // At 1.6 seconds the earlier wait would have ended, at 1.0, but the new one began at 0.8 and
    // lasts until 1.8. A "b" here would come from the wrong run.
    Wait(0.8);
    EXPECT_EQ(trace, "hold hold a hold a ") << "the first run's wait must not end the second's";

    chart->StopAllBlocks();
    Wait(1);
    // The pending wait would have ended during this second, so stopping must cancel it.
    EXPECT_EQ(trace, "hold hold a hold a ");
}

TEST_F(FlowchartTest, AFaultEndsTheBlockInsteadOfHangingIt) {
    EXPECT_FALSE(Run("Init: [Note: throw, Note: a]")->HasExecutingBlocks());
    // The fault names the flowchart and the block, which leads to the script at fault.
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("Chart(Clone):Init")));
}

TEST_F(FlowchartTest, GlobalVariablesAreSharedByKey) {
    const auto chart = Run("variables: {n: {value: 1, scope: Global}}, Init: [SetVariable: n *= 7]");
    // The copy multiplied 1 by 7, and the original reads the same value because the variable is
    // global. A local one would still be 1.
    EXPECT_EQ(At("Chart")->Get<Flow::Flowchart>()->GetIntegerVariable("n"), 7);
}

TEST_F(FlowchartTest, TheCheckReportsMistakes) {
    const std::pair<const char*, const char*> cases[]{
        {"Init: [CallBlock: Nowhere]", "there is no block Nowhere"},
        {"Init: [If: met, End]", "there is no variable met"},
        {"variables: {n: 0}, Init: [If: n == many, End]", "n cannot hold many"},
        {"variables: {n: 0}, Init: [Note: $n]", "n is of the wrong kind"},
        {"variables: {b: true}, Init: [SetVariable: b += true]", "b takes no \"+=\""},
        {"variables: {b: true}, Init: [If: b, Else]", "has no End"},
        {"Init: [End]", "has no If"},
        {"Init: [InvokeMethod: Bell.Rign]", "there is no method Bell.Rign"},
        {"Init: [Bell]", "Bell is no command"},
    };
    for (const auto& [script, message] : cases) {
        // Each case overwrites the same file, so one faulty script at a time is there to be
        // reported.
        Write("Bad.yaml", Chart(script));
        NewRun();
        EXPECT_THAT(Checks::Run().ToString(), HasSubstr(message));
    }
}

} // namespace
