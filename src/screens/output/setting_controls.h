#pragma once

#include "screens/shell/form.h"
#include "screens/widgets/option_group.h"
#include "screens/widgets/text_boxes.h"

#include <QCheckBox>

// Controls that show a setting and store every change to it at once.
namespace yp {

TextBox* settingBox(Form& form, const QString& name, QString Settings::*setting, int length = 0);
MemoBox* settingMemo(Form& form, const QString& name, QString Settings::*setting);

/// Ticked is 1, unticked 0.
QCheckBox* settingCheck(Form& form, const QString& name, const QString& caption, int Settings::*setting);

OptionGroup* settingOptions(Form& form, const QString& name, const QStringList& captions, int Settings::*setting,
                            Qt::Orientation orientation = Qt::Vertical);

} // namespace yp
