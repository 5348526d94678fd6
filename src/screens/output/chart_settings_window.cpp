#include "base/text.h"
#include "core/output/chart_setup.h"
#include "screens/output/color_panel.h"
#include "screens/output/control_grid.h"
#include "screens/output/output_windows.h"
#include "screens/output/user_values_window.h"
#include "screens/shell/dialog_parts.h"
#include "screens/widgets/text_boxes.h"

#include <QComboBox>
#include <QWheelEvent>

namespace yp {
namespace {

constexpr int headerLength = 50;

/// Scrolling the grid must not change the measures that pass under the pointer.
class MeasureList : public QComboBox {
public:
    explicit MeasureList(const QString& cmeasure)
    {
        setFocusPolicy(Qt::StrongFocus);
        addItems(chartMeasures());
        setCurrentIndex(findText(cmeasure.trimmed(), Qt::MatchFixedString));
    }

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

class ChartSettingsWindow : public Form {
public:
    ChartSettingsWindow(Desktop& desktop, std::vector<ChartSettings> rows)
        : Form(desktop, "setgraph", "Set Graph", CloseBox::Yes), listed_(rows), edited_(std::move(rows))
    {
        for (ChartSettings& row : edited_)
            addRow(row);
        grid_->setMinimumSize(720, 300);

        QPushButton* userData = button("cmdUserData", "&Add User Graph Data", [this] { usergraph(this->desktop()); });
        QPushButton* cancel = button("cmdCancel", "&Cancel", closer());
        setCancelButton(cancel);
        QPushButton* help = button("cmdHelp", "&Help", helpRequest("setgraph"));

        QLabel* custom = label("Custom");
        setBold(custom, true);
        setBold(lblCustom_, true);
        QLayout* sentence = row({label("Select Measure to Graph as "), custom, Gap{4},
                                 label("to select your graph data for your reports."), stretch},
                                0);
        QLayout* ownValues =
            row({{column({sentence, row({label("Custom Title :"), lblCustom_, stretch})}, 4), 1}, userData});
        setContent(column({{grid_, 1}, colors_, panel({}, ownValues), row({help, stretch, save_, cancel})}, 12));
        setTabChain({userData, save_, cancel, help});
        grid_->setTabChainBetween(help, {});
    }

    void opened() override
    {
        const auto current = std::ranges::find_if(
            listed_, [this](const ChartSettings& row) { return sameName(row.creport, state().current.m_scrnname); });
        grid_->focusRow(current == listed_.end() ? 0 : static_cast<int>(current - listed_.begin()));
    }

    void activate() override { lblCustom_->setText(session().settings().usrtitle); }

private:
    void addRow(ChartSettings& row)
    {
        const QString key = row.creport.trimmed();
        auto* measure = named("cboMeasure" + key, new MeasureList(row.cmeasure));
        connect(measure, &QComboBox::currentTextChanged, [&row](const QString& text) { row.cmeasure = text; });
        auto* header = new TextBox("txtHeader" + key, headerLength);
        header->showText(row.cheader.trimmed());
        connect(header, &QLineEdit::textEdited, [&row](const QString& text) { row.cheader = text; });
        grid_->addRow(key, {measure, header, button("cmdSetColor" + key, "...", [this, &row] { editColors(row); })});
    }

    void editColors(ChartSettings& row)
    {
        coloured_ = &row;
        save_->setEnabled(false);
        colors_->open(row.creport, ChartColors::fromText(row.ccolor));
    }

    void takeColors(const ChartColors& colors)
    {
        coloured_->ccolor = colors.toText();
        save_->setEnabled(true);
    }

    void save()
    {
        saveChartSettings(store(), listed_, edited_);
        release();
    }

    const std::vector<ChartSettings> listed_;
    std::vector<ChartSettings> edited_;
    ChartSettings* coloured_ = nullptr; ///< the row whose colours the panel shows

    ControlGrid* grid_ =
        new ControlGrid("grdGraph", {"Report", "Measure to Graph", "Header", "Set Color"}, {110, 170, 0, 90});
    ColorPanel* colors_ = new ColorPanel(*this, [this](const ChartColors& colors) { takeColors(colors); });
    QLabel* lblCustom_ = named("lblCustom", label({}));
    QPushButton* save_ = button("cmdSave", "&Save", [this] { save(); });
};

} // namespace

void setgraph(Desktop& desktop, const QString& templateName)
{
    const Session& session = desktop.session();
    session.prompts().notice("Loading Graph Details...");
    completeChartSettings(session.store);
    auto window = std::make_unique<ChartSettingsWindow>(desktop, listChartSettings(session, templateName));
    session.prompts().clearNotice();

    if (templateName.isEmpty())
        desktop.openBeside(std::move(window));
    else
        window->runModal();
}

} // namespace yp
