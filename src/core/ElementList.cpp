#include "core/ElementList.h"

#include "core/PlanObject.h"

#include <algorithm>

ElementList::ElementList(const ElementList& other) : std::vector<std::unique_ptr<PlanObject>>()
{
    reserve(other.size());
    for (const auto& element : other)
        push_back(element ? element->clone() : nullptr);
}

ElementList& ElementList::operator=(const ElementList& other)
{
    if (this != &other)
        *this = ElementList(other);
    return *this;
}

bool ElementList::operator==(const ElementList& other) const
{
    return std::equal(begin(), end(), other.begin(), other.end(),
                      [](const auto& a, const auto& b) { return a && b ? sameObject(*a, *b) : a == b; });
}
