#include "app/desktop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <map>

#include "app/board_keys.h"
#include "app/pictures.h"
#include "app/real_time.h"
#include "board/board.h"
#include "scores/high_scores.h"
#include "shell/resources.h"
#include "shell/title.h"

namespace corvallo::desktop {
namespace {

// How long our own window changes may take to come back as focus changes.
constexpr qint64 kSettleMs = 500;

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

Desktop::Desktop(Program& program) : program_(program)
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) origin_ = screen->availableGeometry().topLeft();
    std::array<Window*, 6> windows = program_.windows();
    for (std::size_t i = 0; i < windows.size(); ++i) tops_[i].model = windows[i];
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Desktop::focusWindowChanged);
}

// A window's widgets are built when the game first loads it, so the title screen's first frame
// does not wait for the board and the windows over it.
//
// The board is a fixed-size framed window with a menu bar and no window buttons; the title
// screen and the four windows over the board are borderless tool windows, kept out of the task
// bar, and the four ride on the board so they stay above it without blocking it.
Desktop::Top& Desktop::built(Top& t)
{
    if (t.widget) return t;
    Window* w = t.model;
    const std::vector<PrintedText>* printed = w == &program_.scores() ? &program_.scores().printed : nullptr;
    if (w == &program_.board()) {
        board_ = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::MSWindowsFixedSizeDialogHint);
        t.view = new FormView(*w, *this, printed, board_);
        board_->setCentralWidget(t.view);
        board_->layout()->setSizeConstraint(QLayout::SetFixedSize);
        buildMenus(*board_);
        t.widget = board_;
    } else {
        QWidget* parent = w == &program_.splash() ? nullptr : built(tops_[1]).widget;
        t.view = new FormView(*w, *this, printed, parent);
        t.view->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        t.widget = t.view;
    }
    t.widget->setAttribute(Qt::WA_QuitOnClose, false);
    attachKeys(*t.view, program_);
    t.widget->installEventFilter(this);
    return t;
}

Desktop::~Desktop()
{
    disconnect(qApp, nullptr, this, nullptr);
    for (Top& t : tops_)
        if (t.widget && t.widget != board_ && t.widget->parent() == nullptr) delete t.widget;
    delete board_;
}

ScreenSize Desktop::screenSize()
{
    ScreenSize size;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        size.width = screen->availableGeometry().width() * kTwipsPerPixel;
        size.height = screen->availableGeometry().height() * kTwipsPerPixel;
    }
    return size;
}

