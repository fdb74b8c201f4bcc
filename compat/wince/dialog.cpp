/*
 * Runs modal dialogs without child windows: a template is parsed into a list of controls, which
 * are drawn and hit-tested here. DialogBoxIndirectParamW keeps the Dialog on its own stack, enters
 * it in running and pumps messages until EndDialog marks it ended; taps and keys reach the
 * dialog's procedure as WM_COMMAND. Calls that take a dialog handle look their state up in
 * running, so they fail or do nothing once the dialog has left it. A procedure may open another
 * dialog, whose loop then runs inside the outer one.
 */
#include "wince/dialog.h"
#include "win32/input.h"
#include "win32/msgbox.h"

#include "backend/utf16.h"
#include "wince/resources.h"
#include "wince/screen.h"
#include "wince/window.h"

#include "common/LittleEndian.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// The class ordinals a template stores for its controls. A control of another class is kept in the
// list, but nothing is drawn for it and taps pass through it.
const int kButtonClass = 0x80, kEditClass = 0x81, kStaticClass = 0x82;

// Rectangles are in client pixels, the same coordinates as the stylus messages, so drawing and
// hit-testing use them unchanged.
struct Control {
  DWORD style;
  RECT rect;
  int id, kind;
  std::basic_string<WCHAR> text;
  bool checked = false;
  int scroll = 0; // edit boxes: first line shown
};

struct Dialog {
  HWND window;
  DLGPROC proc;
  std::vector<Control> controls;
  bool ended = false;
  INT_PTR result = 0;
  int dragY = -1; // a stylus drag on the edit box: where it was last
  // -1 when the press fell in the upper half of the edit box, 1 in the lower; Release multiplies
  // it into a scroll distance.
  int pressedHalf = 0;
  // Set once a drag has covered a whole line, so that lifting the stylus does not count as a tap
  // as well.
  bool dragged = false;
};
// Innermost dialog last. The entries point at stack objects, so each must be erased before its
// DialogBoxIndirectParamW returns.
std::vector<Dialog *> running;

// Division drops the half pixel: 7 units give 10 pixels. ReadTemplate therefore converts x + cx as
// one sum, so neighbours that share an edge in units still share it in pixels.
int Pixels(int units) { return units * 3 / 2; }

Dialog *Find(HWND window) {
  for (Dialog *d : running)
    if (d->window == window)
      return d;
  return nullptr;
}
// The first control wins when ids repeat. The pointer goes into the controls vector, which does
// not grow after ReadTemplate.
Control *Item(HWND window, int id) {
  Dialog *d = Find(window);
  if (!d)
    return nullptr;
  for (Control &c : d->controls)
    if (c.id == id)
      return &c;
  return nullptr;
}

// Template reader over the resource's bytes; every read is checked against the end.
struct Reader {
  const BYTE *start, *p, *end;
  bool ok = true;
  WORD Word() {
    // Past the end a read gives 0 and leaves ok false for good, so callers can read a whole record
    // and test ok once.
    if (p + 2 > end)
      return ok = false, 0;
    WORD w = GetLE16(p);
    p += 2;
    return w;
  }
  DWORD Dword() { return Word() | DWORD(Word()) << 16; }
  // Rounds up to four bytes counted from the template's start, not from the memory address: offset
  // 18, right after the fixed header, becomes 20.
  void Align() { p = start + ((p - start + 3) & ~3); }
  // An ordinal (0xFFFF, then the number) or UTF-16 text; answers the ordinal, -1 for text.
  int NameOrOrdinal(std::basic_string<WCHAR> *text) {
    WORD first = Word();
    if (first == 0xFFFF)
      return Word();
    // A first word of 0 is an empty name and ends the loop at once; a text cut off by the end of
    // the data stops on ok.
    for (WORD c = first; ok && c; c = Word())
      if (text)
        *text += WCHAR(c);
    return -1;
  }
};

