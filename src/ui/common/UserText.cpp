#include "ui/common/UserText.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr char kUserTextProperty[] = "qivoUserText";

}  // namespace

void markUserText(QWidget* widget)
{
    if (widget)
        widget->setProperty(kUserTextProperty, true);
}

bool isUserText(const QWidget* widget)
{
    return widget && widget->property(kUserTextProperty).toBool();
}
