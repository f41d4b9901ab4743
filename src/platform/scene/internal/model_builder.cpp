/*
 * Turns a model reference into a flat list of parts and joints by expanding its lines recursively.
 * Each line passes through AddCopies, which repeats it, AddCopy, which places it, and AddContent,
 * which sends it on as a group, a nested model or a primitive. Context travels down by value, so a
 * line never affects its siblings, while the parts and joints gather in one shared model. Helpers
 * throw FormatException, and AddLines adds the place and text of the line.
 */
#include "platform/base/errors.h"
#include "platform/scene/internal/model_source.h"

namespace homeroom::scene {
namespace {

// Counts nested models only; groups made with "at" do not add to it.
constexpr int MaxNesting = 24;
// Limits each count by itself, so the two counts of a grid may multiply to more.
constexpr float MaxCopies = 10'000;
constexpr float StrokeDepth = 0.012F;
constexpr float SmallHoopRadius = 0.16F;

// These are accepted on every line, also on one that names a model, where they need not be
// parameters.
constexpr std::array<std::string_view, 16> LineOptions{"yaw",      "pitch", "roll",  "scale",  "centred", "row",
                                                       "grid",     "ring",  "as",    "mirror", "if",      "shade",
                                                       "noshadow", "alpha", "joint", "r"};

/// What a line inherits from the groups and models around it.
struct Context {
    // Maps the space of the current line to that of the whole model.
    Matrix Transform{1};
    // An inner shade replaces this one, whereas an inner alpha multiplies the one below.
    float Shade = 1;
    float Alpha = 1;
    bool CastsShadow = true;
    // An index into the model's joints: the nearest joint around the line.
    int Joint = NoJoint;
    int Depth = 0;
};

/// Where one copy of a repeated line lies in relation to the first.
struct Copy {
    Vector3 Offset{0};
    float Yaw = 0;
};

bool IsLineOption(std::string_view name) {
    return std::ranges::count(LineOptions, name) > 0;
}

// A negative determinant means that the axes have changed hands. Two mirrorings cancel out, so the
// whole transform is tested rather than the option.
bool IsMirrored(const Matrix& transform) {
    return glm::determinant(glm::mat3(transform)) < 0;
}

Matrix Translation(Vector3 offset) {
    return Compose(offset, Quaternion(1, 0, 0, 0));
}

float NumberOr(const ModelLine& line, std::string_view option, const ModelScope& scope, float fallback) {
    const std::string* word = line.Option(option);
    return word ? scope.Number(*word) : fallback;
}

// Reads a comma-separated list and checks its length, so callers may index up to the least count
// without a test.
std::vector<float> Numbers(std::string_view list, const ModelScope& scope, size_t least, size_t most) {
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(list, ',')) {
        numbers.push_back(scope.Number(word));
    }
    if (numbers.size() < least || numbers.size() > most) {
        throw FormatException(fmt::format("'{}' should be {} to {} numbers", list, least, most));
    }
    return numbers;
}

// The limit is tested before the conversion, so a huge number never reaches the integer. Fractions
// round, 2.6 to 3, and a negative count makes no copies.
int CopyCount(float number) {
    if (number > MaxCopies) throw FormatException(fmt::format("{} copies are too many", number));
    return static_cast<int>(std::lround(number));
}

Vector3 ScaleOf(const ModelLine& line, const ModelScope& scope) {
    const std::string* list = line.Option("scale");
    if (!list) return Vector3(1);
    const auto scale = Numbers(*list, scope, 1, 3);
    return scale.size() == 3 ? Vector3(scale[0], scale[1], scale[2]) : Vector3(scale[0]);
}

// A missing position means the origin. The numbers of a "line" are its end points, which
// AddPrimitive reads itself, so they must not move it as well.
Vector3 AnchorOf(const ModelLine& line, const ModelScope& scope) {
    if (line.Words.empty() || line.Head == "line") return Vector3(0);
    if (line.Words.size() < 3) throw FormatException("a position is X Y Z");
    return {scope.Number(line.Words[0]), scope.Number(line.Words[1]), scope.Number(line.Words[2])};
}

// Good for one Build, which moves the model out. It keeps references, so the sources and materials
// must outlive it.
class ModelBuilder {
public:
    ModelBuilder(const ModelSources& sources, const Materials& materials) : _sources(sources), _materials(materials) {}

