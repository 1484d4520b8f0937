#include "core/PlanObject.h"

#include "core/ObjectFields.h"
#include "core/PictureLoader.h"

#include <typeinfo>

const QImage& PlanObject::glyph() const
{
    if (glyph_.isNull() && !Hint.isEmpty())
        glyph_ = PictureLoader::load(Hint);
    return glyph_;
}

std::unique_ptr<PlanObject> createObjectOfKind(int kindCode)
{
    const ObjectKindFields* kind = ObjectFields::kindOfCode(kindCode);
    return kind ? kind->create() : std::make_unique<PlanObject>();
}

bool sameObject(const PlanObject& a, const PlanObject& b)
{
    if (typeid(a) != typeid(b))
        return false;
    const ObjectKindFields* kind = ObjectFields::kindOf(a);
    return kind ? kind->same(a, b) : a == b;
}
