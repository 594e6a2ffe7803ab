/*
 * Shows a text file in a read-only modal window where it can be searched and printed.
 * AbreFViewTexto builds the form, loads the file and then shows it, so the text is in place before
 * the user can act. The find dialog keeps a reference to the viewer and calls its search, which
 * stores no position: the editor's selection is the result of one search and the starting point of
 * the next. Printing splits the editor's text into lines and uses the stored path just to name the
 * print job.
 */
#include "Lib/printing/FViewTexto.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/Janelas.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRelatorio.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/RichEdit.h"

KV_DEFINE_CLASSE(TFViewTexto, TForm, )
KV_DEFINE_CLASSE(TLibPesquisaTexto, TForm, )

namespace {

// Letters, digits and "_" make words.
bool EhLetra(char32_t C) { return C == U'_' || (C >= U'0' && C <= U'9') || Utf8::Maiuscula(C) != Utf8::Minuscula(C); }

}  // namespace

TFViewTexto::TFViewTexto(TComponent* AOwner) : TForm(AOwner) {
  SetName("FViewTexto");
  SetCaption("Visualização de Arquivos Texto");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(760);
  SetClientHeight(520);
  PnBotoes = CriaControle<TPanel>(this, this, "PnBotoes", "", 0, 0, 760, 36);
  PnBotoes->SetAlign(alTop);
  BtnPesquisa = CriaControle<TButton>(this, PnBotoes, "BtnPesquisa", "&Pesquisa", 6, 6, 90, 25);
  // The dialog is a local object, so the text and options typed in it last until it closes and
  // start afresh next time.
  BtnPesquisa->OnClick = [this](TComponent*) {
    TLibPesquisaTexto Dialogo(this, *this);
    ExibeModal(Dialogo);
  };
  BtnImprime = CriaControle<TButton>(this, PnBotoes, "BtnImprime", "&Imprime", 102, 6, 90, 25);
  BtnImprime->OnClick = [this](TComponent*) { Imprime(); };
  REArquivo = CriaControle<TRichEdit>(this, this, "REArquivo", "", 0, 36, 760, 484);
  REArquivo->SetAlign(alClient);
  REArquivo->SetReadOnly(true);
  REArquivo->Font()->SetName("Courier New");
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_ESCAPE) Close();
  };
  SetActiveControl(REArquivo);
  FinalizaCarga();
}

// The bytes are taken as Windows-1252 and converted, because Pesquisa later decodes the editor's
// text as UTF-8.
void TFViewTexto::CarregaArquivo(const std::string& Arquivo) {
  FArquivo = Arquivo;
  std::string Texto;
  LeTextoArquivo(Arquivo, Texto);
  REArquivo->SetText(Windows1252ParaUtf8(Texto));
}

// Both texts become UTF-32 so that an accented letter counts as one position; selection start and
// length are used as indexes in that same unit.
bool TFViewTexto::Pesquisa(const std::string& Procurado, bool PalavraInteira, bool DiferenciaMaiusculas) {
  const std::u32string Texto = Utf8::ParaUtf32(REArquivo->Text());
  const std::u32string Alvo = Utf8::ParaUtf32(Procurado);
  const size_t Inicio = static_cast<size_t>(REArquivo->SelStart() + REArquivo->SelLength());
  const auto Igual = [&](char32_t A, char32_t B) {
    return DiferenciaMaiusculas ? A == B : Utf8::Minuscula(A) == Utf8::Minuscula(B);
  };
  // In "casa casa", seeking "casa" with nothing selected matches at 0; the next call starts at 0 +
  // 4 and matches at 5; the third starts at 9, where 9 + 4 exceeds the size, and the loop ends. An
  // empty target skips the loop and gets the message.
  for (size_t P = Inicio; !Alvo.empty() && P + Alvo.size() <= Texto.size(); ++P) {
    size_t I = 0;
    while (I < Alvo.size() && Igual(Texto[P + I], Alvo[I])) ++I;
    if (I < Alvo.size()) continue;
    // The start and end of the text count as word borders. "casa" inside "casas" is refused
    // because a letter follows it, and the scan goes on one position further.
    if (PalavraInteira && ((P > 0 && EhLetra(Texto[P - 1])) ||
                           (P + Alvo.size() < Texto.size() && EhLetra(Texto[P + Alvo.size()]))))
      continue;
    REArquivo->SetSelStart(static_cast<int>(P));
    REArquivo->SetSelLength(static_cast<int>(Alvo.size()));
    return true;
  }
  Mensagem("Sem mais ocorrencias...\rFim de Pesquisa.", 2);
  return false;
}