    Model Build(std::string_view reference) {
        ModelScope scope = NewScope();
        // The reference is parsed as an ordinary line, so it may carry a position, options and
        // parameters of its own.
        AddLines({ModelLine::Parse(reference)}, scope, {}, "Model");
        // Bounds are gathered last, because AddSolid still changes a part after adding it.
        for (const Part& part : _model.Parts) {
            _model.Bounds.Add(part.Bounds());
        }
        return std::move(_model);
    }

private:
    // Takes nothing from the caller's scope, so a nested model sees its parameters but not the
    // variables around it.
    ModelScope NewScope() {
        return {_sources.Colors, [this](std::string_view name) { return _sources.Models.contains(name); },
                _randomState};
    }

    void AddLines(const std::vector<ModelLine>& lines, ModelScope& scope, const Context& context,
                  std::string_view place) {
        for (const ModelLine& line : lines) {
            try {
                AddCopies(line, scope, context, place);
            } catch (const FormatException& error) {
                throw ContentException(fmt::format("{}: \"{}\": {}", place, line.Text, error.what()));
            }
        }
    }

    // Repeats a line by the first of row, grid and ring that it has. The lists are read before the
    // counter is set, so a count cannot depend on its own copy.
    void AddCopies(const ModelLine& line, ModelScope& scope, const Context& context, std::string_view place) {
        const std::string* counter = line.Option("as");
        const auto addCopy = [&](int i, std::optional<int> j, Copy copy) {
            // The scope is shared with the lines that follow, so the variable count and the turn
            // are put back after each copy.
            const size_t variableCount = scope.VariableCount();
            const int turn = scope.Turn();
            scope.Set(counter ? std::string_view(*counter) : "i", static_cast<float>(i));
            if (j) scope.Set("j", static_cast<float>(*j));
            // Grid copies on one diagonal share a turn: 1,2 and 2,1 both add 3.
            scope.SetTurn(turn + i + j.value_or(0));
            AddCopy(line, scope, context, copy, place);
            scope.KeepVariables(variableCount);
            scope.SetTurn(turn);
        };
        if (const std::string* list = line.Option("row")) {
            auto row = Numbers(*list, scope, 1, 4);
            // Steps left out become 0: "3,0.5" places copies at X 0, 0.5 and 1.
            row.resize(4);
            for (int i = 0; i < CopyCount(row[0]); ++i) {
                addCopy(i, {}, {Vector3(row[1], row[2], row[3]) * float(i)});
            }
        } else if ((list = line.Option("grid"))) {
            const auto grid = Numbers(*list, scope, 4, 4);
            for (int i = 0; i < CopyCount(grid[0]); ++i) {
                for (int j = 0; j < CopyCount(grid[1]); ++j) {
                    addCopy(i, j, {Vector3(grid[2] * i, 0, grid[3] * j)});
                }
            }
        } else if ((list = line.Option("ring"))) {
            const auto ring = Numbers(*list, scope, 1, 2);
            // Without a step the copies share the full circle: "4" gives yaws of 0, 90, 180 and
            // 270.
            const float step = ring.size() > 1 ? ring[1] : 360 / ring[0];
            for (int i = 0; i < CopyCount(ring[0]); ++i) {
                // Only the yaw changes, so the copies turn about the line's own anchor. Content
                // must lie away from that anchor to form a circle.
                addCopy(i, {}, {.Yaw = step * i});
            }
        } else {
            AddCopy(line, scope, context, {}, place);
        }
    }

    void AddCopy(const ModelLine& line, ModelScope& scope, Context context, Copy copy, std::string_view place) {
        // Tested for each copy after its counter is set, so a condition can leave out single
        // copies.
        if (NumberOr(line, "if", scope, 1) == 0) return;
        const Vector3 angles{NumberOr(line, "pitch", scope, 0), NumberOr(line, "yaw", scope, 0) + copy.Yaw,
                             NumberOr(line, "roll", scope, 0)};
        // The offset is added to the anchor, so copies step along the parent's axes, whatever the
        // line's own rotation and scale.
        const Vector3 anchor = AnchorOf(line, scope) + copy.Offset;
        const Matrix local = Compose(anchor, FromEuler(angles), ScaleOf(line, scope));
        const Matrix parent = context.Transform;
        context.Shade = NumberOr(line, "shade", scope, context.Shade);
        // Alpha builds up: 0.5 inside 0.5 gives 0.25.
        context.Alpha *= NumberOr(line, "alpha", scope, 1);
        // Once a group turns shadows off, nothing inside can turn them on again.
        context.CastsShadow &= !line.Option("noshadow");
        context.Transform = parent * local;
        AddContent(line, scope, context, place);
        if (!line.Option("mirror")) return;
        // The reflection stands to the left of the local transform, so it acts across the parent's
        // X = 0 plane: content at X 2 appears again at X -2. Joints inside are added a second time
        // too.
        context.Transform = parent * Compose(Vector3(0), Quaternion(1, 0, 0, 0), {-1, 1, 1}) * local;
        AddContent(line, scope, context, place);
    }

