#include "forms/producao/EscolhaFaseOrdem.h"

#include <algorithm>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/DataHora.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"

namespace {

int InteiroDaEscolha(const TValor& V) { return V.EhInteiro() ? static_cast<int>(V.ComoInteiro()) : 0; }
bool MarcadoNaEscolha(const TValor& V) { return !V.EhNulo() && V.ComoTexto() == "S"; }
bool ProgramaPorFase() { return CampoConfiguracaoLoja("UsaProgramacaoPorFase").AsString() == "S"; }

}  // namespace

TEscolhaFaseOrdem::TEscolhaFaseOrdem(TForm& Form, int Decimais, std::function<void()> FaseMudou)
    : FForm(Form), FDecimais(Decimais), FFaseMudou(std::move(FaseMudou)) {
  FPainel = CriaEm<TPanel>(Form, Form, "PSelecao");
  FPainel->SetAlign(alTop);
  FDisposicao = std::make_unique<TDisposicao>(*FPainel, 0);
  TDisposicao& D = *FDisposicao;
  FCaixaOrdem = CaixaComDescricao(Form, D, "DBLCOrdemProducao", "Ordem de Produção", "OrdensProducao", 100, "");
  // The phase beside the order.
  FCaixaFase = new TKvDbLookupComboBox(&Form);
  FCaixaFase->SetName("DBLCFaseOrdemProducao");
  D.Campo("Fase", *FCaixaFase, 60)->SetName("LbFaseOrdemProducao");
  ConfiguraLookup(*FCaixaFase, ProcuraLookup("FasesOrdemProducao"));
  DescricaoLookup(Form, D, *FCaixaFase, "");
  FCaixaFase->OnBeforeAtivaSelect = [this](TComponent*) {
    FCaixaFase->Params.ParamByName("FK_ORDEMPRODUCAO").Value = TValor::Inteiro32(FOrdem);
  };
  D.Linha();
  FEmissao = CriaEm<TEdit>(Form, *FPainel, "EdEmissao");
  D.Campo("Emissão", *FEmissao, 90);
  FQuantidade = CriaEm<TEdit>(Form, *FPainel, "EdQuantidadeProduzir");
  D.Campo("Quantidade Produzir", *FQuantidade, 120);
  for (TEdit* E : {FEmissao, FQuantidade}) {
    E->SetReadOnly(true);
    E->SetTabStop(false);
  }
  FCaixaOrdem->Edit()->OnExit = [this](TComponent*) {
    if (ChaveDaCaixa(*FCaixaOrdem) != FOrdem) OrdemEscolhida();
  };
  FCaixaFase->Edit()->OnExit = [this](TComponent*) {
    if (ChaveDaCaixa(*FCaixaFase) != FFase) FaseEscolhida();
  };
  Habilita(false);
}

void TEscolhaFaseOrdem::Termina() {
  FPainel->SetHeight(FDisposicao->Altura() + 8);
  int Direita = 0;
  for (const TControl* C : FPainel->Controls()) Direita = std::max(Direita, C->Left() + C->Width());
  if (Direita + 8 > FForm.ClientWidth()) FForm.SetClientWidth(Direita + 8);
  FForm.SetClientHeight(FForm.ClientHeight() + FPainel->Height());
  FForm.AlinhaControles();
}

void TEscolhaFaseOrdem::AtribuiOrdem(int Ordem) {
  FCaixaOrdem->AtribuiValorChave(TValor::Inteiro32(Ordem));
  OrdemEscolhida();
}

void TEscolhaFaseOrdem::AtribuiFase(int Fase) {
  FCaixaFase->AtribuiValorChave(TValor::Inteiro32(Fase));
  FaseEscolhida();
}

void TEscolhaFaseOrdem::OrdemEscolhida() {
  FOrdem = ChaveDaCaixa(*FCaixaOrdem);
  FVariante = 0;
  FControlaLote = FControlaSerie = false;
  FEmissao->SetText("");
  FQuantidade->SetText("");
  if (FOrdem != 0) {
    const TValor Emissao = ValorCampoPorPk("ORDEMPRODUCAO", "DATAEMISSAO", FOrdem);
    const TValor Quantidade = ValorCampoPorPk("ORDEMPRODUCAO", "QUANTIDADE", FOrdem);
    if (!Emissao.EhNulo()) FEmissao->SetText(FormatDateTime("dd/mm/yyyy", Emissao.ComoDataHora()));
    if (!Quantidade.EhNulo()) FQuantidade->SetText(FormataNumero(FormatoDecimais(FDecimais), Quantidade));
    FVariante = InteiroDaEscolha(ValorCampoPorPk("ORDEMPRODUCAO", "FK_GRADEPRODUTO", FOrdem));
    const int Produto = InteiroDaEscolha(ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", FVariante));
    FControlaLote = MarcadoNaEscolha(ValorCampoPorPk("PRODUTOS", "CONTROLALOTEPRODUTO", Produto));
    FControlaSerie = MarcadoNaEscolha(ValorCampoPorPk("PRODUTOS", "CONTROLANUMEROSERIE", Produto));
  }
  if (FOrdem != 0 && !ProgramaPorFase())
    FCaixaFase->AtribuiTextoELocaliza("1");
  else
    FCaixaFase->AtribuiValorChave(TValor());
  FaseEscolhida();
}

void TEscolhaFaseOrdem::FaseEscolhida() {
  FFase = ChaveDaCaixa(*FCaixaFase);
  if (FFaseMudou) FFaseMudou();
}

void TEscolhaFaseOrdem::Habilita(bool Editando) {
  FCaixaOrdem->SetEnabled(!Editando);
  FCaixaFase->SetEnabled(!Editando && ProgramaPorFase());
}
