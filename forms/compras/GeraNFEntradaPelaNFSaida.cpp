/*
 * Gathers five keys in a modal dialog and opens a dataset whose provider answers the key of the
 * incoming invoice. The lookups are chained: the company chosen limits the series and the series
 * limits the notes, each key being put into the next query's parameter by a handler. Confirma
 * passes the keys on and closes the dialog once a nonzero key comes back. The opening function
 * reads that key through NotaGerada after the modal loop ends, while the form still exists.
 */
#include "forms/compras/GeraNFEntradaPelaNFSaida.h"

#include <exception>
#include <memory>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TGeraNFEntradaPelaNFSaida, TForm, )

TGeraNFEntradaPelaNFSaida::TGeraNFEntradaPelaNFSaida(TComponent* AOwner) : TForm(AOwner) {
  SetName("GeraNFEntradaPelaNFSaida");
  SetCaption("Gera NF de Entrada pela NF de Saída");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(620);
  // Without a client module the connection is left with no parent, and the form can still be
  // built.
  if (TDMClient* Cliente = DMClient()) ShCNotaEntrada.ParentConnection = &Cliente->SCGeralLoja;
  ShCNotaEntrada.ChildName = "DMCadNotaEntrada";
  cdsNFEntradaPelaNFSaida.RemoteServer = &ShCNotaEntrada;
  cdsNFEntradaPelaNFSaida.ProviderName = "dspNFEntradaPelaNFSaida";
  TDisposicao D(*this, 170, 16);
  // The code typed, the description beside it.
  const auto Caixa = [this, &D](const char* Nome, const char* Lookup, const char* Caption, const char* Descricao) {
    TKvDbLookupComboBox* C = CriaCaixaSelecao(this, Nome, Lookup);
    C->Kovra()->SetObrigatorio(true);
    C->KeyFieldAssociado = Descricao;
    D.Linha().Campo(Caption, *C, 100);
    auto* Edit = Cria<TEdit>(*this, std::string("Ed") + Nome);
    Edit->SetReadOnly(true);
    Edit->SetTabStop(false);
    D.Campo("", *Edit, TTelaGenerica::LarguraDe(40));
    C->AtribuiEditAssociado(Edit);
    return C;
  };
  DBLCBEmpresa = Caixa("DBLCBEmpresa", "EmpresasGrupoNFEntrada", "Empresa (Origem)", "NOMEREDUZ");
  // The parameter is filled by the handler, not while the form is built, so the company current at
  // that moment is the one used.
  DBLCBEmpresa->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBEmpresa->Params.ParamByName("iFK_EmpresaAtual").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  };
  DbLCBSerieNota = Caixa("DbLCBSerieNota", "SeriesEmpresaOrigem", "Série NF de Saída (Origem)", "DESCRICAO");
  // Read from the combo at query time, so the list of series follows a company changed later.
  DbLCBSerieNota->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBSerieNota->Params.ParamByName("iFK_EmpresaOrigem").Value = TValor::Inteiro32(ChaveEscolhida(*DBLCBEmpresa));
  };
  DbLCBNota = Caixa("DbLCBNota", "NotasSaidaParaEntrada", "Nota (Origem)", "NOMECLIENTE");
  DbLCBNota->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBNota->Params.ParamByName("iFK_SerieNota").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBSerieNota));
  };
  DbLCBOpNotaFiscal = Caixa("DbLCBOpNotaFiscal", "OpNotaEntrada", "Tipo Nota (Entrada)", "DESCRICAO");
  DbLCBFornecedor = Caixa("DbLCBFornecedor", "FornecedoresPedidoCompra", "Fornecedor (Entrada)", "NOME");
  D.Linha();
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, D, [this] { Confirma(); });
  SetClientHeight(D.Altura());
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    SetModalResult(mrCancel);
  };
  SetActiveControl(DBLCBEmpresa->Edit());
  FinalizaCarga();
}

// The procedure run with the choices; its refusal is shown and the dialog stays.
void TGeraNFEntradaPelaNFSaida::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  TKvClientDataSet& D = cdsNFEntradaPelaNFSaida;
  D.Close();
  // The parameters are fetched once; another attempt after a refusal keeps the list and overwrites
  // the four values.
  if (D.Params.Count() == 0) D.FetchParams();
  D.Params.ParamByName("iPkNFSaida").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBNota));
  D.Params.ParamByName("IFk_OpNotaFiscal").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBOpNotaFiscal));
  // The origin company and series are not sent: they served to reach the note, whose key is
  // enough. The company sent is the current one.
  D.Params.ParamByName("IFk_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  D.Params.ParamByName("IFk_Entidades").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBFornecedor));
  try {
    D.Abre();
  } catch (const std::exception& E) {
    // Closed so that NotaGerada answers 0 after a failure.
    D.Close();
    Mensagem(E.what(), 1);
    return;
  }
  // A run that raises nothing but answers no row, or a key of 0, also keeps the dialog open, with
  // no message.
  if (NotaGerada() != 0) SetModalResult(mrOk);
}

int TGeraNFEntradaPelaNFSaida::NotaGerada() const {
  if (!cdsNFEntradaPelaNFSaida.Active() || cdsNFEntradaPelaNFSaida.IsEmpty()) return 0;
  return cdsNFEntradaPelaNFSaida.FieldByName("IPKNFENTRADA").AsInteger();
}

int AbreGeraNFEntradaPelaNFSaida(TComponent* Dono) {
  // The form is destroyed on return, so the key is read out first; a cancelled dialog answers 0.
  auto Form = std::make_unique<TGeraNFEntradaPelaNFSaida>(Dono);
  ExibeModal(*Form);
  return Form->ModalResult() == mrOk ? Form->NotaGerada() : 0;
}
