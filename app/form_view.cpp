#include "app/form_view.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>

#include "app/pictures.h"
#include "app/real_time.h"
#include "scores/high_scores.h"
#include "shell/resources.h"

namespace corvallo::desktop {
namespace {

// How each window draws what its control tables do not say: the colour behind its pictures,
// the thin border of the title screen, and the printed rows of the high-score window.
struct Look {
    std::string_view form;
    QColor background;
    bool border;
};
constexpr unsigned kNavy = 0x000080, kBlack = 0x000000;
const Look kLooks[] = {
    {"frmSplash", QColor::fromRgb(kNavy), true},
    {"Form2", QColor::fromRgb(kBlack), false},
};
const Look* lookOf(std::string_view form)
{
    for (const Look& look : kLooks)
        if (look.form == form) return &look;
    return nullptr;
}

constexpr double kPrintedPoints = 12;
constexpr unsigned kPrintedColour = 0xC0C0FF;
constexpr int kPrintedMargin = 8;  // pixels kept free at the right edge

// The game's fonts are Times New Roman; Liberation Serif has the same metrics where it is missing.
// Sizes are fixed in pixels at the game's 96 dots per inch, so text fits the boxes drawn for it
// whatever the screen's own setting.
QFont serif(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A picture asked for but still not painted after this many refreshes (a window the system
// does not let us paint just now) holds the next one back no longer.
constexpr int kUnpaintedRefreshes = 4;
// The screen never falls further behind the game than this many pictures on one control.
constexpr std::size_t kMostWaiting = 8;

}  // namespace

int px(int twips) { return twips / kTwipsPerPixel; }

// --- ControlView

ControlView::ControlView(const Window& form, const Control& control, FormInput& input, QWidget* parent)
    : QWidget(parent), form_(form), control_(control), input_(input)
{
    setGeometry(px(control.x), px(control.y), px(control.w), px(control.h));
    if (control.style.points > 0) setFont(serif(control.style.points, control.style.bold));
    // A picture box covers its whole area, so the window's picture under it need not be
    // repainted with it: a reel frame costs one 63 x 55 bitmap, not the map behind it.
    if (control.kind == ControlKind::PictureBox) setAttribute(Qt::WA_OpaquePaintEvent);
    next_.setSingleShot(true);
    next_.setTimerType(Qt::PreciseTimer);
    connect(&next_, &QTimer::timeout, this, &ControlView::present);
}

void ControlView::sync()
{
    const PictureKey& latest = waiting_.empty() ? picture_ : waiting_.back();
    if (!synced_) {
        picture_ = control_.picture;
        update();
    } else if (latest != control_.picture) {
        for (const PictureKey& skipped : framesBetween(latest, control_.picture)) waiting_.push_back(skipped);
        waiting_.push_back(control_.picture);
        present();
    }
    if (!synced_ || caption_ != control_.caption) {
        caption_ = control_.caption;
        update();
    }
    if (!synced_ || cursor_ != control_.cursor) {
        cursor_ = control_.cursor;
        if (cursor_.empty())
            unsetCursor();
        else
            setCursor(pointer(cursor_, devicePixelRatioF()));
    }
    synced_ = true;
}

bool ControlView::onScreen() const
{
    const QWindow* handle = window()->windowHandle();
    return isVisible() && handle && handle->isExposed();
}

// Puts the next waiting picture up once the one shown has been on the screen for a refresh.
void ControlView::present()
{
    if (waiting_.empty()) return;
    if (!onScreen() || waiting_.size() > kMostWaiting) {
        // Nobody sees this control now, or the screen has fallen far behind: the game's latest.
        picture_ = waiting_.back();
        waiting_.clear();
        shownSince_.invalidate();
        update();
        return;
    }
    if (shownSince_.isValid()) {
        const std::int64_t refresh = refreshNs(screen());
        const std::int64_t wait = (painted_ ? refresh : kUnpaintedRefreshes * refresh) - shownSince_.nsecsElapsed();
        if (wait > 0) {
            next_.start(static_cast<int>((wait + 999'999) / 1'000'000));
            return;
        }
    }
    picture_ = waiting_.front();
    waiting_.pop_front();
    painted_ = false;
    shownSince_.start();
    update();
}

void ControlView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (control_.kind == ControlKind::PictureBox) painter.fillRect(rect(), palette().window());
    if (!picture_.empty()) painter.drawPixmap(0, 0, picture(picture_, devicePixelRatioF()));
    if (control_.style.points > 0 && !caption_.empty()) {
        painter.setPen(QColor::fromRgb(control_.style.rgb));
        painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop, qs(caption_));
    }
    // The picture is on its way to the screen: its refresh counts from here.
    if (shownSince_.isValid() && !painted_) {
        painted_ = true;
        shownSince_.start();
        present();
    }
}

void ControlView::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ControlView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        input_.click(form_, control_.name);
}

// --- FormView

FormView::FormView(const Window& form, FormInput& input, const std::vector<PrintedText>* printed, QWidget* parent)
    : QWidget(parent), form_(form), input_(input), printed_(printed)
{
    setFixedSize(px(form.width), px(form.height));
    setFocusPolicy(Qt::StrongFocus);
    if (printed_) setFont(serif(kPrintedPoints, true));
    build();
}

void FormView::build()
{
    // Picture boxes first, so the title screen's labels find the panel that holds them.
    for (bool contained : {false, true}) {
        for (const Control& c : form_.controls) {
            if (c.container.empty() == contained) continue;
            if (c.kind == ControlKind::ComboBox) {
                controls_.push_back(comboBox(c));
                continue;
            }
            if (c.kind == ControlKind::Button) {
                controls_.push_back(button(c));
                continue;
            }
            QWidget* parent = contained ? control(c.container) : this;
            auto* view = new ControlView(form_, c, input_, parent ? parent : this);
            controls_.push_back({&c, view, [view] { view->sync(); }});
        }
    }
}

FormView::Entry FormView::comboBox(const Control& c)
{
    auto* box = new QComboBox(this);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setGeometry(px(c.x), px(c.y), px(c.w), px(c.h));
    connect(box->lineEdit(), &QLineEdit::textEdited, this,
            [this, &c](const QString& text) { input_.type(form_, c.name, text.toStdString()); });
    connect(box, &QComboBox::activated, this, [this, &c](int index) { input_.pick(form_, c.name, index + 1); });
    auto shownItems = std::make_shared<std::vector<std::string>>();
    return {&c, box, [box, &c, shownItems] {
                const QSignalBlocker quiet(box);
                if (*shownItems != c.items) {
                    box->clear();
                    for (const std::string& item : c.items) box->addItem(qs(item));
                    *shownItems = c.items;
                }
                if (box->currentText() != qs(c.text)) box->setEditText(qs(c.text));
                box->setEnabled(c.enabled);
            }};
}

FormView::Entry FormView::button(const Control& c)
{
    auto* button = new QPushButton(this);
    button->setAutoDefault(true);  // Enter presses it once Tab has reached it
    button->setGeometry(px(c.x), px(c.y), px(c.w), px(c.h));
    connect(button, &QPushButton::clicked, this, [this, &c] { input_.click(form_, c.name); });
    return {&c, button, [button, &c] {
                if (button->text() != qs(c.caption)) button->setText(qs(c.caption));
                button->setEnabled(c.enabled);
            }};
}

QWidget* FormView::control(std::string_view name) const
{
    auto it = std::find_if(controls_.begin(), controls_.end(), [&](const Entry& e) { return e.model->name == name; });
    return it == controls_.end() ? nullptr : it->widget;
}

void FormView::sync()
{
    if (!synced_ || background_ != form_.picture) {
        background_ = form_.picture;
        // A window with a border is as large as its picture; the model gives the outer frame.
        if (const BitmapEntry* bitmap = findBitmap(background_)) setFixedSize(bitmap->width, bitmap->height);
        update();
    }
    if (printed_) {
        std::vector<std::pair<QPoint, std::string>> text;
        for (const PrintedText& p : *printed_) text.push_back({QPoint(px(p.x), px(p.y)), p.text});
        if (text != shownText_) {
            shownText_ = std::move(text);
            update();
        }
    }
    for (Entry& e : controls_) e.sync();
    synced_ = true;
}

void FormView::takeFocus()
{
    for (const Entry& e : controls_)
        if (e.widget->focusPolicy() != Qt::NoFocus) {
            e.widget->setFocus();
            // As if tabbed to: typing replaces the "Select" the window opens with.
            if (auto* box = qobject_cast<QComboBox*>(e.widget)) box->lineEdit()->selectAll();
            return;
        }
    setFocus();
}

void FormView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Look* look = lookOf(form_.name());
    if (look) painter.fillRect(rect(), look->background);
    if (!background_.empty()) painter.drawPixmap(0, 0, picture(background_, devicePixelRatioF()));
    if (look && look->border) {
        painter.setPen(QColor(Qt::lightGray));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!shownText_.empty()) {
        painter.setPen(QColor::fromRgb(kPrintedColour));
        const QFontMetrics metrics(font());
        // A long line (a notice naming a deep folder) is shortened in its middle to end inside
        // the window rather than run past its edge.
        for (const auto& [at, text] : shownText_)
            painter.drawText(at + QPoint(0, metrics.ascent()),
                             metrics.elidedText(qs(text), Qt::ElideMiddle, width() - at.x() - kPrintedMargin));
    }
}

void FormView::mousePressEvent(QMouseEvent* event) { event->accept(); }

void FormView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) input_.click(form_, "");
}

void FormView::keyPressEvent(QKeyEvent* event)
{
    const std::string name = keyName(*event);
    if (name.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    input_.key(form_, name);
}

std::string keyName(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
        key == Qt::Key_unknown)
        return {};
    if (event.modifiers() & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return "Ctrl+" + std::string(1, char('A' + key - Qt::Key_A));
        return {};
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return "F" + std::to_string(key - Qt::Key_F1 + 1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "Enter";
    case Qt::Key_Escape: return "Escape";
    case Qt::Key_Backspace: return "Backspace";
    case Qt::Key_Space: return "Space";
    default: break;
    }
    const QString text = event.text();
    if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7f) return text.toStdString();
    // Arrows, Home and the like: named, and producing no character.
    return QKeySequence(key).toString().toStdString();
}

}  // namespace corvallo::desktop
