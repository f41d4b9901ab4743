#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/box.h"

namespace homeroom::scene {

enum class Shape : uint8_t { Box, RoundedBox, Cylinder, Cone, Wedge, Ball, Leaf, Quad };

inline constexpr int NoJoint = -1;

/// One coloured primitive.
struct Part {
    scene::Shape Shape = Shape::Box;
    /// Places the primitive's centre in the model, at rest.
    Matrix Transform{1};
    Vector3 Size{1};
    /// Of a rounded box's edges.
    float Radius = 0;
    homeroom::Color Color;
    /// How much of a shadow shows on it.
    float Shade = 1;
    bool CastsShadow = true;
    int Joint = NoJoint;

    /// In the model's space.
    Box Bounds() const { return Box::Around(Vector3(0), Size).Transformed(Transform); }
};

struct Joint {
    std::string Name;
    /// Always an earlier joint.
    int Parent = NoJoint;
    /// In the model's space.
    Matrix Rest{1};
};

/// A model with every nested model, row and parameter worked out. See docs/modules/models.md.
struct Model {
    std::vector<Part> Parts;
    std::vector<Joint> Joints;
    Box Bounds;
};

/// Values for parameters by name, written as in a model file: "#FF86AE", "wood+.2", "floor-planks".
using Materials = std::map<std::string, std::string, std::less<>>;

/// The model files, and every model built from them so far.
class ModelLibrary {
public:
    /// JSON texts by path; the one called palette.json names the colours.
    using Files = std::map<std::string, std::string>;

    explicit ModelLibrary(const Files& files);
    ~ModelLibrary();

    /// The models under assets/models/.
    static ModelLibrary& Shipped();
    /// The model files below a folder on disk, for tools that show an artist's work without a rebuild.
    static Files ReadFolder(const std::string& folder);

    bool Has(std::string_view name) const;
    /// The names of the models whose file's path contains `pathPart`, in the order written.
    std::vector<std::string> Names(std::string_view pathPart = {}) const;
    /// For a name with any arguments: "table len=2 paint=red". Valid while the library is. Throws `ContentException`.
    const Model& Get(std::string_view reference, const Materials& materials = {});

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace homeroom::scene
