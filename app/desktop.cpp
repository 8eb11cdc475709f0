#include "app/desktop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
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

// The board: a framed, fixed-size window with a title and no window buttons. Qt turns these
// flags into Motif hints asking for a title and a border only, which xfwm4 honours; openbox
// keeps its own buttons whatever the hints say, but with the fixed size (minimum = maximum)
// it cannot maximise the board.
constexpr Qt::WindowFlags kBoardFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::MSWindowsFixedSizeDialogHint;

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
        board_ = new QMainWindow(nullptr, kBoardFlags);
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
    // The name field keeps the keys it edits with; the keys the game answers reach the core.
    // The combo box hands its keys to its edit field directly, past any filter there.
    for (QComboBox* field : t.view->findChildren<QComboBox*>()) field->installEventFilter(this);
    for (QLineEdit* field : t.view->findChildren<QLineEdit*>()) field->installEventFilter(this);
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
//
// The position is the real outer frame's, asked of the window system each time: the widget's
// own idea of its frame is only brought up to date when the window next moves, and until then
// it gives the inner area, one title bar too low.
void Desktop::noteBoardMoved()
{
    Top& t = tops_[1];
    if (!board_ || !board_->isVisible() || !t.everPlaced) return;
    centreBoardByFrame();
    const QPoint frame = board_->windowHandle()->framePosition();
    if (frame != t.placed) setBoardFrame(frame);
}

void Desktop::setBoardFrame(QPoint frame)
{
    Top& t = tops_[1];
    t.placed = frame;
    t.model->left = (frame.x() - origin_.x()) * kTwipsPerPixel;
    t.model->top = (frame.y() - origin_.y()) * kTwipsPerPixel;
}

// The board is centred on the screen by its real outer frame, title bar, borders and menu bar
// included. Its size is known only once the window manager has framed it, so the board first
// appears centred by its own window and moves the few pixels to the true centre as soon as the
// frame is known; after that (or once the player has moved it) it stays where it is.
void Desktop::centreBoardByFrame()
{
    if (!board_ || boardCentred_ || !board_->isVisible() || !tops_[1].everPlaced) return;
    QWindow* handle = board_->windowHandle();
    if (handle->frameMargins().isNull()) return;  // not framed yet, or never (no window manager)
    boardCentred_ = true;
    // The player has moved it already (a pixel or two is only rounding at a fractional scale).
    if ((handle->framePosition() - tops_[1].placed).manhattanLength() > 2) return;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = handle->frameGeometry();
    const QPoint centred = screen.topLeft() + QPoint((screen.width() - frame.width()) / 2,
                                                     (screen.height() - frame.height()) / 2);
    if (centred == frame.topLeft()) return;
    handle->setFramePosition(centred);
    setBoardFrame(centred);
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
        if (!t.everPlaced && t.widget == board_) centreByClientArea();
        const QPoint at = onScreen(w.left, w.top);
        if (!t.everPlaced || at != t.placed) {
            // A shown window is moved by its outer frame, which the window manager keeps in
            // place whatever it knows of its size; the widget's own move would use a frame
            // size that may not be known yet.
            if (t.widget->isVisible())
                t.widget->windowHandle()->setFramePosition(at);
            else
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

    centreBoardByFrame();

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

// Before the window manager has framed the board, the best guess of its frame is its own
// window, menu bar included: centred so, it is off by half a title bar at most until framed.
void Desktop::centreByClientArea()
{
    board_->adjustSize();
    const ScreenSize screen = screenSize();
    Window& w = *tops_[1].model;
    w.left = (screen.width - board_->width() * kTwipsPerPixel) / 2;
    w.top = (screen.height - board_->height() * kTwipsPerPixel) / 2;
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

// The keys the game itself answers in the name field, which would otherwise edit the text or
// be swallowed by the combo box: Enter, Escape and the board's shortcuts (Ctrl+X among them,
// which runs "Exit" here as everywhere in the game).
bool Desktop::gameKey(const std::string& name)
{
    if (name == "Enter" || name == "Escape") return true;
    for (const MenuEntrySpec& entry : boardMenuTable())
        if (*entry.shortcut && name == entry.shortcut) return true;
    return false;
}

bool Desktop::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (!qobject_cast<QComboBox*>(watched) && !qobject_cast<QLineEdit*>(watched)) return false;
        const std::string name = keyName(*static_cast<QKeyEvent*>(event));
        if (!gameKey(name)) return false;
        for (QWidget* w = static_cast<QWidget*>(watched); w; w = w->parentWidget())
            if (auto* form = dynamic_cast<FormView*>(w)) {
                key(form->form(), name);
                return true;
            }
        return false;
    }
    if (event->type() == QEvent::Move && watched == board_) {
        centreBoardByFrame();
        return false;
    }
    if (event->type() != QEvent::Close) return false;
    auto* close = static_cast<QCloseEvent*>(event);
    // Once the program has ended every window may go: the toolkit's quit closes each one and
    // gives up at the first that refuses.
    if (program_.ended()) {
        close->accept();
        return false;
    }
    // Only the board can be closed from outside (a window list or a taskbar can close it even
    // without a close box); that ends the game at once, silently, with every window gone.
    if (watched == board_ && !refreshing_) {
        program_.board().onDestroyedBySystem();
        refresh();
        close->accept();
        return false;
    }
    // The other windows close only as the game says.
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
