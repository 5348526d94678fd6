/*
 * Reads a page design from text files, one command to a line, and builds a Template from it. A
 * line has its variables replaced and is split into words, and its first word decides what
 * happens. Files can include others, and a part is a stored group of lines that is read again at
 * each use, so reading calls itself. Variables, styles, parts and bands gather in one reader
 * across all files, and hence a name must be set on an earlier line than its first use.
 */
#include "make_newdata/design_file.h"

#include "base/error.h"
#include "base/files.h"
#include "report/template_json.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace yp {
namespace {

using Variables = QMap<QString, QString>;

// The place travels with the text, so that an error in a part's line names where that line is
// written and not just where the part is used.
struct SourceLine {
    QString text;
    QString place;
};

// The lines are stored as written, with their variables still in them, as each use can bring other
// values.
struct Part {
    QStringList parameters;
    QList<SourceLine> lines;
};

/// A sum such as "36+14-2.5".
std::optional<double> sumOf(const QString& text)
{
    static const QRegularExpression sum(R"(^-?[\d.]+([+-][\d.]+)*$)");
    // Each term takes its sign along: "36+14-2.5" splits into 36, +14 and -2.5 and gives 47.5.
    static const QRegularExpression term(R"([+-]?[\d.]+)");
    if (!sum.match(text).hasMatch())
        return std::nullopt;
    double total = 0;
    for (const QRegularExpressionMatch& match : term.globalMatch(text))
        total += match.capturedView().toDouble();
    return total;
}

// Quotes are gone by the time a word arrives here, so a quoted number becomes a number as well.
QJsonValue valueOf(const QString& text)
{
    if (text == "true" || text == "false")
        return text == "true";
    const std::optional<double> sum = sumOf(text);
    return sum ? QJsonValue(*sum) : QJsonValue(text);
}

/// Double quotes keep blanks inside a word.
QStringList wordsOf(const QString& line)
{
    // The line font="Old Standard TT" size=9 gives two words, font=Old Standard TT and size=9.
    static const QRegularExpression word(R"(([^\s"]|"[^"]*")+)");
    QStringList words;
    for (const QRegularExpressionMatch& match : word.globalMatch(line))
        words << match.captured().remove('"');
    return words;
}

QString withVariables(QString text, const Variables& variables)
{
    // A name starts with a small letter, so "$5" stays as it is. It reaches as far as letters,
    // digits and underscores go.
    static const QRegularExpression name(R"(\$([a-z]\w*))");
    // The replacement is plain text: with x set to 36, "$x+14" becomes "36+14", which sumOf can
    // then add up.
    for (auto match = name.match(text); match.hasMatch(); match = name.match(text)) {
        if (!variables.contains(match.captured(1)))
            throw Error(match.captured() + " has no value.");
        text.replace(match.capturedStart(), match.capturedLength(), variables[match.captured(1)]);
    }
    return text;
}

class DesignReader {
public:
    explicit DesignReader(QString folder) : folder_(std::move(folder)) {}

    void include(const QString& name)
    {
        QList<SourceLine> lines;
        for (const QString& text : QString::fromUtf8(readFile(folder_ + '/' + name + ".txt")).split('\n'))
            lines.append({text.trimmed(), QString("%1.txt:%2").arg(name).arg(lines.size() + 1)});
        // The empty arguments mean that a file included from within a part does not see that
        // part's parameters, though it shares everything else in the reader.
        read(lines, {});
    }

    Template finish()
    {
        // The single empty band only holds the place until the bands that were read replace it.
        Template design = templateFromJson({{"page", page_}, {"bands", QJsonArray{QJsonObject()}}});
        design.printerSetup["ORIENTATION"] = design.page.isLandscape() ? "1" : "0";
        design.bands = bands_;
        for (Band& band : design.bands) {
            // A band command without a height leaves 0, which stands for the full height of the
            // page.
            if (band.height == 0)
                band.height = design.page.size.height();
        }
        return design;
    }

private:
    void read(const QList<SourceLine>& lines, const Variables& arguments)
    {
        // While a part is open, lines are collected and not obeyed, up to the line "end". Blank
        // lines and comments are dropped before that and so do not enter a part.
        Part* open = nullptr;
        for (const SourceLine& line : lines) {
            if (line.text.isEmpty() || line.text.startsWith('#'))
                continue;
            if (line.text == "end") {
                open = nullptr;
            } else if (open) {
                open->lines << line;
            } else if (line.text.startsWith("part ")) {
                const QStringList words = line.text.split(' ', Qt::SkipEmptyParts);
                // The text is trimmed and starts with "part ", so a second word is there. The
                // words after the name are the parameters; a part of the same name is replaced.
                open = &(parts_[words[1]] = {.parameters = words.mid(2)});
            } else {
                readLine(line, arguments);
            }
        }
    }

