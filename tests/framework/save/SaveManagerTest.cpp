/*
 * Checks the typed reads and writes of save variables, and the ways to name, search, edit and
 * declare them. A variable holds its value as text: a write turns a value into text and a read
 * turns it back, falling back on the declared value when the text makes no sense. A variable is
 * named by its GUID or by a path such as "Kinds:Int", whose declared value is 3. This program also
 * counts its heap allocations, for the test that reads must make none.
 */
#include "engine/assets/Checks.h"
#include "framework/save/PersistentVariable.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveTest.h"

#include <cstdlib>
#include <new>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

/// This thread's allocations so far.
thread_local int allocations = 0;

} // namespace

// The sanitizer owns the heap in a checked build, and tells of each allocation through its hooks; elsewhere the global
// operator new counts them.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    // The library's array and nothrow forms of new call this one by default, so they are counted
    // too.
    ++allocations;
    // malloc may answer a request for zero bytes with null, which would look like a lack of
    // memory, while new has to return a pointer.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Memory from malloc has to go back through free, so delete is replaced together with new.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

// Compilers may call this sized form instead, so it has to match as well.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace Kestrune::ZovodUzevodivo {
namespace {

using namespace Engine;
using namespace testing;
using Operation = SaveManager::VarOperations;

// A described type that isn't one of the plain kinds, so it is stored as JSON.
struct Pantry {
    static void Describe(Type<Pantry>& type) { type.Field("jars", &Pantry::jars); }

    List<int> jars;
};

// Names variables from content in two ways: as a typed variable, and as a plain text holding the
// GUID, with a property that gives the kind it is meant for.
struct Till final : Component {
    static void Describe(Type<Till>& type) {
        type.Field("takings", &Till::takings).Field("open", &Till::open, VariableBaseProperty::Of<bool>());
    }

