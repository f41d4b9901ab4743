/*
 * Declares the exams' installer, for which the container's name alone is enough.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallExams(di::Container& container);

}  // namespace homeroom
