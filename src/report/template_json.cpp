/*
 * Turns a template into JSON and back by describing each part once, as a list of names, fields and
 * limits that runs with either a MemberWriter or a MemberReader. Bands, objects and printer
 * entries are nested by hand around those lists. Reading starts from default values, takes what
 * the JSON holds and calls finish last. What no single member can show, such as unique ids or the
 * presence of a detail band, templateFromJson checks as the bands come in.
 */
#include "report/template_json.h"

#include "report/json_members.h"

#include <QSet>

namespace yp {
namespace {

/// 200 inches, the largest page of a PDF file.
constexpr double longest = 14400;

/// A line finer than a hundredth of a point shows nowhere; its dashes would number millions, and a braid divides by it.
constexpr NoneOrWithin strokeWidths{.finest = 0.01, .widest = 1000};

// Style is a template parameter because the writer passes a const style and the reader one to fill
// in. Two numbers after a field are its least and greatest value, so a size of 0 is refused.
template <typename Members, typename Style>
void styleMembers(Members& member, Style& style)
{
    member("font", style.font);
    member("size", style.size, 1, 1000);
    member("growTo", style.growTo, 0, 1000);
    member("bold", style.bold);
    member("italic", style.italic);
    member("capitals", style.capitals);
    member("color", style.color);
    member("align", style.align, {"left", "center", "right", "justify"});
    member("verticalAlign", style.verticalAlign, {"top", "middle", "bottom"});
    member("leading", style.leading, 0.5, 10);
    // Tracking may be negative, so code that takes it off a width has to allow for that, as
    // LineSetter does with std::max.
    member("tracking", style.tracking, -0.2, 5);
    member("paragraphGap", style.paragraphGap, 0, 10);
    member("hangingIndent", style.hangingIndent, 0, 20);
    member("bullet", style.bullet);
    member("boldFirstLine", style.boldFirstLine);
    member("boldUpTo", style.boldUpTo);
    member("paragraphRules", style.paragraphRules);
    member("spread", style.spread);
    member("closeUp", style.closeUp);
    member("columns", style.columns, 1, 20);
    member("columnGap", style.columnGap, 0, longest);
    member("columnRules", style.columnRules);
    member("headingFont", style.heading.font);
    member("headingScale", style.heading.scale, 1, 10);
    member("headingBold", style.heading.bold);
    member("headingItalic", style.heading.italic);
    member("headingCapitals", style.heading.capitals);
    member("headingTracking", style.heading.tracking, -0.2, 5);
    member("headingColor", style.heading.color);
    member("headingAlign", style.heading.align, {"left", "center", "right"});
    member("headingRule", style.heading.rule, {"none", "above", "below", "beside", "band"});
}

template <typename Members, typename Object>
void objectMembers(Members& member, Object& object)
{
    // Up to 1e9 an id fits the int that requireUniqueIds keeps it in.
    member("id", object.id, 0, 1e9);
    member("kind", object.kind, {"label", "field", "line", "box", "picture", "chart"});
    member("name", object.name);
    member("frame", object.frame, longest);
    member("printWhen", object.printWhen);
    member("text", object.text);
    // The style's members lie flat beside the object's own in one JSON object, so a name may stand
    // in only one of the two lists.
    styleMembers(member, object.style);
    member("padding", object.padding, 0, longest);
    member("runsOn", object.runsOn);
    member("stroke", object.stroke.width, strokeWidths);
    member("strokeColor", object.stroke.color);
    member("strokeStyle", object.stroke.style, {"solid", "dashed", "dotted", "double", "thickThin", "braid"});
    member("fill", object.fill);
    member("cornerRadius", object.cornerRadius, 0, longest);
    member("outline", object.outline);
    member("picture", object.picture);
}

template <typename Members, typename BandType>
void bandMembers(Members& member, BandType& band)
{
    member("kind", band.kind, {"pageHeader", "detail", "pageFooter"});
    member("height", band.height, 0, longest);
}

template <typename Members>
void pageMembers(Members& member, PageSetup& page)
{
    member("width", page.size.rwidth(), 1, longest);
    member("height", page.size.rheight(), 1, longest);
    member("leftMargin", page.leftMargin, 0, longest);
    member("topMargin", page.topMargin, 0, longest);
    member("bottomMargin", page.bottomMargin, 0, longest);
    member("columns", page.columns, 1, 20);
    member("columnPitch", page.columnPitch, 0, longest);
}

QJsonObject allMembers(const ReportObject& object)
{
    MemberWriter writer;
    objectMembers(writer, object);
    return writer.json;
}

QJsonObject bandToJson(const Band& band)
{
    MemberWriter writer;
    bandMembers(writer, band);
    QJsonArray objects;
    for (const ReportObject& object : band.objects)
        objects.append(objectToJson(object));
    writer.json["objects"] = objects;
    return writer.json;
}

Band bandFromJson(const QJsonObject& json)
{
    Band band;
    MemberReader reader(json);
    bandMembers(reader, band);
    for (const QJsonValue object : reader.take("objects", QJsonValue::Array).toArray())
        band.objects.push_back(objectFromJson(object.toObject()));
    reader.finish();
    return band;
}

void requireUniqueIds(const Template& design)
{
    QSet<int> ids;
    for (const Band& band : design.bands) {
        for (const ReportObject& object : band.objects) {
            // One set serves all bands: id 7 in the page header and again in the detail is
            // refused.
            MemberReader::require(!ids.contains(object.id), "id");
            ids.insert(object.id);
        }
    }
}

} // namespace

QJsonObject objectToJson(const ReportObject& object)
{
    // Built once from a default ReportObject, so the defaults need no second list here. Changing
    // one in ReportObject also changes what stored templates mean, since a member left out is read
    // back as whatever the default is by then.
    static const QJsonObject defaults = allMembers({});
    QJsonObject json = allMembers(object);
    // Walks the defaults rather than `json`, from which it removes. Kind and frame stay in even at
    // their default.
    for (auto member = defaults.begin(); member != defaults.end(); ++member) {
        if (member.key() != "kind" && member.key() != "frame" && json.value(member.key()) == member.value())
            json.remove(member.key());
    }
    return json;
}

ReportObject objectFromJson(const QJsonObject& json)
{
    ReportObject object;
    MemberReader reader(json);
    objectMembers(reader, object);
    reader.finish();
    return object;
}

QJsonObject templateToJson(const Template& design)
{
    MemberWriter page;
    // A copy, because pageMembers needs a page it could change: rwidth and rheight cannot be
    // called on a const size.
    PageSetup setup = design.page;
    pageMembers(page, setup);

    QJsonObject printer;
    for (const auto& [key, value] : design.printerSetup.asKeyValueRange())
        printer[key] = value;

    QJsonArray bands;
    for (const Band& band : design.bands)
        bands.append(bandToJson(band));
    return {{"page", page.json}, {"printer", printer}, {"bands", bands}};
}

Template templateFromJson(const QJsonObject& json)
{
    Template design;
    MemberReader reader(json);

    MemberReader page(reader.take("page", QJsonValue::Object).toObject());
    pageMembers(page, design.page);
    page.finish();

    const QJsonObject printer = reader.take("printer", QJsonValue::Object).toObject();
    // Printer keys are free, so there is no list to hold them against; a value that is not a
    // string is read as an empty one.
    for (auto entry = printer.begin(); entry != printer.end(); ++entry)
        design.printerSetup.insert(entry.key(), entry.value().toString());

    for (const QJsonValue stored : reader.take("bands", QJsonValue::Array).toArray()) {
        Band band = bandFromJson(stored.toObject());
        // Asked before the band is added, or it would find itself. A second band of the same kind
        // is refused.
        MemberReader::require(!findBand(design, band.kind), "bands");
        design.bands.push_back(std::move(band));
    }
    // Page header and footer may be missing, but the detail may not: an empty "bands" array is
    // refused.
    MemberReader::require(findBand(design, Band::Kind::Detail), "bands");
    requireUniqueIds(design);
    reader.finish();
    return design;
}

} // namespace yp
