/*
 * Turns the JSON text of model files into split words and gathers them, with the palette colours,
 * in tables shared by all files. Read parses one file and hands each model to ReadModel, whose
 * lines go through ReadLine, which recurses into nested arrays, to ModelLine::Parse. A model's
 * values stay text here, so a bad expression in one passes unnoticed at this stage.
 */
#include "platform/scene/internal/model_source.h"

#include <nlohmann/json.hpp>

#include "platform/base/errors.h"

namespace homeroom::scene {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::string_view, 3> Flags{"mirror", "centred", "noshadow"};

ModelLine ReadLine(const Json& json) {
    if (!json.is_array()) return ModelLine::Parse(json.get<std::string>());
    ModelLine group = ModelLine::Parse(json.at(0).get<std::string>());
    if (group.Head != "at") throw FormatException(fmt::format("\"{}\": a group begins with \"at\"", group.Text));
    for (size_t i = 1; i < json.size(); ++i) {
        group.Lines.push_back(ReadLine(json[i]));
    }
    return group;
}

ModelSource ReadModel(const std::string& path, const Json& json) {
    ModelSource source{.File = path};
    if (json.contains("params")) {
        for (const auto& [name, value] : json["params"].items()) {
            // Text is kept bare and anything else as its JSON form, so 2 and "2" both become the
            // word 2.
            source.Params.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    for (const Json& line : json.is_array() ? json : json.at("parts")) {
        source.Lines.push_back(ReadLine(line));
    }
    return source;
}

}  // namespace

ModelLine ModelLine::Parse(std::string_view text) {
    ModelLine line{.Text = std::string(text)};
    for (const std::string_view word : SplitWords(text, ' ')) {
        // The first of these characters decides: "len=2" becomes an option, while "a<=2" and
        // "(a==2)" stay plain words because "<" or "(" comes before the "=".
        const size_t equals = word.find_first_of("=(<>!");
        if (line.Head.empty()) {
            line.Head = word;
        } else if (equals != std::string_view::npos && word[equals] == '=') {
            line.Options.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        } else if (std::ranges::count(Flags, word) > 0) {
            line.Options.emplace_back(word, "1");
        } else {
            line.Words.emplace_back(word);
        }
    }
    return line;
}

const std::string* ModelLine::Option(std::string_view name) const {
    const auto found = std::ranges::find(Options, name, &NamedWords::value_type::first);
    return found == Options.end() ? nullptr : &found->second;
}

void ModelSources::Read(const std::string& path, const std::string& json) {
    try {
        const Json file = Json::parse(json);
        for (const auto& [name, value] : file.items()) {
            if (path.ends_with("palette.json")) {
                Colors[name] = Color::Parse(value.get<std::string>());
            } else {
                Models.emplace(name, ReadModel(path, value));
                Order.push_back(name);
            }
        }
    } catch (const std::exception& error) {
        // Entries stored before the failure stay in the tables.
        throw ContentException(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace homeroom::scene
