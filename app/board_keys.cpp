#include "app/board_keys.h"

#include <QAccessible>
#include <QPainter>
#include <string>

#include "app/form_view.h"
#include "board/board.h"
#include "board/spoken.h"
#include "shell/program.h"

namespace corvallo::desktop {
namespace {

const char* const kKeysName = "corvallo-board-keys";

// Two rings, dark outside and bright inside, so the frame shows on every cell, reel and chest,
// light or dark; drawn inside the control's own area, over its picture.
constexpr int kRing = 3;
const QColor kOuter(0x10, 0x10, 0x10);
const QColor kInner(0xFF, 0xE0, 0x20);

class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        ring(p, rect(), kOuter);
        ring(p, rect().adjusted(kRing, kRing, -kRing, -kRing), kInner);
    }

private:
    // A hollow band kRing pixels wide along the edge of `r`: the picture shows through the middle.
    static void ring(QPainter& p, const QRect& r, const QColor& colour)
    {
        p.fillRect(QRect(r.left(), r.top(), r.width(), kRing), colour);
        p.fillRect(QRect(r.left(), r.bottom() - kRing + 1, r.width(), kRing), colour);
        p.fillRect(QRect(r.left(), r.top(), kRing, r.height()), colour);
        p.fillRect(QRect(r.right() - kRing + 1, r.top(), kRing, r.height()), colour);
    }
};

// The board's keyboard side, owned by its view.
class BoardKeys : public QObject {
public:
    BoardKeys(FormView& view, Form1& board) : QObject(&view), view_(view), board_(board), frame_(new FocusFrame(&view))
    {
        setObjectName(kKeysName);
    }

    void sync()
    {
        const KeyCursor& k = board_.keyCursor;
        QWidget* current = view_.control(k.currentName());
        if (current && current->geometry() != frame_->geometry()) frame_->setGeometry(current->geometry());
        const bool show = k.frameShown && current;
        if (show != frame_->isVisible()) frame_->setVisible(show);
        if (show) frame_->raise();

        // Words first, so a moved cursor is announced with what its control says now.
        for (const Control& c : board_.controls) {
            QWidget* w = view_.control(c.name);
            if (!w) continue;
            const QString words = QString::fromStdString(spokenText(board_, c));
            if (w->accessibleName() != words) w->setAccessibleName(words);  // announces NameChanged
        }
        if (current && k.current != announced_) {
            announced_ = k.current;
            QAccessibleEvent focus(current, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

private:
    FormView& view_;
    Form1& board_;
    FocusFrame* frame_;
    int announced_ = 0;
};

}  // namespace

void attachKeys(FormView& view, Program& program)
{
    view.setAccessibleName(QString::fromStdString(spokenWindow(view.form().name())));
    if (&view.form() == &program.board()) new BoardKeys(view, program.board());
}

void syncKeys(FormView& view)
{
    if (auto* keys = view.findChild<QObject*>(kKeysName, Qt::FindDirectChildrenOnly))
        static_cast<BoardKeys*>(keys)->sync();
}

}  // namespace corvallo::desktop
