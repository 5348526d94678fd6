/*
 * Turns the written designs into .FRX files and, for certificates and cards, into rows of the
 * catalogue. makeTemplates reads the lists and passes each row to one TemplateMaker, which reads
 * the design, derives its variants and stores a row and a file for each. A certificate gives one
 * or two templates, a card gives one per alignment, and a utility report gives a file without a
 * row. The maker numbers the templates as they are added, so the order of the calls is the order
 * recorded in the catalogue.
 */
#include "make_newdata/shipped_templates.h"

#include "base/error.h"
#include "base/files.h"
#include "core/fill/slot_code.h"
#include "make_newdata/design_file.h"
#include "make_newdata/table_files.h"
#include "report/chart.h"
#include "report/template_file.h"
#include "store/store.h"

#include <QRegularExpression>

namespace yp {
namespace {

/// Where a card insert stands on its sheet: how far it is moved from the middle, where it is designed.
struct CardAlignment {
    // Put before the card's key to form the template's key: LEFT and 01 give LEFT01.
    const char* keyWord;
    const char* shownAs;
    // In the units of the design's frames; a negative x moves left.
    QPointF move;
};

// The sample pictures and the proofs pick cards by the prefix CARD, so exactly one alignment must
// carry it. The order here is also the order of a card's variants in the catalogue.
constexpr CardAlignment cardAlignments[] = {{"LEFT", "Left", {-32, -41}},
                                            {"RIGHT", "Right", {32, -41}},
                                            {"CENTER", "Center", {0, -41}},
                                            {"CARD", "Middle", {0, 0}}};

// Works on a copy, so every alignment starts from the design as written. Only objects of the first
// band move, and the design must have at least one band.
Template moved(Template design, QPointF by)
{
    for (ReportObject& object : design.bands.front().objects)
        object.frame.translate(by);
    return design;
}

/// The design as it prints when stone and sign are turned off.
Template withoutStoneAndSign(Template design)
{
    // Needs the line break in front, so it takes out a marked line together with its break, but
    // not one that opens the text. "Born\n[pstone] Ruby\n[!pstone] July" ends as "Born\nJuly".
    static const QRegularExpression stoneLine(R"(\n\[pstone\] .*)");
    std::vector<ReportObject>& objects = design.bands.front().objects;
    // Whole words are compared, so an object printed on "!pstone" is kept.
    std::erase_if(objects, [](const ReportObject& object) { return object.printWhen.split(' ').contains("pstone"); });
    for (ReportObject& object : objects) {
        // With the stone off this condition always holds, so it is dropped; simplified() then
        // closes the gap, and "a !pstone b" becomes "a b".
        object.printWhen = object.printWhen.remove("!pstone").simplified();
        object.text.remove(stoneLine).remove("[!pstone] ");
    }
    return design;
}

/// An ink and a pale tint of it, so that the chart also reads in grey.
ChartColors chartColors(const QColor& ink, const QColor& tint)
{
    return {.plotArea = Qt::white,
            .chartArea = Qt::white,
            .birthdayBar = tint,
            .birthdayBarBorder = ink,
            .marker = ink,
            .captionText = ink,
            .captionFill = tint,
            .bars = ink,
            .barBorder = ink};
}

class TemplateMaker {
public:
    TemplateMaker(QString templates, QString newdata, Store& store)
        : templates_(std::move(templates)), newdata_(std::move(newdata)), store_(store)
    {
    }

    void addCertificate(const WrittenRow& row)
    {
        // The design is named by a field and not by the row's key, so several rows can share one
        // drawing.
        const Template design = readDesign(templates_, "certificates/" + row.fields["design"]);
        TemplateEntry entry = entryFor(row);
        entry.cardtype = "CERT";
        entry.category = row.fields["category"];
        entry.formname = row.fields["formname"];
        addWithChart(row.key, entry, design, row);
        // The field holds the key of the second variant. It reuses the entry, which add() received
        // as a copy, so only the form name, the key and what follows from the key differ.
        if (const QString key = row.fields["without"]; !key.isEmpty()) {
            entry.formname += ", no stone or sign";
            addWithChart(key, entry, withoutStoneAndSign(design), row);
        }
    }

