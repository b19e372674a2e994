#include "ui/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/settings_file.h"
#include "state/rules.h"
#include "state/text_files.h"
#include "ui/layout.h"
#include "ui/level_caption.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// Both files are a few lines: anything far larger is neither.
constexpr std::uintmax_t kLargestSettingsFile = 64 << 10;

// The whole file through the one bounded reader.
TextFileRead file_text(const std::filesystem::path& file, std::string_view what) {
  return read_text_file(file, kLargestSettingsFile, what);
}

std::string from_qstring(const QString& s) { return s.toUtf8().toStdString(); }

// The honor box: a whole number from 1 to 32767, and nothing on the way to
// one that could not become one (no sign, no leading zero).
class HonorValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    if (input.isEmpty()) return Intermediate;
    return valid_honor(from_qstring(input)) && !input.startsWith(QChar('0')) &&
                   !input.contains(QChar(' '))
               ? Acceptable
               : Invalid;
  }
};

}  // namespace

SettingsDialog::SettingsDialog(const std::filesystem::path& data_dir, QWidget* parent)
    : QDialog(parent),
      file_(data_dir / "settings.txt"),
      levels_file_(data_dir / std::string(kLevelFileName)) {
  setObjectName(QStringLiteral("settingsDialog"));
  setWindowTitle(QStringLiteral("Settings"));
  setModal(false);
  build();
  // A file of another format, or none, leaves the initial values; a value
  // the file cannot give keeps its initial value.
  read_settings();
  read_levels();
}

// No file is the first game's case: the initial values. A file of another
// format, or one that cannot be read, leaves them too; a value the file
// cannot give keeps its initial value. Either is said, once.
void SettingsDialog::read_settings() {
  const TextFileRead file = file_text(file_, "a settings file");
  if (file.missing) return;
  if (!file.ok) {
    settings_damage_ = file.why;
    return;
  }
  const SettingsFileRead read = read_settings_file(file.text);
  if (!read.accepted) {
    settings_damage_ = "is not a settings file: its first line is not \" " +
                       std::to_string(kSettingsVersion) + " \"";
    return;
  }
  set_values(read.settings);
  if (read.used < kSettingsValues) {
    settings_damage_ = "is damaged: " + std::to_string(kSettingsValues - read.used) + " of its " +
                       std::to_string(kSettingsValues) + " values cannot be used";
  }
}

// No file is the first game's case: every seat at Normal. A file that is
// there but is not a level file leaves Normal too, and says so.
void SettingsDialog::read_levels() {
  const TextFileRead file = file_text(levels_file_, "a level file");
  if (file.missing) return;
  if (!file.ok) {
    levels_damage_ = file.why;
    return;
  }
  const std::optional<ComputerLevels> read = read_level_file(file.text, levels_damage_);
  if (read) set_levels(*read);
}

QComboBox* SettingsDialog::make_level_box(std::size_t seat) {
  auto* box = new QComboBox(this);
  box->setObjectName(QStringLiteral("seatLevelBox_%1").arg(seat));
  box->setEditable(false);
  for (Level level : kLevels) {
    box->addItem(level_caption(level), to_qstring(level_name(level)));
  }
  box->setCurrentIndex(box->findData(to_qstring(level_name(Level::normal))));
  box->setToolTip(QStringLiteral("How strongly Player %1 plays").arg(seat + 1));
  return box;
}

