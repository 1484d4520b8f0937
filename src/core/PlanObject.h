#pragma once

#include "core/CachedPicture.h"
#include "core/KnxAddress.h"

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

// Kind codes of plan objects and custom-panel elements.
enum ObjectKind : int {
    KindNone = 0,
    KindOnOff = 1,
    KindDimmer = 2,
    KindThermostat = 3,
    KindSound = 4,
    KindBlind = 5,
    KindCustomPanel = 6,
    KindScene = 7,
    KindCamera = 8,
    KindColorPicker = 9,
    KindChart = 10,
    KindLabel = 100,
    KindButton = 101,
    KindSlider = 102,
    KindStepper = 103,
};

// A plan object: an icon placed on a plan, page or room, or an element of a
// custom panel. Plain data: the canvas paints it, the windows edit it.
// Left/Top are pixels of the plan picture, or in a Lumiq project the key's
// column and row (-1, -1 for the status-bar thermostat at objects[0]).
class PlanObject {
public:
    PlanObject() = default;
    virtual ~PlanObject() = default;

    // A complete, independent copy of the object with its kind and all fields.
    virtual std::unique_ptr<PlanObject> clone() const { return std::make_unique<PlanObject>(*this); }

    // The icon bitmap: the one set explicitly, else loaded from Hint on first use.
    const QImage& glyph() const;
    void setGlyph(const QImage& image) { glyph_ = image; }

    int Left = 0;
    int Top = 0;
    int Width = 40;
    int Height = 40;
    QString Hint;  // full path of the icon's bitmap file (IconPath)

    int objectTypeCode = KindNone;
    int planIndex = 0;
    int iconNumber = 0;  // stock icons 0..99, imported icons from 1000 on
    QString objectLabel;
    QString iconName = QStringLiteral("lighton");

    PlanObject(const PlanObject&) = default;
    PlanObject& operator=(const PlanObject&) = default;

    // The fields every kind has (the glyph, a cache, left out): what each
    // kind's own == compares first. Two objects seen as PlanObject compare with
    // sameObject(), which takes their kinds' own fields in too.
    bool operator==(const PlanObject&) const = default;

private:
    mutable CachedPicture glyph_;
};

// True when both objects are of the same kind (class) and every stored field
// is equal, a custom panel's elements and a thermostat's buttons included;
// glyphs and button pictures are left out.
bool sameObject(const PlanObject& a, const PlanObject& b);

// Builds a new object of the given kind code with the kind's defaults; a plain
// PlanObject for 0 and for any unknown code.
std::unique_ptr<PlanObject> createObjectOfKind(int kindCode);
