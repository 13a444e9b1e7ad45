#include "kit/forms/form_picture.h"

#include <algorithm>
#include <cctype>

namespace ohmara {
namespace {

constexpr unsigned char kBullet = 7;
constexpr unsigned char kTrack = 176;
constexpr unsigned char kThumb = 178;
constexpr unsigned char kLowerHalf = 220;
constexpr unsigned char kUpperHalf = 223;

// Single-line frame pieces.
constexpr unsigned char kTopLeft = 218, kTopRight = 191, kBottomLeft = 192, kBottomRight = 217;
constexpr unsigned char kSide = 179, kLine = 196;

int Length(std::string_view text) { return static_cast<int>(text.size()); }

int Colour(const FieldLook& look) { return look.isActive ? look.active : look.normal; }
int Hot(const FieldLook& look) { return look.isActive ? look.normal : look.active; }

class Painter {
 public:
  explicit Painter(FieldPicture& picture) : picture_(picture) {}
  void Put(int row, int column, unsigned char ch, int attribute) {
    picture_.push_back({row, column, Cell{ch, static_cast<unsigned char>(attribute)}});
  }
  void Text(int row, int column, std::string_view text, int attribute) {
    for (char ch : text) Put(row, column++, static_cast<unsigned char>(ch), attribute);
  }
  // A caption with its hot letter (at hot, or -1) in its own colour.
  void Caption(int row, int column, std::string_view caption, int hot, int attribute,
               int hotAttribute) {
    for (int i = 0; i < Length(caption); ++i) {
      Put(row, column + i, static_cast<unsigned char>(caption[static_cast<std::size_t>(i)]),
          i == hot ? hotAttribute : attribute);
    }
  }

