/*
 * Checks the whole mounted content by loading every file, building every listed scene and then
 * applying the rules. Each step runs through Attempt, which gathers failures in one Problems, so a
 * single run can tell of many mistakes. The rules run only if loading raised nothing. Name tests
 * and rules come from two tables that other code fills beforehand through AddNameKind and AddRule.
 */
#include "engine/assets/Checks.h"

#include "engine/assets/Library.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

namespace Engine::Checks {
namespace {

constexpr std::string_view settingsPath = "settings";

// The parts of the whole check that loading the files and building the scenes take; the rules take the rest. Measured
// on the shipped content, whose 700 files take about three quarters of the time.
constexpr float filesShare = 0.75F;
constexpr float scenesShare = 0.08F;

// A static inside a function is made on first use, so the table is ready however early a kind is
// added. The same goes for Rules.
std::map<std::string, NameTest, std::less<>>& NameKinds() {
    static std::map<std::string, NameTest, std::less<>> kinds;
    return kinds;
}

List<void (*)(Problems&)>& Rules() {
    static List<void (*)(Problems&)> rules;
    return rules;
}

class Check {
public:
    explicit Check(const Progress& heard) : progress(heard) {}

    Problems Run() {
        // Has to come before any loading: TestNames later takes the list of mentions from here,
        // and without this there would be none to take.
        library.mentions.emplace();
        Report(0);
        LoadFiles();
        Report(filesShare);
        LoadScenes();
        Report(filesShare + scenesShare);
        // Rules may follow references, and those of a half-loaded thing would only raise false alarms.
        if (problems.IsEmpty()) {
            FindUnusedLists();
            ValidateAll();
            TestNames();
            for (const auto rule : Rules()) {
                Attempt({}, [&] { rule(problems); });
            }
        }
        if (!Content::Find(settingsPath)) {
            // Every host and key that the game asks for is declared there; without it, the first ask would fail.
            problems.Add({}, "the content has no settings.yaml");
        }
        Report(1);
        // A member is not moved by a plain return, so this spares a copy. It leaves the Check
        // emptied, which is why each run makes a new one.
        return std::move(problems);
    }

private:
    void Report(float done) const {
        if (progress) {
            progress(done);
        }
    }

    // Lets the check go on after a failure. A ContentError brings its own problems, while any
    // other exception is put down to `source`.
    void Attempt(const Source& source, const std::function<void()>& step) {
        try {
            step();
        } catch (const ContentError& error) {
            problems.Add(error.problems);
        } catch (const std::exception& error) {
            problems.Add(source, error.what());
        }
    }

    void LoadFiles() {
        const auto files = Content::Under("");
        std::size_t loaded = 0;
        for (const ContentFile* file : files) {
            // Counts the files done before this one: after 350 of 700, it reports 0.75 * 0.5 =
            // 0.375.
            Report(filesShare * static_cast<float>(loaded++) / static_cast<float>(files.size()));
            if (file->extension != ".yaml" && !Library::Formats().contains(file->extension)) {
                problems.Add(file->Start(), "unknown kind of file");
            } else if (file->path != settingsPath) {
                // A file can hold several things, and all of them share one attempt: the first
                // that throws ends the loading of this file, but not of the next.
                Attempt(file->Start(), [&] {
                    for (const std::string& path : library.PathsIn(*file)) {
                        library.Load(path);
                    }
                });
            }
        }
    }

    void LoadScenes() {
        Ref<SceneList> list;
        Attempt({}, [&] { list = Assets::Load<SceneList>(SceneList::path); });
        // If the list is missing or fails to load, no scene is built.
        for (const std::string& name : list ? list->scenes : List<std::string>{}) {
            // Noted even when the building fails, since the file is a scene all the same.
            // FindUnusedLists looks here.
            sceneFiles.push_back("Scenes/" + name);
            Attempt(list->Origin(), [&] { scenes.push_back(library.BuildScene(name)); });
        }
    }

    void FindUnusedLists() {
        for (const ContentFile* file : Content::Under("")) {
            // Needs all files and scenes to be loaded first, as only then is it known what was
            // included.
            if (file->extension == ".yaml" && file->path != settingsPath && library.PathsIn(*file).empty() &&
                !library.documents.WasIncluded(*file) && !sceneFiles.Contains(file->path)) {
                problems.Add(file->Start(), "this list is no scene, and nothing includes it");
            }
        }
    }

    void ValidateAll() {
        // Everything is gathered before the first Validate, so a Validate that loads something
        // more cannot upset the walk over the library's assets.
        std::vector<const Described*> things;
        things.reserve(library.assets.size());
        for (const auto& asset : library.assets) {
            things.push_back(asset.get());
        }
        const auto addComponents = [&](const Scene& scene) {
            for (const auto& top : scene.objects) {
                // Inactive objects are included, so that mistakes in them show up too.
                for (const Ref<Component>& component : top->FindAllInChildren<Component>(Include::Inactive)) {
                    things.push_back(component.Get());
                }
            }
        };
        addComponents(library.templates);
        for (const auto& scene : scenes) {
            addComponents(*scene);
        }
        for (const Described* thing : things) {
            Attempt(thing->Origin(), [&] { thing->Validate(problems); });
        }
    }

    void TestNames() {
        // Takes the list and leaves the library without one, so the loop is not disturbed if a
        // test loads something.
        const auto mentions = *std::exchange(library.mentions, std::nullopt);
        for (const Library::Mention& mention : mentions) {
            Attempt(mention.source, [&] {
                const auto kind = NameKinds().find(mention.kind);
                // A kind that nobody added a test for is a problem in itself, reported at each
                // mention.
                const std::string wrong = kind == NameKinds().end() ? fmt::format("nothing can test a {}", mention.kind)
                                                                    : kind->second(mention.text);
                if (!wrong.empty()) {
                    problems.Add(mention.source, wrong);
                }
            });
        }
    }

    Progress progress;
    Library& library = Library::Current();
    Problems problems;
    std::vector<std::unique_ptr<Scene>> scenes;
    List<std::string> sceneFiles;
};

} // namespace

void AddNameKind(std::string_view kind, NameTest test) {
    // Adding a kind again replaces its test.
    NameKinds()[std::string(kind)] = test;
}

void AddRule(void (*rule)(Problems&)) {
    // The same rule added twice still runs once.
    if (!Rules().Contains(rule)) {
        Rules().push_back(rule);
    }
}

Problems Run(const Progress& progress) {
    return Check(progress).Run();
}

} // namespace Engine::Checks
