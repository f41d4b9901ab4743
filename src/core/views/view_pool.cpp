/*
 * Keeps the views it makes in one deque and lends them by marking entries instead of moving them.
 * Spawn takes a shelved entry or makes one, then gives it a fresh loan; disposing that loan,
 * through the disposer or Despawn, runs TakeBack, which resets and shelves the view. Entries are
 * never erased and a deque grows without moving its elements, so the references held by loans stay
 * valid.
 */
#include "core/views/view_pool.h"

namespace homeroom {

ViewStock::ViewStock(std::string groupName, std::function<Product()> make)
    : _groupName(std::move(groupName)), _make(std::move(make)) {}

void* ViewStock::Spawn(IDisposer* disposer, const ViewParent& parent) {
    const auto ready =
        std::ranges::find_if(_entries, [](const Entry& e) { return !e.Spawned && !e.View.IsDestroyed(); });
    Entry& entry = ready == _entries.end() ? Add() : *ready;
    // Home is the parent the view had when it was made. An empty parent must be replaced by it,
    // since SetParent ignores one and would leave the view in the hidden group.
    entry.View.SetParent(std::holds_alternative<std::monostate>(parent) ? entry.Home : parent);
    entry.Spawned = true;
    entry.Loan = rx::Disposable::Create([this, &entry] { TakeBack(entry); });
    if (disposer) {
        // Even if the reset throws, the view has an owner.
        disposer->Add(entry.Loan);
        // If Add disposes the loan at once, the view is already back on the shelf and must not be
        // activated.
        if (!entry.Spawned) return entry.Address;
    }
    if (entry.Resettable) entry.Resettable->ResetView();
    entry.View.SetActive(true);
    return entry.Address;
}

void ViewStock::Despawn(const void* address) {
    const Entry* entry = Find(address);
    if (!entry) throw InvalidOperationException(fmt::format("The view does not belong to {}.", _groupName));
    if (!entry->Spawned) throw InvalidOperationException(fmt::format("The view was returned to {} twice.", _groupName));
    DespawnIfSpawned(address);
}

void ViewStock::DespawnIfSpawned(const void* address) {
    // Returning through the loan uses it up, so the borrower's disposer cannot take the view back
    // a second time.
    if (const Entry* entry = Find(address)) rx::Disposable(entry->Loan).Dispose();
}

bool ViewStock::IsSpawned(const void* address) const {
    const Entry* entry = Find(address);
    return !entry || entry->Spawned;
}

int ViewStock::Count(bool spawned) const {
    return int(
        std::ranges::count_if(_entries, [&](const Entry& e) { return e.Spawned == spawned && !e.View.IsDestroyed(); }));
}

void ViewStock::Resize(int inactiveCount) {
    while (Count(false) < inactiveCount) {
        Add();
    }
    for (const Entry& entry : _entries) {
        // Counted afresh for each entry: with five ready and a target of three, two are destroyed
        // and the rest stay.
        if (!entry.Spawned && Count(false) > inactiveCount) entry.View.Destroy();
    }
}

void ViewStock::Clear() {
    for (size_t i = 0; i < _entries.size(); ++i) {
        // Destroyed first, so that TakeBack, run by the loan, returns early instead of resetting
        // and shelving the view.
        _entries[i].View.Destroy();
        _entries[i].Loan.Dispose();
    }
    if (const auto* item = std::get_if<widgets::Item>(&_group)) item->Destroy();
    if (const auto* node = std::get_if<scene::Node>(&_group); node && *node) node->Destroy();
    _group = {};
}

const ViewStock::Entry* ViewStock::Find(const void* address) const {
    const auto found = std::ranges::find(_entries, address, &Entry::Address);
    return found == _entries.end() ? nullptr : &*found;
}

ViewStock::Entry& ViewStock::Add() {
    const Product product = _make();
    Entry& entry = _entries.emplace_back(Entry{product, product.View.Parent()});
    Shelve(entry);
    return entry;
}

void ViewStock::Shelve(Entry& entry) {
    // The first view shelved decides whether the group is an item or a node.
    if (std::holds_alternative<std::monostate>(_group)) _group = entry.View.CreateGroup(_groupName);
    entry.View.SetActive(false);
    entry.View.SetParent(_group);
    entry.Spawned = false;
}

void ViewStock::TakeBack(Entry& entry) {
    if (entry.View.IsDestroyed()) return;
    if (entry.Resettable) entry.Resettable->ResetView();
    Shelve(entry);
}

}  // namespace homeroom
