/*
 * Loads model files into a library and builds models from them on demand. The constructor reads
 * every file up front, so a malformed one fails there, while Get builds a model at the first
 * request and answers later ones from its cache.
 */
#include "platform/scene/model.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/assets.h"
#include "platform/scene/internal/model_source.h"

namespace homeroom::scene {

struct ModelLibrary::State {
    ModelSources Sources;
    // A map never moves its entries, so references handed out by Get survive later insertions.
    std::map<std::pair<std::string, Materials>, Model> Built;
};

ModelLibrary::ModelLibrary(const Files& files) : _state(std::make_unique<State>()) {
    // Files is sorted by path, which also sets the order of files in Names.
    for (const auto& [path, json] : files) {
        _state->Sources.Read(path, json);
    }
}

ModelLibrary::~ModelLibrary() = default;

ModelLibrary& ModelLibrary::Shipped() {
    static ModelLibrary library([] {
        Files files;
        for (const std::string& path : assets::List("models")) {
            files[path] = assets::Read(path);
        }
        return files;
    }());
    return library;
}

ModelLibrary::Files ModelLibrary::ReadFolder(const std::string& folder) {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        files[entry.path().string()] = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
    }
    return files;
}

bool ModelLibrary::Has(std::string_view name) const {
    return _state->Sources.Models.contains(name);
}

std::vector<std::string> ModelLibrary::Names(std::string_view pathPart) const {
    std::vector<std::string> names;
    for (const std::string& name : _state->Sources.Order) {
        // An empty `pathPart` is found in every path, so it selects all models.
        if (_state->Sources.Models.find(name)->second.File.find(pathPart) != std::string::npos) names.push_back(name);
    }
    return names;
}

const Model& ModelLibrary::Get(std::string_view reference, const Materials& materials) {
    // The key is the reference's exact text: "table len=2" and the same with two spaces are built
    // separately.
    auto key = std::pair(std::string(reference), materials);
    if (const auto found = _state->Built.find(key); found != _state->Built.end()) return found->second;
    // If BuildModel throws, nothing is cached, and the next call tries again.
    return _state->Built.emplace(std::move(key), BuildModel(_state->Sources, reference, materials)).first->second;
}

}  // namespace homeroom::scene