bool ReadTemplate(const DLGTEMPLATE *t, Dialog &d, RECT &bounds, std::basic_string<WCHAR> &title) {
  const BYTE *start = reinterpret_cast<const BYTE *>(t);
  DWORD size = compat::ResourceSizeOf(t); // a template built in memory carries no length
  Reader r{start, start, start + (size ? size : sizeof(DLGTEMPLATE) + 0x1000)};
  DWORD style = r.Dword();
  r.Dword();
  WORD count = r.Word();
  short x = short(r.Word()), y = short(r.Word()), cx = short(r.Word()), cy = short(r.Word());
  bounds = {Pixels(x), Pixels(y), Pixels(x + cx), Pixels(y + cy)};
  r.NameOrOrdinal(nullptr); // menu
  r.NameOrOrdinal(nullptr); // class
  r.NameOrOrdinal(&title);
  // The font's size and face name are present only with this style. They must be read past or the
  // first control would start at the wrong offset.
  if (style & DS_SETFONT) {
    r.Word();
    r.NameOrOrdinal(nullptr);
  }
  // Controls beyond the 256th are left out without failing the template.
  for (WORD i = 0; i < count && r.ok && i < 256; ++i) {
    r.Align();
    Control c{};
    c.style = r.Dword();
    r.Dword();
    short ix = short(r.Word()), iy = short(r.Word()), icx = short(r.Word()), icy = short(r.Word());
    c.rect = {Pixels(ix), Pixels(iy), Pixels(ix + icx), Pixels(iy + icy)};
    // Sign-extended, so the usual 0xFFFF of unnamed statics is stored as -1 and matches a caller
    // that passes -1.
    c.id = short(r.Word());
    c.kind = r.NameOrOrdinal(nullptr);
    r.NameOrOrdinal(&c.text);
    // The length of the creation data, which is skipped to reach the next item.
    WORD extra = r.Word();
    r.p += extra;
    d.controls.push_back(c);
  }
  return r.ok;
}

// The button type sits in the low four style bits. Other classes give -1, as the same bits mean
// something else for them, so a result of 0 or more also tests for a button.
int ButtonKind(const Control &c) { return c.kind == kButtonClass ? int(c.style & 0xF) : -1; }

void Fill(HDC dc, RECT r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// The one-pixel border lies inside the rectangle, whose right and bottom are exclusive.
void Frame(HDC dc, RECT r) {
  Fill(dc, {r.left, r.top, r.right, r.top + 1}, 0);
  Fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, 0);
  Fill(dc, {r.left, r.top, r.left + 1, r.bottom}, 0);
  Fill(dc, {r.right - 1, r.top, r.right, r.bottom}, 0);
}

// At least 1, because scrolling and page sizes divide by it.
int LineHeight(HDC dc) {
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  return std::max<int>(1, tm.tmHeight);
}

// An edit box with a vertical scroll bar: arrows at its ends, the thumb in the track between.
constexpr int kScrollBarWidth = 11;
bool HasScrollBar(const Control &c) { return c.kind == kEditClass && (c.style & WS_VSCROLL); }
// The bar stays inside the box's border: with a right edge of 200 it spans 188 to 199,
// DrawScrollBar puts its dividing line at 187, and TextRight ends the text at 185.
RECT ScrollBarOf(const Control &c) { return {c.rect.right - kScrollBarWidth - 1, c.rect.top + 1, c.rect.right - 1, c.rect.bottom - 1}; }
// The edit box's text column, left of its scroll bar.
int TextRight(const Control &c) { return (HasScrollBar(c) ? ScrollBarOf(c).left : c.rect.right) - 3; }