    PersistentVariable<int> takings;
    std::string open;
};

TEST_F(SaveTest, EveryKindIsStoredInItsTextFormAndReadsBack) {
    // T follows from the value passed in, so the value is read back as the type that was written.
    const auto expectStored = []<class T>(const char* name, const T& value, const char* text) {
        SaveManager::SetPersistentVariable("Kinds", name, value);
        EXPECT_EQ(Variable(name).Value(), text);
        EXPECT_EQ(SaveManager::GetPersistentVariable<T>({"Kinds", name}), value);
    };
    expectStored("Int", -1200, "-1200");
    expectStored("Float", 2.5e7F, "2.5E+07");
    expectStored("Double", 0.1, "0.1");
    expectStored("Bool", true, "True");
    expectStored("String", std::string(), "");
    // One tick is 100 ns, the last of the seven decimals.
    expectStored("Date", DateTime(2027, 3, 1, 9, 5).AddTicks(1), "2027-03-01 09:05:00.0000001");

    const PersistentVariable<std::optional<Pantry>> pantry("Kinds:Record");
    pantry.SetValue(Pantry{{1, 2}});
    EXPECT_EQ(pantry.ToString(), R"({"jars":[1,2]})");
    EXPECT_THAT(SaveManager::GetPersistentVariable<Pantry>("Kinds", "Record").jars, ElementsAre(1, 2));
    // An empty optional is stored as an empty text and reads back as empty.
    pantry.SetValue(std::nullopt);
    EXPECT_EQ(pantry.ToString(), "");
    EXPECT_FALSE(pantry.Value());
}

TEST_F(SaveTest, AVariableAnswersToItsGuidItsPathAndItsDeclaredText) {
    // The answer 3 means that the variable was found, and 7 that the caller's default was used. A
    // third part of a path is ignored.
    for (const char* index : {"Kinds:Int", "Kinds:Int:more", "aaaaaaaa-0000-0000-0000-000000000001"}) {
        EXPECT_EQ(SaveManager::GetPersistentVariable(index, 7), 3) << index;
    }
    // A GUID given as a text index has to match in its small letters.
    for (const char* index : {"Kinds:", ":Int", "", "Other:Int", "AAAAAAAA-0000-0000-0000-000000000001"}) {
        EXPECT_EQ(SaveManager::GetPersistentVariable(index, 7), 7) << index;
    }
    // A string literal converts to bool, so the second name could be taken for the default of a
    // lookup by index alone, which would give true.
    EXPECT_FALSE(SaveManager::GetPersistentVariable<bool>("Kinds", "Bool")) << "the name was taken for a default";
    // A variable declared without a GUID gets one worked out from its path.
    EXPECT_EQ(Variable("Bool").IdVariable(), Guid::FromPath("Kinds:Bool"));

    bool isDefault = false;
    // The flag tells whether a value was written, not whether it differs: writing the declared 3
    // below clears it.
    SaveManager::GetPersistentVariable(intGuid, 7, &isDefault);
    EXPECT_TRUE(isDefault);
    SaveManager::SetPersistentVariable(intGuid, 3);
    SaveManager::GetPersistentVariable("Kinds", "Int", 7, &isDefault);
    EXPECT_FALSE(isDefault);
}

TEST_F(SaveTest, EveryWriteRaisesTheChangeEventEvenAfterARestart) {
    const Tracked listener;
    std::vector<int> seen;
    // Reads the variable inside the event, which shows that the new value is in place before the
    // event is raised.
    Variable("Int").ChangeVariableEvent.Add(&listener, [&] { seen.push_back(Variable("Int").GetValue<int>()); });
    SaveManager::SetPersistentVariable(intGuid, 5);
    // This way of writing raises no event, so no 6 is seen.
    SaveController::SetVariableValue(intGuid, "6");
    // The restart drops the unsaved values but must keep the listeners. Of the two equal writes
    // that follow, the second raises the event as well.
    SaveManager::RestartCollection();
    EXPECT_FALSE(Variable("Int").Saved());
    SaveManager::SetPersistentVariable(intGuid, 5);
    SaveManager::SetPersistentVariable(intGuid, 5);
    EXPECT_THAT(seen, ElementsAre(5, 5, 5));
}

TEST_F(SaveTest, AWriteOfAnotherKindIsStoredAsItIsOrRefused) {
    const Tracked listener;
    std::vector<std::string> dropped;
    SaveManager::WriteDropped().Add(&listener, [&](const std::string& address) { dropped.push_back(address); });
    // An unknown name, a number for a record and a record for a number are dropped and reported by
    // address, without an exception.
    SaveManager::SetPersistentVariable("Kinds:Nothing", 1);
    SaveManager::SetPersistentVariable("Kinds:Record", 1);
    SaveManager::SetPersistentVariable("Kinds:Int", Pantry());
    EXPECT_THAT(dropped, ElementsAre("Kinds:Nothing", "Kinds:Record", "Kinds:Int"));
    EXPECT_FALSE(Logged("dont match"));

    // A date for an Int is only logged, while a text that is no number and a number beyond the
    // range of int throw. None of them leaves a saved value.
    SaveManager::SetPersistentVariable(intGuid, DateTime());
    EXPECT_TRUE(Logged("Invalid Cast in Int!!!"));
    EXPECT_THROW(SaveManager::SetPersistentVariable(intGuid, "plenty"), std::invalid_argument);
    EXPECT_THROW(SaveManager::SetPersistentVariable(intGuid, 3e9), std::invalid_argument);
    EXPECT_FALSE(Variable("Int").Saved());

    // A float for an Int is stored with its fraction and a message; the read then decides what to
    // make of it.
    SaveManager::SetPersistentVariable(intGuid, 1.5F);
    EXPECT_TRUE(Logged("The type dont match in Int"));
    EXPECT_EQ(Variable("Int").Value(), "1.5");
}

TEST_F(SaveTest, AReadOfAnOddTextNeverThrows) {
    // An empty text reads as 0, spaces and a plus sign are allowed, and a fraction is cut off
    // towards zero. A text that is no number, or one too large for int, gives the declared 3
    // rather than the caller's 7.
    const std::pair<const char*, int> cases[] = {{"", 0}, {" +8 ", 8}, {"-1.9", -1}, {"lots", 3}, {"1e20", 3}};
    for (const auto& [text, value] : cases) {
        Variable("Int").SetValueText(text);
        EXPECT_EQ(SaveManager::GetPersistentVariable(intGuid, 7), value) << text;
    }
    EXPECT_TRUE(Logged(R"(Kinds:Int holds "lots")"));
    Variable("Record").SetValueText("{broken");
    EXPECT_THAT(Variable("Record").GetValue<Pantry>().jars, IsEmpty());
}

TEST_F(SaveTest, ReadingAnIntOrABoolAllocatesNothing) {
#if __has_feature(address_sanitizer)
    // The hooks are installed as a pair; the one for freeing has nothing to count.
    ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                                          [](const volatile void*) {}));
