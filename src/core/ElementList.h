#pragma once

#include <memory>
#include <vector>

class PlanObject;

// The elements of a custom panel in drawing order, owned by the panel. A copy
// of the list copies every element; two lists are equal when they hold equal
// elements of the same kinds in the same order (sameObject).
class ElementList : public std::vector<std::unique_ptr<PlanObject>> {
public:
    ElementList() = default;
    ElementList(const ElementList& other);
    ElementList& operator=(const ElementList& other);
    ElementList(ElementList&&) noexcept = default;
    ElementList& operator=(ElementList&&) noexcept = default;
    ~ElementList() = default;

    bool operator==(const ElementList& other) const;
};
