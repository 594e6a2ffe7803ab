#pragma once
// Controls: Parent apart from Owner, visibility, enabling, colours and font,
// tab order and focus, enter/exit and key events; the standard controls.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Classes.h"
#include "platform/ui/Cores.h"

class TWinControl;
class TCustomForm;
class TPopupMenu;

// Key codes and shift states as the key events carry them.
namespace Teclas {
constexpr uint16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_MENU = 18, VK_ESCAPE = 27,
                   VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
                   VK_INSERT = 45, VK_DELETE = 46, VK_ADD = 107, VK_SUBTRACT = 109, VK_F1 = 112;
}
using TShiftState = uint8_t;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4;

using TNotifyEvent = std::function<void(TComponent* Sender)>;
using TKeyEvent = std::function<void(TComponent* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TComponent* Sender, char32_t& Key)>;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TCursor { crDefault = 0, crHourGlass = -11, crHandPoint = -21 };
enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
constexpr int fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

class TFont : public TPersistent {
  KV_CLASSE
public:
  const std::string& Name() const { return FName; }
  void SetName(const std::string& Valor);
  int Size() const { return FSize; }
  void SetSize(int Valor);
  TColor Color() const { return FColor; }
  void SetColor(TColor Valor);
  int Style() const { return FStyle; }
  void SetStyle(int Valor);
  bool Bold() const { return (FStyle & fsBold) != 0; }
  void SetBold(bool Valor) { SetStyle(Valor ? FStyle | fsBold : FStyle & ~fsBold); }
  void Assign(const TFont& Outra);
  bool operator==(const TFont& O) const {
    return FName == O.FName && FSize == O.FSize && FColor == O.FColor && FStyle == O.FStyle;
  }
  std::function<void()> OnChange;

private:
  void Mudou() { if (OnChange) OnChange(); }
  std::string FName = "MS Sans Serif";
  int FSize = 8;
  TColor FColor = clWindowText;
  int FStyle = 0;
};

// A picture of Width x Height pixels, 0xAARRGGBB, rows from the top.
class TBitmap : public TPersistent {
  KV_CLASSE
public:
  TBitmap() = default;
  TBitmap(int Largura, int Altura, uint32_t Fundo = 0);
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Empty() const { return FPixels.empty(); }
  uint32_t Pixel(int X, int Y) const { return FPixels[static_cast<size_t>(Y) * FWidth + X]; }
  void SetPixel(int X, int Y, uint32_t Cor);
  const std::vector<uint32_t>& Pixels() const { return FPixels; }
  // The desktop icon theme's name for this picture; the screen shows the
  // theme's icon when the theme has it, else the pixels.
  const std::string& NomeIcone() const { return FNomeIcone; }
  void SetNomeIcone(const std::string& Valor) { FNomeIcone = Valor; }

private:
  int FWidth = 0, FHeight = 0;
  std::vector<uint32_t> FPixels;
  std::string FNomeIcone;
};

class TControl : public TComponent {
  KV_CLASSE
public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* Valor);

  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool Valor);
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool Valor);
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int Valor) { SetBounds(Valor, FTop, FWidth, FHeight); }
  void SetTop(int Valor) { SetBounds(FLeft, Valor, FWidth, FHeight); }
  void SetWidth(int Valor) { SetBounds(FLeft, FTop, Valor, FHeight); }
  void SetHeight(int Valor) { SetBounds(FLeft, FTop, FWidth, Valor); }
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  // The inner area; a control without a frame has its whole size.
  virtual int ClientWidth() const { return FWidth; }
  virtual int ClientHeight() const { return FHeight; }
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Valor) { FAlign = Valor; }
  int Cursor() const { return FCursor; }
  void SetCursor(int Valor) { FCursor = Valor; }

  TColor Color() const { return FColor; }
  void SetColor(TColor Valor);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool Valor);
  TFont* Font() const { return FFont.get(); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool Valor);

  const std::string& Caption() const { return FCaption; }
  virtual void SetCaption(const std::string& Valor) { FCaption = Valor; }
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& Valor) { FHint = Valor; }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool Valor) { FShowHint = Valor; }
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* Valor);

  // Visible, with every parent up to its form visible.
  bool Showing() const;
  virtual void Click();
  TNotifyEvent OnClick, OnDblClick;

  // Adopts the parent's colour and font where ParentColor/ParentFont are set.
  void AplicaDoPai();
  // Run by the back end each time it draws the control.
  virtual void Paint() {}

protected:
  virtual void FonteMudou() {}

