#pragma once

#include "core/output/page_maker.h"
#include "screens/content_screens/content_screens.h"
#include "screens/content_screens/paper.h"
#include "support/window_test.h"

namespace yp::test {

/// The program in the room that a desktop of 1280 by 720 leaves it, after a title bar and a task bar.
class ContentScreenTest : public WindowTest {
protected:
    static constexpr QSize smallDesktop{1280, 656};

    ContentScreenTest()
    {
        start();
        program->mainWindow().resize(smallDesktop);
    }

    /// Opens a screen on a template, for a print list of three.
    void open(const QString& m_doit, const QString& key)
    {
        open(m_doit, key,
             {{1, "Margaret Ann Sullivan", {}, {1969, 7, 20}},
              {2, "Ann Abel", {}, {1961, 3, 2}},
              {3, "Bob Best", {}, {1972, 11, 30}}});
    }

    void open(const QString& m_doit, const QString& key, const std::vector<PageRecipient>& printList)
    {
        desktop().showScreen([&] {
            useTemplate(key);
            state.temp = printList;
            preparePage(session(), printList.front());
            return makeContentScreen(desktop(), m_doit);
        });
        settle();
    }

    /// A day in each of the years that the content covers, in ever other months.
    static std::vector<PageRecipient> spreadOfDates(int yearsApart)
    {
        std::vector<PageRecipient> all;
        for (int year = 1880; year <= 2025; year += yearsApart)
            all.push_back({year, "Maximiliana Featherstonehaugh-Smythe", {}, {year, year % 12 + 1, year % 28 + 1}});
        return all;
    }

    /// The boxes and lines of the screen that cannot show all of their text.
    QStringList clipped()
    {
        QStringList names;
        for (QTextEdit* child : desktop().screen()->findChildren<QTextEdit*>()) {
            if (child->isVisible() && !dynamic_cast<PaperText&>(*child).showsAll())
                names << child->objectName() + ": " + child->toPlainText().left(40);
        }
        return names;
    }

    bool isBold(const QString& name) { return control(name).font().bold(); }
    QString screenName() { return desktop().screen() ? desktop().screen()->objectName() : QString(); }

    /// A text without what only depends on how it is set: blanks, line breaks, hyphens and the kind of quotes.
    static QString letters(QString text)
    {
        return text.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    }
};

} // namespace yp::test