// How far an edit box scrolls: its last line may come to its bottom, no further.
int MaxScroll(HWND window, const Control &c) {
  HDC dc = GetDC(window);
  int line = LineHeight(dc);
  RECT text{c.rect.left + 3, 0, TextRight(c), 0};
  DrawTextW(dc, c.text.c_str(), int(c.text.size()), &text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
  ReleaseDC(window, dc);
  // Rounded up, so a partly filled line counts. With lines of 12 pixels, text 240 high is 20
  // lines; a box 100 high shows (100 - 4) / 12 = 8 of them, so it scrolls by at most 12. The 4 is
  // the margin of 2 above and below the text.
  int lines = (text.bottom - text.top + line - 1) / line;
  int visible = std::max(1, int(c.rect.bottom - c.rect.top - 4) / line);
  return std::max(0, lines - visible);
}

// Where a control's text goes and how it is laid out there (the edit box scrolls: its own).
struct TextPlace {
  RECT rect;
  UINT format;
};
int CheckBoxSize(const RECT &r) { return std::min<int>(11, r.bottom - r.top); }
int VisibleLines(HWND window, const Control &c) {
  HDC dc = GetDC(window);
  int line = LineHeight(dc);
  ReleaseDC(window, dc);
  return std::max(1, int(c.rect.bottom - c.rect.top - 4) / line);
}

// Shared by DrawControl and DialogTextsCut, so what is measured is the place that is drawn.
// Answers false, leaving place alone, for edit boxes and unknown kinds.
bool PlaceText(const Control &c, TextPlace &place) {
  const RECT &r = c.rect;
  UINT align = (c.style & 3) == SS_CENTER ? DT_CENTER : (c.style & 3) == SS_RIGHT ? DT_RIGHT : DT_LEFT;
  int kind = ButtonKind(c);
  if (c.kind == kStaticClass)
    place = {r, align | DT_WORDBREAK};
  else if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON)
    place = {{r.left + 1, r.top, r.right - 1, r.bottom}, DT_CENTER | DT_VCENTER | DT_SINGLELINE};
  else if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON)
    place = {{r.left + CheckBoxSize(r) + 4, r.top, r.right, r.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE};
  else if (kind == BS_GROUPBOX)
    place = {{r.left + 6, r.top, r.right, r.top + 14}, DT_LEFT | DT_SINGLELINE};
  else
    return false;
  return true;
}

// A disc of the given diameter, row by row, so it is the same on every screen.
void Disc(HDC dc, int left, int top, int diameter, COLORREF colour) {
  const double radius = diameter / 2.0;
  for (int row = 0; row < diameter; ++row) {
    // Measured at the middle of the pixel row. For diameter 11 the first row has dy = -5 and half
    // about 2.29, so it fills columns 3 to 7; the middle row fills all 11. A diameter of 0 or less
    // draws nothing.
    const double dy = row + 0.5 - radius;
    const double half = std::sqrt(std::max(0.0, radius * radius - dy * dy));
    const int from = int(std::lround(radius - half)), to = int(std::lround(radius + half));
    if (to > from)
      Fill(dc, {left + from, top + row, left + to, top + row + 1}, colour);
  }
}

void Arrow(HDC dc, RECT box, bool up) {
  const int middle = (box.left + box.right) / 2, height = 3;
  const int top = (box.top + box.bottom - height) / 2;
  for (int row = 0; row < height; ++row) {
    // The rows are 3, 5 and 7 pixels wide from the tip, taken in reverse for the arrow down.
    const int half = up ? row : height - 1 - row;
    Fill(dc, {middle - half - 1, top + row, middle + half + 2, top + row + 1}, 0);
  }
}

void DrawScrollBar(HDC dc, HWND window, const Control &c) {
  const RECT bar = ScrollBarOf(c);
  const int width = bar.right - bar.left;
  Fill(dc, {bar.left - 1, bar.top, bar.left, bar.bottom}, 0);
  const RECT upArrow{bar.left, bar.top, bar.right, bar.top + width};
  const RECT downArrow{bar.left, bar.bottom - width, bar.right, bar.bottom};
  Fill(dc, {bar.left, upArrow.bottom, bar.right, downArrow.top}, RGB(208, 208, 208));
  Fill(dc, {bar.left, upArrow.bottom - 1, bar.right, upArrow.bottom}, 0);
  Fill(dc, {bar.left, downArrow.top, bar.right, downArrow.top + 1}, 0);
  Arrow(dc, upArrow, true);
  Arrow(dc, downArrow, false);
  const int track = downArrow.top - upArrow.bottom, most = MaxScroll(window, c);
  const int visible = VisibleLines(window, c), lines = visible + most;
  // The thumb takes the visible share of the track, but at least 6 pixels, and its offset runs
  // from 0 to track - thumb. With a track of 100, 8 lines visible and 12 to scroll, it is 40 tall,
  // and at scroll 6 it starts 30 down. Press repeats this sum to tell the thumb from the track;
  // change both together.
  const int thumb = std::max(6, track * visible / std::max(1, lines));
  const int top = upArrow.bottom + (most ? (track - thumb) * c.scroll / most : 0);
  const RECT knob{bar.left, top, bar.right, top + thumb};
  Fill(dc, knob, RGB(255, 255, 255));
  Frame(dc, knob);
}

