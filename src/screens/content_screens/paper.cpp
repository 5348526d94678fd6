#include "screens/content_screens/paper.h"

#include "screens/look/shades.h"

#include <QKeyEvent>
#include <QPainter>

namespace yp {
namespace {

constexpr QRgb plainAccent = 0x2C5291;
constexpr int smallestPixels = 11;
constexpr int paragraphGap = 3;
constexpr int boxMargin = 4;
constexpr double lineHeight = 1.45; // ems

/// Two columns of figures at the right edge.
QList<QTextOption::Tab> figureColumns(double width, int pixels)
{
    return {{width - 6.0 * pixels, QTextOption::RightTab}, {width - 1, QTextOption::RightTab}};
}

} // namespace

Paper::Paper(QSize naturalSize) : naturalSize_(naturalSize)
{
    QPalette colours(Qt::white, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(role, QColor(0x25272D));
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::Mid, QColor(0xC6BFB0));
    colours.setColor(QPalette::Highlight, QColor(plainAccent));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::Link, QColor(plainAccent));
    setPalette(colours);
    setMinimumSize(naturalSize * 0.8);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void Paper::setAccent(const QColor& accent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Link, accent);
    setPalette(colours);
    for (PaperText* text : texts())
        text->setAccent(accent);
}

std::vector<PaperText*> Paper::texts() const
{
    std::vector<PaperText*> found;
    for (QWidget* child : findChildren<QWidget*>()) {
        if (auto* text = dynamic_cast<PaperText*>(child))
            found.push_back(text);
    }
    return found;
}

void Paper::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().mid().color());
    painter.setBrush(Qt::white);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Paper::resizeEvent(QResizeEvent*)
{
    const double scale = std::min(1.0 * width() / naturalSize_.width(), 1.0 * height() / naturalSize_.height());
    for (PaperText* text : texts())
        text->setScale(scale);
}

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
    connect(this, &QTextEdit::textChanged, this, [this] { fit(); });
}

void PaperText::showText(const QString& text)
{
    if (text != toPlainText() || text.isEmpty()) { // otherwise the cursor and the selection stay
        const QSignalBlocker notAnEdit(this);
        setPlainText(text);
        isTable_ = text.contains('\t');

        QTextBlockFormat paragraphs;
        paragraphs.setAlignment(isTable_ ? Qt::AlignLeft : type_.alignment);
        paragraphs.setBottomMargin(lines_ == 0 ? paragraphGap : 0);
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(paragraphs);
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

void PaperText::makeEditable(std::function<void(const QString&)> edited)
{
    setTextInteractionFlags(Qt::TextEditorInteraction);
    viewport()->setCursor(Qt::IBeamCursor);
    if (edited)
        connect(this, &QTextEdit::textChanged, this, [this, edited] { edited(toPlainText()); });
}

void PaperText::setMarked(bool marked)
{
    marked_ = marked;
    viewport()->update();
}

void PaperText::setAccent(const QColor& accent)
{
    if (!type_.accented)
        return;
    QPalette colours;
    colours.setColor(QPalette::Text, accent);
    setPalette(colours);
}

void PaperText::setScale(double scale)
{
    scale_ = scale;
    if (lines_ > 0)
        setFixedHeight(qCeil(lines_ * type_.pixels * scale * lineHeight + 2 * document()->documentMargin()));
    fit();
}

bool PaperText::showsAll() const
{
    return document()->size().height() <= viewport()->height() && document()->idealWidth() <= viewport()->width() + 1;
}

void PaperText::fit()
{
    for (int pixels = std::max(qRound(type_.pixels * scale_), smallestPixels); pixels >= smallestPixels; --pixels) {
        for (PaperText* text : level_)
            text->setTypeSize(pixels);
        if (std::ranges::all_of(level_, &PaperText::showsAll))
            return;
    }
}

void PaperText::setTypeSize(int pixels)
{
    const QSignalBlocker notAnEdit(this);
    QFont face = font();
    face.setPixelSize(pixels);
    setFont(face);

    QTextOption option = document()->defaultTextOption();
    const double width = viewport()->width() - 2 * document()->documentMargin();
    option.setTabs(isTable_ ? figureColumns(width, pixels) : QList<QTextOption::Tab>());
    document()->setDefaultTextOption(option);
}

bool PaperText::focusNextPrevChild(bool next)
{
    // Where Tab is typed, Shift+Tab still leads out of the box.
    return next ? QTextEdit::focusNextPrevChild(true) : QAbstractScrollArea::focusNextPrevChild(false);
}

void PaperText::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier)
        QAbstractScrollArea::focusNextPrevChild(true);
    else
        QTextEdit::keyPressEvent(event);
}

void PaperText::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    const bool isReturn = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    enteredByMouse_ = event->reason() == Qt::MouseFocusReason;
    if (selectsOnEntry_ && !isReturn)
        selectAll();
}

void PaperText::mousePressEvent(QMouseEvent* event)
{
    if (!std::exchange(enteredByMouse_, false) || !selectsOnEntry_)
        QTextEdit::mousePressEvent(event);
}

void PaperText::paintEvent(QPaintEvent* event)
{
    if (isBox_) {
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = palette().link().color();
        painter.setPen(marked_ ? QPen(accent) : QPen(palette().mid(), 1, Qt::DotLine));
        painter.setBrush(marked_ ? QBrush(mixed(Qt::white, accent, 0.05)) : QBrush());
        painter.drawRoundedRect(QRectF(viewport()->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    QTextEdit::paintEvent(event);
}

void PaperText::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    fit();
}

} // namespace yp
