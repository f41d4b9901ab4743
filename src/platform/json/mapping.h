#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "platform/base/enum_names.h"
#include "platform/base/type_name.h"
#include "platform/json/fields.h"
#include "platform/json/value.h"

namespace homeroom::json {

struct ReadOptions {
    /// For documents of other parties, which may grow.
    bool IgnoreUnknownKeys = false;
    /// Refuses a number that the enumeration has no name for.
    bool RequireNamedEnums = false;
    /// Scalars and lists arrive as strings, as they do from the cells of a table.
    bool ScalarsAsText = false;
};

struct WriteOptions {
    bool EnumsAsNames = false;
    /// Leaves out the fields that would be null.
    bool OmitNulls = false;
};

namespace detail {

template <class T>
concept Record = requires { T::JsonKeys; };
template <class T>
concept SelfReading = requires(const Value& json) { T::FromJson(json); };
template <class T>
concept SelfWriting = requires(const T& value) { value.ToJson(); };
template <class T>
concept TextForm =
    requires(const T& value) { value.ToString(); } && (requires { T::Parse(""); } || requires { T::TryParse(""); });
template <class T>
concept Duration = TextForm<T> && requires { T::FromSeconds(1.0); };
template <class T>
concept Nullable = requires(T& value) {
    *value;
    value.reset();
};
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Sequence = requires(T& value) { value.insert(value.end(), std::move(*value.begin())); };
template <class T>
concept Vector = requires(T& value) {
    value.x;
    T::length();
};
/// An id that wraps one value.
template <class T>
concept Wrapper = requires(const T& id) { T{id.Value()}; } || requires(const T& id) { T{id.Value}; };

template <Wrapper T>
auto Unwrap(const T& id) {
    if constexpr (requires { id.Value(); }) {
        return id.Value();
    } else {
        return id.Value;
    }
}

template <TextForm T>
T ParseText(const std::string& text) {
    if constexpr (requires { T::Parse(text); }) {
        return T::Parse(text);
    } else {
        if (const auto value = T::TryParse(text)) return *value;
        throw JsonException('"' + text + "\" is not a " + TypeName<T>());
    }
}

template <Record T>
std::span<const std::string_view> KeysOf() {
    static const std::vector<std::string_view> keys = NameList{T::JsonKeys}.Split();
    return keys;
}

/// Fills values from a document, and knows where in the document it is.
class Reader {
public:
    template <class T>
    static void ReadRoot(const Value& json, T& target, ReadOptions options) {
        Reader(options).ReadRoot(json, FieldOf(target));
    }

private:
    struct Field {
        void* Target;
        void (*Read)(Reader& reader, const Value& json, void* target);
        bool IsRecord;
    };
    using Step = std::variant<std::string_view, size_t>;

    explicit Reader(ReadOptions options) : _options(options) {}

    template <class T>
    static Field FieldOf(T& target) {
        const auto read = [](Reader& reader, const Value& json, void* erased) {
            reader.Read(json, *static_cast<T*>(erased));
        };
        return {&target, read, Record<T>};
    }

    template <class T>
    void Read(const Value& json, T& target) {
        if constexpr (SelfReading<T>) {
            target = T::FromJson(json);
        } else if constexpr (Record<T>) {
            ReadRecord(json, target);
        } else if constexpr (std::same_as<T, bool>) {
            target = Scalar(json).AsBool();
        } else if constexpr (std::integral<T>) {
            const int64_t number = Scalar(json).AsInt64();
            Require(std::in_range<T>(number), "the number is out of range");
            target = static_cast<T>(number);
        } else if constexpr (std::floating_point<T>) {
            target = static_cast<T>(Scalar(json).AsDouble());
        } else if constexpr (std::is_enum_v<T>) {
            ReadEnum(Scalar(json), target);
        } else if constexpr (Duration<T>) {
            const Value scalar = Scalar(json);
            target = scalar.IsNumber() ? T::FromSeconds(scalar.AsDouble()) : ParseText<T>(scalar.AsString());
        } else if constexpr (TextForm<T>) {
            target = ParseText<T>(json.AsString());
        } else if constexpr (Nullable<T>) {
            ReadNullable(json, target);
        } else if constexpr (Map<T>) {
            ReadMap(json, target);
        } else if constexpr (Sequence<T>) {
            ReadSequence(json, target);
        } else if constexpr (Vector<T>) {
            ReadVector(json, target);
        } else {
            static_assert(Wrapper<T>, "This type has no JSON form. Does it lack JSON_FIELDS?");
            ReadWrapper(json, target);
        }
    }
    void Read(const Value& json, Value& target);
    void Read(const Value& json, std::string& target);

    template <class T, size_t Count>
    void Read(const Value& json, std::array<T, Count>& target) {
        std::vector<T> elements;
        Read(json, elements);
        Require(elements.size() == Count, "expected " + std::to_string(Count) + " elements");
        std::ranges::move(elements, target.begin());
    }

    template <class T>
    void ReadRecord(const Value& json, T& record) {
        constexpr bool requireRecords = requires { T::JsonRequiresRecords; };
        record.VisitJsonFields([&](auto&... fields) {
            ReadFields(json, KeysOf<T>(), std::array<Field, sizeof...(fields)>{FieldOf(fields)...}, requireRecords);
        });
        if constexpr (requires { record.Validate(); }) record.Validate();
    }