    void addCard(const WrittenRow& row)
    {
        const Template design = readDesign(templates_, "cards/" + row.key);
        TemplateEntry entry = entryFor(row);
        entry.cardtype = "CARD";
        // All alignments share one picture name. For the key 01 that is card01.bmp, while the
        // shown name drops the zero: "Card 1, Left".
        entry.imgname = "card" + row.key + ".bmp";
        for (const CardAlignment& alignment : cardAlignments) {
            entry.formname = QString("Card %1, %2").arg(row.key.toInt()).arg(alignment.shownAs);
            add(alignment.keyWord + row.key, entry, moved(design, alignment.move));
        }
    }

    void addUtilityReport(const QString& name) { save(name, readDesign(templates_, "reports/" + name)); }

private:
    TemplateEntry entryFor(const WrittenRow& row) const
    {
        TemplateEntry entry{.files_used = row.fields["files_used"]};
        const QStringList slots = row.fields["slots"].split('\n');
        // Guards the index into slotCodes below. An empty field still splits into one empty slot,
        // which has no category name to look up.
        if (slots.size() > std::ssize(TemplateEntry::slotCodes))
            throw Error(row.place + ": there are too many slots.");
        for (qsizetype i = 0; i < slots.size(); ++i) {
            // A slot is written as a code, a category name and an optional third word; value()
            // gives an empty string where a word is lacking.
            const QStringList words = slots[i].split(' ');
            const std::vector<Category> categories = store_.dbfs.all();
            const auto category = std::ranges::find(categories, words.value(1), &Category::dbfname);
            if (category == categories.end())
                throw Error(QString("%1: the slot \"%2\" names no category.").arg(row.place, slots[i]));
            // slotCodes holds pointers to members, so the line at position i fills the entry's
            // slot field at position i.
            entry.*TemplateEntry::slotCodes[i] = SlotCode{words[0], category->db_num, words.value(2)}.text();
        }
        return entry;
    }

    void addWithChart(const QString& key, TemplateEntry entry, const Template& design, const WrittenRow& row)
    {
        entry.imgname = key.toLower() + ".bmp";
        add(key, entry, design);
        // Only a design with a chart gets a row of chart settings, and it is stored under the
        // variant's own key, so a certificate with two variants gets two.
        if (!holdsChart(design))
            return;
        const QStringList colors = row.fields["colors"].split(' ');
        store_.graphdetails.add({.creport = key,
                                 .ccolor = chartColors(colors.value(0), colors.value(1)).toText(),
                                 .cheader = row.fields["cheader"],
                                 .cmeasure = row.fields["cmeasure"]});
    }

    void add(const QString& key, TemplateEntry entry, const Template& design)
    {
        // The report name equals the key under which save() writes the file; SamplePages finds the
        // design again by that name.
        entry.scrnname = entry.report = entry.rptdesc = key;
        entry.orderon = ++count_;
        entry.nograph = !holdsChart(design);
        store_.scrntabl.add(entry);
        save(key, design);
    }

    void save(const QString& name, const Template& design) const
    {
        saveTemplate(design, pathIn(newdata_, name + ".FRX"));
    }

    QString templates_;
    QString newdata_;
    Store& store_;
    int count_ = 0;
};

} // namespace

void makeTemplates(const QString& templates, const QString& newdata, Store& store)
{
    TemplateMaker maker(templates, newdata, store);
    QMap<QString, QString> slotsByKey;
    for (WrittenRow& row : readTableFiles(templates, "certificate_catalogue")) {
        // A row can borrow the slots of an earlier one. If B says slotsOf A, it gets what was
        // recorded for A, and that is recorded for B too, so C can borrow from B. A key not met so
        // far falls back to the row's own slots, so the lender must stand first.
        row.fields["slots"] = slotsByKey[row.key] = slotsByKey.value(row.fields["slotsOf"], row.fields["slots"]);
        maker.addCertificate(row);
    }
    for (const WrittenRow& row : readTableFiles(templates, "card_catalogue"))
        maker.addCard(row);
    for (const QString& file : listFiles(templates + "/reports", "*.txt"))
        maker.addUtilityReport(file.section('.', 0, 0));
}

} // namespace yp