    void AddContent(const ModelLine& line, ModelScope& scope, Context context, std::string_view place) {
        if (const std::string* joint = line.Option("joint")) {
            // Stored with the enclosing joint as parent before the context moves on to the new
            // one. A parent therefore always comes before its children in the list.
            _model.Joints.push_back({*joint, context.Joint, context.Transform});
            context.Joint = static_cast<int>(_model.Joints.size()) - 1;
        }
        const bool isGroup = line.Head == "at";
        // Leaves before the option check below, because a model also accepts its own parameters. A
        // primitive's name wins over a model of the same name.
        if (!isGroup && !IsPrimitive(line.Head)) return AddNested(line, scope, context);
        for (const auto& [name, value] : line.Options) {
            if (!IsLineOption(name)) throw FormatException(fmt::format("there is no option '{}'", name));
        }
        // A group shares the scope of its surroundings, so its lines can read the counters of an
        // outer repeat.
        if (isGroup) return AddLines(line.Lines, scope, context, place);
        AddPrimitive(line, scope, context);
    }

    // Several sources may carry one name. That is an error only when the name is used, and the
    // message gives the first two files.
    const ModelSource& SourceOf(const std::string& name) const {
        const auto [first, last] = _sources.Models.equal_range(name);
        if (first == last) throw FormatException(fmt::format("there is no model '{}'", name));
        if (const auto second = std::next(first); second != last) {
            throw FormatException(
                fmt::format("'{}' is in both {} and {}", name, first->second.File, second->second.File));
        }
        return first->second;
    }

    void AddNested(const ModelLine& line, const ModelScope& outer, Context context) {
        const std::string name = outer.ModelName(line.Head);
        const ModelSource& source = SourceOf(name);
        // AnchorOf has already refused one or two words, so what passes here has either no
        // position or a full one.
        if (line.Words.size() > 3) throw FormatException("a model takes X Y Z and then NAME=VALUE");
        // Level 24 passes and level 25 throws. A model may thus name itself if an "if" ends the
        // recursion in time.
        if (++context.Depth > MaxNesting) throw FormatException("the model contains itself");
        for (const auto& [option, value] : line.Options) {
            if (IsLineOption(option) || std::ranges::count(source.Params | std::views::keys, option) > 0) continue;
            throw FormatException(fmt::format("'{}' has no parameter '{}'", name, option));
        }
        ModelScope inner = NewScope();
        for (const auto& [param, fallback] : source.Params) {
            // An argument comes first, then a material of that name, then the default. Materials
            // reach nested models at every depth, not just the outermost.
            const std::string* argument = line.Option(param);
            const auto material = _materials.find(param);
            // The argument is read in the caller's scope, but a material or default in the new
            // one, where the earlier parameters are already set.
            inner.Set(param, argument ? outer.Value(*argument)
                                      : inner.Value(material != _materials.end() ? material->second : fallback));
        }
        AddLines(source.Lines, inner, context, fmt::format("{}: {}", source.File, name));
    }

    static bool IsPrimitive(std::string_view head) {
        return Solids().contains(head) || head == "quad" || head == "disc" || head == "line" || head == "hoop";
    }

    static const std::map<std::string_view, Shape>& Solids() {
        static const std::map<std::string_view, Shape> solids{{"box", Shape::Box},   {"cyl", Shape::Cylinder},
                                                              {"cone", Shape::Cone}, {"wedge", Shape::Wedge},
                                                              {"ball", Shape::Ball}, {"leaf", Shape::Leaf}};
        return solids;
    }

