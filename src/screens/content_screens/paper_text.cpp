/*
 * Fits plain text into its widget by laying it out at one pixel size after another until all of it
 * shows. New text, a new scale and a resize search from the largest size down through fit(), while
 * the user's edits arrive by textChanged and start from the size in use through refit(). Texts
 * joined by standLevelWith() are sized and measured as one group. Signals are blocked wherever the
 * code itself changes a document, so that only the user's changes count as edits.
 */
#include "screens/content_screens/paper_text.h"

#include "screens/look/shades.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTimer>

namespace yp {
namespace {

constexpr int smallestPixels = 11;
constexpr int paragraphGap = 4;
constexpr int boxMargin = 5;
constexpr double lineHeight = 1.45; // ems

/// Two columns of figures at the right edge.
QList<QTextOption::Tab> figureColumns(double width, int pixels)
{
    // Measured from the left edge: a width of 300 at 10 pixels puts the stops at 240 and 299, and
    // the figures end there.
    return {{width - 6.0 * pixels, QTextOption::RightTab}, {width - 1, QTextOption::RightTab}};
}

/// Not merely to or from a menu or another window.
bool movesWithinWindow(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace

PaperText::PaperText(const QString& objectName, const PaperType& type) : type_(type)
{
    setObjectName(objectName);
    setFrameShape(NoFrame);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(1, 1);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);

    QFont face(type.family);
    face.setItalic(type.italic);
    face.setWeight(QFont::Normal);
    face.setHintingPreference(font().hintingPreference());
    setFont(face);
    setAccent(QColor(plainAccent));
    // Connected before makeEditable() adds its own slot, and slots run in that order: by the time
    // `edited` is called, shown_ holds the new text and the size has been fitted. If `edited`
    // leads back to showText() with the same text, the cursor stays.
    connect(this, &QTextEdit::textChanged, this, [this] {
        const QString typed = toPlainText();
        const bool shortened = shown_ && typed.size() < shown_->size();
        shown_ = typed;
        refit(shortened);
    });
}

void PaperText::showText(const QString& text)
{
    // An unset shown_ differs from every string, so even a first empty text gets its paragraph
    // format.
    if (text != shown_) { // otherwise the cursor and the selection stay
        const QSignalBlocker notAnEdit(this);
        setPlainText(text);
        shown_ = text;
        isTable_ = text.contains('\t');

        QTextBlockFormat paragraphs;
        paragraphs.setAlignment(isTable_ ? Qt::AlignLeft : type_.alignment & Qt::AlignHorizontal_Mask);
        // A height given in lines leaves no room for gaps between paragraphs. As lines_ is read
        // only here, setHeightInLines() has to come before the text.
        paragraphs.setBottomMargin(lines_ == 0 ? paragraphGap : 0);
        formatParagraphs(paragraphs);
        // Undo must not lead the user back to a text that was shown earlier.
        document()->clearUndoRedoStacks();
    }
    fit();
}

void PaperText::setHeightInLines(int lines)
{
    lines_ = lines;
    setSizePolicy(QSizePolicy::Ignored, lines > 0 ? QSizePolicy::Fixed : QSizePolicy::Ignored);
    setScale(scale_);
}

void PaperText::standLevelWith(const std::vector<PaperText*>& neighbours)
{
    level_.insert(level_.end(), neighbours.begin(), neighbours.end());
    // Runs over a copy, because the lists assigned in the loop include this text's own. Each
    // member ends up with the same list, so whichever is fitted sizes them all. The pointers are
    // not owned: the texts of a group must live as long as any of them is still fitted.
    for (PaperText* text : std::vector(level_)) {
        const QSignalBlocker notAnEdit(text);
        text->level_ = level_;
        text->setWordWrapMode(QTextOption::NoWrap);
        text->document()->setDocumentMargin(boxMargin);
    }
}

void PaperText::makeBox(const QString& accessibleName)
{
    isBox_ = true;
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::PointingHandCursor);
    document()->setDocumentMargin(boxMargin);
}

void PaperText::makeEditable(const std::function<void(const QString&)>& edited)
{
    setTextInteractionFlags(Qt::TextEditorInteraction);
    viewport()->setCursor(Qt::IBeamCursor);
    if (edited)
        connect(this, &QTextEdit::textChanged, this, [this, edited] { edited(toPlainText()); });
}

void PaperText::setMarked(bool marked)
{
    marked_ = marked;
    update();
}

void PaperText::setAccent(const QColor& accent)
{
    // Only the roles set here belong to the text. Link and Mid, with which event() draws the
    // outline, still come from the parent's palette.
    QPalette colours;
    colours.setColor(QPalette::Text, type_.accented ? accent : QColor(paperInk));
    colours.setColor(QPalette::HighlightedText, QColor(paperInk));
    colours.setColor(QPalette::Highlight, mixed(Qt::white, accent, 0.18));
    setPalette(colours);
}

void PaperText::setScale(double scale)
{
    scale_ = scale;
    // Two lines of 14 pixels at scale 1 with a margin of 5 need 2 * 14 * 1.45 + 10 = 50.6, rounded
    // up to 51.
    if (lines_ > 0)
        setFixedHeight(qCeil(lines_ * type_.pixels * scale * lineHeight + 2 * document()->documentMargin()));
    fit();
}

bool PaperText::showsAll() const
{
    // The ideal width exceeds the widget's when an unwrapped line or a single long word does not
    // fit. One pixel over is tolerated.
    return document()->size().height() <= height() && document()->idealWidth() <= width() + 1;
}

void PaperText::fit()
{
    // This text's own type and scale set the largest size for its whole group. 14 pixels at scale
    // 0.5 would be 7, and is raised to 11.
    fitFrom(std::max(qRound(type_.pixels * scale_), smallestPixels));
}

void PaperText::fitFrom(int pixels)
{
    // If no size fits, the loop ends with the smallest one in place. Starting below the smallest
    // changes nothing, as when refit() finds 11 pixels already too large and passes 10.
    for (; pixels >= smallestPixels; --pixels) {
        setLevelSize(pixels);
        if (levelShowsAll())
            break;
    }
    centre();
}

void PaperText::refit(bool shortened)
{
    // Every size tried lays the whole text out again, which a long text cannot afford at every key: typing on needs
    // at most a smaller size, and only a text that has lost some may take a larger one again.
    int pixels = font().pixelSize();
    // A font that has not yet been given a pixel size reports -1, so there is no size in use to
    // start from.
    if (pixels < smallestPixels) {
        fit();
        return;
    }
    if (!levelShowsAll()) {
        fitFrom(pixels - 1);
        return;
    }
    for (const int largest = std::max(qRound(type_.pixels * scale_), smallestPixels); shortened && pixels < largest;
         ++pixels) {
        // Goes one size too far and then back: from 12 with a largest size of 14 it tries 13, and
        // returns to 12 if that does not fit.
        setLevelSize(pixels + 1);
        if (!levelShowsAll()) {
            setLevelSize(pixels);
            break;
        }
    }
    centre();
}

bool PaperText::levelShowsAll() const
{
    return std::ranges::all_of(level_, &PaperText::showsAll);
}

void PaperText::setLevelSize(int pixels)
{
    for (PaperText* text : level_)
        text->setTypeSize(pixels);
}

void PaperText::centre()
{
    if (type_.alignment & Qt::AlignVCenter) {
        // QTextEdit cannot centre vertically, so the viewport is pushed down by half the spare
        // height: 100 high with 60 of text gives a top margin of 20. A text that is too high gets
        // none.
        const int spare = height() - qCeil(document()->size().height());
        setViewportMargins(0, std::max(spare / 2, 0), 0, 0);
    }
}

void PaperText::setTypeSize(int pixels)
{
    // New tab stops change the document. Without the blocker that would come back through
    // textChanged as an edit and start another fitting inside this one.
    const QSignalBlocker notAnEdit(this);
    QFont face = font();
    face.setPixelSize(pixels);
    setFont(face);

    if (!isTable_)
        return;
    QTextBlockFormat columns;
    columns.setTabPositions(figureColumns(width() - 2 * document()->documentMargin(), pixels));
    // All paragraphs get the same stops, so the first one speaks for the rest, and a size tried
    // again costs no second pass over the document.
    if (document()->firstBlock().blockFormat().tabPositions() != columns.tabPositions())
        formatParagraphs(columns);
}

void PaperText::formatParagraphs(const QTextBlockFormat& format)
{
    QTextCursor all(document());
    all.joinPreviousEditBlock(); // no step of its own for Undo
    all.select(QTextCursor::Document);
    // Merging replaces only the properties set in `format`, so new tab stops leave the alignment
    // and the gaps alone.
    all.mergeBlockFormat(format);
    all.endEditBlock();
}

bool PaperText::passFocusOn(bool next)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QTextEdit's own keeps the focus wherever Tab is typed
    return QAbstractScrollArea::focusNextPrevChild(next);
}