void DrawControl(HDC dc, const Control &c, HWND window) {
  RECT r = c.rect;
  int kind = ButtonKind(c);
  TextPlace place{};
  const bool hasText = PlaceText(c, place);
  if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON) {
    Frame(dc, r);
  } else if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) {
    int box = CheckBoxSize(r), top = (r.top + r.bottom - box) / 2;
    Disc(dc, r.left, top, box, 0);
    // A white disc one pixel smaller all round leaves the black one showing as a ring.
    Disc(dc, r.left + 1, top + 1, box - 2, RGB(255, 255, 255));
    if (c.checked)
      Disc(dc, r.left + 3, top + 3, box - 6, 0);
  } else if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX) {
    int box = CheckBoxSize(r), top = (r.top + r.bottom - box) / 2;
    Frame(dc, {r.left, top, r.left + box, top + box});
    if (c.checked)
      Fill(dc, {r.left + 3, top + 3, r.left + box - 3, top + box - 3}, 0);
  } else if (kind == BS_GROUPBOX) {
    Frame(dc, {r.left, r.top + 6, r.right, r.bottom});
  } else if (c.kind == kEditClass) {
    Frame(dc, r);
    // The lines scrolled past are clipped at the box, so the first one shown sits at its top.
    int saved = SaveDC(dc);
    IntersectClipRect(dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
    // The text starts above the box by the height of the lines scrolled past: at scroll 3 with
    // 12-pixel lines, 36 pixels higher.
    RECT inner{r.left + 3, r.top + 2 - c.scroll * LineHeight(dc), TextRight(c), r.bottom - 2};
    DrawTextW(dc, c.text.c_str(), int(c.text.size()), &inner, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    RestoreDC(dc, saved);
    if (HasScrollBar(c))
      DrawScrollBar(dc, window, c);
  }
  if (hasText)
    DrawTextW(dc, c.text.c_str(), int(c.text.size()), &place.rect, place.format);
}

// Repaints from a white background, since text is drawn transparently and would otherwise pile up
// on the old text. Later controls are painted over earlier ones. It does not present the screen
// itself.
void Redraw(Dialog &d) {
  HDC dc = GetDC(d.window);
  RECT client{};
  GetClientRect(d.window, &client);
  Fill(dc, client, RGB(255, 255, 255));
  Frame(dc, client);
  SetBkMode(dc, TRANSPARENT);
  for (const Control &c : d.controls)
    DrawControl(dc, c, d.window);
  ReleaseDC(d.window, dc);
}

// The first edit box of the template is the one that keys, wheel, drags and the scroll bar move.
Control *EditBox(Dialog &d) {
  for (Control &c : d.controls)
    if (c.kind == kEditClass)
      return &c;
  return nullptr;
}

void ScrollBy(Dialog &d, int lines) {
  Control *c = EditBox(d);
  if (!c || lines == 0)
    return;
  int scroll = std::clamp(c->scroll + lines, 0, MaxScroll(d.window, *c));
  // At either end nothing changes, so nothing is redrawn.
  if (scroll == c->scroll)
    return;
  c->scroll = scroll;
  Redraw(d);
  compat::PresentHandheldScreen();
}

// Following the stylus: the text moves with it, a line at a time.
void Drag(Dialog &d, int y) {
  Control *c = EditBox(d);
  if (!c || d.dragY < 0)
    return;
  HDC dc = GetDC(d.window);
  int line = LineHeight(dc);
  ReleaseDC(d.window, dc);
  // Whole lines only; the remainder stays in dragY for the next move. From 100 to 70 with 12-pixel
  // lines gives 2 lines and leaves dragY at 76, so the last 6 pixels still count. Moving up gives
  // a positive number and scrolls on through the text.
  int lines = (d.dragY - y) / line;
  if (lines == 0)
    return;
  d.dragged = true;
  d.dragY -= lines * line;
  ScrollBy(d, lines);
}

void Release(Dialog &d) {
  // A tap without a drag moves three lines, back or on by the half that was pressed.
  if (d.dragY >= 0 && !d.dragged)
    ScrollBy(d, 3 * d.pressedHalf);
  d.dragY = -1;
}

// Used as a yes or no: the id when a button carries it, otherwise 0. A static text with the same
// id does not count.
int ControlWith(const Dialog &d, int id) {
  for (const Control &c : d.controls)
    if (c.id == id && ButtonKind(c) >= 0)
      return c.id;
  return 0;
}

// Enter is the default button (OK when none is marked), Escape is Cancel, or OK in a
// dialog that has only OK; the arrows and page keys scroll the text.
bool Key(Dialog &d, WPARAM key) {
  int line = 0, command = 0;
  switch (key) {
  case VK_RETURN:
    command = IDOK;
    for (const Control &c : d.controls)
      if (ButtonKind(c) == BS_DEFPUSHBUTTON)
        command = c.id;
    break;
  case VK_ESCAPE:
    // With neither button present, Escape still sends IDCANCEL, so the procedure can close the
    // dialog.
    command = ControlWith(d, IDCANCEL) || !ControlWith(d, IDOK) ? IDCANCEL : IDOK;
    break;
  case VK_UP: line = -1; break;
  case VK_DOWN: line = 1; break;
  case VK_PRIOR: line = -5; break;
  case VK_NEXT: line = 5; break;
  default: return false;
  }
  // A command of 0 means that the key scrolls. The known keys report true even when there is
  // nothing to scroll, which keeps them from being dispatched.
  if (command)
    d.proc(d.window, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
  else
    ScrollBy(d, line);
  return true;
}

// Every dialog lies in the program area between the title bar and the menu bar, moved in
// (and cut to its size only when larger), whatever its template or its procedure asked.
void FitIntoProgramArea(HWND window) {
  RECT r{};
  if (!GetWindowRect(window, &r))
    return;
  const int top = kHandheldBarHeight, bottom = kHandheldScreenHeight - kHandheldBarHeight;
  // The size is cut before the position is clamped, so the upper limit of each clamp cannot fall
  // below its lower one.
  int width = std::min<int>(r.right - r.left, kHandheldScreenWidth), height = std::min<int>(r.bottom - r.top, bottom - top);
  int x = std::clamp<int>(r.left, 0, kHandheldScreenWidth - width), y = std::clamp<int>(r.top, top, bottom - height);
  if (x != r.left || y != r.top || width != r.right - r.left || height != r.bottom - r.top)
    MoveWindow(window, x, y, width, height, TRUE);
}

void Press(Dialog &d, int x, int y, LPARAM lParam) {
  // Backwards, so that of overlapping controls the one painted last gets the tap.
  for (auto it = d.controls.rbegin(); it != d.controls.rend(); ++it) {
    Control &c = *it;
    if (x < c.rect.left || x >= c.rect.right || y < c.rect.top || y >= c.rect.bottom)
      continue;
    int kind = ButtonKind(c);
    // Tested before the edit box as a whole, because the bar lies inside its rectangle and would
    // otherwise start a drag.
    if (HasScrollBar(c) && x >= ScrollBarOf(c).left) {
      // The arrows move a line, the track above or below the thumb a page.
      const RECT bar = ScrollBarOf(c);
      const int width = bar.right - bar.left, page = VisibleLines(d.window, c);
      const int track = bar.bottom - bar.top - 2 * width, most = MaxScroll(d.window, c);
      const int thumb = std::max(6, track * page / std::max(1, page + most));
      const int thumbTop = bar.top + width + (most ? (track - thumb) * c.scroll / most : 0);
      ScrollBy(d, y < bar.top + width ? -1 : y >= bar.bottom - width ? 1 : y < thumbTop ? -page : y >= thumbTop + thumb ? page : 0);
      return;
    }
    if (c.kind == kEditClass) {
      d.dragY = y; // a drag scrolls it, a tap without one pages (upper half back, lower half on)
      d.pressedHalf = y < (c.rect.top + c.rect.bottom) / 2 ? -1 : 1;
      d.dragged = false;
      return;
    }
    // The automatic kinds change state before the procedure hears of the click, so
    // IsDlgButtonChecked already gives the new state there. Plain check boxes and radio buttons
    // are left for the procedure to set.
    if (kind == BS_AUTOCHECKBOX)
      c.checked = !c.checked;
    if (kind == BS_AUTORADIOBUTTON)
      CheckRadioButton(d.window, c.id, c.id, c.id);
    // Statics and group boxes let the tap through to what lies beneath them; if no control takes
    // it, the procedure gets a plain WM_LBUTTONDOWN.
    if (kind < 0 || kind == BS_GROUPBOX)
      continue;
    Redraw(d);
    d.proc(d.window, WM_COMMAND, MAKEWPARAM(c.id, BN_CLICKED), 0);
    return;
  }
  d.proc(d.window, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
}

// While CreateWindowExA runs, the dialog is not yet in running, so creation messages take the
// default path. Otherwise a nonzero answer from the procedure means handled, and zero hands the
// message to DefWindowProcA.
LRESULT DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Dialog *d = Find(window);
  if (d && message != WM_NCCREATE && message != WM_CREATE && d->proc(window, message, wParam, lParam))
    return TRUE;
  return DefWindowProcA(window, message, wParam, lParam);
}
} // namespace

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DLGTEMPLATE *t, HWND owner, DLGPROC proc, LPARAM param) {
  if (!t || !proc)
    return -1;
  WNDCLASSA dialogClass{};
  dialogClass.lpfnWndProc = DialogWindowProc;
  dialogClass.lpszClassName = "Dialog";
  RegisterClassA(&dialogClass); // fails harmlessly when it exists
  Dialog d{nullptr, proc, {}};
  RECT bounds{};
  std::basic_string<WCHAR> title;
  if (!ReadTemplate(t, d, bounds, title))
    return -1;
  std::string narrowTitle = compat::NarrowOf(title.c_str());
  d.window = CreateWindowExA(0, "Dialog", narrowTitle.c_str(), 0, bounds.left, bounds.top, bounds.right - bounds.left,
                             bounds.bottom - bounds.top, owner, nullptr, instance, nullptr);
  if (!d.window)
    return -1;
  // Entered before WM_INITDIALOG, since the procedure fills its controls by handle there and the
  // lookup goes through running.
  running.push_back(&d);
  FitIntoProgramArea(d.window);
  proc(d.window, WM_INITDIALOG, 0, param);
  // Fitted again, as the procedure may have moved or resized the window during WM_INITDIALOG.
  FitIntoProgramArea(d.window);
  Redraw(d);
  compat::PresentHandheldScreen();
  // EndDialog may already have been called in WM_INITDIALOG; the loop is then skipped.
  while (!d.ended) {
    MSG m;
    if (!GetMessageA(&m, nullptr, 0, 0)) {
      // WM_QUIT is consumed by this loop, so it is posted again; nested dialogs unwind one after
      // another this way, each returning -1 unless already ended.
      PostQuitMessage(int(m.wParam)); // the program's own loop ends on it
      break;
    }
    bool mouse = m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST;
    if (mouse && m.hwnd == d.window && m.message == WM_LBUTTONDOWN)
      Press(d, GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam), m.lParam);
    if (mouse && m.hwnd == d.window && m.message == WM_MOUSEMOVE && (m.wParam & MK_LBUTTON))
      Drag(d, GET_Y_LPARAM(m.lParam));
    if (mouse && m.hwnd == d.window && m.message == WM_LBUTTONUP)
      Release(d);
    if (mouse && m.hwnd == d.window && m.message == WM_MOUSEWHEEL)
      ScrollBy(d, -3 * GET_WHEEL_DELTA_WPARAM(m.wParam) / WHEEL_DELTA);
    if (m.message == WM_KEYDOWN && Key(d, m.wParam))
      continue; // the dialog takes the keys it knows, whichever window has the focus
    // Mouse messages for the dialog were dealt with above, and those for the owner are dropped.
    // Everything else, timers included, is dispatched as usual.
    if (mouse && (m.hwnd == d.window || m.hwnd == owner))
      continue; // the dialog is modal
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  // Removed before the window is destroyed, so messages sent by DestroyWindow no longer reach the
  // procedure.
  running.erase(std::find(running.begin(), running.end(), &d));
  DestroyWindow(d.window);
  compat::PresentHandheldScreen();
  return d.ended ? d.result : -1;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  Dialog *d = Find(dialog);
  if (!d)
    return FALSE;
  // Only marks the dialog. The window stays until the running handler returns and the loop looks
  // at ended again; a second call replaces the result.
  d->ended = true;
  d->result = result;
  return TRUE;
}