    void AddPrimitive(const ModelLine& line, const ModelScope& scope, const Context& context) {
        // Five words are a position, one size and a colour, so at least one number is always left
        // in n for the solids.
        if (line.Words.size() < 5) throw FormatException("expected a position, a size and a colour");
        std::vector<float> n;
        // A "line" has no position, so its numbers start at the first word.
        const size_t first = line.Head == "line" ? 0 : 3;
        // Stops before the last word, which is the colour.
        for (size_t i = first; i + 1 < line.Words.size(); ++i) {
            n.push_back(scope.Number(line.Words[i]));
        }
        const Color color = scope.Colour(line.Words.back());
        const Part style{.Color = color.WithAlpha(color.A * context.Alpha),
                         .Shade = context.Shade,
                         .CastsShadow = context.CastsShadow,
                         .Joint = context.Joint};
        const Matrix& at = context.Transform;
        if (line.Head == "quad" && n.size() == 2) {
            // Lies flat, with its two sizes along X and Z.
            Add(style, Shape::Quad, at, {n[0], 0, n[1]}).CastsShadow = false;
        } else if (line.Head == "disc" && n.size() == 2) {
            // The pitch of 90 points the cylinder's axis along Z, so the disc faces forwards, n[0]
            // across and n[1] thick.
            Add(style, Shape::Cylinder, at * Compose(Vector3(0), FromEuler({90, 0, 0})), {n[0], n[1], n[0]});
        } else if (line.Head == "line" && n.size() == 6) {
            // The numbers are X and Y of both ends, then the depth in Z, then the width.
            AddStroke(style, at * Translation({0, 0, n[4]}), {n[0], n[1]}, {n[2], n[3]}, n[5]);
        } else if (line.Head == "hoop" && n.size() == 3) {
            AddHoop(style, at, {n[0], n[1]}, n[2]);
        } else if (Solids().contains(line.Head) && n.size() <= 3) {
            // A missing height or depth repeats the width: "2 3" becomes 2 by 3 by 2.
            AddSolid(line, scope, style, at, {n[0], n.size() > 1 ? n[1] : n[0], n.size() > 2 ? n[2] : n[0]});
        } else {
            throw FormatException(fmt::format("wrong count of numbers for a {}", line.Head));
        }
    }

    void AddSolid(const ModelLine& line, const ModelScope& scope, const Part& style, const Matrix& at, Vector3 size) {
        const Shape shape = Solids().at(line.Head);
        const bool centred = shape == Shape::Ball || shape == Shape::Leaf || line.Option("centred");
        // Solids stand on their anchor unless centred, so they rise by half their height. The sign
        // is dropped only from the size: a height of -2 puts the centre at -1, and the solid hangs
        // below.
        Part& part = Add(style, shape, centred ? at : at * Translation({0, size.y / 2, 0}), glm::abs(size));
        if (shape != Shape::Box) return;
        // The radius cannot exceed half the shortest side: 0.5 on a box of 2 by 0.4 by 1 becomes
        // 0.2.
        part.Radius = std::min({NumberOr(line, "r", scope, 0), part.Size.x / 2, part.Size.y / 2, part.Size.z / 2});
        if (part.Radius > 0) part.Shape = Shape::RoundedBox;
    }

    // Draws a thin bar in the XY plane. From 0,0 to 3,4 with width 0.2 it is 5.1 long, centred at
    // 1.5,2 and sloped by about 53 degrees.
    void AddStroke(const Part& style, const Matrix& at, Vector2 from, Vector2 to, float width) {
        const Vector2 along = to - from;
        const Quaternion slope = FromEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))});
        // The extra half width reaches a quarter past each end, so strokes that meet at an angle
        // overlap.
        const Vector3 size(glm::length(along) + width / 2, width, StrokeDepth);
        Add(style, Shape::Box, at * Compose(Vector3((from + to) / 2.0F, 0), slope), size).CastsShadow = false;
    }

    // Approximates an ellipse by straight strokes. The larger radius picks the count, so a long,
    // narrow hoop still gets 16.
    void AddHoop(const Part& style, const Matrix& at, Vector2 radii, float width) {
        const int count = std::max(radii.x, radii.y) < SmallHoopRadius ? 10 : 16;
        const auto point = [&](int i) {
            const float angle = glm::two_pi<float>() * i / count;
            return radii * Vector2(std::cos(angle), std::sin(angle));
        };
        for (int i = 0; i < count; ++i) {
            // The last stroke ends at point(count), a full turn from the first point, which closes
            // the hoop.
            AddStroke(style, at, point(i), point(i + 1), width);
        }
    }

    // The returned reference is for finishing the part at once; adding another part may move the
    // list.
    Part& Add(const Part& style, Shape shape, const Matrix& transform, Vector3 size) {
        Part& part = _model.Parts.emplace_back(style);
        part.Shape = shape;
        part.Transform = transform;
        part.Size = size;
        // Every primitive is symmetric in X, so a mirrored one can be turned right side out again.
        if (IsMirrored(transform)) part.Transform[0] *= -1;
        return part;
    }

    const ModelSources& _sources;
    const Materials& _materials;
    uint32_t _randomState = 7;
    Model _model;
};

}  // namespace

// Each call has its own builder, so no joints, parts or random state carry over between models.
Model BuildModel(const ModelSources& sources, std::string_view reference, const Materials& materials) {
    return ModelBuilder(sources, materials).Build(reference);
}

}  // namespace homeroom::scene
