#pragma once

#include <map>
#include <source_location>
#include <string>
#include <string_view>

namespace homeroom::StackTraceExtensions {

/// How many objects each line of source has made so far.
using LabelDictionary = std::map<std::string, int>;

/// Names a debug object after the line that made it: "CustomLifecycle_shop_model.cpp:57:0" for that line's first.
/// A function that makes objects for others takes the location as a defaulted parameter and passes it on.
std::string GetName(const std::source_location& origin, std::string_view labelStart, LabelDictionary& labelDictionary);

}  // namespace homeroom::StackTraceExtensions
