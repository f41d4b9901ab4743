/*
 * Checks edits to a JSON tree through wrappers around its nodes: a wrapper keeps to its node while
 * the tree around it changes, and a request that does not fit the shape throws and leaves the tree
 * as it was.
 */
#include "core/migration/json_migration_object.h"

#include <gmock/gmock.h>

namespace homeroom {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(JsonMigrationObject, ChildrenStayLiveWhileTheDocumentChanges) {
    const JsonMigrationObject root(json::Parse(R"({"Old":1,"Areas":{"a":1},"Kept":2})"));
    const JsonMigrationObject areas = root.GetObject("Areas");
    root.Remove("Old");
    root.SetOrAdd("Copy", areas.Node());
    root.Add("Kept", 3);
    areas.SetOrAdd("a", true);
    // Copy holds what Areas was when it was copied, so the later change to a does not show there.
    // Add leaves the existing Kept at 2.
    EXPECT_EQ(root.Node().ToString(), R"({"Areas":{"a":true},"Kept":2,"Copy":{"a":1}})");
}

TEST(JsonMigrationObject, RefusesUnexpectedShapesAndChangesNothing) {
    const json::Value document = json::Parse(R"({"Null":null,"Half":0.5,"List":[{},1]})");
    const JsonMigrationObject root(document);

    EXPECT_THROW(root.GetObject("Null").SetOrAdd("a", 1), Exception);
    EXPECT_THROW(root.GetObject("Missing"), InvalidJsonTypeException);
    EXPECT_THROW(root.GetArray("Null"), InvalidJsonTypeException);
    EXPECT_THROW(root.Set("Missing", 1), PropertyDoesNotExistMigrationException);
    EXPECT_THROW(root.Remove("Missing"), PropertyDoesNotExistMigrationException);
    EXPECT_THROW(root.GetArray("List").Push(1), InvalidJsonTypeException);
    EXPECT_THROW(root.PushBack(1), ValueHasNoIndexerMigrationException);
    EXPECT_THAT([&] { root.GetInt("Half"); },
                ThrowsMessage<InvalidJsonTypeException>(StartsWith("Not an integer\ninstance:\n0.5\n\nparent:\n{")));
    const auto objects = root.GetArray("List").ToObjects();
    EXPECT_EQ(objects[0].Count(), 0);
    // Elements are checked when they are reached, so the 1 in the list stops neither ToObjects nor
    // objects[0].
    EXPECT_THROW(objects[1], InvalidJsonTypeException);
    EXPECT_EQ(root.Node(), document);
}

}  // namespace
}  // namespace homeroom