public:

protected:
  void Notification(TComponent* Componente, TOperacao Operacao) override;
  TColor FColor = clWindow;

private:
  friend class TWinControl;
  TWinControl* FParent = nullptr;
  bool FVisible = true, FEnabled = true;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TAlign FAlign = alNone;
  int FCursor = crDefault;
  bool FParentColor = false, FParentFont = true, FCopiandoDoPai = false;
  std::unique_ptr<TFont> FFont;
  std::string FCaption, FHint;
  bool FShowHint = false;
  TPopupMenu* FPopupMenu = nullptr;
};

class TWinControl : public TControl {
  KV_CLASSE
public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  const std::vector<TControl*>& Controls() const { return FControls; }
  int ControlCount() const { return static_cast<int>(FControls.size()); }
  bool TabStop() const { return FTabStop; }
  virtual void SetTabStop(bool Valor) { FTabStop = Valor; }
  // The position among the parent's windowed children; -1 without a parent.
  int TabOrder() const;
  void SetTabOrder(int Valor);
  // Every windowed control inside, in tab order, each followed by its own;
  // the focused part of a composite control is left to the whole.
  void GetTabOrderList(std::vector<TWinControl*>& Lista) const;
  const std::vector<TWinControl*>& TabList() const { return FTabList; }
  bool ContainsControl(const TControl* Controle) const;
  // Places the aligned children: top and bottom rows, then left and right, then the client.
  void AlinhaControles();
  // The next control of the tab order inside this one, from Atual and wrapping:
  // one that can take the focus, has its tab stop when asked, and is a direct
  // child when asked; Atual itself comes last.
  TWinControl* FindNextControl(TWinControl* Atual, bool Avanca, bool ChecaTabStop, bool ChecaPai) const;
  // Tab checks tab stops anywhere inside; the arrows move among siblings.
  void SelectNext(TWinControl* Atual, bool Avanca, bool ChecaTabStop);

  virtual bool CanFocus() const;
  bool Focused() const;
  // The control whose window shows this one's focus on screen: itself, or
  // the part of a composite control that the user types into.
  virtual TWinControl* ParteFocada() { return this; }
  // The composite control this one is the focused part of, else itself.
  TWinControl* ControleInteiro();
  // Raises EInvalidOperation when the control cannot take the focus.
  virtual void SetFocus();

  // The steps the focus and the keyboard run on the control.
  virtual void DoEnter();
  virtual void DoExit();
  virtual void KeyDown(uint16_t& Key, TShiftState Shift);
  virtual void KeyPress(char32_t& Key);
  virtual void KeyUp(uint16_t& Key, TShiftState Shift);
  // The keys the control takes before its form treats them as dialog keys.
  virtual bool QuerTecla(uint16_t Key) const;
  // A dialog key offered to every control of the form; true when taken.
  virtual bool TeclaDialogo(uint16_t Key, TShiftState Shift);

  TNotifyEvent OnEnter, OnExit;
  TKeyEvent OnKeyDown, OnKeyUp;
  TKeyPressEvent OnKeyPress;

protected:
  void AvisaFilhos();
  virtual void ControleInserido(TControl*) {}
  virtual void ControleRemovido(TControl*) {}

private:
  friend class TControl;
  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FTabList;
  bool FTabStop = false;
};

class TCustomForm;
// The form that holds the control through its parents.
TCustomForm* GetParentForm(const TControl* Controle);

class TLabel : public TControl {
  KV_CLASSE
public:
  explicit TLabel(TComponent* AOwner);
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* Valor);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Valor) { FWordWrap = Valor; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Valor);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Valor) { FTransparent = Valor; }
  void SetCaption(const std::string& Valor) override;
  // Sizes the label to its text: one line, or wrapped at its width.
  void AjustaTamanho();

protected:
  void FonteMudou() override;
  void Notification(TComponent* Componente, TOperacao Operacao) override;

private:
  TWinControl* FFocusControl = nullptr;
  bool FWordWrap = false, FAutoSize = true, FTransparent = false;
};

