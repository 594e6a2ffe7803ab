/*
 * Builds the progress window of a running report or data export and turns its cancel button into a
 * request to stop. The constructor creates the labels and starts in print mode; DefineExportacao
 * switches the wording and layout, and the Mostra methods put new counts into the labels. A
 * confirmed cancel travels through KvAmbiente().ImpressaoCancelada, not through the window itself.
 */
#include "Lib/printing/LibCancelaImpressao.h"

#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/Janelas.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TLibCancelaImpressao, TForm, )

TLibCancelaImpressao::TLibCancelaImpressao(TComponent* AOwner) : TForm(AOwner) {
  SetName("LibCancelaImpressao");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  // The form must see keys before the focused BtnCancela does, or the handler that sets
  // FTeclaPressionada would miss them.
  SetKeyPreview(true);
  SetClientWidth(330);
  SetClientHeight(150);
  LbTitulo = CriaRotulo(this, this, "LbTitulo", "", 12, 10);
  LbNomeRelatorio = CriaRotulo(this, this, "LbNomeRelatorio", "", 12, 30);
  LbAguarde = CriaRotulo(this, this, "LbAguarde", "Aguarde...", 12, 52);
  LbCopiaTitulo = CriaRotulo(this, this, "LbCopiaTitulo", "Copia:", 12, 80);
  LbCopia = CriaRotulo(this, this, "LbCopia", "1/1", 60, 80);
  LbPaginaTitulo = CriaRotulo(this, this, "LbPaginaTitulo", "Página:", 120, 80);
  LbPagina = CriaRotulo(this, this, "LbPagina", "1", 172, 80);
  LbLinhaTitulo = CriaRotulo(this, this, "LbLinhaTitulo", "Linha:", 230, 80);
  LbLinha = CriaRotulo(this, this, "LbLinha", "0", 274, 80);
  BtnCancela = CriaControle<TButton>(this, this, "BtnCancela", "&Cancela", 125, 112, 80, 25);
  BtnCancela->OnClick = [this](TComponent* Sender) { BtnCancelaClick(Sender); };
  OnKeyDown = [this](TComponent*, uint16_t&, TShiftState) { FTeclaPressionada = true; };
  // A key must not close the window: the close right after one is refused.
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    PodeFechar = !FTeclaPressionada;
    // The refusal holds for one attempt: after a key, the first close fails and the next one goes
    // through.
    FTeclaPressionada = false;
  };
  // This has to follow the creation of the labels, as it writes to them through their pointers.
  DefineExportacao(false);
  SetActiveControl(BtnCancela);
  FinalizaCarga();
}

void TLibCancelaImpressao::DefineExportacao(bool Valor) {
  FExportacao = Valor;
  SetCaption(Valor ? "Exportação de Dados" : "Impressão de Relatório");
  LbTitulo->SetCaption(Valor ? "Exportando:" : "Imprimindo Relatório:");
  for (TLabel* Rotulo : {LbCopiaTitulo, LbCopia, LbPaginaTitulo, LbPagina}) Rotulo->SetVisible(!Valor);
  // The line counter moves into the place of the hidden copy label; caption and number stay 44
  // pixels apart in both layouts (12 and 56, 230 and 274).
  LbLinhaTitulo->SetLeft(Valor ? 12 : 230);
  LbLinha->SetLeft(Valor ? 56 : 274);
}

void TLibCancelaImpressao::MostraCopia(int Copia, int Copias) {
  LbCopia->SetCaption(std::to_string(Copia) + "/" + std::to_string(Copias));
}

void TLibCancelaImpressao::MostraPagina(int Pagina) { LbPagina->SetCaption(std::to_string(Pagina)); }

void TLibCancelaImpressao::MostraLinha(int Linha) { LbLinha->SetCaption(std::to_string(Linha)); }

void TLibCancelaImpressao::BtnCancelaClick(TComponent*) {
  const char* Pergunta =
      FExportacao ? "Confirma cancelamento da exportacão ?" : "Confirma cancelamento da impressão ?";
  if (Mensagem(Pergunta, 3, bmNao) != mrYes) return;
  // The flag is set before Close, so the request stands even when OnCloseQuery refuses to close
  // the window.
  KvAmbiente().ImpressaoCancelada = true;
  Close();
}
