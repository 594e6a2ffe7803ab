/*
 * Lets the user tie serial numbers to one document line until there are as many rows as the line's
 * quantity. The constructor adds the serial lookup, its grid column and a total box to the base
 * movement form, and they work on the rows held in Linhas. The detail bar drives the flow:
 * entering an edit fills the link keys of the row, and returning to consultation counts the rows
 * again. Completo and RecusaInclusao apply the quantity rule, and AbreManNumeroSerieProduto shows
 * the form and reports the confirmation.
 */
#include "forms/produtos/ManNumeroSerieProduto.h"

#include <memory>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"

KV_DEFINE_CLASSE(TManNumeroSerieProduto, TManMovimentoProduto, )

TManNumeroSerieProduto::TManNumeroSerieProduto(TComponent* AOwner, bool Leitura, TKvClientDataSet& Series,
                                               long double Qtde, int PkLinha, const std::string& CampoLigacao,
                                               int PkGradeProduto)
    : TManMovimentoProduto(AOwner, Series, Leitura),
      Quantidade(Qtde),
      FCampoLigacao(CampoLigacao),
      FPkLinha(PkLinha),
      FPkGradeProduto(PkGradeProduto) {
  SetName("ManNumeroSerieProduto");
  SetCaption("Números de Série do Produto");
  TDisposicao D(*PnlCampos, 110);
  DBLCNumeroSerie = new TKvDbLookupComboBox(this);
  DBLCNumeroSerie->SetName("DBLCNumeroSerie");
  D.Campo("Número de Série", *DBLCNumeroSerie, 200);
  ConfiguraLookup(*DBLCNumeroSerie, ProcuraLookup("NumerosSerieDaGrade"));
  DBLCNumeroSerie->CampoOrdenacao = "NUMEROSERIE";
  // The grid item is bound just before the select runs, so the list is restricted to the serials
  // of FPkGradeProduto.
  DBLCNumeroSerie->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCNumeroSerie->Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(FPkGradeProduto);
  };
  DBLCNumeroSerie->AtribuiDataSource(&dsLinhas);
  DBLCNumeroSerie->AtribuiDataField("FK_NUMEROSERIEPRODUTO");
  DBLCNumeroSerie->Kovra()->SetObrigatorio(true);
  DBLCNumeroSerie->AtribuiBotaoAdicional(true);
  DBLCNumeroSerie->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    Chave = AbreRotinaNomeada("AbreCadNumeroSerieProduto", this, ChaveLinha("FK_NUMEROSERIEPRODUTO"));
  };
  // Copies the serial's text into the row beside its key. Outside an edit, or when the dataset has
  // no such field, nothing is written; a key of 0 stores an empty value.
  DBLCNumeroSerie->OnExit = [this](TComponent*) {
    TField* Numero = Linhas.FindField("NUMEROSERIE");
    if (!Numero || !KvToolBarDetalhe->EditandoItem()) return;
    const int Serie = ChaveLinha("FK_NUMEROSERIEPRODUTO");
    Numero->SetValue(Serie ? ValorCampoPorPk("NUMEROSERIEPRODUTO", "NUMEROSERIE", Serie) : TValor());
  };
  KvToolBarDetalhe->SetCampoChave(DBLCNumeroSerie);
  Monta(D);
  if (Linhas.FindField("NUMEROSERIE")) {
    TColumn* C = DBGLinhas->AdicionaColuna("NUMEROSERIE");
    C->Title = "Número de Série";
    C->Width = 300;
  }
  EdTotal = Cria<TEdit>(*this, "EdTotal");
  EdTotal->SetReadOnly(true);
  EdTotal->SetTabStop(false);
  auto* Rotulo = Cria<TLabel>(*this, "LbTotal");
  Rotulo->SetCaption("Total do Número Serie");
  Rotulo->SetParent(this);
  // Both positions count up from the bottom edge: a client height of 400 puts the label at 372 and
  // the box at 369.
  Rotulo->SetBounds(220, ClientHeight() - 28, 130, 20);
  EdTotal->SetParent(this);
  EdTotal->SetBounds(355, ClientHeight() - 31, 80, 22);
  KvToolBarDetalhe->OnAfterModoEdicao = [this](TComponent*) {
    // In other modes the row keeps the keys it already has. FCampoLigacao names the link column,
    // so the caller decides which kind of line the row belongs to.
    if (KvToolBarDetalhe->Modo() != 1) return;
    Linhas.FieldByName(FCampoLigacao).SetAsInteger(FPkLinha);
    Linhas.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
    Linhas.FieldByName("FK_GRADEPRODUTO").SetAsInteger(FPkGradeProduto);
  };
  KvToolBarDetalhe->OnAfterModoConsulta = [this](TComponent*) { MostraTotal(); };
  MostraTotal();
}

void TManNumeroSerieProduto::MostraTotal() { EdTotal->SetText(std::to_string(Linhas.RecordCount())); }

// The match is exact: a quantity of 3 needs three rows, neither two nor four.
bool TManNumeroSerieProduto::Completo() { return Linhas.RecordCount() == Quantidade; }

std::string TManNumeroSerieProduto::MensagemIncompleto() const {
  return "Total dos Números de Série diferente da quantidade do Lançamento.";
}

// True means the new row is refused: with a quantity of 3, the third row is accepted and an
// attempt at a fourth gets the message.
bool TManNumeroSerieProduto::RecusaInclusao() {
  if (!Completo()) return false;
  Mensagem("Total dos Números de Série é igual a quantidade do lançamento do estoque", 1);
  return true;
}

bool AbreManNumeroSerieProduto(TComponent* Dono, bool SomenteLeitura, TKvClientDataSet& Series,
                               long double Quantidade, int PkLinha, const std::string& CampoLigacao,
                               int PkGradeProduto) {
  std::unique_ptr<TManNumeroSerieProduto> Form(
      new TManNumeroSerieProduto(Dono, SomenteLeitura, Series, Quantidade, PkLinha, CampoLigacao, PkGradeProduto));
  return ExibeModal(*Form) == mrOk;
}
