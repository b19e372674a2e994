// The board's picture controls: a picture stretched to its box, a card box
// that remembers the card it shows, the yellow marker over a usable
// construct, and a button whose face is a picture.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include "cards/card_table.h"
#include "ui/pictures.h"

namespace zarnith::ui {

// A picture stretched to the box.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  PictureBox(const PictureStore& store, QWidget* parent);
  void set_picture(const QPixmap* picture);

 protected:
  void paintEvent(QPaintEvent* event) override;
  const PictureStore& store_;

 private:
  const QPixmap* picture_ = nullptr;
};

// A card image box. Its tag is the card it shows, or -1 when it shows none;
// a hidden box keeps its last card.
class CardBox : public PictureBox {
  Q_OBJECT
 public:
  CardBox(const PictureStore& store, QWidget* parent);

  CardId tag() const { return tag_; }
  void show_card(CardId card);
  // A word on the card's top corner, over its cost: how a computer seat came
  // by it ("Free") or what it did with it ("Used"). Empty: none.
  void set_mark(const QString& mark);
  QString mark() const { return mark_; }
  // A dimmed card is shown greyed over: a stock that has run out.
  void set_dimmed(bool dimmed);
  bool dimmed() const { return dimmed_; }
  // Forgets the card (tag -1) without touching visibility.
  void clear_card();
  // What a click on the box does, for a key that stands for the click.
  void click() { emit clicked(); }

 signals:
  // A press and release of the left button on the box.
  void clicked();
  // The pointer moved over the box, edges included.
  void hovered(CardId card);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CardId tag_ = kNoCard;
  bool pressed_ = false;
  bool dimmed_ = false;
  QString mark_;
};

// The yellow frame over the title band of a construct that can still be
// used. Clicks go through it to the construct.
class ConstructMarker : public QWidget {
  Q_OBJECT
 public:
  explicit ConstructMarker(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A button with a picture for a face, stretched to the button.
class PictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  PictureButton(const PictureStore& store, const QPixmap& face, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const PictureStore& store_;
  const QPixmap& face_;
};

// A player's name in the scoreboard: plain text, cut short with an ellipsis
// when the column cannot hold it all (the whole name is its tool tip).
class NameLabel : public QLabel {
  Q_OBJECT
 public:
  explicit NameLabel(QWidget* parent);
  void set_name(const QString& name);
  QString name() const { return name_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fit();
  QString name_;
};

// A label's text colour.
void set_text_colour(QLabel* label, const QColor& colour);
// A label drawn as a tag: white bold letters on a rounded patch of colour,
// which reads on any background.
void set_tag_colours(QLabel* label, const QColor& background);

}  // namespace zarnith::ui
