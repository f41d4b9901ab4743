/*
 * Binds a classroom count that is constant, so those who observe it never see a change.
 */
#include "app/composition/pending/single_classroom.h"

#include "game/areas/classrooms/classroom_count_model.h"
#include "platform/di/container.h"

namespace homeroom {
namespace {

class SingleClassroom final : public IClassroomCountModel {
public:
    // The type needs its namespace because the method of the same name hides it inside the class.
    rx::ReadOnlyProperty<homeroom::ClassroomCount> ClassroomCount() const override {
        return rx::ReadOnlyProperty(homeroom::ClassroomCount::Count1);
    }
};

}  // namespace

void InstallSingleClassroom(di::Container& container) {
    container.Bind<SingleClassroom>().As<IClassroomCountModel>();
}

}  // namespace homeroom