class TCustomEdit : public TWinControl {
  KV_CLASSE
public:
  explicit TCustomEdit(TComponent* AOwner);
  const std::string& Text() const { return FText; }
  virtual void SetText(const std::string& Valor);
  bool ReadOnly() const { return FReadOnly; }
  virtual void SetReadOnly(bool Valor) { FReadOnly = Valor; }
  int MaxLength() const { return FMaxLength; }
  virtual void SetMaxLength(int Valor) { FMaxLength = Valor; }
  // Not 0: the text shows as this character, one per character typed.
  char32_t PasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(char32_t Valor) { FPasswordChar = Valor; }
  // Caret and selection in characters.
  int SelStart() const { return FSelStart; }
  int SelLength() const { return FSelLength; }
  void SetSelStart(int Valor);
  void SetSelLength(int Valor);
  void SelectAll();
  std::string SelText() const;
  // A click or a drag of the mouse left the caret at Inicio with Tamanho
  // characters selected; an edit keeps its own caret unless it says otherwise.
  virtual void SelecionaPeloMouse(int Inicio, int Tamanho) { (void)Inicio, (void)Tamanho; }
  // The whole text is selected when the focus comes other than by a click.
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool Valor) { FAutoSelect = Valor; }
  void DoEnter() override;
  void KeyPress(char32_t& Key) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  bool QuerTecla(uint16_t Key) const override;
  TNotifyEvent OnChange;

protected:
  virtual void Change();
  void InsereTexto(const std::string& Texto);
  // The caret keys, Delete, Ctrl+A and Shift+Home/End, as the platform's
  // edit moves, deletes and selects.
  void TeclaEdicao(uint16_t& Key, TShiftState Shift);

private:
  std::string FText;
  bool FReadOnly = false, FAutoSelect = true;
  int FMaxLength = 0, FSelStart = 0, FSelLength = 0;
  char32_t FPasswordChar = 0;
};

class TEdit : public TCustomEdit {
  KV_CLASSE
public:
  using TCustomEdit::TCustomEdit;
};

class TMemo : public TCustomEdit {
  KV_CLASSE
public:
  explicit TMemo(TComponent* AOwner);
  bool WantReturns() const { return FWantReturns; }
  void SetWantReturns(bool Valor) { FWantReturns = Valor; }
  void KeyPress(char32_t& Key) override;
  bool QuerTecla(uint16_t Key) const override;

private:
  bool FWantReturns = true;
};

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10 };

// The letter after a single "&" of a caption, in upper case; 0 when none.
uint16_t LetraAceleradora(const std::string& Caption);

class TButton : public TWinControl {
  KV_CLASSE
public:
  explicit TButton(TComponent* AOwner);
  int ModalResult() const { return FModalResult; }
  void SetModalResult(int Valor) { FModalResult = Valor; }
  bool Default() const { return FDefault; }
  void SetDefault(bool Valor) { FDefault = Valor; }
  bool Cancel() const { return FCancel; }
  void SetCancel(bool Valor) { FCancel = Valor; }
  // Enter presses it: it has the focus, or it is a default button and no
  // other button has the focus. It is drawn as the window's default.
  bool PressionaComEnter() const;
  void Click() override;
  void KeyPress(char32_t& Key) override;
  // Enter and Escape as PressionaComEnter and Cancel say; Alt with the
  // caption's letter takes the focus and clicks.
  bool TeclaDialogo(uint16_t Key, TShiftState Shift) override;

private:
  int FModalResult = mrNone;
  bool FDefault = false, FCancel = false;
};

// A button with a picture; two glyphs side by side hold the enabled and disabled looks.
class TBitBtn : public TButton {
  KV_CLASSE
public:
  explicit TBitBtn(TComponent* AOwner);
  TBitmap* Glyph() const { return FGlyph.get(); }
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int Valor) { FNumGlyphs = Valor; }

private:
  std::unique_ptr<TBitmap> FGlyph;
  int FNumGlyphs = 1;
};

class TSpeedButton : public TControl {
  KV_CLASSE
public:
  explicit TSpeedButton(TComponent* AOwner);
  TBitmap* Glyph() const { return FGlyph.get(); }
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int Valor) { FNumGlyphs = Valor; }
  // A toggle button shown pressed.
  bool Down() const { return FDown; }
  void SetDown(bool Valor) { FDown = Valor; }

private:
  std::unique_ptr<TBitmap> FGlyph;
  int FNumGlyphs = 1;
  bool FDown = false;
};

class TCustomCheckBox : public TWinControl {
  KV_CLASSE
public:
  explicit TCustomCheckBox(TComponent* AOwner);
  bool Checked() const { return FChecked; }
  virtual void SetChecked(bool Valor);
  void Click() override;
  void KeyPress(char32_t& Key) override;

private:
  bool FChecked = false;
};

class TCheckBox : public TCustomCheckBox {
  KV_CLASSE
public:
  using TCustomCheckBox::TCustomCheckBox;
};