void Desktop::buildMenus(QMainWindow& board)
{
    std::map<std::string_view, QMenu*> menus;
    for (const MenuEntrySpec& entry : boardMenuTable()) {
        QMenu*& menu = menus[entry.menu];
        if (!menu) {
            std::string_view title = entry.menu;
            if (title.starts_with("mnu")) title.remove_prefix(3);
            menu = board.menuBar()->addMenu("&" + qs(title));
        }
        if (std::string_view(entry.caption) == "-") {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(qs(entry.caption));
        // The shortcut is shown here, but the key itself reaches the board's key handler like
        // every other key, which runs the entry: one way in, as in the driver.
        if (*entry.shortcut) {
            action->setShortcut(QKeySequence(qs(entry.shortcut)));
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        const std::string name = entry.name;
        connect(action, &QAction::triggered, this, [this, name] { this->menu(name); });
    }
}

void Desktop::start()
{
    input([&] { program_.launch(); });
}

QPoint Desktop::onScreen(int left, int top) const { return origin_ + QPoint(px(left), px(top)); }

template <class F>
void Desktop::input(F&& handle)
{
    if (inInput_) {
        handle();
        return;
    }
    inInput_ = true;
    if (time_) time_->catchUp();
    noteBoardMoved();
    handle();
    inInput_ = false;
    refresh();
}

// The player may drag the board by its title bar; the windows over it are placed from where
// it really is, so the core learns the board's frame position before it handles anything.
void Desktop::noteBoardMoved()
{
    Top& t = tops_[1];
    if (!board_ || !board_->isVisible() || !t.everPlaced || board_->pos() == t.placed) return;
    t.placed = board_->pos();
    t.model->left = (t.placed.x() - origin_.x()) * kTwipsPerPixel;
    t.model->top = (t.placed.y() - origin_.y()) * kTwipsPerPixel;
}

void Desktop::refresh()
{
    if (refreshing_) return;
    refreshing_ = true;
    for (Top& t : tops_) {
        Window& w = *t.model;
        if (!w.loaded) continue;
        built(t).view->sync();
        syncKeys(*t.view);
        if (w.caption && t.widget->windowTitle() != qs(*w.caption)) t.widget->setWindowTitle(qs(*w.caption));
        const QPoint at = onScreen(w.left, w.top);
        if (!t.everPlaced || at != t.placed) {
            t.widget->move(at);
            t.placed = at;
            t.everPlaced = true;
        }
    }
    if (board_ && program_.board().icon != icon_) {
        icon_ = program_.board().icon;
        board_->setWindowIcon(windowIcon(icon_));
    }
    // Hide first, then show, so the windows that stay never lose their place in front.
    for (Top& t : tops_)
        if (t.widget && !t.model->open && t.widget->isVisible()) t.widget->hide();
    for (Top& t : tops_)
        if (t.widget && t.model->open && !t.widget->isVisible()) {
            t.view->takeFocus();
            t.widget->show();
        }

    Window* active = program_.active();
    if (active != lastActive_) {
        lastActive_ = active;
        for (Top& t : tops_) {
            if (t.model != active || !t.widget || !t.widget->isVisible()) continue;
            t.widget->raise();
            if (QGuiApplication::focusWindow() != t.widget->windowHandle()) {
                expected_ = t.widget->windowHandle();
                expectedSince_.start();
                t.widget->activateWindow();
            }
        }
    }
    refreshing_ = false;
}

const Desktop::Top* Desktop::topOf(const QWindow* window) const
{
    if (!window) return nullptr;
    for (const Top& t : tops_)
        if (t.widget && t.widget->windowHandle() == window) return &t;
    return nullptr;
}

void Desktop::focusWindowChanged(QWindow* window)
{
    if (refreshing_ || program_.ended()) return;
    const Top* top = topOf(window);
    if (window && !top) return;  // a menu or the combo box's list: the focus is still ours
    if (expected_) {
        const bool arrived = window == expected_;
        if (arrived || expectedSince_.elapsed() < kSettleMs) {
            if (arrived) expected_ = nullptr;
            return;
        }
        expected_ = nullptr;
    }
    if (!window) {
        if (QApplication::activePopupWidget()) return;
        input([&] { program_.focusOut(); });
        return;
    }
    input([&] { program_.activate(top->model->name()); });
}

bool Desktop::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close) return false;
    // Only the board can be closed from outside (the system can close it even without a close
    // box); that ends the game at once, silently. The other windows close only as the game says.
    auto* close = static_cast<QCloseEvent*>(event);
    if (watched == board_ && !refreshing_ && !program_.ended()) {
        program_.board().onDestroyedBySystem();
        close->accept();
        return false;
    }
    close->ignore();
    return true;
}

void Desktop::click(const Window& form, std::string_view control)
{
    input([&] { program_.click(form.name(), control); });
}

void Desktop::key(const Window& form, const std::string& keyName)
{
    input([&] { program_.key(form.name(), Key{keyName}); });
}

void Desktop::type(const Window& form, std::string_view control, const std::string& text)
{
    input([&] { program_.type(form.name(), control, text); });
}

void Desktop::pick(const Window& form, std::string_view control, int item)
{
    input([&] { program_.pick(form.name(), control, item); });
}

void Desktop::menu(std::string_view entry)
{
    input([&] { program_.menu(entry); });
}

QWidget* Desktop::topLevel(std::string_view form)
{
    for (Top& t : tops_)
        if (t.model->name() == form) return built(t).widget;
    return nullptr;
}

FormView* Desktop::view(std::string_view form)
{
    for (Top& t : tops_)
        if (t.model->name() == form) return built(t).view;
    return nullptr;
}

QMenuBar* Desktop::menuBar()
{
    built(tops_[1]);
    return board_->menuBar();
}

}  // namespace corvallo::desktop
