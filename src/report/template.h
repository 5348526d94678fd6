#pragma once

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QRectF>
#include <QString>

#include <vector>

// A print template as plain values. Lengths are points unless they are said to be ems, multiples of the type size.
namespace yp {

/// No text shrinks below this size; what does not fit then ends in an ellipsis.
inline constexpr double smallestTypeSize = 7;

enum class Align { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom };

/// How the headings inside a field are set. They shrink and grow with its text.
struct HeadingStyle {
    enum class Rule { None, Above, Below, Beside, Band };

    QString font;       ///< Empty: that of the text.
    double scale = 1.2; ///< Ems.
    bool bold = true;
    bool italic = false;
    bool capitals = false;
    double tracking = 0;
    QColor color; ///< Invalid: that of the text.
    Align align = Align::Left;
    Rule rule = Rule::None; ///< A band is a pale tint of the heading's colour behind it.

    bool operator==(const HeadingStyle&) const = default;
};

/// How a label or field is set. Each line of its text is a paragraph; tabs make it a table row, whose first cell
/// stands left and whose other cells stand right.
struct TextStyle {
    QString font = "TeX Gyre Schola";
    double size = 10;
    double growTo = 0; ///< A short text may grow up to this size to fill its frame.
    bool bold = false;
    bool italic = false;
    bool capitals = false;
    QColor color = Qt::black;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    double leading = 1.2;        ///< Ems from baseline to baseline.
    double tracking = 0;         ///< Ems added between letters.
    double paragraphGap = 0;     ///< Ems added between paragraphs.
    double hangingIndent = 0;    ///< Ems by which a paragraph's later lines are indented.
    QString bullet;              ///< Hangs before each paragraph.
    bool boldFirstLine = false;  ///< The first of several paragraphs is bold, unless it is a sentence.
    QString boldUpTo;            ///< A paragraph is bold up to this mark, when it holds it.
    bool paragraphRules = false; ///< Hairlines between paragraphs.
    bool spread = false;         ///< Paragraphs move a little apart to fill the frame.
    bool closeUp = false;        ///< Lines whose values are all missing are left out, and so are dangling separators.
    int columns = 1;
    double columnGap = 12;
    bool columnRules = false;
    HeadingStyle heading;

    bool operator==(const TextStyle&) const = default;
};

/// A line, or the border of any other object.
struct Stroke {
    enum class Style { Solid, Dashed, Dotted, Double, ThickThin, Braid };

    double width = 0; ///< Over all its strands. 0 draws nothing.
    QColor color = Qt::black;
    Style style = Style::Solid;

    bool operator==(const Stroke&) const = default;
};

struct ReportObject {
    enum class Kind { Label, Field, Line, Box, Picture, Chart };

    int id = 0; ///< Unique in its template, and kept in the file.
    Kind kind = Kind::Label;
    QString name;
    QRectF frame; ///< From its band's top left corner. A line runs from top left to bottom right of it.

    /// Names of flags, separated by blanks, that must all be true; "!" before a name negates it. Empty prints always.
    QString printWhen;

    /// A label's text prints as it stands. In a field's, {name} stands for a named value; see field_text.h for more.
    QString text;
    TextStyle style;
    double padding = 0;  ///< Between the frame and the text.
    bool runsOn = false; ///< In a list's detail band: the text keeps its size and takes as many pages as it needs.

    Stroke stroke;
    QColor fill; ///< Invalid: none.
    double cornerRadius = 0;
    QString
        outline; ///< A box's shape if it is no rectangle: an SVG path of M, L, H, V, C, Q and Z, fitted to the frame.

    QString picture; ///< A key of Template::pictures, never a file name. It is fitted into the frame undistorted.

    bool operator==(const ReportObject&) const = default;
};

struct Band {
    enum class Kind { PageHeader, Detail, PageFooter };

    Kind kind = Kind::Detail;
    double height = 0;
    std::vector<ReportObject> objects; ///< From back to front.

    bool operator==(const Band&) const = default;
};

struct PageSetup {
    QSizeF size{612, 792}; ///< As the page is read: wider than high is landscape.

    // Where the bands stand. A certificate or card has no margins, so its objects count from the paper's corner.
    double leftMargin = 0;
    double topMargin = 0;
    double bottomMargin = 0;

    int columns = 1;        ///< Detail bands side by side, filled across and then down.
    double columnPitch = 0; ///< From one column's left edge to the next one's.

    bool isLandscape() const { return size.width() > size.height(); }
    bool operator==(const PageSetup&) const = default;
};

struct Template {
    PageSetup page;
    QMap<QString, QString> printerSetup; ///< What a printer dialog left: DEVICE, COPIES, ORIENTATION, ...
    std::vector<Band> bands;             ///< At most one of each kind. A certificate or card is one detail band.
    QMap<QString, QByteArray> pictures;  ///< The contents of picture files.

    bool operator==(const Template&) const = default;
};

/// What a chart object is called, so that holdsChart() finds it.
inline constexpr const char* chartObjectName = "tempole";

bool holdsChart(const Template& design);

/// Null when there is none.
const Band* findBand(const Template& design, Band::Kind kind);

/// An id that no object of the template has.
int unusedObjectId(const Template& design);

/// Stores a picture file's contents and gives the key for ReportObject::picture. Throws when they are no picture.
QString addPicture(Template& design, const QByteArray& contents);

} // namespace yp