void TFViewTexto::Imprime() {
  std::vector<std::string> Linhas;
  std::string Texto = REArquivo->Text();
  size_t Inicio = 0;
  // The "<=" keeps the piece after a final line break: "a\n" gives "a" and an empty line, and an
  // empty text gives one empty line.
  while (Inicio <= Texto.size()) {
    size_t Fim = Texto.find('\n', Inicio);
    if (Fim == std::string::npos) Fim = Texto.size();
    std::string Linha = Texto.substr(Inicio, Fim - Inicio);
    if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
    Linhas.push_back(std::move(Linha));
    Inicio = Fim + 1;
  }
  TKvRelatorio Relatorio(this);
  Relatorio.NomeFilaImpressao = NomeArquivoSemExtensao(FArquivo);
  Relatorio.CabecalhoPadrao = false;
  Relatorio.Relatorio132Colunas = false;
  Relatorio.Compacta = false;
  // Linhas is captured by reference, so the routine may run only while this method is active.
  Relatorio.RotinaImpressao = [&Linhas] {
    TKvPrinter& P = ObtemImpressora();
    int Linha = 0;
    // The first line goes to row 0 and each later one to the row below the printer's current row;
    // a false answer from the printer ends the routine.
    for (const std::string& Texto : Linhas)
      if (!P.ImprimeNaPosicao(static_cast<std::uint16_t>(Linha++ == 0 ? 0 : P.LinhaAtual() + 1), 0, false, Texto))
        return;
  };
  Relatorio.Imprime();
}

void AbreFViewTexto(TComponent* Dono, const std::string& Arquivo) {
  std::unique_ptr<TFViewTexto> Form(new TFViewTexto(Dono));
  Form->CarregaArquivo(Arquivo);
  ExibeModal(*Form);
}

TLibPesquisaTexto::TLibPesquisaTexto(TComponent* AOwner, TFViewTexto& Visualizador) : TForm(AOwner) {
  SetName("LibPesquisaTexto");
  SetCaption("Localizar");
  SetBorderStyle(bsDialog);
  SetPosition(poOwnerFormCenter);
  SetClientWidth(360);
  SetClientHeight(100);
  auto* Rotulo = CriaRotulo(this, this, "LbTexto", "&Localizar:", 10, 14);
  EDTexto = CriaControle<TEdit>(this, this, "EDTexto", "", 80, 10, 180, 21);
  Rotulo->SetFocusControl(EDTexto);
  CKPalavraInteira = CriaControle<TCheckBox>(this, this, "CKPalavraInteira", "Palavra &inteira", 10, 44, 150, 17);
  CKMaiusculas = CriaControle<TCheckBox>(this, this, "CKMaiusculas", "&Maiúsculas/minúsculas", 10, 68, 170, 17);
  BtnLocalizar = CriaControle<TButton>(this, this, "BtnLocalizar", "&Localizar", 270, 8, 80, 25);
  BtnLocalizar->SetDefault(true);
  // The result can be ignored because Pesquisa itself selects the match or shows the message; the
  // dialog stays open for another search.
  BtnLocalizar->OnClick = [this, &Visualizador](TComponent*) {
    Visualizador.Pesquisa(EDTexto->Text(), CKPalavraInteira->Checked(), CKMaiusculas->Checked());
  };
  BtnFechar = CriaControle<TButton>(this, this, "BtnFechar", "&Fechar", 270, 40, 80, 25);
  BtnFechar->SetCancel(true);
  BtnFechar->SetModalResult(mrCancel);
  SetActiveControl(EDTexto);
  FinalizaCarga();
}