BOOL SetDlgItemTextW(HWND dialog, int id, const WCHAR *text) {
  Control *c = Item(dialog, id);
  if (!c)
    return FALSE;
  c->text = text ? text : reinterpret_cast<const WCHAR *>(u"");
  // Back to the top, since the old position could lie beyond the end of a shorter text.
  c->scroll = 0;
  Redraw(*Find(dialog));
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  Control *c = Item(dialog, id);
  return c && c->checked ? BST_CHECKED : BST_UNCHECKED;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  Control *c = Item(dialog, id);
  if (!c)
    return FALSE;
  // Values other than BST_CHECKED clear the mark.
  c->checked = check == BST_CHECKED;
  Redraw(*Find(dialog));
  return TRUE;
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  Dialog *d = Find(dialog);
  if (!d)
    return FALSE;
  // The radio buttons of the checked one's group (up to the next WS_GROUP), or the id range given.
  auto at = std::find_if(d->controls.begin(), d->controls.end(), [&](const Control &c) { return c.id == check; });
  if (at == d->controls.end())
    return FALSE;
  // Walks back to the control that opens the group and on to the next one with WS_GROUP. For 10
  // (WS_GROUP), 11, 12, then OK (WS_GROUP), checking 11 covers 10 to 12 and clears 10 and 12.
  auto begin = at, end = at + 1;
  while (begin != d->controls.begin() && !(begin->style & WS_GROUP))
    --begin;
  while (end != d->controls.end() && !(end->style & WS_GROUP))
    ++end;
  for (auto c = begin; c != end; ++c)
    if (ButtonKind(*c) == BS_AUTORADIOBUTTON || ButtonKind(*c) == BS_RADIOBUTTON || (c->id >= first && c->id <= last))
      c->checked = c->id == check;
  Redraw(*d);
  return TRUE;
}

