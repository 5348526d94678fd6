#pragma once

#include <QTextEdit>

#include <functional>
#include <optional>
#include <vector>

namespace yp {

inline constexpr QRgb paperInk = 0x25272D;
inline constexpr QRgb plainAccent = 0x2C5291;

struct PaperType {
    const char* family = "TeX Gyre Pagella";
    int pixels = 14;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool accented = false;
    bool italic = false;
};

/// Plain text on a Paper, without scroll bars: its type shrinks until all of it shows. It begins as a display that
/// takes no focus.
class PaperText : public QTextEdit {
public:
    PaperText(const QString& objectName, const PaperType& type);

    /// Tabs in the text make it a table whose figures stand right.
    void showText(const QString& text);

    /// Makes it as high as so many lines; with 0 it takes a share of the room.
    void setHeightInLines(int lines);

    /// Keeps its lines and those of its neighbours whole and in one size, so that they stand level.
    void standLevelWith(const std::vector<PaperText*>& neighbours);

    /// Outlines it as a box that the user can enter.
    void makeBox(const QString& accessibleName);

    /// Lets the user type in it. `edited` gets the text after every change that the user makes.
    void makeEditable(const std::function<void(const QString&)>& edited = {});

    void setSelectsOnEntry(bool selects) { selectsOnEntry_ = selects; }

    /// Tints a box as the one that is being worked on.
    void setMarked(bool marked);

    // For its Paper.
    void setAccent(const QColor& accent);
    void setScale(double scale);

    /// False when even the smallest legible type leaves some of the text out of sight.
    bool showsAll() const;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool passFocusOn(bool next);
    /// From the largest size down, as after a change of size, scale or shown text.
    void fit();
    void fitFrom(int pixels);
    /// After an edit, from the size in use.
    void refit(bool shortened);
    bool levelShowsAll() const;
    void setLevelSize(int pixels);
    void centre();
    void setTypeSize(int pixels);
    void formatParagraphs(const QTextBlockFormat& format);

    PaperType type_;
    std::vector<PaperText*> level_{this}; ///< the texts that share its size
    std::optional<QString> shown_;
    double scale_ = 1;
    int lines_ = 0;
    bool isBox_ = false;
    bool isTable_ = false;
    bool marked_ = false;
    bool selectsOnEntry_ = false;
    bool justEntered_ = false;
};

} // namespace yp
