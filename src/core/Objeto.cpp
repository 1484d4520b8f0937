#include "core/Objeto.h"

#include "core/ObjectFields.h"
#include "core/PictureLoader.h"

#include <typeinfo>

const QImage& Objeto::glyph() const
{
    if (glyph_.isNull() && !Hint.isEmpty())
        glyph_ = PictureLoader::load(Hint);
    return glyph_;
}

std::unique_ptr<Objeto> createObjectOfKind(int kindCode)
{
    const ObjectKindFields* kind = ObjectFields::kindOfCode(kindCode);
    return kind ? kind->create() : std::make_unique<Objeto>();
}

bool sameObject(const Objeto& a, const Objeto& b)
{
    if (typeid(a) != typeid(b))
        return false;
    const ObjectKindFields* kind = ObjectFields::kindOf(a);
    return kind ? kind->same(a, b) : a == b;
}
