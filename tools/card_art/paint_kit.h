// Small helpers the picture painters share: fonts and a repeatable random source.
#pragma once

#include <QFont>
#include <QStringList>
#include <cstdint>
#include <random>
#include <string_view>

namespace zarnith::art {

// The same seed gives the same picture on every machine: mt19937 is fully specified, and the
// conversion to [0, 1) below does not depend on the standard library.
class Rng {
 public:
  explicit Rng(std::string_view seed) : engine_(hash(seed)) {}

  double unit() { return static_cast<double>(engine_() >> 8) / 16777216.0; }
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  int below(int n) { return static_cast<int>(unit() * n); }  // 0 to n - 1

 private:
  static std::uint32_t hash(std::string_view text) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char ch : text) h = (h ^ ch) * 16777619u;
    return h;
  }
  std::mt19937 engine_;
};

// Families are asked for by name and fontconfig falls back to whatever is installed. Hinting is
// off so that measured widths scale exactly with the painter's transform.
inline QFont make_font(const QStringList& families, int pixel_size, QFont::Weight weight) {
  QFont f;
  f.setFamilies(families);
  f.setPixelSize(pixel_size);
  f.setWeight(weight);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

inline QFont title_font(int pixel_size) {
  return make_font({"Roboto Slab", "DejaVu Serif"}, pixel_size, QFont::Bold);
}

inline QFont text_font(int pixel_size, QFont::Weight weight = QFont::Normal) {
  return make_font({"DejaVu Sans", "Liberation Sans"}, pixel_size, weight);
}

}  // namespace zarnith::art
