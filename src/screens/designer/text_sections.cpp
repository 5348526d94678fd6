/*
 * Builds the inspector sections for the words, type and headings of text objects. The wording
 * section edits a single object and turns its text to and fro through the workbench's words; the
 * other two use PropertyControls and act on all selected objects that match. Each change goes into
 * the document, whose observers then refresh the controls, so a control has to recognize its own
 * edit coming back.
 */
#include "report/layout.h"
#include "screens/designer/dialogs.h"
#include "screens/designer/inspector.h"
#include "screens/designer/property_controls.h"
#include "screens/look/shades.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

#include <QRegularExpression>
#include <QSyntaxHighlighter>

namespace yp {
namespace {

using Kind = ReportObject::Kind;

/// Sets a field's values and marks off from its own words.
class ValueHighlighter : public QSyntaxHighlighter {
public:
    // The document becomes the highlighter's parent and deletes it, which is why wordingSection()
    // keeps no pointer.
    explicit ValueHighlighter(QPlainTextEdit& box) : QSyntaxHighlighter(box.document()), box_(box) {}

private:
    void highlightBlock(const QString& line) override
    {
        static const QRegularExpression value(R"(\{[^{}]+\})");
        // Each part is optional, so this matches any line, if need be with length 0. In "[with
        // Chart] # Sports" it covers the first 15 characters.
        static const QRegularExpression marks(R"(^(\[with[^\]]+\] )?((#|>|\*\S) )?)");
        setFormat(0, int(marks.match(line).capturedLength()), box_.palette().placeholderText().color());
        QTextCharFormat tinted;
        tinted.setBackground(washed(box_.palette(), QPalette::Base, 0.18));
        for (const QRegularExpressionMatch& match : value.globalMatch(line))
            setFormat(int(match.capturedStart()), int(match.capturedLength()), tinted);
    }

    QPlainTextEdit& box_;
};

/// The box's text with its no-break spaces, which toPlainText() would turn into plain ones.
QString typedText(const QPlainTextEdit& box)
{
    // The raw text parts paragraphs and soft line breaks with Unicode separators; both become a
    // plain newline.
    return box.document()->toRawText().replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
}

// A plain function, since PropertyControls takes its filter as a function pointer.
bool hasHeadings(const ReportObject& object)
{
    return object.kind == Kind::Field && (object.text.startsWith("# ") || object.text.contains("\n# "));
}

/// Says why a text does not print at its size, when it does not.
QString fittingNote(const DesignDocument& document, const ReportObject& object, Typesetter& typesetter)
{
    const Page page = layOutObject(document.design(), object, document.sample().values(), typesetter);
    // Cut text comes first, as its size alone would not tell that words are missing.
    if (page.hasCutText())
        return "The text does not fit. Make its frame larger.";
    // The note shows one decimal, so a difference below 0.05 is passed over. A text set at 12 that
    // prints at 10.46 is reported as 10.5. An empty answer makes typeSection() hide the label.
    if (page.texts().empty() || std::abs(page.texts().front().size - object.style.size) < 0.05)
        return {};
    return QString("Prints at %1 pt here, to fit its frame.").arg(page.texts().front().size, 0, 'f', 1);
}

template <typename Enum>
Property<bool> option(const QString& name, Enum TextStyle::*setting, Enum value)
{
    // Reads as on while the setting has this value. Writing ignores the flag and sets the value,
    // so clicking Centered on a centered text leaves it centered.
    return {name, [=](const ReportObject& object) { return object.style.*setting == value; },
            [=](ReportObject& object, bool) { object.style.*setting = value; }};
}

template <typename Value>
Property<Value> styleMember(const QString& name, Value TextStyle::*setting)
{
    // The lambda has to return a reference, as member() assigns through it; auto& becomes a const
    // one when the object is const.
    return member<Value>(
        name, [setting](auto& object) -> auto& { return object.style.*setting; });
}

} // namespace

QWidget* wordingSection(const Workbench& bench)
{
    const PropertyControls controls(bench, holdsText);
    auto* box = new MemoBox(wordingBoxName);
    box->setAccessibleName("Text");
    box->setUndoRedoEnabled(false); // the design's history holds the typing
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 5 + 12);
    new ValueHighlighter(*box);

    QObject::connect(box, &QPlainTextEdit::textChanged, box, [&bench, controls, box] {
        const auto retype = [&](ReportObject& object) { bench.words.setText(object, typedText(*box)); };
        // With several objects selected, the same words would go into each text among them.
        if (bench.document.selection().size() == 1)
            controls.change("Typing", retype, DesignDocument::Merge::Yes);
    });
    const auto insertField = [&bench, box] {
        // Inserting sends textChanged, so the field reaches the design the same way as typing. The
        // focus returns to the box even when no field was chosen.
        if (const std::optional<FieldName> field = chooseField(bench))
            box->insertPlainText('{' + field->caption + '}');
        box->setFocus();
    };
    box->setToolTip("What stands in {braces} is filled in for each person.\n"
                    "{Sports:1} is its first line only, and {Sports:2-} the rest.\n\n"
                    "The gray marks at the start of a line do not print:\n"
                    "#  a heading\n"
                    ">  a large opening paragraph\n"
                    "*  bold opening words\n"
                    "[with Chart]  a line that prints only then");

