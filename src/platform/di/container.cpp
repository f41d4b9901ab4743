/*
 * Makes, finds and ends the services of one scope. A request looks up a contract, which names a
 * binding and the cast to the type asked for, and `Get` then returns the binding's object or makes
 * it. Making one resolves its dependencies through the same path, so objects enter `_instances`
 * after whatever they needed; disposal walks that list forwards and destruction walks it
 * backwards.
 */
#include "platform/di/container.h"

#include <fmt/core.h>

#include "platform/base/error_log.h"

namespace homeroom::di {
namespace {

/// The objects under construction, outermost first.
std::vector<const detail::Type*> chain;

// Puts the chain in front of the type: with `Game` and `Shop` under construction and `Store`
// unbound, the text reads "Nothing is bound: Game -> Shop -> Store". An id, if there is one,
// follows in brackets.
[[noreturn]] void Fail(std::string_view problem, const detail::Type& type, std::string_view id = {}) {
    std::string path;
    for (const auto* link : chain) {
        path += link->Name() + " -> ";
    }
    throw ResolutionException(
        fmt::format("{}: {}{}{}", problem, path, type.Name(), id.empty() ? "" : fmt::format("[{}]", id)));
}

void* Unchanged(void* object) {
    return object;
}

}  // namespace

detail::Making::Making(const Type& type) {
    chain.push_back(&type);
}

detail::Making::~Making() {
    // Runs during unwinding too, so an exception in a constructor leaves no stale link in the
    // chain.
    chain.pop_back();
}

void* detail::TryResolve(Container& container, const Type& type, const Id& id) {
    const auto [scope, contract] = container.Find(type, id);
    return scope ? scope->Get(contract) : nullptr;
}

void* detail::Resolve(Container& container, const Type& type, const Id& id) {
    if (void* service = TryResolve(container, type, id)) return service;
    Fail("Nothing is bound", type, id.Text);
}

std::vector<void*> detail::ResolveAll(Container& container, const Type& type) {
    std::vector<void*> services;
    // This scope's services come first, then each parent's in turn.
    for (auto* scope = &container; scope; scope = scope->_parent) {
        std::ranges::copy(scope->ResolveOwn(type), std::back_inserter(services));
    }
    return services;
}

Container::Container(Container* parent) : _parent(parent) {
    // Lets services depend on the container itself. An instance has no `Destroy`, so the scope
    // does not try to delete itself.
    BindInstance(*this);
}

Container::~Container() {
    Dispose();
    DrainDeferred();
    while (!_instances.empty()) {
        const auto newest = _instances.back();
        // Removed from the list before it is destroyed, so the list does not hold an object that
        // is already being torn down.
        _instances.pop_back();
        newest.Traits->Destroy(newest.Object);
    }
    DrainDeferred();
}

void Container::Start() {
    // By index: a service may bind more while it is made or initialised.
    for (size_t i = 0; i < _bindings.size(); ++i) {
        // The reference survives bindings added meanwhile, because adding at the end of a deque
        // does not move its elements.
        auto& binding = _bindings[i];
        const bool hooked = binding.Owned.AsInitializable || binding.Owned.AsDisposable;
        if (binding.NonLazy || (hooked && !binding.Transient)) Get(binding);
    }
    // A second pass, so that what the first one made exists before any `Initialize` runs.
    // Transient services are skipped here.
    for (size_t i = 0; i < _bindings.size(); ++i) {
        auto& binding = _bindings[i];
        if (!binding.Owned.AsInitializable || binding.Transient) continue;
        const detail::Making making(*binding.Concrete);
        static_cast<IInitializable*>(binding.Owned.AsInitializable(Get(binding)))->Initialize();
    }
}

void Container::Dispose() {
    while (_disposedCount < _instances.size()) {
        // Counted before the call, so a nested or repeated `Dispose` goes on with the next object.
        // The guard logs what one throws, and the rest still get their turn.
        const auto oldest = _instances[_disposedCount++];
        if (!oldest.Traits->AsDisposable) continue;
        error_log::Guarded([&] { static_cast<IDisposable*>(oldest.Traits->AsDisposable(oldest.Object))->Dispose(); });
    }
}

detail::Binding& Container::AddBinding(const detail::Type& type, const detail::Traits& traits,
                                       std::function<void*(Container&)> make) {
    auto& binding = _bindings.emplace_back(detail::Binding{&type, traits, std::move(make)});
    AddContract(binding, type.Key, Unchanged);
    return binding;
}

detail::Binding& Container::AddInstance(const detail::Type& type, void* object) {
    return AddBinding(type, {}, [object](Container&) { return object; });
}

void Container::AddContract(detail::Binding& binding, TypeId type, detail::Cast cast) {
    auto& contracts = _contracts[type];
    // Naming the same type twice for one binding adds one contract; otherwise `Find` would take
    // the pair for an ambiguity.
    if (contracts.empty() || contracts.back().Source != &binding) contracts.push_back({&binding, cast});
}

std::pair<Container*, Container::Contract> Container::Find(const detail::Type& type, const Id& id) {
    const auto hasId = [&](const Contract& contract) { return contract.Source->Id == id.Text; };
    for (auto* scope = this; scope; scope = scope->_parent) {
        const auto entry = scope->_contracts.find(type.Key);
        if (entry == scope->_contracts.end()) continue;
        const auto found = std::ranges::find_if(entry->second, hasId);
        if (found == entry->second.end()) continue;
        // Ambiguity is judged within the nearest scope that has a match, so a child's single
        // binding hides two in its parent.
        if (std::any_of(found + 1, entry->second.end(), hasId)) Fail("More than one is bound", type, id.Text);
        return {scope, *found};
    }
    return {};
}

std::vector<void*> Container::ResolveOwn(const detail::Type& type) {
    std::vector<void*> services;
    // Iterates over a copy, as making a service may bind more and grow the original.
    for (const auto contract : std::vector(_contracts[type.Key])) {
        if (contract.Source->Id.empty()) services.push_back(Get(contract));
    }
    return services;
}

void* Container::Get(Contract contract) {
    return contract.Cast(Get(*contract.Source));
}

void* Container::Get(detail::Binding& binding) {
    if (binding.Object) return binding.Object;
    if (binding.UnderConstruction) Fail("Circular dependency", *binding.Concrete);

    const detail::Making making(*binding.Concrete);
    binding.UnderConstruction = true;
    void* object = nullptr;
    try {
        object = binding.Make(*this);
    } catch (...) {
        // Cleared so that a later request tries again instead of reporting a circular dependency.
        binding.UnderConstruction = false;
        throw;
    }
    binding.UnderConstruction = false;

    if (binding.Owned.Destroy) _instances.push_back({object, &binding.Owned});
    // Stored before `Setup`, so services resolved there may refer back to this object. A transient
    // binding stores nothing and therefore makes a new one next time.
    if (!binding.Transient) binding.Object = object;
    if (binding.Owned.AsSetup) static_cast<ISetup*>(binding.Owned.AsSetup(object))->Setup();
    return object;
}

}  // namespace homeroom::di