class TRadioButton : public TCustomCheckBox {
  KV_CLASSE
public:
  using TCustomCheckBox::TCustomCheckBox;
  // Checking one unchecks its checked siblings.
  void SetChecked(bool Valor) override;
  // Checks it: a click never unchecks a radio button.
  void Click() override;
};

class TComboBox : public TWinControl {
  KV_CLASSE
public:
  explicit TComboBox(TComponent* AOwner);
  std::vector<std::string>& Items() { return FItems; }
  const std::vector<std::string>& Items() const { return FItems; }
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int Valor);
  const std::string& Text() const { return FText; }
  void SetText(const std::string& Valor);
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;
  bool QuerTecla(uint16_t Key) const override;
  TNotifyEvent OnChange;

private:
  std::vector<std::string> FItems;
  int FItemIndex = -1;
  std::string FText;
};

class TListBox : public TWinControl {
  KV_CLASSE
public:
  explicit TListBox(TComponent* AOwner);
  std::vector<std::string>& Items() { return FItems; }
  const std::vector<std::string>& Items() const { return FItems; }
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int Valor);
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  bool QuerTecla(uint16_t Key) const override;

private:
  std::vector<std::string> FItems;
  int FItemIndex = -1;
};

class TCustomPanel : public TWinControl {
  KV_CLASSE
public:
  explicit TCustomPanel(TComponent* AOwner);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Valor) { FBevelOuter = Valor; }
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Valor) { FBorderStyle = Valor; }

private:
  TBevelCut FBevelOuter = bvRaised;
  TBorderStyle FBorderStyle = bsNone;
};

class TPanel : public TCustomPanel {
  KV_CLASSE
public:
  using TCustomPanel::TCustomPanel;
};

class TCustomGroupBox : public TWinControl {
  KV_CLASSE
public:
  explicit TCustomGroupBox(TComponent* AOwner);
};

class TGroupBox : public TCustomGroupBox {
  KV_CLASSE
public:
  using TCustomGroupBox::TCustomGroupBox;
};

class TPageControl;

class TTabSheet : public TWinControl {
  KV_CLASSE
public:
  explicit TTabSheet(TComponent* AOwner);
  TPageControl* PageControl() const;
  void SetPageControl(TPageControl* Valor);
  bool TabVisible() const { return FTabVisible; }
  void SetTabVisible(bool Valor) { FTabVisible = Valor; }
  int PageIndex() const;

private:
  bool FTabVisible = true;
};

class TPageControl : public TWinControl {
  KV_CLASSE
public:
  explicit TPageControl(TComponent* AOwner);
  int PageCount() const;
  TTabSheet* Pages(int Indice) const;
  TTabSheet* ActivePage() const { return FActivePage; }
  void SetActivePage(TTabSheet* Valor);
  int ActivePageIndex() const;
  void SetActivePageIndex(int Valor);
  TNotifyEvent OnChange;

protected:
  // The first sheet becomes the active page; a removed active page gives way to the first left.
  void ControleInserido(TControl* Controle) override;
  void ControleRemovido(TControl* Controle) override;

private:
  TTabSheet* FActivePage = nullptr;
};

class TImage : public TControl {
  KV_CLASSE
public:
  explicit TImage(TComponent* AOwner);
  TBitmap* Picture() const { return FPicture.get(); }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Valor) { FTransparent = Valor; }

private:
  std::unique_ptr<TBitmap> FPicture;
  bool FTransparent = false;
};

class TToolBar : public TWinControl {
  KV_CLASSE
public:
  explicit TToolBar(TComponent* AOwner);
};

// The sample gauge: a bar from MinValue to MaxValue filled up to Progress.
class TGauge : public TControl {
  KV_CLASSE
public:
  explicit TGauge(TComponent* AOwner);
  int MinValue() const { return FMinValue; }
  int MaxValue() const { return FMaxValue; }
  int Progress() const { return FProgress; }
  void SetMinValue(int Valor);
  void SetMaxValue(int Valor);
  // Kept within MinValue and MaxValue.
  void SetProgress(int Valor);
  TColor ForeColor() const { return FForeColor; }
  void SetForeColor(TColor Valor) { FForeColor = Valor; }
  TColor BackColor() const { return FBackColor; }
  void SetBackColor(TColor Valor) { FBackColor = Valor; }
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Valor) { FBorderStyle = Valor; }

private:
  int FMinValue = 0, FMaxValue = 100, FProgress = 0;
  TColor FForeColor = clBlack, FBackColor = clWhite;
  TBorderStyle FBorderStyle = bsSingle;
};
