#include "Lib/controls/CLibCustomEditChar.h"

#include <algorithm>

#include "Lib/controls/CLibInsertMode.h"
#include "platform/base/Texto.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Forms.h"

KV_DEFINE_CLASSE(TKvCustomEditChar, TEdit,
                 Texto("AsTextSemLiterais", &TKvCustomEditChar::LeAsTextSemLiterais,
                       &TKvCustomEditChar::AtribuiAsTextSemLiterais),
                 Texto("Picture", &TKvCustomEditChar::Picture, &TKvCustomEditChar::AtribuiPicture),
                 Inteiro("CharCase", &TKvCustomEditChar::CharCase, &TKvCustomEditChar::SetCharCase))
KV_DEFINE_CLASSE(TKvEditChar, TKvCustomEditChar, Objeto("Kovra", &TKvEditChar::Kovra),
                 Logico("EntraFimTexto", &TKvEditChar::EntraFimTexto, &TKvEditChar::SetEntraFimTexto))

namespace {
constexpr char32_t CtrlV = 22;

void FonteCourier(TFont& Fonte) {
  if (Fonte.Name().rfind("Courier", 0) == 0) return;
  Fonte.SetName("Courier New");
  Fonte.SetSize(10);
}
}  // namespace

TKvCustomEditChar::TKvCustomEditChar(TComponent* AOwner) : TEdit(AOwner) { FonteCourier(*Font()); }

void TKvCustomEditChar::AtribuiPicture(const std::string& Valor) {
  FPicture = Valor;
  if (MaxLength() != 0 && !FPicture.empty()) TEdit::SetMaxLength(0);
  SetText(MascaraVazia(FPicture));
}

std::string TKvCustomEditChar::LeAsTextSemLiterais() const {
  return TemPicture() ? TextoSemLiterais(Text(), FPicture) : Text();
}

void TKvCustomEditChar::AtribuiAsTextSemLiterais(const std::string& Valor) {
  SetText(TemPicture() ? AplicaPicture(Valor, FPicture, false) : Valor);
}

void TKvCustomEditChar::SetCharCase(TEditCharCase Valor) {
  FCharCase = Valor;
  Reformata();
}

void TKvCustomEditChar::SetText(const std::string& Valor) {
  TEdit::SetText(FormataComPicture(Valor, FPicture, FCharCase, FDigitando));
}

void TKvCustomEditChar::SetMaxLength(int Valor) { TEdit::SetMaxLength(TemPicture() ? 0 : Valor); }

void TKvCustomEditChar::Reformata() {
  const int Caret = SelStart();
  FReformatando = true;
  SetText(FormataComPicture(Text(), FPicture, FCharCase, false));
  FReformatando = false;
  SetSelStart(Caret);
}

void TKvCustomEditChar::Change() {
  if (FReformatando) return;
  Reformata();
  if (!TemPicture()) TEdit::Change();
}

void TKvCustomEditChar::DefineTexto(const std::string& Texto, int Caret) {
  SetText(Texto);
  SetSelStart(Caret);
}

void TKvCustomEditChar::AjustaCursor() {
  if (EhPosicaoEntrada(FPicture, SelStart() + 1)) return;
  SetSelStart(CursorAntes(ProximaPosicaoEntrada(FPicture, SelStart()), FPicture));
}

void TKvCustomEditChar::KeyPress(char32_t& Key) {
  const bool Quebra = Key == Teclas::VK_TAB || Key == Teclas::VK_RETURN || Key == U'\n';
  if (!TemPicture() && Key < 32 && !Quebra) return TEdit::KeyPress(Key);
  TWinControl::KeyPress(Key);
  if (Quebra) Key = 0;
  if (Key == 0) return;
  if (!TemPicture()) {
    if (ReadOnly()) return;
    DigitaSemPicture(Key);
    Key = 0;
    return;
  }
  if (ReadOnly()) return;
  if (Key == Teclas::VK_BACK) {
    Retrocede();
    Key = 0;
  } else if (Key == CtrlV) {
    Cola();
    Key = 0;
  } else if (Key >= 32) {
    FDigitando = true;
    DigitaNaPicture(AplicaCharCase(Key, FCharCase));
    FDigitando = false;
    Key = 0;
  }
}

void TKvCustomEditChar::DigitaSemPicture(char32_t Caractere) {
  const std::string Atual = Text();
  const int Caret = SelStart();
  const int Resto = SelLength() > 0 ? Caret + SelLength() : Caret + (ModoInsercao().Insere() ? 0 : 1);
  std::string Novo = Utf8::Copia(Atual, 0, static_cast<size_t>(Caret));
  Utf8::Acrescenta(Novo, Caractere);
  Novo += Utf8::Copia(Atual, static_cast<size_t>(Resto));
  DefineTexto(CortaTamanho(Novo, MaxLength()), Caret + 1);
}

