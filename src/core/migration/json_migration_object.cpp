/*
 * Reads and edits a JSON document through handles made of a shared document and a path. Every
 * access walks the path anew; navigation returns a new handle with one more step. Named lookups go
 * through `Find`, which insists on an object, and `Existing`, which also insists on the property.
 * Checks run before the edit, so a refused call leaves the document as it was.
 */
#include "core/migration/json_migration_object.h"

#include <fmt/core.h>

#include "platform/time/time.h"

namespace homeroom {

JsonMigrationObject::JsonMigrationObject(json::Value document)
    : _document(std::make_shared<json::Value>(std::move(document))) {}

bool JsonMigrationObject::IsNull(std::string_view name) const {
    const json::Value* value = Find(name);
    // A missing property gives false, not an error.
    return value && value->IsNull();
}

std::vector<std::string> JsonMigrationObject::Properties() const {
    const auto names = Node().AsObject() | std::views::transform(&json::Member::Key);
    // The names are copied, so a caller may add or remove properties while looping over them.
    return {names.begin(), names.end()};
}

JsonMigrationObject JsonMigrationObject::operator[](std::string_view name) const {
    // Called only for its check: a missing property fails here and not at the child's first use.
    Existing(name);
    return Child(std::string(name));
}

JsonMigrationObject JsonMigrationObject::GetObject(std::string_view name) const {
    const json::Value* value = Find(name);
    // A null value passes, but a missing property does not.
    RequireKind(value && (value->IsObject() || value->IsNull()), value,
                fmt::format("Not an object nor null at property: {}", name));
    return Child(std::string(name));
}

JsonMigrationObject JsonMigrationObject::GetArray(std::string_view name) const {
    const json::Value* value = Find(name);
    RequireKind(value && value->IsArray(), value, fmt::format("Not an array at property: {}", name));
    return Child(std::string(name));
}

int JsonMigrationObject::GetInt(std::string_view name) const {
    const json::Value& value = Existing(name);
    RequireKind(value.IsInteger(), &value, "Not an integer");
    return value.AsInt();
}

std::string JsonMigrationObject::GetString(std::string_view name) const {
    const json::Value& value = Existing(name);
    // Text that parses as a date is refused, although JSON stores it as a string.
    RequireKind(value.IsString() && !DateTime::TryParse(value.AsString()), &value, "Not a string");
    return value.AsString();
}

bool JsonMigrationObject::GetBoolean(std::string_view name) const {
    const json::Value& value = Existing(name);
    RequireKind(value.IsBool(), &value, "Not a boolean");
    return value.AsBool();
}

void JsonMigrationObject::Set(std::string_view name, json::Value value) const {
    Existing(name) = std::move(value);
}

void JsonMigrationObject::Add(std::string_view name, json::Value value) const {
    // A property that holds null exists, so it keeps its null.
    if (!Exists(name)) SetOrAdd(name, std::move(value));
}

void JsonMigrationObject::SetOrAdd(std::string_view name, json::Value value) const {
    Resolve().Set(name, std::move(value));
}

json::Value JsonMigrationObject::Remove(std::string_view name) const {
    // The value is moved out first, because the removal destroys the property that holds it.
    json::Value removed = std::move(Existing(name));
    Resolve().Remove(name);
    return removed;
}

int JsonMigrationObject::Count() const {
    if (Node().IsArray()) return static_cast<int>(Node().AsArray().size());
    if (Node().IsObject()) return static_cast<int>(Node().AsObject().size());
    throw ArgumentException(fmt::format("Property {} is no collection", ToString()));
}

JsonMigrationObject JsonMigrationObject::At(int index) const {
    if (!Node().IsArray()) {
        throw ValueHasNoIndexerMigrationException(
            fmt::format("{} has no indexer, but was called with index {}", ToString(), index));
    }
    // Checked before the conversion to `size_t`, which would turn -1 into a huge index. With three
    // elements, 0 to 2 pass.
    if (index < 0 || index >= Count()) throw ArgumentOutOfRangeException(fmt::format("There is no element {}.", index));
    return Child(static_cast<size_t>(index));
}

void JsonMigrationObject::Push(json::Value value) const {
    // An empty array takes any kind, and the short circuit keeps `At(0)` from throwing on it. An
    // array that starts with 1 accepts 3 but refuses "3".
    RequireKind(Count() == 0 || At(0).Node().Kind() == value.Kind(), &value, "Array needs to be of consistent type.");
    PushBack(std::move(value));
}

void JsonMigrationObject::PushBack(json::Value value) const {
    if (!Node().IsArray()) throw ValueHasNoIndexerMigrationException(fmt::format("{} has no indexer", ToString()));
    Resolve().AsArray().push_back(std::move(value));
}

// The path "areas", 2, "id" leads from the root to the property, to its third element and to that
// element's "id"; an empty path is the root. No pointer is kept between calls, since a growing
// array may move its elements. A handle thus names a place: if the value there is replaced, it
// shows the new one.
json::Value& JsonMigrationObject::Resolve() const {
    json::Value* node = _document.get();
    for (const Step& step : _path) {
        const auto* name = std::get_if<std::string>(&step);
        node = name ? &(*node)[*name] : &node->AsArray().at(std::get<size_t>(step));
    }
    return *node;
}

JsonMigrationObject JsonMigrationObject::Child(Step step) const {
    // The copy shares the document and extends only its own path, so this handle stays where it
    // is.
    JsonMigrationObject child = *this;
    child._path.push_back(std::move(step));
    return child;
}

JsonMigrationObject JsonMigrationObject::ObjectAt(int index) const {
    JsonMigrationObject element = At(index);
    // Runs when `ToObjects` reaches the element, so earlier elements may have been processed
    // before a wrong one throws.
    RequireKind(element.Node().IsObject(), &element.Node(), "Not an object");
    return element;
}

// Returns null for a missing property. Use the pointer at once, as an edit of the document may
// invalidate it.
json::Value* JsonMigrationObject::Find(std::string_view name) const {
    json::Value& node = Resolve();
    RequireKind(node.IsObject(), &node, "Not an object");
    return node.Find(name);
}

json::Value& JsonMigrationObject::Existing(std::string_view name) const {
    if (json::Value* value = Find(name)) return *value;
    throw PropertyDoesNotExistMigrationException(
        fmt::format("MigrationFailure: Can't find property \"{}\".\n{}", name, ToString()));
}

void JsonMigrationObject::RequireKind(bool condition, const json::Value* instance, std::string_view message) const {
    if (condition) return;
    // `instance` is null when the property is missing, which leaves that part of the message
    // blank. The parent is the node of this handle.
    throw InvalidJsonTypeException(fmt::format("{}\ninstance:\n{}\n\nparent:\n{}", message,
                                               instance ? instance->ToIndentedString() : "", ToString()));
}

}  // namespace homeroom