BOOL SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags) {
  RECT r{};
  if (!GetWindowRect(window, &r))
    return FALSE;
  if (flags & SWP_NOMOVE)
    x = r.left, y = r.top;
  if (flags & SWP_NOSIZE)
    width = r.right - r.left, height = r.bottom - r.top;
  BOOL moved = MoveWindow(window, x, y, width, height, TRUE);
  // A dialog is put back into the program area even when its own procedure moves it, then
  // repainted. Other windows are only moved.
  if (Dialog *d = Find(window)) {
    FitIntoProgramArea(window);
    Redraw(*d);
  }
  return moved;
}

namespace compat {
HWND OpenDialog() { return running.empty() ? nullptr : running.back()->window; }
std::string DialogItemText(int id) {
  Control *c = running.empty() ? nullptr : Item(running.back()->window, id);
  return c ? NarrowOf(c->text.c_str()) : std::string();
}
int DialogItemFirstLine(int id) {
  Control *c = running.empty() ? nullptr : Item(running.back()->window, id);
  return c ? c->scroll : 0;
}
std::vector<std::string> DialogTextsCut() {
  std::vector<std::string> cut;
  if (running.empty())
    return cut;
  HWND window = running.back()->window;
  HDC dc = GetDC(window);
  for (const Control &c : running.back()->controls) {
    TextPlace place{};
    if (c.text.empty() || !PlaceText(c, place))
      continue;
    // Starts as the available place because DT_CALCRECT wraps at the given width. Wrapped text
    // then grows in height, and in width only for a word too long for the line; single-line text
    // grows in width, so height is checked for wrapped text alone.
    RECT needed = place.rect;
    DrawTextW(dc, c.text.c_str(), int(c.text.size()), &needed, place.format | DT_CALCRECT);
    const bool wide = needed.right - needed.left > place.rect.right - place.rect.left;
    const bool tall = (place.format & DT_WORDBREAK) && needed.bottom - needed.top > place.rect.bottom - place.rect.top;
    if (wide || tall)
      cut.push_back(NarrowOf(c.text.c_str()) + " (needs " + std::to_string(needed.right - needed.left) + " x " +
                    std::to_string(needed.bottom - needed.top) + ", has " +
                    std::to_string(place.rect.right - place.rect.left) + " x " +
                    std::to_string(place.rect.bottom - place.rect.top) + ")");
  }
  ReleaseDC(window, dc);
  return cut;
}
} // namespace compat
