/*
 * Keeps three style buttons and the style of the selected text in step both ways, and turns
 * formatted text into text with markers and back. Styles are read and written through the current
 * selection, so the methods that inspect a range walk it with a one-character selection and then
 * put the user's selection back. Indexes 0, 1 and 2 stand for bold, italic and underline in
 * FBotoes, Estilos and NaoAssociado alike. Releasing a key refreshes the buttons; AlternaEstilo
 * goes the other way, from a button to the text.
 */
#include "Lib/controls/CLibRichEdit.h"

#include "platform/base/Texto.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TKvRichEdit, TRichEdit, Objeto("Kovra", &TKvRichEdit::Kovra),
                 Logico("EntraFimTexto", &TKvRichEdit::EntraFimTexto, &TKvRichEdit::SetEntraFimTexto),
                 Objeto("BtnNegrito", &TKvRichEdit::BtnNegrito), Objeto("BtnItalico", &TKvRichEdit::BtnItalico),
                 Objeto("BtnSublinhado", &TKvRichEdit::BtnSublinhado))

namespace {
// Bold, italic, underline: the order of the buttons.
constexpr int Estilos[3] = {fsBold, fsItalic, fsUnderline};
constexpr const char* NaoAssociado[3] = {"Botão de Negrito não associado", "Botão de Itálico não associado",
                                         "Botão de Sublinhado não associado"};

// The markers in the order they are written: bold, underline, italic.
struct TMarca {
  int Estilo;
  const char* Abre;
  const char* Fecha;
};
// Not the order of Estilos, so an index into Marcas must not be used on FBotoes. Each marker is
// four characters long, which AtribuiTextoComMarcas relies on when it steps over one.
constexpr TMarca Marcas[3] = {{fsBold, "<<b|", "|b>>"}, {fsUnderline, "<<u|", "|u>>"}, {fsItalic, "<<i|", "|i>>"}};

enum class TCobertura { Nenhum, Todo, Misto };
}  // namespace

// The former button is released before the slot changes, and the new one is asked to announce its
// destruction, which Notification handles.
void TKvRichEdit::LigaBotao(int Indice, TSpeedButton* Botao) {
  if (FBotoes[Indice]) FBotoes[Indice]->RemoveFreeNotification(this);
  FBotoes[Indice] = Botao;
  if (Botao) Botao->FreeNotification(this);
}

void TKvRichEdit::Notification(TComponent* Componente, TOperacao Operacao) {
  TKvControleEditFim::Notification(Componente, Operacao);
  if (Operacao != TOperacao::opRemove) return;
  // A destroyed button leaves a null slot, the state that AlternaEstilo and AtualizaBotoesEstilo
  // test for.
  for (TSpeedButton*& Botao : FBotoes)
    if (Botao == Componente) Botao = nullptr;
}

// Reads the button's Down as the wanted state and does not change it, so Down must already be
// right when this runs.
void TKvRichEdit::AlternaEstilo(int Indice) {
  TSpeedButton* Botao = FBotoes[Indice];
  if (!Botao) {
    Mensagem(NaoAssociado[Indice], 1, bmOk);
    return;
  }
  const int Estilo = Estilos[Indice];
  if (SelLength() == 0) {
    // With nothing selected the style goes to the insertion point. SetSelStyle takes the full set
    // of styles, so the other bits are carried over.
    const int Atual = SelAttributes().Style;
    SetSelStyle(Botao->Down() ? Atual | Estilo : Atual & ~Estilo);
  } else {
    const int Inicio = SelStart(), Tamanho = SelLength();
    // One character at a time, because the other styles may differ along the selection. With "a"
    // italic and "b" plain, bold must give a bold italic "a" and a bold "b"; a single set for the
    // whole range would level them.
    for (int I = Inicio; I < Inicio + Tamanho; ++I) {
      SetSelStart(I);
      SetSelLength(1);
      const int Atual = SelAttributes().Style;
      SetSelStyle(Botao->Down() ? Atual | Estilo : Atual & ~Estilo);
    }
    SetSelStart(Inicio);
    SetSelLength(Tamanho);
  }
  // The selection is uniform in this style now, so the silver of a mixed one no longer applies.
  Botao->Font()->SetColor(clWindowText);
}