    QWidget* section = inspectorSection(
        "Text", column({box, row({{note("{Braces} are filled in for each person."), 1},
                                  bench.form.button("cmdInsertField", "Insert Field…", insertField)})}));
    section->hide();
    bench.document.observe([&bench, section, box] {
        const std::vector<PlacedObject> selected = bench.document.selected();
        const bool applies = selected.size() == 1 && holdsText(selected.front().object);
        section->setVisible(applies);
        if (!applies)
            return;
        const ReportObject& object = selected.front().object;
        // The box's text is put into a copy of the object. If the copy equals the object, the box
        // already says the same, and replacing its text would throw the cursor back while someone
        // types.
        ReportObject asTyped = object;
        bench.words.setText(asTyped, typedText(*box));
        if (asTyped == object)
            return;
        // Blocks the box's own signals, so the new text is not taken for typing. The highlighter
        // listens to the document and still runs.
        const QSignalBlocker silent(box);
        box->setPlainText(bench.words.textOf(object));
        if (!object.text.contains('\n'))
            box->moveCursor(QTextCursor::End);
    });
    return section;
}

QWidget* typeSection(const Workbench& bench)
{
    const PropertyControls controls(bench, holdsText);
    // Whoever sets a size expects to see that size, so the text stops growing.
    const Property<double> size{"Size", [](auto& object) { return object.style.size; },
                                [](ReportObject& object, double points) {
                                    object.style.size = points;
                                    object.style.growTo = 0;
                                }};
    // Switching on sets the limit to 1.6 times the size, so 10 points may grow to 16. A new size
    // clears the limit, and the check box goes off with it.
    const Property<bool> grows{
        "Grow to Fill", [](auto& object) { return object.style.growTo > object.style.size; },
        [](ReportObject& object, bool on) { object.style.growTo = on ? 1.6 * object.style.size : 0; }};
    const auto aligned = [&](const QString& iconName, const QString& name, Align align) {
        return controls.toggle(iconName, option(name, &TextStyle::align, align));
    };

    QLabel* fitting = named("lblFitting", note({}));
    // A std::function must be copyable, so its copies share one typesetter, which also lasts from
    // one call to the next.
    controls.follow([&bench, fitting, typesetter = std::make_shared<Typesetter>()](const ReportObject& object) {
        fitting->setText(fittingNote(bench.document, object, *typesetter));
        fitting->setHidden(fitting->text().isEmpty());
    });

    return controls.section(
        "Font",
        column(
            {row({{controls.font("cboFont", styleMember("Font", &TextStyle::font)), 1},
                  controls.color("cmdTextColor", styleMember("Text Color", &TextStyle::color))},
                 6),
             row({controls.points("spnSize", size, smallestTypeSize, 300, 1), Gap{4},
                  controls.toggle("text_bold", styleMember("Bold", &TextStyle::bold)),
                  controls.toggle("text_italic", styleMember("Italic", &TextStyle::italic)), stretch,
                  controls.check("chkGrow", "Grow to fill", grows)},
                 2),
             row({aligned("text_left", "Flush Left", Align::Left),
                  aligned("text_center", "Centered", Align::Center),
                  aligned("text_right", "Flush Right", Align::Right),
                  aligned("text_justify", "Justified", Align::Justify),
                  Gap{6},
                  {controls.choice("cboVertical", {"At the top", "In the middle", "At the bottom"},
                                   member<int>(
                                       "Vertical Alignment", [](auto& o) -> auto& { return o.style.verticalAlign; })),
                   1}},
                 2),
             fitting},
            6));
}

QWidget* headingSection(const Workbench& bench)
{
    const PropertyControls controls(bench, hasHeadings);
    // Until a heading has its own font or color, the text's is shown and a change to the text
    // shows here too. A choice is written to the heading alone, which from then on keeps it.
    const Property<QString> font{
        "Heading Font", [](auto& o) { return o.style.heading.font.isEmpty() ? o.style.font : o.style.heading.font; },
        [](ReportObject& o, const QString& family) { o.style.heading.font = family; }};
    const Property<QColor> color{
        "Heading Color",
        [](auto& o) { return o.style.heading.color.isValid() ? o.style.heading.color : o.style.color; },
        [](ReportObject& o, const QColor& chosen) { o.style.heading.color = chosen; }};
    return controls.section(
        "Headings", row({{controls.font("cboHeadingFont", font), 1}, controls.color("cmdHeadingColor", color)}, 6));
}

} // namespace yp