    template <class T>
    void ReadEnum(const Value& json, T& target) {
        if constexpr (enums::Named<T>) {
            target = json.IsString() ? enums::Parse<T>(json.AsString()) : static_cast<T>(json.AsInt());
            Require(!_options.RequireNamedEnums || enums::IsDefined(target), "the enumeration has no such value");
        } else {
            target = static_cast<T>(json.AsInt());
        }
    }

    template <class T>
    void ReadNullable(const Value& json, T& target) {
        target.reset();
        if (json.IsNull()) return;
        auto value = std::make_unique<std::remove_cvref_t<decltype(*target)>>();
        Read(json, *value);
        if constexpr (requires { target.has_value(); }) {
            target = std::move(*value);
        } else {
            target = std::move(value);
        }
    }

    template <class T>
    void ReadMap(const Value& json, T& map) {
        map.clear();
        if (json.IsNull()) return;
        for (const Member& member : json.AsObject()) {
            typename T::key_type key{};
            typename T::mapped_type value{};
            ReadKey(member.Key, FieldOf(key));
            ReadAt(member.Key, member.Value, FieldOf(value));
            if constexpr (requires { &T::append; }) {
                map.append(std::move(key), std::move(value));
            } else {
                map.emplace(std::move(key), std::move(value));
            }
        }
    }

    template <class T>
    void ReadSequence(const Value& json, T& sequence) {
        sequence.clear();
        Array cellParts;
        for (const Value& element : Elements(json, cellParts)) {
            typename T::value_type value{};
            ReadAt(sequence.size(), element, FieldOf(value));
            sequence.insert(sequence.end(), std::move(value));
        }
    }

    template <class T>
    void ReadVector(const Value& json, T& vector) {
        std::array<typename T::value_type, T::length()> parts{};
        if (json.IsObject() || json.IsNull()) {
            const auto fields = std::apply([](auto&... part) { return std::array{FieldOf(part)...}; }, parts);
            ReadFields(json, std::span(AxisKeys).first(parts.size()), fields, false);
        } else {
            Read(json, parts);
        }
        vector = std::make_from_tuple<T>(parts);
    }

    template <class T>
    void ReadWrapper(const Value& json, T& id) {
        using Wrapped = decltype(Unwrap(id));
        using Owned = std::conditional_t<std::same_as<Wrapped, std::string_view>, std::string, Wrapped>;
        Owned wrapped{};
        Read(json, wrapped);
        id = wrapped == Owned{} ? T{} : T{wrapped};
    }

    void ReadRoot(const Value& json, Field field);
    void ReadAt(Step step, const Value& json, Field field);
    void ReadKey(const std::string& key, Field field);
    void ReadFields(const Value& json, std::span<const std::string_view> keys, std::span<const Field> fields,
                    bool requireRecords);
    Value Scalar(const Value& json) const;
    const Array& Elements(const Value& json, Array& cellParts) const;
    std::string Path() const;

    static constexpr std::array<std::string_view, 4> AxisKeys{"x", "y", "z", "w"};

    ReadOptions _options;
    std::vector<Step> _path;
};

void AddField(Object& members, std::string_view key, Value value, WriteOptions options);
void AddEntry(Object& members, const Value& key, Value value);

}  // namespace detail

template <class T>
Value Write(const T& value, WriteOptions options = {}) {
    using namespace detail;
    if constexpr (SelfWriting<T>) {
        return value.ToJson();
    } else if constexpr (Record<T>) {
        Object members;
        members.reserve(KeysOf<T>().size());
        auto key = KeysOf<T>().begin();
        value.VisitJsonFields(
            [&](const auto&... fields) { (AddField(members, *key++, Write(fields, options), options), ...); });
        return members;
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (enums::Named<T>) {
            if (options.EnumsAsNames) return enums::ToString(value);
        }
        return static_cast<int64_t>(value);
    } else if constexpr (std::convertible_to<T, Value>) {
        return value;
    } else if constexpr (TextForm<T>) {
        return value.ToString();
    } else if constexpr (Nullable<T>) {
        return value ? Write(*value, options) : Value();
    } else if constexpr (Map<T>) {
        Object members;
        for (const auto& [key, mapped] : value) {
            AddEntry(members, Write(key, {.EnumsAsNames = true}), Write(mapped, options));
        }
        return members;
    } else if constexpr (requires { value.begin(); }) {
        Array elements;
        for (const auto& element : value) {
            elements.push_back(Write(element, options));
        }
        return elements;
    } else if constexpr (Vector<T>) {
        Object members;
        for (int axis = 0; axis < T::length(); ++axis) {
            AddField(members, std::string_view("xyzw").substr(axis, 1), value[axis], options);
        }
        return members;
    } else {
        static_assert(Wrapper<T>, "This type has no JSON form. Does it lack JSON_FIELDS?");
        return Write(Unwrap(value), options);
    }
}

/// Throws a `JsonException` that names the place. What the document leaves out keeps its default.
template <class T>
T Read(const Value& json, ReadOptions options = {}) {
    T result{};
    detail::Reader::ReadRoot(json, result, options);
    return result;
}

template <class T>
std::string Serialize(const T& value, WriteOptions options = {}) {
    return Write(value, options).ToString();
}

template <class T>
T Deserialize(std::string_view text, ReadOptions options = {}) {
    return Read<T>(Parse(text), options);
}

}  // namespace homeroom::json
