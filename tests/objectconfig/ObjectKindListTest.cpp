// The property panel's kind list: a position chosen in the shown list is read
// as the kind at that position, so the list's kind codes and the texts the
// language pass shows must stand in the same order.
#include "objectconfig/ObjectKindList.h"

#include "core/ObjectKindNames.h"
#include "core/PlanObject.h"
#include "i18n/LanguagePlan.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ObjectKindList, PositionsAndKindCodesMapBothWays)
{
    const int kinds[kObjectKindListSize] = {1, 2, 5, 3, 4, 6, 7, 8, 9, 10};  // the blind (5) at position 2
    for (int position = 0; position < kObjectKindListSize; ++position) {
        EXPECT_EQ(objectKindAtListPosition(position), kinds[position]);
        EXPECT_EQ(listPositionOfObjectKind(kinds[position]), position);
    }
    for (int outside : {-1, kObjectKindListSize})
        EXPECT_EQ(objectKindAtListPosition(outside), -1) << outside;
    for (int unknown : {0, 11, 100})
        EXPECT_EQ(listPositionOfObjectKind(unknown), -1) << unknown;
    for (int notPlanKind : {int(KindNone), KindChart + 1, int(KindLabel), int(KindStepper)})
        EXPECT_EQ(objectKindNameKey(notPlanKind), nullptr) << notPlanKind;
}

TEST(ObjectKindList, LanguagePassShowsTheKindsInTheListsOrder)
{
    const auto& plan = languagePlan();
    const auto action = std::find_if(plan.begin(), plan.end(), [](const LanguageAction& a) {
        return a.target == LanguageTarget::List && a.control == QLatin1String("ComboBoxTipoObjeto");
    });
    ASSERT_NE(action, plan.end());
    ASSERT_EQ(int(action->items.size()), kObjectKindListSize);
    for (int position = 0; position < kObjectKindListSize; ++position)
        EXPECT_EQ(action->items[std::size_t(position)].key,
                  QString::fromUtf8(objectKindNameKey(objectKindAtListPosition(position))))
            << "position " << position;
}
