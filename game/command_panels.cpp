#include "game/command_panels.h"

#include "game/artwork.h"
#include "game/ui_style.h"

#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace numerella {

namespace {

// One of the credits pictures, painted for the pixel density of the screen
// the window is on.
class CreditsPictureView : public QWidget {
public:
    CreditsPictureView(int which, QWidget* parent) : QWidget(parent), which_(which) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF()
            || picture_.deviceIndependentSize() != QSizeF(size()))
            picture_ = art::CreditsPicture(which_, size(), devicePixelRatioF());
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    int which_;
    QPixmap picture_;
};

} // namespace

ButtonColumnPanel::ButtonColumnPanel(const QString& objectName, const QString& caption,
                                     const QList<ButtonSpec>& buttons, QWidget* parent)
    : CaptionPanel(objectName, caption, parent)
{
    for (const ButtonSpec& button : buttons)
        buttons_.append(ui::MakeThemedButton(button.caption, button.objectName, this, button.toggle));
}

void ButtonColumnPanel::resizeEvent(QResizeEvent* event)
{
    CaptionPanel::resizeEvent(event);
    // The buttons share the height under the header evenly, each with a
    // sixth of its slot as gap.
    const int count = static_cast<int>(buttons_.size());
    if (count == 0)
        return;
    const int top = headerHeight() + 8;
    const int slot = (height() - top - 8) / count;
    const int buttonHeight = std::min(slot - slot / 6, 42);
    const int gap = slot - buttonHeight;
    for (int i = 0; i < count; ++i)
        buttons_[i]->setGeometry(20, top + gap / 2 + i * slot, width() - 40, buttonHeight);
}

NewGameOptionsPanel::NewGameOptionsPanel(QWidget* parent)
    : CaptionPanel(QStringLiteral("PNL_Opzioni_Partita"),
                   QStringLiteral("Opzioni per la creazione di una nuova partita"), parent)
{
    resize(430, 250);
    auto* levels = new CaptionPanel(QStringLiteral("PNL_Difficolta"), QStringLiteral("Scegli la difficoltà"), this);
    levels->setGradientEnd(ui::kLightGradient);
    levels->setGeometry(85, 38, 260, 148);

    const QList<std::pair<int, QString>> names = {
        {0, QStringLiteral("Facile")},
        {2, QStringLiteral("Moderato")},
        {4, QStringLiteral("Difficile")},
        {6, QStringLiteral("Molto difficile!!!")},
    };
    const QFont font = ui::DesignFont(QStringLiteral("Trebuchet MS"), 9.75, true);
    int y = levels->headerHeight() + 8;
    for (const auto& [index, name] : names) {
        auto* option = new QRadioButton(name, levels);
        option->setObjectName(QStringLiteral("OPT_Difficolta_%1").arg(index));
        option->setAccessibleName(name);
        option->setFont(font);
        option->setGeometry(40, y, 200, 26);
        y += 28;
        options_.append({index, option});
    }
    options_.front().second->setChecked(true);

    create_ = ui::MakeThemedButton(QStringLiteral("Crea!"), QStringLiteral("CMD_Crea"), this);
    create_->setGeometry((width() - 120) / 2, 198, 120, 36);
    connect(create_, &QPushButton::clicked, this, &NewGameOptionsPanel::create);
}

bool NewGameOptionsPanel::isSelected(int index) const
{
    for (const auto& [i, option] : options_)
        if (i == index)
            return option->isChecked();
    return false;
}

void NewGameOptionsPanel::focusSelected()
{
    for (const auto& [i, option] : options_)
        if (option->isChecked())
            option->setFocus(Qt::OtherFocusReason);
}

CreditsPanel::CreditsPanel(QWidget* parent)
    : CaptionPanel(QStringLiteral("PNL_Crediti"), QStringLiteral("Crediti..."), parent)
{
    resize(465, 400);
    const QSize pictureSize(425, 146);
    auto* first = new CreditsPictureView(0, this);
    first->setObjectName(QStringLiteral("IMG_Crediti_1"));
    first->setGeometry(20, headerHeight() + 10, pictureSize.width(), pictureSize.height());
    auto* second = new CreditsPictureView(1, this);
    second->setObjectName(QStringLiteral("IMG_Crediti_2"));
    second->setGeometry(20, first->geometry().bottom() + 11, pictureSize.width(), pictureSize.height());

    close_ = ui::MakeThemedButton(QStringLiteral("Chiudi"), QStringLiteral("CMD_Chiudi_Crediti"), this);
    close_->setGeometry((width() - 100) / 2, height() - 46, 100, 34);
}

} // namespace numerella
