#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/internal/model_values.h"
#include "platform/scene/model.h"

namespace homeroom::scene {

using NamedWords = std::vector<std::pair<std::string, std::string>>;

/// One line of a model file, split into words. A group has the lines below it.
struct ModelLine {
    std::string Text;
    std::string Head;
    std::vector<std::string> Words;
    NamedWords Options;
    std::vector<ModelLine> Lines;

    static ModelLine Parse(std::string_view text);
    /// A flag's value is "1".
    const std::string* Option(std::string_view name) const;
};

struct ModelSource {
    std::string File;
    NamedWords Params;
    std::vector<ModelLine> Lines;
};

/// The model files as written.
struct ModelSources {
    Palette Colors;
    std::multimap<std::string, ModelSource, std::less<>> Models;
    std::vector<std::string> Order;

    /// Throws `ContentException`.
    void Read(const std::string& path, const std::string& json);
};

/// Flattens what a line describes. Throws `ContentException`.
Model BuildModel(const ModelSources& sources, std::string_view reference, const Materials& materials);

}  // namespace homeroom::scene