bool PaperText::focusNextPrevChild(bool next)
{
    // Where Tab is typed, Shift+Tab still leads out of the box.
    return next ? QTextEdit::focusNextPrevChild(true) : passFocusOn(false);
}

void PaperText::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab leads onward even from a box in which Tab is typed.
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier)
        passFocusOn(true);
    else
        QTextEdit::keyPressEvent(event);
}

void PaperText::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    if (!selectsOnEntry_ || !movesWithinWindow(*event))
        return;
    selectAll();
    justEntered_ = true;
    // A click gives the focus first and delivers its press straight afterwards. The timer fires
    // once control is back in the event loop, so the flag covers that one press and no later
    // click.
    QTimer::singleShot(0, this, [this] { justEntered_ = false; });
}

void PaperText::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    // Drops the selection and scrolls back to the beginning, but not while a menu is open, whose
    // commands may need the selection.
    if (movesWithinWindow(*event))
        moveCursor(QTextCursor::Start);
}

void PaperText::mousePressEvent(QMouseEvent* event)
{
    if (!justEntered_) // the click that entered it must leave the selection alone
        QTextEdit::mousePressEvent(event);
}

bool PaperText::event(QEvent* event)
{
    // The outline goes round the whole widget, of which the text's viewport may be only the lower part.
    if (event->type() == QEvent::Paint && isBox_) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = palette().link().color();
        painter.setPen(marked_ ? QPen(accent) : QPen(palette().mid(), 1, Qt::DotLine));
        painter.setBrush(marked_ ? QBrush(mixed(Qt::white, accent, 0.04)) : QBrush());
        // Half a pixel inwards puts the thin line on the middle of the pixels, where antialiasing
        // keeps it sharp.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    return QTextEdit::event(event);
}

void PaperText::resizeEvent(QResizeEvent* event)
{
    // The base class has to lay the text out to the new width first, since fit() measures the
    // result.
    QTextEdit::resizeEvent(event);
    fit();
}

} // namespace yp
