#pragma once

#include <QString>

#include <functional>

namespace yp {

/// The texts that templates print. A block is named for its size class (612 large, 340 medium, 204 small, 102 and
/// 100 one line, 015 one word); its heading has the same tail.
struct ReportVariables {
    QString txt612_1, titl612_1;
    QString txt612_2, titl612_2;
    QString txt340_1, titl340_1;
    QString txt340_2, titl340_2;
    QString txt340_3, titl340_3;
    QString txt340_4, titl340_4; ///< on certificates, the personal message
    QString txt340_5;
    QString txt204_1, titl204_1; ///< on certificates, the prices then
    QString txt204_2, titl204_2; ///< ... and now
    QString txt204_3, titl204_3;
    QString txt102_1;
    QString txt102_2; ///< on cards, the personal message
    QString txt100_1;
    QString txt015_1; ///< birthstone
    QString txt015_2; ///< zodiac sign

    /// Present-day values of the cost of living.
    QString cyear, ccar, chouse, cmilk, cgas, cbread, cincome, cdow;

    /// What a certificate may print without a slot for it.
    QString science, science_heading;
    QString birthdays, birthdays_heading;
    QString bstactor, actrrole, bstactrs, actsrole; ///< apart, since names and titles have hyphens of their own

    /// The variable of that name, in any letter case; null when there is none.
    QString* find(const QString& name);

    /// Sets a variable that stored data names. An unknown name is passed over.
    void set(const QString& name, const QString& text);

    void forEach(const std::function<void(const QString& name, const QString& text)>& visit) const;
};

/// "titl612_1" for "txt612_1".
QString headingVariableOf(const QString& variable);

} // namespace yp