void TKvRichEdit::AtualizaBotoesEstilo() {
  const int Inicio = SelStart(), Tamanho = SelLength();
  TCobertura Cobertura[3];
  if (Tamanho == 0) {
    const int Estilo = SelAttributes().Style;
    for (int E = 0; E < 3; ++E) Cobertura[E] = Estilo & Estilos[E] ? TCobertura::Todo : TCobertura::Nenhum;
  } else {
    // Com notes that some character has the style, Sem that some character lacks it; both together
    // mean mixed.
    bool Com[3] = {false, false, false}, Sem[3] = {false, false, false};
    for (int I = Inicio; I < Inicio + Tamanho; ++I) {
      SetSelStart(I);
      SetSelLength(1);
      const int Estilo = SelAttributes().Style;
      bool TodosMistos = true;
      for (int E = 0; E < 3; ++E) {
        (Estilo & Estilos[E] ? Com : Sem)[E] = true;
        TodosMistos = TodosMistos && Com[E] && Sem[E];
      }
      // Once the three styles are mixed, further characters cannot change the result.
      if (TodosMistos) break;
    }
    for (int E = 0; E < 3; ++E)
      Cobertura[E] = Com[E] && Sem[E] ? TCobertura::Misto : Com[E] ? TCobertura::Todo : TCobertura::Nenhum;
    SetSelStart(Inicio);
    SetSelLength(Tamanho);
  }
  for (int E = 0; E < 3; ++E) {
    if (!FBotoes[E]) continue;
    FBotoes[E]->SetDown(Cobertura[E] != TCobertura::Nenhum);
    FBotoes[E]->Font()->SetColor(Cobertura[E] == TCobertura::Misto ? clSilver : clWindowText);
  }
}

// Writes a marker wherever a style starts or stops. Markers are switches and need not nest: a
// plain "x" followed by a bold underlined "y" gives "x<<b|<<u|y|b>>|u>>".
std::string TKvRichEdit::LeTextoComMarcas() {
  const int Inicio = SelStart(), Tamanho = SelLength();
  const std::u32string Texto = Utf8::ParaUtf32(Text());
  std::string Resultado;
  bool Aberta[3] = {false, false, false};
  for (size_t I = 0; I < Texto.size(); ++I) {
    SetSelStart(static_cast<int>(I));
    SetSelLength(1);
    const int Estilo = SelAttributes().Style;
    for (int M = 0; M < 3; ++M) {
      const bool Tem = (Estilo & Marcas[M].Estilo) != 0;
      if (Aberta[M] != Tem) Resultado += Tem ? Marcas[M].Abre : Marcas[M].Fecha;
      Aberta[M] = Tem;
    }
    Utf8::Acrescenta(Resultado, Texto[I]);
  }
  SetSelStart(Inicio);
  SetSelLength(Tamanho);
  // Styles still on at the last character are closed here, since no later character does it.
  for (int M = 0; M < 3; ++M)
    if (Aberta[M]) Resultado += Marcas[M].Fecha;
  return Resultado;
}

// Replaces the content, keeping the styles switched on so far as bits in Estilo. A closing marker
// without its opening one clears a bit that is already clear.
void TKvRichEdit::AtribuiTextoComMarcas(const std::string& Valor) {
  SetText("");
  int Estilo = 0;
  const std::u32string Texto = Utf8::ParaUtf32(Valor);
  const auto Em = [&Texto](size_t I, const char* Marcador) {
    // The length is tested before the character, so a piece of a marker at the end, such as "<<b",
    // is copied as plain text.
    for (size_t K = 0; Marcador[K]; ++K)
      if (I + K >= Texto.size() || Texto[I + K] != static_cast<char32_t>(Marcador[K])) return false;
    return true;
  };
  for (size_t I = 0; I < Texto.size();) {
    bool Marcador = false;
    for (const TMarca& M : Marcas) {
      if (Em(I, M.Abre)) Estilo |= M.Estilo;
      else if (Em(I, M.Fecha)) Estilo &= ~M.Estilo;
      else continue;
      I += 4;
      Marcador = true;
      break;
    }
    if (Marcador) continue;
    // A line break goes in as one pair instead of two separate characters.
    if (Em(I, "\r\n")) {
      SetSelText("\r\n");
      I += 2;
      continue;
    }
    std::string Caractere;
    Utf8::Acrescenta(Caractere, Texto[I++]);
    // The style is set on the empty selection first, so that the character inserted next takes it.
    SetSelStyle(Estilo);
    SetSelText(Caractere);
  }
}

void TKvRichEdit::AcrescentaTextoColorido(const std::string& Texto, TColor Cor) {
  // The caret goes to the end before the color is set; otherwise the color would fall on the
  // user's selection.
  SetSelStart(static_cast<int>(Utf8::Tamanho(Text())));
  SetSelColor(Cor);
  SetSelText(Texto);
  SetSelStart(static_cast<int>(Utf8::Tamanho(Text())));
}

void TKvRichEdit::Coordenadas() {
  if (OnAtualizaCoordenadas) OnAtualizaCoordenadas(this);
}

void TKvRichEdit::KeyDown(uint16_t& Key, TShiftState Shift) {
  TKvControleEditFim::KeyDown(Key, Shift);
  Coordenadas();
}

void TKvRichEdit::KeyUp(uint16_t& Key, TShiftState Shift) {
  TKvControleEditFim::KeyUp(Key, Shift);
  // Done on release, when the key has already moved the caret or changed the selection.
  AtualizaBotoesEstilo();
  Coordenadas();
}

void TKvRichEdit::KeyPress(char32_t& Key) {
  TKvControleEditFim::KeyPress(Key);
  // The base sees the tab first; zeroing the key then keeps it out of the text.
  if (Key == U'\t') Key = 0;
}