    void readLine(const SourceLine& line, const Variables& arguments)
    {
        try {
            Variables variables = variables_;
            // Arguments win over variables of the same name, in a copy, so they are gone after the
            // line. A "let" inside a part, however, sets a variable for everything read later.
            variables.insert(arguments);
            QString text = withVariables(line.text, variables);
            if (text.startsWith('|'))
                addText(text.replace("\\t", "\t").mid(2));
            else
                obey(wordsOf(text));
        } catch (const Error& error) {
            // A line that uses a part or includes a file passes through here again for an error
            // inside it, so the message lists the places from the outermost line to the one that
            // failed.
            throw Error(line.place + ": " + error.message());
        }
    }

    void obey(QStringList words)
    {
        // Every command needs at least one word after its name, which makes words[0] valid in all
        // the branches below.
        if (words.size() < 2)
            throw Error("this is no command.");
        const QString command = words.takeFirst();
        if (command == "include")
            include(words[0]);
        else if (command == "let")
            variables_[words[0]] = words.mid(1).join(' ');
        else if (command == "style")
            styles_[words[0]] = attributes(words.mid(1));
        else if (command == "use")
            use(words[0], words.mid(1));
        else if (command == "page")
            page_ = attributes(words);
        else if (command == "band")
            addBand(attributes(words));
        else
            addObject(command, words);
    }

    QJsonObject attributes(const QStringList& words) const
    {
        QJsonObject all;
        for (const QString& word : words) {
            const QJsonObject own{{word.section('=', 0, 0), word.contains('=') ? valueOf(word.section('=', 1)) : true}};
            // A word that names a style stands for all of its attributes, and any other is
            // key=value or a bare key meaning true. Later words win: if the style head holds
            // size=12 and bold, then "head size=9" gives size 9 and bold. Styles are built here
            // too, so one can extend another.
            const QJsonObject added = styles_.value(word, own);
            for (auto member = added.begin(); member != added.end(); ++member)
                all[member.key()] = member.value();
        }
        return all;
    }

    void use(const QString& name, const QStringList& words)
    {
        // A copy, because the lines about to be read may include files that define parts and so
        // change the map.
        const Part part = parts_.value(name);
        if (part.lines.isEmpty() || part.parameters.size() != words.size())
            throw Error(QString("there is no part %1 with %2 parameters.").arg(name).arg(words.size()));
        Variables arguments;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const std::optional<double> sum = sumOf(words[i]);
            // A sum is worked out before it is passed on. Put in as text, "36+14" would turn
            // "100-$y" into 100-36+14 = 78; as 50 it gives the intended 50.
            arguments[part.parameters[i]] = sum ? QString::number(*sum) : words[i];
        }
        read(part.lines, arguments);
    }

    void addBand(const QJsonObject& json)
    {
        static const QStringList kinds{"pageHeader", "detail", "pageFooter"};
        // The position in the list is cast to Band::Kind, so the list must keep the order of that
        // enumeration.
        const qsizetype kind = kinds.indexOf(json["kind"].toString());
        if (kind < 0)
            throw Error("this is no kind of band.");
        bands_.push_back({static_cast<Band::Kind>(kind), json["height"].toDouble()});
    }

    void addObject(const QString& kind, const QStringList& words)
    {
        QJsonArray frame;
        // The first four words are the frame and the rest are attributes. The id, kind and frame
        // are set after the attributes and so replace any of the same name.
        for (const QString& side : words.mid(0, 4))
            frame.append(valueOf(side));
        QJsonObject json = attributes(words.mid(4));
        json["id"] = ++lastId_;
        json["kind"] = kind;
        json["frame"] = frame;
        // Objects may come before any band command; they then go into a band with default values.
        if (bands_.empty())
            bands_.emplace_back();
        bands_.back().objects.push_back(objectFromJson(json));
    }

    void addText(const QString& line)
    {
        // Text goes to the object added last in the current band, so a new band needs an object
        // before its first text line.
        if (bands_.empty() || bands_.back().objects.empty())
            throw Error("this text belongs to no object.");
        QString& text = bands_.back().objects.back().text;
        // Lines are joined with a newline between them, also after a text that the object got from
        // its attributes.
        text += text.isEmpty() ? line : '\n' + line;
    }

    QString folder_;
    Variables variables_;
    QMap<QString, QJsonObject> styles_;
    QMap<QString, Part> parts_;
    QJsonObject page_;
    std::vector<Band> bands_;
    int lastId_ = 0;
};

} // namespace

Template readDesign(const QString& folder, const QString& name)
{
    DesignReader reader(folder);
    reader.include(name);
    return reader.finish();
}

} // namespace yp
