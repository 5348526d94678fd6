/*
 * Imports a delimited text file in two stages. importTextFile() asks for the file and stages it,
 * then TextImportWindow shows one record at a time while the user pairs its columns with the
 * program's fields. The pairs go into a ColumnMap over the form's store, and the right-hand list
 * mirrors those added in this window. importRows() is given the session, the file and the skip
 * option but not the map. impttype() stands apart and merely describes the format.
 */
#include "core/import/column_map.h"
#include "core/import/text_import.h"
#include "screens/import/import_windows.h"
#include "screens/shell/desktop.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/option_group.h"
#include "screens/widgets/text_boxes.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>

namespace yp {
namespace {

// The buttons come by value because a stretch is added at both ends, which centres them under the
// list. The list takes the spare height.
QWidget* listPanel(const QString& caption, QListWidget* list, std::vector<LayoutItem> buttons)
{
    list->setAccessibleName(caption);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the view measure one row and reuse the result, which holds because the rows are single
    // lines of text.
    list->setUniformItemSizes(true);
    list->setMinimumSize(list->fontMetrics().averageCharWidth() * 30, list->fontMetrics().lineSpacing() * 20);
    buttons.insert(buttons.begin(), stretch);
    buttons.emplace_back(stretch);
    return panel(caption, column({{list, 1}, row(buttons)}));
}

// Rows of the lists stand for positions elsewhere: a row of lstData_from_ is a column of the file,
// and a row of lstData_to_ is an index into fields_. Sorting or filtering either list would break
// the pairing in add().
class TextImportWindow : public Form {
public:
    TextImportWindow(Desktop& desktop, const QString& fileName, StagedFile file);

private:
    void showRow();
    void step(int direction);
    void add();
    void remove();
    void importNow();

    const StagedFile file_;
    // The initialisers call store(), which works because the Form base is fully built before any
    // member.
    ColumnMap map_{store()};
    // Constant, so the row numbers of lstData_to_ stay valid and add() may hold a reference into
    // it.
    const std::vector<ImportableField> fields_ = importableFields(store());
    // Counted from 0 and kept below rowCount() by step().
    int shownRow_ = 0;
    int blockedDirection_ = 0; ///< of the last step, if that met the end of the file
    bool imprt_frst_ = true;   ///< the mapping is still that of an earlier import

