#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/json/value.h"

namespace homeroom {

/// A document that does not have the shape that a migration expects. The message shows the part in question.
struct MigrationException : Exception {
    using Exception::Exception;
};

struct PropertyDoesNotExistMigrationException : MigrationException {
    using MigrationException::MigrationException;
};

struct ValueHasNoIndexerMigrationException : MigrationException {
    using MigrationException::MigrationException;
};

struct InvalidJsonTypeException : Exception {
    using Exception::Exception;
};

/// Checked access to one place in a JSON document, for migrations. Edits through any copy or child show in the one
/// document. It remembers the way to its place, so it stays valid whatever is added or removed around it.
/// What is stored is copied. An operation that throws has changed nothing.
class JsonMigrationObject {
public:
    explicit JsonMigrationObject(json::Value document = json::Object{});

    const json::Value& Node() const { return Resolve(); }
    std::string ToString() const { return Node().ToIndentedString(); }

    /// True for a property that is null too.
    bool Exists(std::string_view name) const { return Find(name) != nullptr; }
    bool IsNull(std::string_view name) const;
    std::vector<std::string> Properties() const;

    /// The property's value, of whatever kind.
    JsonMigrationObject operator[](std::string_view name) const;
    /// Lets null pass: it can be copied elsewhere, but any edit of it fails.
    JsonMigrationObject GetObject(std::string_view name) const;
    JsonMigrationObject GetArray(std::string_view name) const;
    int GetInt(std::string_view name) const;
    std::string GetString(std::string_view name) const;
    bool GetBoolean(std::string_view name) const;

    /// The property has to exist.
    void Set(std::string_view name, json::Value value) const;
    /// Does nothing if the property exists.
    void Add(std::string_view name, json::Value value) const;
    void SetOrAdd(std::string_view name, json::Value value) const;
    /// The property has to exist. Returns its value.
    json::Value Remove(std::string_view name) const;

    /// Of an array or an object.
    int Count() const;
    JsonMigrationObject At(int index) const;
    /// The value has to be of the first element's kind.
    void Push(json::Value value) const;
    void PushBack(json::Value value) const;
    /// The elements, each of which has to be an object by the time that it is reached.
    auto ToObjects() const {
        return std::views::iota(0, Count()) | std::views::transform([*this](int index) { return ObjectAt(index); });
    }

private:
    using Step = std::variant<std::string, size_t>;

    json::Value& Resolve() const;
    JsonMigrationObject Child(Step step) const;
    JsonMigrationObject ObjectAt(int index) const;
    json::Value* Find(std::string_view name) const;
    json::Value& Existing(std::string_view name) const;
    void RequireKind(bool condition, const json::Value* instance, std::string_view message) const;

    std::shared_ptr<json::Value> _document;
    std::vector<Step> _path;
};

}  // namespace homeroom
