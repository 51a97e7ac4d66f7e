/*
 * Drives the one current scene through its frames and takes apart what has been destroyed.
 * Components enter and leave the pass lists through Enlist and Delist, and Step walks those lists
 * in a fixed order between the hooks of the systems. A component that stops leaves a null in its
 * list, which RunPass drops before its next walk. What is doomed during the frame collects in
 * further lists, which Sweep empties after the tasks and before OnFrameEnd.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/running_task.h"

#include <stdexcept>

namespace brumvale::engine {
namespace {

Scene* currentScene = nullptr;

int CountBelow(const Node& node) {
    int count = node.childCount();
    for (const Node* child : node.children()) {
        count += CountBelow(*child);
    }
    return count;
}

} // namespace

const Clock& Time() {
    static const Clock kStopped;
    return currentScene ? currentScene->clock() : kStopped;
}

// A second scene throws before currentScene is set, and its destructor does not run, so the first
// one stays current.
Scene::Scene(std::uint32_t randomSeed, double unixAtStart) : _root(new Node("", 0)) {
    if (currentScene) {
        throw std::logic_error("There is a scene already");
    }
    currentScene = this;
    _clock.unixAtStart = unixAtStart;
    SeedRandom(randomSeed);
}

Scene::~Scene() {
    _quitting = true;
    // Nodes that are made from here on are born inactive, so the sweeping comes to an end.
    _root->SetActive(false);
    _root->DestroyChildren();
    Sweep();
    // A dying system may leave nodes behind, and a dying node may bring a system back.
    do {
        while (!_systems.empty()) {
            // Taken out of the list before it is destroyed, since its destructor may install
            // another system into that list.
            const std::unique_ptr<System> system = std::move(_systems.back());
            _systems.pop_back();
        }
        _root->DestroyChildren();
        Sweep();
    } while (_root->childCount() > 0 || !_systems.empty());
    // Cleared last, because the destructors run above may still ask for the current scene.
    currentScene = nullptr;
}

bool Scene::Exists() {
    return currentScene != nullptr;
}

Scene& Scene::Current() {
    if (!currentScene) {
        throw std::logic_error("There is no scene");
    }
    return *currentScene;
}

int Scene::CountNodes() const {
    return CountBelow(*_root);
}

void Scene::Step(float deltaSeconds) {
    ++_clock.frame;
    _clock.delta = deltaSeconds;
    _clock.game += deltaSeconds;
    _clock.real += deltaSeconds;

    RunStarts();
    RunSystems(&System::OnFrameBegin);
    RunFixedSteps(deltaSeconds);
    RunPass(Component::kFramePass, &Component::OnFrame);
    RunTasks(false);
    RunSystems(&System::OnAnimate);
    RunPass(Component::kLatePass, &Component::OnLateFrame);
    RunTasks(true);
    Sweep();
    RunSystems(&System::OnFrameEnd);
}

void Scene::AnnounceQuit() {
    if (std::exchange(_quitting, true)) {
        return;
    }
    for (Component* component : _root->GetAllBelow<Component>(Search::ActiveOnly)) {
        if (component->running()) {
            component->Call(&Component::OnQuit);
        }
    }
}

// The lists keep plain pointers, so a component has to be delisted before it is destroyed or
// enlisted again: a second slot number would overwrite the first, whose entry could then no longer
// be cleared.
void Scene::Enlist(Component& component) {
    if (!component._started) {
        _unstarted.emplace_back(component);
    }
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        if (component._passes[pass]) {
            component._passSlots[pass] = static_cast<int>(_passes[pass].size());
            _passes[pass].push_back(&component);
        }
    }
}

void Scene::Delist(Component& component) {
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        const int slot = std::exchange(component._passSlots[pass], Component::kUnlisted);
        if (slot != Component::kUnlisted) {
            // Only nulled: erasing would shift the others away from their slots and upset a pass
            // that is under way.
            _passes[pass][slot] = nullptr;
        }
    }
}

// Does not run the task. RunTasks resumes only one that is already waiting, so the first Resume
// has to come from elsewhere.
std::shared_ptr<RunningTask> Scene::Schedule(Task task) {
    return _tasks.emplace_back(std::make_shared<RunningTask>(std::move(task)));
}

void Scene::RunSystems(void (System::*hook)()) {
    for (size_t i = 0; i < _systems.size(); ++i) {
        Guarded([&] { (*_systems[i].*hook)(); });
    }
}

void Scene::RunStarts() {
    while (!_unstarted.empty()) {
        for (const Handle<Component>& component : std::exchange(_unstarted, {})) {
            // One that is not running drops out here and is listed again by its next Enlist; the
            // exchange keeps OnStart to one call when a component is listed twice.
            if (component && component->_running && !std::exchange(component->_started, true)) {
                component->Call(&Component::OnStart);
            }
        }
    }
}

void Scene::RunFixedSteps(float deltaSeconds) {
    // What is left over carries into the next frame: with steps of 0.02 s, a frame of 0.05 s would
    // run two and leave 0.01 s.
    _fixedBacklog += deltaSeconds;
    _clock.delta = kFixedStepSeconds;
    while (_fixedBacklog >= kFixedStepSeconds) {
        _fixedBacklog -= kFixedStepSeconds;
        RunPass(Component::kFixedPass, &Component::OnFixedStep);
    }
    _clock.delta = deltaSeconds;
}

void Scene::RunPass(Component::Pass pass, Component::Hook hook) {
    RunStarts();
    std::vector<Component*>& listed = _passes[pass];
    std::erase(listed, nullptr);
    const size_t count = listed.size();
    for (size_t i = 0; i < count; ++i) {
        // Closing the gaps moves components: of A, null, B, the last goes from slot 2 to slot 1,
        // and with the old number Delist would clear the wrong entry.
        listed[i]->_passSlots[pass] = static_cast<int>(i);
    }
    // Those that stop during the pass leave a gap; those that begin wait for the next one.
    for (size_t i = 0; i < count; ++i) {
        if (Component* component = listed[i]) {
            component->Call(hook);
        }
    }
}

void Scene::RunTasks(bool endOfFrame) {
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        _tasks[i]->ResumeIfDue(endOfFrame);
    }
}

void Scene::Sweep() {
    // Hooks and destructors may destroy or start more, so each list is taken whole and asked again.
    do {
        for (const Handle<Node>& node : std::exchange(_doomedNodes, {})) {
            if (node) {
                node->DestroyNow();
            }
        }
        std::vector<std::unique_ptr<Component>> deadComponents;
        for (const Handle<Component>& handle : std::exchange(_doomedComponents, {})) {
            if (Component* component = handle.get()) {
                component->Finish();
                component->Expire();
                auto& siblings = component->_node->_components;
                const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
                // Only moved aside: its destructor has to wait until the ended tasks are gone.
                deadComponents.push_back(std::move(*place));
                siblings.erase(place);
                if (component->_numbers) {
                    component->_node->MarkWalkChanged();
                }
            }
        }
        std::vector<std::unique_ptr<Node>> deadNodes = std::exchange(_deadNodes, {});
        for (const auto& node : deadNodes) {
            // Again, for whatever has been put below the node since it was destroyed.
            node->FinishSubtree();
            node->ExpireSubtree();
        }

        // Tasks go before their owners, whom the destructors of their locals may still use.
        const auto ended =
            std::stable_partition(_tasks.begin(), _tasks.end(), std::mem_fn(&RunningTask::running));
        std::vector<std::shared_ptr<RunningTask>> deadTasks(ended, _tasks.end());
        // Erased before they are destroyed, as a destructor may schedule a task. One that ends
        // after this point stays until the next round or the next Sweep.
        _tasks.erase(ended, _tasks.end());
        deadTasks.clear();
        deadComponents.clear();
        deadNodes.clear();
    } while (!_doomedNodes.empty() || !_doomedComponents.empty() || !_deadNodes.empty());
}

} // namespace brumvale::engine
