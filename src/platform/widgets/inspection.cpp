/*
 * Walks the item tree to report what shows and what a tap would hit. For tap targets, named items
 * are gathered with their paths, each is probed with hit tests, and those reached are then given
 * the shortest name that sets them apart. Lookup by name runs the same steps after a cheaper check
 * that a candidate exists. Texts and letter bounds come from separate walks over the visual
 * children. Nothing is cached, so each call sees the tree as it stands.
 */
#include "platform/widgets/inspection.h"

#include "platform/widgets/internal/conversions.h"
#include "platform/widgets/internal/item_tree.h"
#include "platform/widgets/internal/label_item.h"
#include "platform/widgets/internal/pointer_item.h"
#include "platform/widgets/internal/stage_state.h"
#include "platform/widgets/stage.h"

namespace homeroom::widgets {
namespace {

// The middle comes first, so it is the point reported unless something covers it. The shares near
// the edges find an area of which only a rim is free.
constexpr std::array ProbeShares{0.5, 0.25, 0.75, 0.05, 0.95};

// `Index` counts among the shown items of one name under the same named owner. Of two cards the
// first is written "card[0]", while a lone one is written "card" but still answers to "card[0]".
struct Segment {
    QString Name;
    int Index = 0;
    bool Repeated = false;

    QString Numbered() const { return QString("%1[%2]").arg(Name).arg(Index); }
    QString Written() const { return Repeated ? Numbered() : Name; }
};

struct NamedItem {
    QQuickItem* Item;
    QList<Segment> Path;
};

// Unnamed items are looked through, so their named descendants count as the owner's own. A hidden
// item drops out with everything below it.
void CollectShown(const QQuickItem& item, QList<QQuickItem*>& named) {
    for (QQuickItem* child : LogicalChildren(item)) {
        if (!child->isVisible()) continue;
        if (child->objectName().isEmpty()) {
            CollectShown(*child, named);
        } else {
            named += child;
        }
    }
}

std::vector<NamedItem> NamedItems(const QQuickItem& owner, const QList<Segment>& path = {}) {
    QList<QQuickItem*> children;
    CollectShown(owner, children);
    QHash<QString, int> totals;
    // Counted before any path is built, because the first of several must already know that it is
    // repeated.
    for (const QQuickItem* child : children)
        ++totals[child->objectName()];

    std::vector<NamedItem> items;
    QHash<QString, int> seen;
    for (QQuickItem* child : children) {
        const QString name = child->objectName();
        const QList<Segment> childPath = path + QList{Segment{name, seen[name]++, totals[name] > 1}};
        items.push_back({child, childPath});
        // Each item is followed by its own descendants, so the list is in depth-first order, which
        // decides what "first" means in the lookups below.
        std::ranges::move(NamedItems(*child, childPath), std::back_inserter(items));
    }
    return items;
}

QRectF SceneBounds(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

QRectF ShownBounds(const QQuickItem& item) {
    QRectF bounds = SceneBounds(item);
    for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        // Cuts by each clipping ancestor, and by the root even if it does not clip, so parts
        // beyond the stage do not count. A row 100 high with 30 inside its list comes out 30 high.
        if (outer->clip() || !outer->parentItem()) bounds &= SceneBounds(*outer);
    }
    return bounds;
}

// Gives nothing for items that are not tap areas, show less than one unit either way, or are
// covered at all the probed points. One that is not interactable is still returned, with `Enabled`
// false. The name stays empty until `AllReachable` fills it.
std::optional<TapTarget> Reach(QQuickItem& root, const QQuickItem& item) {
    const auto* area = qobject_cast<const PointerItem*>(&item);
    if (!area) return std::nullopt;
    const QRectF bounds = ShownBounds(item);
    if (bounds.width() < 1 || bounds.height() < 1) return std::nullopt;
    for (const qreal down : ProbeShares) {
        for (const qreal across : ProbeShares) {
            // For bounds of 200 by 100 at the origin, the probes start at (100, 50), go on to (50,
            // 50), (150, 50), (10, 50) and (190, 50), then take the row at 25.
            const QPointF point = bounds.topLeft() + QPointF(across * bounds.width(), down * bounds.height());
            if (HitTest(root, point) == &item)
                return TapTarget{{}, FromQt(bounds), area->IsInteractable(), FromQt(point)};
        }
    }
    return std::nullopt;
}

/// Whether the query is the path with any of its outer names left out.
bool Matches(const QList<Segment>& path, QStringList query) {
    const auto fits = [&](const Segment& s) { return query.last() == s.Name || query.last() == s.Numbered(); };
    // The item's own name must fit; only the outer ones may be skipped.
    if (!fits(path.last())) return false;
    // Goes outwards and uses up the query from its end. For the path shop/card[1]/buy and the
    // query "shop/buy", "buy" is taken, the card is passed over and "shop" empties the query. The
    // emptiness test must come before `fits`, which reads the last entry.
    for (auto segment = path.crbegin(); segment != path.crend() && !query.isEmpty(); ++segment) {
        if (fits(*segment)) query.removeLast();
    }
    return query.isEmpty();
}

struct Reachable {
    TapTarget Target;
    QList<Segment> Path;
};

// Names are added from the outermost inwards. With stage/shop/close and stage/bag/close, "close"
// and "stage/close" both fit two, so the result is "stage/shop/close". If no query is unique, the
// last one tried, the whole path, is kept.
std::string ShortestName(const QList<Segment>& path, const std::vector<Reachable>& all) {
    QStringList query;
    // Outer names come in one by one; numbered ones always, so that a name holds however far a list is scrolled.
    for (qsizetype outer = 0; outer < path.size(); ++outer) {
        query.clear();
        for (qsizetype i = 0; i < path.size(); ++i) {
            if (i < outer || path[i].Repeated || i == path.size() - 1) query += path[i].Written();
        }
        if (std::ranges::count_if(all, [&](const Reachable& other) { return Matches(other.Path, query); }) == 1) break;
    }
    return query.join('/').toStdString();
}

std::vector<Reachable> AllReachable(const Stage& stage) {
    QQuickItem& root = stage.State().Root();
    std::vector<Reachable> all;
    for (const NamedItem& named : NamedItems(root)) {
        if (auto target = Reach(root, *named.Item)) all.push_back({*target, named.Path});
    }
    // A second pass, since a name can be judged unique only against the complete list.
    for (Reachable& each : all)
        each.Target.Name = ShortestName(each.Path, all);
    return all;
}

void CollectTexts(const QQuickItem& item, std::vector<std::string>& texts) {
    // Qt's visibility does not take in opacity, so a fully faded branch is ruled out here, along
    // with its children.
    if (!item.isVisible() || item.opacity() == 0) return;
    if (const auto* label = qobject_cast<const LabelItem*>(&item); label && ShownBounds(item).height() >= 1) {
        const QString text = ToQt(StripTags(label->Shown())).trimmed();
        if (!text.isEmpty()) texts.push_back(text.toStdString());
    }
    for (const QQuickItem* child : item.childItems())
        CollectTexts(*child, texts);
}

void CollectWords(const QQuickItem& item, std::vector<Rect>& words) {
    if (!item.isVisible() || item.opacity() == 0) return;
    if (const auto* label = qobject_cast<const LabelItem*>(&item); label && !label->Shown().empty()) {
        // The ink bounds can be smaller than the label or reach past it, so they are cut to what
        // shows of the item.
        const QRectF shown = label->mapRectToScene(label->InkBounds()) & ShownBounds(item);
        if (shown.width() >= 1 && shown.height() >= 1) words.push_back(FromQt(shown));
    }
    for (const QQuickItem* child : item.childItems())
        CollectWords(*child, words);
}

}  // namespace

std::vector<std::string> VisibleTexts(const Stage& stage) {
    std::vector<std::string> texts;
    CollectTexts(stage.State().Root(), texts);
    return texts;
}

std::vector<Rect> VisibleWords(const Item& within) {
    std::vector<Rect> words;
    if (const QQuickItem* item = within.Native()) CollectWords(*item, words);
    return words;
}

std::vector<TapTarget> TapTargets(const Stage& stage) {
    std::vector<TapTarget> targets;
    for (const Reachable& each : AllReachable(stage))
        targets.push_back(each.Target);
    return targets;
}

std::optional<TapTarget> FindTapTarget(const Stage& stage, std::string_view name) {
    const QStringList query = ToQt(name).split('/');
    // Naming a target takes reaching every other, which is not worth it for one that is not there.
    QQuickItem& root = stage.State().Root();
    const auto isCandidate = [&](const NamedItem& named) {
        // The name is compared first, which spares the hit tests for items that do not fit.
        return Matches(named.Path, query) && Reach(root, *named.Item);
    };
    if (std::ranges::none_of(NamedItems(root), isCandidate)) return std::nullopt;

    const std::vector<Reachable> all = AllReachable(stage);
    // An exact name goes before a loose match. If shop/offer/buy is listed ahead of shop/buy, the
    // query "shop/buy" fits both, and without this step the wrong one would be found.
    auto found = std::ranges::find_if(all, [&](const Reachable& each) { return each.Target.Name == name; });
    if (found == all.end())
        found = std::ranges::find_if(all, [&](const Reachable& each) { return Matches(each.Path, query); });
    return found == all.end() ? std::nullopt : std::optional(found->Target);
}

std::optional<Vector2> ArrowPoint(const Stage& stage) {
    // Only shown items are walked, so a hidden arrow gives no point.
    for (const NamedItem& named : NamedItems(stage.State().Root())) {
        if (named.Item->objectName() == "arrowTip") return FromQt(SceneBounds(*named.Item).center());
    }
    return std::nullopt;
}

}  // namespace homeroom::widgets
