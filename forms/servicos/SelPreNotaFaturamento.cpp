/*
 * Lets the user pick a pre-invoice and has the application server turn it into an invoice.
 * Confirma opens cdsFaturaPreNotas with the chosen key, and that opening is what generates the
 * invoice. NotaGerada then reads the new key from the returned row, both to decide whether the
 * dialog may close and to give the caller its result.
 */
#include "forms/servicos/SelPreNotaFaturamento.h"

#include <memory>
#include <string>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelPreNotaFaturamento, TForm, )

TSelPreNotaFaturamento::TSelPreNotaFaturamento(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelPreNotaFaturamento");
  SetCaption("Seleção de Pré Nota para Faturamento");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(480);
  if (TDMClient* Cliente = DMClient()) ShCPreNota.ParentConnection = &Cliente->SCGeralLoja;
  ShCPreNota.ChildName = "DMCadPreNota";
  cdsFaturaPreNotas.RemoteServer = &ShCPreNota;
  cdsFaturaPreNotas.ProviderName = "dspFaturaPreNotas";

  TDisposicao Disposicao(*this, 90, 16);
  DbLCBPreNota = CriaCaixaSelecao(this, "DbLCBPreNota", "PreNotasAFaturar");
  DbLCBPreNota->KeyFieldAssociado = "NOME";
  DbLCBPreNota->Kovra()->SetObrigatorio(true);
  // The company is set each time the lookup is about to query, so the list follows the current
  // company.
  DbLCBPreNota->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBPreNota->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  };
  Disposicao.Linha().Campo("Pré Nota", *DbLCBPreNota, 80);
  ECCliente = Cria<TEdit>(*this, "ECCliente");
  ECCliente->SetReadOnly(true);
  ECCliente->SetTabStop(false);
  Disposicao.Campo("", *ECCliente, 280);
  DbLCBPreNota->AtribuiEditAssociado(ECCliente);
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] { Confirma(); });
  SetClientHeight(Disposicao.Altura());
}

// The data set is closed before the call so that NotaGerada cannot read the row of an earlier
// attempt when this one fails.
void TSelPreNotaFaturamento::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  const int PreNota = ChaveEscolhida(*DbLCBPreNota);
  // A refusal of the database is shown by the wait window; the form stays open.
  cdsFaturaPreNotas.Close();
  ExecutaAguardandoMetodo(this, "Gerando Nota.", [this, PreNota] {
    // Parameters are fetched once and reused by later attempts in the same dialog.
    if (cdsFaturaPreNotas.Params.Count() == 0) cdsFaturaPreNotas.FetchParams();
    // The provider takes a list of keys, each ended by a semicolon: pre-invoice 57 goes as "57;".
    cdsFaturaPreNotas.Params.ParamByName("sFk_PreNotas").Value = TValor::Texto(std::to_string(PreNota) + ";");
    cdsFaturaPreNotas.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    cdsFaturaPreNotas.Reabre();
  });
  if (NotaGerada() != 0) SetModalResult(mrOk);
}

int TSelPreNotaFaturamento::NotaGerada() const {
  if (!cdsFaturaPreNotas.Active() || cdsFaturaPreNotas.IsEmpty()) return 0;
  return cdsFaturaPreNotas.FieldByName("iPkNota").AsInteger();
}

// The form outlives the modal loop so that its data set can still be read for the key.
int AbreSelPreNotaFaturamento(TComponent* Dono) {
  std::unique_ptr<TSelPreNotaFaturamento> Form(new TSelPreNotaFaturamento(Dono));
  ExibeModal(*Form);
  return Form->NotaGerada();
}
