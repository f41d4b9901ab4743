/*
 * Spawns the card for a teacher just acquired, lets a StaffCardController fill it, then replaces
 * the name.
 */
#include "game/areas/staff_panels/staff_acquired_content.h"

#include "core/views/view_pool.h"
#include "game/characters/staff/staff_persistence.h"
#include "ui/localization/localization_keys.h"

namespace homeroom {

void StaffAcquiredContent::Show(Guid teacherId, const widgets::Item& parent, IDisposer& disposer) {
    const IStaffPersistence& teacher = _teachers.ById(teacherId);
    StaffCardView& card = _pool.Spawn(disposer, parent).StaffCard;
    _cardFactory.Create(card, teacher, AreaGlossary::None, disposer);
    // Has to follow Create, which writes the stored name to the same property.
    card.SetStaffName(LocalizationKeys::TeacherName(teacher.Name()));
}

}  // namespace homeroom