void TKvCustomEditChar::DigitaNaPicture(char32_t Caractere) {
  const int Tamanho = static_cast<int>(Utf8::Tamanho(FPicture));
  if (SelStart() == 0 && SelLength() == Tamanho && !AceitaCaractere(Caractere, 1, FPicture))
    SetSelStart(CursorAntes(ProximaPosicaoEntrada(FPicture, 0), FPicture));
  if (!AceitaCaractere(Caractere, SelStart() + 1, FPicture)) return;
  if (SelLength() > 0) {
    DefineTexto(ApagaTrecho(Text(), FPicture, SelStart() + 1, SelLength()), SelStart());
    AjustaCursor();
  }
  const int Caret = SelStart();
  const int Proxima = ProximaPosicaoEntrada(FPicture, Caret);
  DefineTexto(EscreveCaractere(Text(), FPicture, Caractere, ModoInsercao().Insere(), Caret + 1),
              CursorAntes(Proxima, FPicture));
}

void TKvCustomEditChar::Retrocede() {
  if (SelLength() > 0) return ApagaSelecaoOuPosicao(false);
  const int Posicao = PosicaoEntradaAnterior(FPicture, SelStart());
  if (Posicao == 0) return;
  DefineTexto(ApagaPosicao(Text(), FPicture, Posicao), Posicao - 1);
}

// With a selection it goes; without one, the position after the caret, or
// (Anterior) the one before it.
void TKvCustomEditChar::ApagaSelecaoOuPosicao(bool Anterior) {
  const int Caret = SelStart();
  if (Anterior && SelLength() == 0) {
    const int Posicao = PosicaoEntradaAnterior(FPicture, Caret);
    if (Posicao != 0) DefineTexto(ApagaPosicao(Text(), FPicture, Posicao), Posicao - 1);
    return;
  }
  DefineTexto(ApagaTrecho(Text(), FPicture, Caret + 1, std::max(SelLength(), 1)), Caret);
  AjustaCursor();
}

void TKvCustomEditChar::Cola() {
  const std::string Clip = Clipboard().AsText();
  if (SelLength() > 0) {
    DefineTexto(ApagaTrecho(Text(), FPicture, SelStart() + 1, SelLength()), SelStart());
    AjustaCursor();
  }
  const int Caret = SelStart();
  const int Proxima = ProximaPosicaoEntrada(FPicture, Caret + static_cast<int>(Utf8::Tamanho(Clip)) - 1);
  int Literais = 0;
  const std::string Novo = ColaTexto(Text(), FPicture, Clip, ModoInsercao().Insere(), Caret + 1, Literais);
  DefineTexto(Novo, CursorAntes(Proxima + Literais, FPicture));
}

bool TKvCustomEditChar::TeclaCursor(uint16_t Key, TShiftState Shift) {
  using namespace Teclas;
  const int Caret = SelStart();
  int Novo = -1;
  if (Shift == 0) {
    switch (Key) {
      case VK_END: Novo = UltimaPosicaoEntrada(FPicture); break;
      case VK_HOME: Novo = PrimeiraPosicaoEntrada(FPicture) - 1; break;
      case VK_LEFT: Novo = CursorAntesOuInicio(PosicaoEntradaAnterior(FPicture, Caret), FPicture); break;
      case VK_RIGHT: Novo = CursorAntes(ProximaPosicaoEntrada(FPicture, Caret), FPicture); break;
      default: return false;
    }
  } else if (Shift == ssCtrl || Shift == (ssCtrl | ssAlt)) {
    switch (Key) {
      case VK_END:
      case VK_RIGHT:
      case VK_DOWN: Novo = UltimaPosicaoEntrada(FPicture); break;
      case VK_HOME:
      case VK_LEFT:
      case VK_UP: Novo = PrimeiraPosicaoEntrada(FPicture) - 1; break;
      default: return false;
    }
  } else {
    return false;
  }
  SetSelStart(Novo);
  return true;
}

void TKvCustomEditChar::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (FDigitacaoNaTecla) FDigitando = true;
  TWinControl::KeyDown(Key, Shift);
  if (Key == 0) return;
  if (!TemPicture()) return TeclaEdicao(Key, Shift);
  using namespace Teclas;
  if (Key == VK_INSERT && Shift == 0) {
    ModoInsercao().AtribuiModo(!ModoInsercao().Insere());
    Key = 0;
  } else if (TeclaCursor(Key, Shift)) {
    Key = 0;
  } else if (Key == VK_INSERT && Shift == ssShift) {
    if (!ReadOnly()) Cola();
    Key = 0;
  } else if (Key == VK_DELETE && (Shift == 0 || Shift == ssShift)) {
    if (!ReadOnly()) ApagaSelecaoOuPosicao(Shift == ssShift);
    Key = 0;
  } else if (Key != VK_UP && Key != VK_DOWN) {
    TeclaEdicao(Key, Shift);
  }
}

void TKvCustomEditChar::DoExit() {
  TEdit::DoExit();
  FDigitando = false;
  Reformata();
}

int LarguraPicture(const TFont& Fonte, const std::string& Picture) {
  int Largura = 0, Altura = 0;
  Exibidor().MedeTexto(Fonte, Picture, 0, Largura, Altura);
  return Largura + 13;
}