#endif
    // The first use of the store allocates, so it has to happen before the count is taken.
    SaveManager::SetPersistentVariable("Kinds:Bool", true);
    const int before = allocations;
    // 3 + 3 + 0 + 1 + 3 = 10: the unknown variable gives int's 0 and the bool counts as 1. Its
    // long name would need the heap if the lookup copied it into a string.
    const int sum = SaveManager::GetPersistentVariable<int>(intGuid) +
                    SaveManager::GetPersistentVariable<int>("aaaaaaaa-0000-0000-0000-000000000001") +
                    SaveManager::GetPersistentVariable<int>("Other", "A name too long for a small string") +
                    SaveManager::GetPersistentVariable<bool>("Kinds", "Bool") +
                    PersistentVariable<int>(intGuid).Value();
    EXPECT_EQ(allocations, before);
    // Shows that the counter works at all; a dead one would pass the comparison above.
    EXPECT_GT(before, 0);
    EXPECT_EQ(sum, 10);
}

TEST_F(SaveTest, RemoteOperationsEditOrLeaveAVariable) {
    // Results are fitted to the variable's kind: 3 - 0.5 becomes 2 in an Int, and -7 modulo 4
    // keeps the sign of the -7. Division by zero and results beyond the kind's range are refused.
    // Assign stores its operand unchecked, and the unknown operation 7 is accepted but changes
    // nothing.
    const struct {
        const char* name;
        const char* before;
        Operation operation;
        const char* operand;
        /// Null when it is refused.
        const char* after;
    } cases[] = {
        {"Int", "150", Operation::Add, "25", "175"},
        {"Int", "3", Operation::Subtract, "0.5", "2"},
        {"Double", "1.5", Operation::Multiply, "1,000.0", "1500"},
        {"Double", "1.5", Operation::Multiply, "1,000", nullptr},
        {"Float", "1", Operation::Divide, "3", "0.3333333"},
        {"Float", "-7", Operation::Module, "4", "-3"},
        {"Int", "5", Operation::Negate, "", "-5"},
        {"Bool", "True", Operation::Negate, "", "False"},
        {"Int", "5", Operation::Assign, "unchecked", "unchecked"},
        {"String", "bye", Operation::Default, "", "hello"},
        {"Int", "5", Operation{7}, "1", "5"},
        {"Int", "5", Operation{-2}, "1", nullptr},
        {"String", "5", Operation::Negate, "", nullptr},
        {"Bool", "True", Operation::Add, "1", nullptr},
        {"Int", "5", Operation::Add, "some", nullptr},
        {"Double", "5", Operation::Divide, "0", nullptr},
        {"Float", "5", Operation::Multiply, "1e300", nullptr},
        {"Int", "2147483647", Operation::Add, "1", nullptr},
        {"Int", "-2147483648", Operation::Negate, "", nullptr},
    };
    for (const auto& [name, before, operation, operand, after] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", before, EnumName(operation), operand));
        Variable(name).SetValueText(before);
        EXPECT_EQ(SaveManager::ApplyOperation(Variable(name), {"", operand, operation}), after != nullptr);
        // A refused operation must leave the text as it was.
        EXPECT_EQ(Variable(name).Value(), after ? after : before);
    }
    EXPECT_TRUE(Logged("Add Int 150"));
    EXPECT_TRUE(Logged("Invalid operation for variable type"));
}

