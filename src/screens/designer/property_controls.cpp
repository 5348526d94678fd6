/*
 * Builds the inspector's controls and ties each to a property of the selected objects. A user's
 * action goes through write() and change() into the document, where the edit reaches the selected
 * objects that pass the filter. In the other direction follow() shows the value of the first such
 * object. The callbacks keep a copy of PropertyControls, which holds only a reference to the
 * workbench and a function pointer, so the workbench must outlive them.
 */
#include "screens/designer/property_controls.h"

#include "core/designer/edits.h"
#include "core/designer/snapper.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QPainter>

namespace yp {
namespace {

QDoubleSpinBox* spinBox(const QString& objectName, const QString& unit, double least, double most, double step)
{
    auto* box = named(objectName, new QDoubleSpinBox);
    // The C locale gives a decimal point whatever the computer's language.
    box->setLocale(QLocale::c());
    box->setSuffix(unit);
    // A least value above 0 moves the box off its initial 0 here. Callers connect valueChanged
    // afterwards, so that jump does not reach the document.
    box->setRange(least, most);
    box->setSingleStep(step);
    box->setMinimumWidth(80);
    return box;
}

/// Leaves what is being typed alone, as long as it means that value.
void showValue(QDoubleSpinBox& box, double value)
{
    // Without this, showing a value would write it back as an edit, rounded to the box's decimals.
    const QSignalBlocker silent(box);
    // Compared as displayed: with one decimal, 12.04 and 12 both read 12.0, so the box is not
    // touched and the cursor stays where it is.
    if (box.textFromValue(value) != box.textFromValue(box.value()))
        box.setValue(value);
}

} // namespace

const ReportObject* PropertyControls::first() const
{
    for (const PlacedObject& placed : bench_.document.selected()) {
        if (applies_(placed.object))
            return &placed.object;
    }
    return nullptr;
}

void PropertyControls::follow(std::function<void(const ReportObject&)> show) const
{
    bench_.follow([self = *this, show = std::move(show)] {
        // With no matching object nothing is called, and the control keeps what it last showed.
        if (const ReportObject* object = self.first())
            show(*object);
    });
}

void PropertyControls::change(const QString& name, const std::function<void(ReportObject&)>& edit,
                              DesignDocument::Merge merge) const
{
    // The selection may hold objects of other kinds, and the filter keeps the edit from them.
    // These lambdas borrow the arguments and serve during this call only.
    const auto editOwn = [&](ReportObject& object) {
        if (applies_(object))
            edit(object);
    };
    DesignDocument& document = bench_.document;
    document.change(
        name, [&](Template& design) { editObjects(design, document.selection(), editOwn); }, merge);
}

QDoubleSpinBox* PropertyControls::points(const QString& objectName, const Property<double>& property, double least,
                                         double most, double step) const
{
    QDoubleSpinBox* box = spinBox(objectName, " pt", least, most, step);
    box->setDecimals(1);
    // The special text replaces the number at the minimum, so it suits only a range that starts at
    // 0.
    if (least == 0)
        box->setSpecialValueText("None");
    box->setAccessibleName(property.name);
    // Typing and held arrows report many values, hence the request to merge.
    QObject::connect(box, &QDoubleSpinBox::valueChanged, box, [self = *this, property](double value) {
        self.write(property, value, DesignDocument::Merge::Yes);
    });
    follow([box, property](const ReportObject& object) { showValue(*box, property.read(object)); });
    return box;
}

QWidget* PropertyControls::check(const QString& objectName, const QString& caption,
                                 const Property<bool>& property) const
{
    return bound(named(objectName, new QCheckBox(caption)), property);
}

QWidget* PropertyControls::toggle(const QString& iconName, const Property<bool>& property) const
{
    return bound(named("cmd_" + iconName, new PictureButton(iconName, {}, property.name)), property);
}

QWidget* PropertyControls::bound(QAbstractButton* button, const Property<bool>& property) const
{
    const auto show = [button, property](const ReportObject& object) { button->setChecked(property.read(object)); };
    button->setCheckable(true);
    // clicked comes from the user and not from setChecked(), so showing a value cannot start
    // another write.
    QObject::connect(button, &QAbstractButton::clicked, button, [self = *this, property, show](bool on) {
        self.write(property, on);
        if (const ReportObject* object = self.first())
            show(*object); // one of a set stays down when it is clicked again
    });
    follow(show);
    return button;
}

QComboBox* PropertyControls::choice(const QString& objectName, const QStringList& captions,
                                    const Property<int>& property) const
{
    QComboBox* box = narrowComboBox(objectName);
    box->setAccessibleName(property.name);
    box->addItems(captions);
    // The index itself is the property's value, so the captions must stand in the order of those
    // numbers. Unlike currentIndexChanged, activated is not sent when follow() sets the index.
    QObject::connect(box, &QComboBox::activated, box,
                     [self = *this, property](int index) { self.write(property, index); });
    follow([box, property](const ReportObject& object) { box->setCurrentIndex(property.read(object)); });
    return box;
}

QComboBox* PropertyControls::font(const QString& objectName, const Property<QString>& property) const
{
    QComboBox* box = narrowComboBox(objectName);
    box->setAccessibleName(property.name);
    box->setMaxVisibleItems(18);
    box->addItems(QFontDatabase::families(QFontDatabase::Latin));
    for (int index = 0; index < box->count(); ++index)
        box->setItemData(index, QFont(box->itemText(index), 12), Qt::FontRole);
    QObject::connect(box, &QComboBox::textActivated, box,
                     [self = *this, property](const QString& family) { self.write(property, family); });
    follow([box, property](const ReportObject& object) {
        const QString family = property.read(object);
        // setCurrentText() on a box that cannot be edited picks only from its items, so a missing
        // family has to be added first.
        if (box->findText(family) < 0)
            box->addItem(family); // a design may come from a computer with other fonts
        box->setCurrentText(family);
    });
    return box;
}

QWidget* PropertyControls::color(const QString& objectName, const Property<QColor>& property) const
{
    const auto choose = [self = *this, property] {
        const QColor current = self.first() ? property.read(*self.first()) : QColor();
        // An empty result leaves the objects as they are. The dialog starts from the first
        // object's color, but the choice goes to all that match.
        if (const std::optional<QColor> chosen = self.bench_.form.prompts().chooseColor(current))
            self.write(property, *chosen);
    };
    QPushButton* button = bench_.form.button(objectName, {}, choose, property.name);
    button->setAccessibleName(property.name);
    button->setIconSize({34, 16});
    button->setFixedWidth(54);
    follow([button, property](const ReportObject& object) {
        button->setIcon(swatch(property.read(object), button->iconSize()));
    });
    return button;
}

QWidget* PropertyControls::section(const QString& title, QLayout* content) const
{
    QWidget* group = inspectorSection(title, content);
    group->hide();
    // first() is null when no selected object passes the filter, and that hides the group.
    bench_.document.observe([self = *this, group] { group->setVisible(self.first()); });
    return group;
}

QWidget* inspectorSection(const QString& title, QLayout* content)
{
    QWidget* group = panel(title, content);
    // The height hint becomes the upper limit, so spare room in the inspector does not stretch a
    // group.
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return group;
}

QComboBox* narrowComboBox(const QString& objectName)
{
    auto* box = named(objectName, new QComboBox);
    // The width follows the minimum length set below and not the longest item, so a long font name
    // cannot widen the inspector.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(4);
    return box;
}

QDoubleSpinBox* inchBox(const QString& objectName, double least, double most, std::function<void(double)> changed)
{
    QDoubleSpinBox* box = spinBox(objectName, " in", least / pointsPerInch, most / pointsPerInch, 0.05);
    // The callback gets points: 8.5 inches arrive as 612.
    QObject::connect(box, &QDoubleSpinBox::valueChanged, box,
                     [changed = std::move(changed)](double inches) { changed(inches * pointsPerInch); });
    return box;
}

void showInches(QDoubleSpinBox& box, double points)
{
    showValue(box, points / pointsPerInch);
}

QIcon swatch(const QColor& color, QSize size)
{
    constexpr int density = 2;
    // Twice the pixels at a device ratio of 2: a 34 by 16 patch has 68 by 32 pixels, while the
    // painter below still works in the smaller units.
    QPixmap patch(size * density);
    patch.setDevicePixelRatio(density);
    patch.fill(Qt::transparent);
    const QRectF frame = QRectF({}, size).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainter painter(&patch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(128, 128, 128, 160));
    painter.setBrush(color.isValid() ? color : Qt::white);
    painter.drawRoundedRect(frame, 3, 3);
    if (!color.isValid()) {
        painter.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 1.2));
        painter.drawLine(frame.bottomLeft() + QPointF(2, -2), frame.topRight() + QPointF(-2, 2));
    }
    // Painting has to end before the pixmap is copied.
    painter.end();

    // Greyed, a palette would be a row of like patches.
    QPixmap faded = patch;
    painter.begin(&faded);
    // This mode keeps the patch's colors and multiplies its opacity by that of the fill, 110 of
    // 255 or about 43 percent.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(faded.rect(), QColor(0, 0, 0, 110));
    painter.end();

    QIcon result(patch);
    result.addPixmap(faded, QIcon::Disabled);
    return result;
}

} // namespace yp