    QListWidget* lstData_from_ = named("lstData_from", new QListWidget);
    QListWidget* lstData_to_ = named("lstData_to", new QListWidget);
    QListWidget* lstMapped_ = named("lstMapped", new QListWidget);
    QCheckBox* chkFrst_rec_ = named("chkFrst_rec", new QCheckBox("Skip the first record"));
};

TextImportWindow::TextImportWindow(Desktop& desktop, const QString& fileName, StagedFile file)
    : Form(desktop, "imprt_it", "Import"), file_(std::move(file))
{
    auto* txtSubstr_i = new TextBox("txtSubstr_i");
    txtSubstr_i->setDisplayOnly();
    txtSubstr_i->showText(fileName);

    QWidget* cmdView_prev = pictureButton("cmdView_prev", "previous", "Previous Record", [this] { step(-1); });
    QWidget* cmdView_next = pictureButton("cmdView_next", "next", "Next Record", [this] { step(1); });
    QWidget* cmdAdd = pictureButton(
        "cmdAdd", "add", "Add", [this] { add(); }, "Add to import list");
    QWidget* cmdRemoves = pictureButton(
        "cmdRemoves", "remove", "Remove", [this] { remove(); }, "Remove from import list");
    QWidget* cmdDo_it = pictureButton(
        "cmdDo_it", "import", "Import Now", [this] { importNow(); }, "Import data");
    auto* cmdCncl = pictureButton("cmdCncl", "close", "Close", closer());
    setCancelButton(cmdCncl);

    setContent(column(
        {row({{title("Mapping--ASCII Text File Importing "), 1}, heading("Falvoria")}),
         row({{captioned({{"Data From:", txtSubstr_i}}), 1}, Gap{}, chkFrst_rec_}),
         {row({{listPanel("Your File - contents of the file you are importing", lstData_from_,
                          {cmdView_prev, cmdView_next}),
                4},
               {listPanel("Data fields in this program", lstData_to_, {cmdAdd}), 3},
               {listPanel("Data Import List", lstMapped_, {cmdRemoves}), 4}}),
          1},
         Gap{2},
         row({pictureButton("cmdHlp", "help", {}, helpRequest("imprt_it"), "Help"), stretch, cmdDo_it, cmdCncl})}));

    // Creates one blank row for each possible column. showRow() changes the texts of these rows
    // and adds none, so the selected column survives a step to another record.
    lstData_from_->addItems(QStringList(importColumns, QString()));
    for (const ImportableField& field : fields_)
        lstData_to_->addItem(field.field_desc);
    // With a row current in both lists, Add works at once without a click in either.
    lstData_from_->setCurrentRow(0);
    lstData_to_->setCurrentRow(0);
    lstData_from_->setFocus();
    // Must come after the rows are made, because showRow() writes to existing items.
    showRow();
}

void TextImportWindow::showRow()
{
    // Overwrites all the rows, so nothing of the previous record lingers. Trimming and the change
    // of line breaks to spaces affect the display alone: "18 Orchard Lane\nDayton " shows as "18
    // Orchard Lane Dayton".
    const DelimitedRecord shown = file_.row(shownRow_);
    for (int column = 0; column < importColumns; ++column)
        lstData_from_->item(column)->setText(shown.text(column).trimmed().replace('\n', ' '));
}

// The first press past either end does nothing visible; a second in the same direction brings the
// notice. On the last record, Next swaps 1 in for 0 and stays silent, and Next again finds 1 and
// speaks. A successful step resets this, and a blocked press the other way starts the count
// afresh.
void TextImportWindow::step(int direction)
{
    const int wanted = shownRow_ + direction;
    if (wanted >= 0 && wanted < file_.rowCount()) {
        shownRow_ = wanted;
        blockedDirection_ = 0;
        showRow();
    } else if (std::exchange(blockedDirection_, direction) == direction) {
        prompts().noticeAndWait(direction > 0 ? "At the end of the file." : "At beginning of the file.");
    }
}

void TextImportWindow::add()
{
    if (!lstData_from_->currentItem() || !lstData_to_->currentItem())
        return;
    const QString& field = fields_.at(lstData_to_->currentRow()).field_name;
    // The first pair added in this window discards the mapping of the earlier import. Until then
    // that mapping stays, so importing without adding anything leaves it in place.
    if (imprt_frst_)
        map_.clear();
    imprt_frst_ = false;
    // List rows count from 0 but the map counts columns from 1, so the first row is column 1.
    map_.pair(field, lstData_from_->currentRow() + 1);
    // remove() reads the field name back from the part before the first colon, so the name must
    // come first and contain no colon. The sample after it may have some.
    lstMapped_->addItem(field + ':' + lstData_from_->currentItem()->text());
}

void TextImportWindow::remove()
{
    // value(0) gives null when nothing is selected, where indexing an empty list would be an
    // error.
    const QListWidgetItem* selected = lstMapped_->selectedItems().value(0);
    // The earlier import's mapping is not listed here, so there is nothing to pick from until the
    // first Add. This test comes before the one for an empty list because each has its own
    // message.
    if (imprt_frst_) {
        prompts().noticeAndWait("You must select data first before you can remove any.");
    } else if (lstMapped_->count() == 0) {
        prompts().noticeAndWait("No items to remove.");
    } else if (!selected) {
        prompts().noticeAndWait("Please select an item to remove.");
    } else {
        // The name is taken from the item before the item is deleted. Deleting a QListWidgetItem
        // also removes it from its list.
        map_.unpair(selected->text().section(':', 0, 0));
        delete selected;
    }
}

void TextImportWindow::importNow()
{
    // The window closes once importRows() returns, whatever number of rows it took.
    importRows(session(), file_, chkFrst_rec_->isChecked());
    release();
}

} // namespace

void impttype(Desktop& desktop)
{
    Form form(desktop, "impttype", "Import Type");
    // There is one format, preselected for show; the value is not read afterwards.
    auto* imprt_type = new OptionGroup("imprt_type", {"ASCII Quote and Comma Delimited"});
    imprt_type->setValue(1);
    QPushButton* cmdOk = form.button("cmdOk", "OK", form.closer());
    // The same button is default and cancel button, since there is nothing to decide here.
    cmdOk->setDefault(true);
    form.setCancelButton(cmdOk);
    form.setContent(
        column({title("TEXT FILE FORMAT"),
                paragraph("The example below illustrates the compatible text format your file will need to be saved in "
                          "before importing."),
                panel({}, column({label(R"("Mary","Holloway","18 Orchard Lane","Dayton","OH","07/04/1950")")})),
                imprt_type, row({stretch, cmdOk})}));
    form.runModal();
}

void importTextFile(Desktop& desktop)
{
    Prompts& prompts = desktop.session().prompts();
    const QString path = prompts.openFile("Import This File:", "Text files (*.txt *.csv)");
    // An empty path means the user chose no file, and nothing has been set up yet.
    if (path.isEmpty())
        return;

    prompts.notice("Setting up import function...");
    // Declared outside the lambda so that the staged rows outlast guard() and can be moved into
    // the window.
    StagedFile file;
    desktop.guard([&] { file = StagedFile(path); });
    prompts.clearNotice();
    // The temporary window lives until runModal() returns. It is given the bare file name for
    // display, as the rows are already staged.
    TextImportWindow(desktop, QFileInfo(path).fileName(), std::move(file)).runModal();
}

} // namespace yp