 private:
  FieldPicture& picture_;
};

void DrawScrollBar(Painter& p, const FieldRecord& f, const FieldLook& look, bool vertical) {
  const int length = f.width;
  if (length <= 0) return;
  const int track = ScrollTrack(f);
  const int thumb = track > 0 ? std::clamp(look.value, 1, track) : 0;
  for (int i = 0; i < length; ++i) {
    unsigned char ch = kTrack;
    if (i == 0) {
      ch = vertical ? 24 : 27;
    } else if (i == length - 1) {
      ch = vertical ? 25 : 26;
    } else if (i == thumb) {
      ch = kThumb;
    }
    if (vertical) {
      p.Put(f.row + i, f.column, ch, Colour(look));
    } else {
      p.Put(f.row, f.column + i, ch, Colour(look));
    }
  }
}

void DrawFrame(Painter& p, int top, int left, int rows, int columns, int attribute) {
  const int bottom = top + rows - 1, right = left + columns - 1;
  for (int c = left + 1; c < right; ++c) {
    p.Put(top, c, kLine, attribute);
    p.Put(bottom, c, kLine, attribute);
  }
  for (int r = top + 1; r < bottom; ++r) {
    p.Put(r, left, kSide, attribute);
    p.Put(r, right, kSide, attribute);
  }
  p.Put(top, left, kTopLeft, attribute);
  p.Put(top, right, kTopRight, attribute);
  p.Put(bottom, left, kBottomLeft, attribute);
  p.Put(bottom, right, kBottomRight, attribute);
}

void DrawFramedButton(Painter& p, const FieldRecord& f, const FieldLook& look) {
  const std::string_view caption = f.ShownCaption();
  const int columns = std::max<int>(f.width, Length(caption) + 4);
  DrawFrame(p, f.row, f.column, 3, columns, Colour(look));
  const int inside = columns - 2;
  const int lead = (inside - Length(caption)) / 2;
  p.Text(f.row + 1, f.column + 1, std::string(static_cast<std::size_t>(lead), ' '), Colour(look));
  p.Caption(f.row + 1, f.column + 1 + lead, caption, HotLetterPosition(f), Colour(look), Hot(look));
  const int after = inside - lead - Length(caption);
  p.Text(f.row + 1, f.column + 1 + lead + Length(caption),
         std::string(static_cast<std::size_t>(after), ' '), Colour(look));
}

void DrawListBox(Painter& p, const FieldRecord& f, const FieldLook& look) {
  const int rows = ListRows(f);
  const int width = std::max<int>(f.secondSize, 1);
  DrawFrame(p, f.row, f.column, rows + 2, width + 2, Colour(look));
  const std::string_view caption = f.ShownCaption().substr(0, static_cast<std::size_t>(width));
  p.Caption(f.row, f.column + 1, caption, HotLetterPosition(f), Colour(look), Hot(look));
  for (int i = 0; i < rows; ++i) {
    const int index = look.firstRow + i;
    std::string text;
    if (index >= 0 && index < static_cast<int>(look.rows.size())) {
      text = look.rows[static_cast<std::size_t>(index)].substr(0, static_cast<std::size_t>(width));
    }
    text.resize(static_cast<std::size_t>(width), ' ');
    p.Text(f.row + 1 + i, f.column + 1, text, index + 1 == look.value ? look.active : look.normal);
  }
}

void DrawRaisedButton(Painter& p, const FieldRecord& f, const FieldLook& look) {
  const std::string_view caption = f.ShownCaption();
  const int length = Length(caption) + 2;
  p.Put(f.row, f.column, ' ', Colour(look));
  p.Caption(f.row, f.column + 1, caption, HotLetterPosition(f), Colour(look), Hot(look));
  p.Put(f.row, f.column + length - 1, ' ', Colour(look));
  p.Put(f.row, f.column + length, kLowerHalf, look.shadowColour);
  for (int c = f.column + 1; c <= f.column + length; ++c) {
    p.Put(f.row + 1, c, kUpperHalf, look.shadowColour);
  }
}

}  // namespace

int HotLetterPosition(const FieldRecord& field) {
  if (field.hotLetter == 0) return -1;
  const std::string_view caption = field.ShownCaption();
  const int wanted = std::tolower(field.hotLetter);
  for (int i = 0; i < Length(caption); ++i) {
    if (std::tolower(static_cast<unsigned char>(caption[static_cast<std::size_t>(i)])) == wanted) {
      return i;
    }
  }
  return -1;
}

int ListRows(const FieldRecord& field) { return std::max<int>(field.width, 1); }

int ScrollTrack(const FieldRecord& field) { return std::max(field.width - 2, 0); }

FieldPicture DrawField(const FieldRecord& f, const FieldLook& look) {
  FieldPicture picture;
  Painter p(picture);
  const std::string_view caption = f.ShownCaption();
  const int hot = HotLetterPosition(f);
  switch (static_cast<FieldKind>(f.fieldType)) {
    case FieldKind::Edit:
      p.Text(f.row, f.column, look.text, Colour(look));
      break;
    case FieldKind::PushButton:
      p.Text(f.row, f.column, "< ", Colour(look));
      p.Caption(f.row, f.column + 2, caption, hot, Colour(look), Hot(look));
      p.Text(f.row, f.column + 2 + Length(caption), " >", Colour(look));
      break;
    case FieldKind::CheckBox:
    case FieldKind::RadioButton: {
      const bool check = f.fieldType == static_cast<int>(FieldKind::CheckBox);
      const unsigned char mark = look.set ? (check ? 'X' : kBullet) : ' ';
      p.Put(f.row, f.column, check ? '[' : '(', Colour(look));
      p.Put(f.row, f.column + 1, mark, Colour(look));
      p.Text(f.row, f.column + 2, check ? "] " : ") ", Colour(look));
      p.Caption(f.row, f.column + 4, caption, hot, Colour(look), Hot(look));
      break;
    }
    case FieldKind::VerticalScrollBar:
    case FieldKind::HorizontalScrollBar:
      DrawScrollBar(p, f, look, f.fieldType == static_cast<int>(FieldKind::VerticalScrollBar));
      break;
    case FieldKind::FramedPushButton:
      DrawFramedButton(p, f, look);
      break;
    case FieldKind::ListBox:
      DrawListBox(p, f, look);
      break;
    case FieldKind::RaisedPushButton:
      DrawRaisedButton(p, f, look);
      break;
    case FieldKind::ClickArea:
    default:
      break;
  }
  return picture;
}

ScreenRect FieldArea(const FieldRecord& f) {
  const int captionWidth = Length(f.ShownCaption()) + 4;
  const int width = std::max<int>(f.width, 1);
  switch (static_cast<FieldKind>(f.fieldType)) {
    case FieldKind::Edit:
      return {f.row, f.column, f.row, f.column + width - 1};
    case FieldKind::PushButton:
    case FieldKind::CheckBox:
    case FieldKind::RadioButton:
      return {f.row, f.column, f.row, f.column + std::max<int>(f.width, captionWidth) - 1};
    case FieldKind::ClickArea:
      return {f.row, f.column, f.row + std::max<int>(f.secondSize, 1) - 1, f.column + width - 1};
    case FieldKind::VerticalScrollBar:
      return {f.row, f.column, f.row + width - 1, f.column};
    case FieldKind::HorizontalScrollBar:
      return {f.row, f.column, f.row, f.column + width - 1};
    case FieldKind::FramedPushButton:
      return {f.row, f.column, f.row + 2, f.column + std::max<int>(f.width, captionWidth) - 1};
    case FieldKind::ListBox:
      return {f.row, f.column, f.row + ListRows(f) + 1,
              f.column + std::max<int>(f.secondSize, 1) + 1};
    case FieldKind::RaisedPushButton:
      return {f.row, f.column, f.row + 1, f.column + captionWidth - 2};
  }
  return {1, 1, 0, 0};
}

}  // namespace ohmara