TEST_F(SaveTest, AListOfOperationsGoesOnPastTheBadOnes) {
    // The first two entries leave the declared 3 alone, and the third multiplies it by 4, which
    // gives 12. Here a GUID in capitals is accepted.
    EXPECT_TRUE(SaveManager::JSONAssimilation(R"({"Variables": [
        {"idVariable": "Kinds:Int", "value": "100", "operation": 2},
        {"idVariable": "aaaaaaaa-0000-0000-0000-000000000001", "value": "0", "operation": 5},
        {"idVariable": "AAAAAAAA-0000-0000-0000-000000000001", "value": "4", "operation": 4}]})"));
    EXPECT_EQ(Variable("Int").Value(), "12");
}

TEST_F(SaveTest, SearchMatchesCollectionsAndNamesIgnoringCase) {
    // The flag asks for names that begin with the part after the colon instead of containing it,
    // so "d" finds Record only without it. The last argument limits the kind, and null allows any.
    const auto search = &SaveManager::GetPersistentVariableMatchWith;
    EXPECT_THAT(search("KIND", false, &typeid(int)), ElementsAre("Kinds:Int", "Other:KindWords"));
    EXPECT_THAT(search("kinds:d", false, nullptr), ElementsAre("Kinds:Double", "Kinds:Date", "Kinds:Record"));
    EXPECT_THAT(search("kinds:d", true, nullptr), ElementsAre("Kinds:Double", "Kinds:Date"));
    EXPECT_THAT(search("Kinds:", false, &typeid(std::string)), ElementsAre("Kinds:String", "Kinds:Record"));
    EXPECT_THAT(search("Kinds::", false, nullptr), IsEmpty());
}

TEST_F(SaveTest, ClashingDeclarationsStopTheStartBeforeAnythingIsSaved) {
    const std::pair<const char*, const char*> cases[] = {
        {"- collection: A\n- collection: A", ":4: the collection A is declared twice"},
        {"- collection: A\n  variables: [{name: B}, {name: B}]", ":4: A:B has the GUID of A:B"},
        {"- collection: A\n  variables: [{name: B, guid: abc}]", R"(:4: "abc" is not a GUID)"},
    };
    for (const auto& [collections, message] : cases) {
        NewRun();
        Write("SaveManager/CollectionsNew.yaml", std::string("asset: SaveController\ncollections:\n") + collections);
        EXPECT_THAT(&SaveManager::Initialize, ThrowsMessage<ContentError>(EndsWith(message)));
        // The declarations are checked before the first start stores its empty list, so a failed
        // start leaves no keys behind.
        EXPECT_THAT(Preferences::Keys(), IsEmpty());
    }
}

TEST_F(SaveTest, AnotherAssetCanDeclareVariablesAndContentCanNameThem) {
    // Sources outlast a run, so this one speaks only while its test runs.
    static bool declaring = false;
    SaveManager::AddDeclarationSource(VarOwner::InventoryManager, [] {
        using Declarations = std::vector<NewVariableGenericInfo>;
        // The exchange clears the flag as it answers, so the source declares its variable once and
        // then nothing.
        return std::exchange(declaring, false) ? Declarations{NewVariableInfo("Jars", "Jam", 2)} : Declarations{};
    });
    // The flag and the type have to be ready before the scene that names Jars:Jam and Till is
    // opened.
    declaring = true;
    Register<Till>();
    Open("- {name: Till, components: {Till: {takings: !var Jars:Jam, open: !var Kinds:Int}}}");

    EXPECT_EQ(At("Till")->Get<Till>()->takings.Value(), 2);
    // In a text field !var leaves the GUID of the variable, not its path.
    EXPECT_EQ(At("Till")->Get<Till>()->open, intGuid.ToString());
    EXPECT_FALSE(SaveManager::SaveScritableFile().Collections().GetCollection("Jars")->IsEditable());
}

TEST_F(SaveTest, TheContentCheckFindsUnknownVariablesAndWrongKinds) {
    Register<Till>();
    Write("Till.yaml", "components:\n  Till:\n    takings: !var Kinds:Record\n    open: !var Kinds:Bol");
    // Asks for these two among the lines found, so the check may report others too.
    EXPECT_THAT(Checks::Run().Lines(), IsSupersetOf({EndsWith("Till.yaml:3: Kinds:Record is of the kind Null, not Int"),
                                                     EndsWith("Till.yaml:4: there is no save variable Kinds:Bol")}));
}

} // namespace
} // namespace Kestrune::ZovodUzevodivo