void SettingsDialog::build() {
  // Laid out by Qt, so every caption shows whole at whatever font the
  // desktop uses.
  auto* form = new QFormLayout;
  const auto label = [this](const char* name, const QString& text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
  };
  players_ = new QComboBox(this);
  players_->setObjectName(QStringLiteral("playerCountBox"));
  players_->setEditable(false);
  players_->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
  players_->setCurrentIndex(2);
  // Only a choice by the person sets the honor pool to suit the players.
  connect(players_, &QComboBox::activated, this, &SettingsDialog::players_chosen);
  connect(players_, &QComboBox::currentIndexChanged, this, [this] {
    players_changed_ = true;
    enable_seat_rows();
  });
  form->addRow(label("playerCountCaption", QStringLiteral("Number of Players:")), players_);

  honor_ = new QLineEdit(QStringLiteral("90"), this);
  honor_->setObjectName(QStringLiteral("honorEdit"));
  // A pool that is not a positive whole number would never end the game.
  honor_->setValidator(new HonorValidator(honor_));
  honor_->setMaxLength(5);
  connect(honor_, &QLineEdit::inputRejected, this,
          [this] { tell(QStringLiteral("The honor pool is a whole number from 1 to 32767.")); });
  form->addRow(label("honorCaption", QStringLiteral("Honor Consumed Before Game Ends:")), honor_);

  sort_ = new QCheckBox(QStringLiteral("Sort Center Pile"), this);
  sort_->setObjectName(QStringLiteral("sortCenterBox"));
  form->addRow(sort_);

  const Settings initial;
  for (std::size_t k = 0; k < names_.size(); ++k) {
    const std::string label_name = "seatNameCaption_" + std::to_string(k);
    names_[k] = new QLineEdit(to_qstring(initial.names[k]), this);
    names_[k]->setObjectName(QStringLiteral("seatNameEdit_%1").arg(k));
    // The board has room for this much of a name; an empty box plays under
    // the seat's own name, which it shows greyed.
    names_[k]->setMaxLength(kMaxNameLength);
    names_[k]->setPlaceholderText(to_qstring(initial.names[k]));
    names_[k]->setToolTip(QStringLiteral("Up to %1 characters").arg(kMaxNameLength));
    // A name typed or pasted past the limit is cut there: the person is told.
    const auto cut = [this] {
      tell(QStringLiteral("A name can be up to %1 characters; the rest is left out.")
               .arg(kMaxNameLength));
    };
    connect(names_[k], &QLineEdit::inputRejected, this, cut);
    connect(names_[k], &QLineEdit::textEdited, this, [cut](const QString& text) {
      if (text.size() >= kMaxNameLength) cut();
    });
    QLabel* caption = label(label_name.c_str(), QStringLiteral("Player %1:").arg(k + 1));
    // The person plays seat 0; every other seat is a computer at a level.
    if (k == 0) {
      form->addRow(caption, names_[k]);
      continue;
    }
    levels_[k - 1] = make_level_box(k);
    auto* row = new QHBoxLayout;
    row->addWidget(names_[k], 1);
    row->addWidget(levels_[k - 1]);
    form->addRow(caption, row);
  }

  auto* buttons = new QDialogButtonBox(this);
  save_ = buttons->addButton(QStringLiteral("Save Changes and Start New Game"),
                             QDialogButtonBox::AcceptRole);
  save_->setObjectName(QStringLiteral("saveButton"));
  save_->setAutoDefault(false);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  cancel->setAutoDefault(false);
  connect(save_, &QPushButton::clicked, this, &SettingsDialog::save_clicked);
  // Cancel is closing the dialog: the edits are forgotten.
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("settingsNote"));
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);
  note_->hide();

  auto* whole = new QVBoxLayout(this);
  whole->addLayout(form);
  whole->addWidget(note_);
  whole->addWidget(buttons);
  enable_seat_rows();
  whole->setSizeConstraint(QLayout::SetFixedSize);
}

Settings SettingsDialog::values() const {
  Settings s;
  s.number_of_players = from_qstring(players_->currentText());
  s.honor = from_qstring(honor_->text());
  // The box only takes whole numbers from 1 up, but it can be left empty:
  // an empty pool would never end the game, so the initial pool stands in.
  if (!valid_honor(s.honor)) s.honor = Settings{}.honor;
  // A name the board cannot show plays under the seat's own name.
  for (std::size_t k = 0; k < names_.size(); ++k) {
    const std::string name = from_qstring(names_[k]->text().trimmed());
    if (valid_name(name)) s.names[k] = name;
  }
  s.sort_center = sort_->isChecked();
  return s;
}

void SettingsDialog::set_values(const Settings& settings) {
  const int index = players_->findText(to_qstring(settings.number_of_players));
  if (index >= 0) players_->setCurrentIndex(index);
  players_changed_ = false;
  honor_->setText(to_qstring(settings.honor));
  for (std::size_t k = 0; k < names_.size(); ++k) names_[k]->setText(to_qstring(settings.names[k]));
  sort_->setChecked(settings.sort_center);
}

ComputerLevels SettingsDialog::levels() const {
  ComputerLevels levels = kNormalLevels;
  for (std::size_t k = 0; k < levels.size(); ++k) {
    const std::string name = from_qstring(levels_[k]->currentData().toString());
    levels[k] = level_from_name(name).value_or(Level::normal);
  }
  return levels;
}

void SettingsDialog::set_levels(const ComputerLevels& levels) {
  for (std::size_t k = 0; k < levels.size(); ++k) {
    levels_[k]->setCurrentIndex(levels_[k]->findData(to_qstring(level_name(levels[k]))));
  }
}

// The pool follows a change of the number of players, and says so; the
// same number chosen again leaves a pool the person set alone.
void SettingsDialog::players_chosen(int index) {
  const bool changed = std::exchange(players_changed_, false);
  const QString pool = QString::number(default_honor(players_->itemText(index).toInt()));
  if (!changed || honor_->text() == pool) return;
  honor_->setText(pool);
  tell(QStringLiteral("The honor pool is now %1, as suits %2 players; you can change it.")
           .arg(pool, players_->currentText()));
}

void SettingsDialog::enable_seat_rows() {
  const int players = players_->currentText().toInt();
  for (std::size_t k = 1; k < names_.size(); ++k) {
    const bool in_play = static_cast<int>(k) < players;
    names_[k]->setEnabled(in_play);
    levels_[k - 1]->setEnabled(in_play);
  }
}

void SettingsDialog::tell(const QString& text) {
  note_->setText(text);
  note_->show();
}

std::filesystem::path SettingsDialog::save(std::string& why) const {
  if (!not_kept_.empty()) {
    why = not_kept_;
    return file_;
  }
  if (!write_file_safely(file_, settings_file_text(values()), why)) return file_;
  if (!write_file_safely(levels_file_, level_file_text(levels()), why)) return levels_file_;
  return {};
}

void SettingsDialog::save_clicked() {
  unsaved_ = save(unsaved_why_);
  hide();
  emit saved(unsaved_.empty());
}

}  // namespace zarnith::ui
