#pragma once

#include "screens/designer/workbench.h"

#include <QComboBox>
#include <QDoubleSpinBox>

namespace yp {

/// How a control reads and writes one property of an object.
template <typename Value>
struct Property {
    QString name; ///< as Undo and assistive tools call it
    std::function<Value(const ReportObject&)> read;
    std::function<void(ReportObject&, const Value&)> write;
};

/// For a plain member, which `access` gives of a const object and of any other.
template <typename Value, typename Access>
Property<Value> member(const QString& name, Access access)
{
    return {name, [access](const ReportObject& object) { return static_cast<Value>(access(object)); },
            [access](ReportObject& object, const Value& value) {
                access(object) = static_cast<std::remove_reference_t<decltype(access(object))>>(value);
            }};
}

/// Makes controls that show a property of the first selected object of some kind, and set it in all of that kind.
class PropertyControls {
public:
    using Filter = bool (*)(const ReportObject&);

    PropertyControls(const Workbench& bench, Filter applies) : bench_(bench), applies_(applies) {}

    QDoubleSpinBox* points(const QString& objectName, const Property<double>& property, double least, double most,
                           double step) const;
    QWidget* check(const QString& objectName, const QString& caption, const Property<bool>& property) const;
    QWidget* toggle(const QString& iconName, const Property<bool>& property) const;
    QComboBox* choice(const QString& objectName, const QStringList& captions, const Property<int>& property) const;
    QComboBox* font(const QString& objectName, const Property<QString>& property) const;
    QWidget* color(const QString& objectName, const Property<QColor>& property) const;

    /// A group under a heading, there only while such an object is selected.
    QWidget* section(const QString& title, QLayout* content) const;

    /// Calls `show` with the first such object whenever there is one and the document has changed.
    void follow(std::function<void(const ReportObject&)> show) const;

    void change(const QString& name, const std::function<void(ReportObject&)>& edit,
                DesignDocument::Merge merge = DesignDocument::Merge::No) const;

private:
    const ReportObject* first() const;
    QWidget* bound(QAbstractButton* button, const Property<bool>& property) const;

    template <typename Value>
    void write(const Property<Value>& property, const Value& value,
               DesignDocument::Merge merge = DesignDocument::Merge::No) const
    {
        change(
            property.name, [&](ReportObject& object) { property.write(object, value); }, merge);
    }

    const Workbench& bench_;
    Filter applies_;
};

QWidget* inspectorSection(const QString& title, QLayout* content);
QComboBox* narrowComboBox(const QString& objectName);

/// Takes and gives points, and shows inches.
QDoubleSpinBox* inchBox(const QString& objectName, double least, double most, std::function<void(double)> changed);
void showInches(QDoubleSpinBox& box, double points);

/// A patch of colour; a struck-out one for no colour.
QIcon swatch(const QColor& color, QSize size);

} // namespace yp
