// The invoice that ships material to outside parties for one production
// phase: one item per external-phase order picked, invoiced by its net weight
// in "KG".
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/EntradaControlesNota.h"
#include "forms/faturamento/GeraNotaSaidaPedidoFaseExterna.h"
#include "platform/data/Field.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"
#include "regras/faturamento/FaseExternaNota.h"

// Creates an invoice from external-phase orders picked in a dialog. The dialog fills the work set
// cdsPedidoFaseExterna, a new invoice is started through the toolbar's own button, and then the
// header, the items and the totals are filled in that order. The header takes its data from the
// last order of the set, while every order becomes an item. When the header step refuses to go on,
// the invoice just started is cancelled.
void TCadNotaFiscalSaida::PedidodeFaseExterna1Click() {
  RecriaPedidoFaseExterna(cdsPedidoFaseExterna);
  // Lowered before the dialog, so that backing out leaves it false, and raised before the click,
  // so that what the click sets off already sees it.
  NotaGeradaDePedido = false;
  if (!AbreGeraNotaSaidaPedidoFaseExterna(this, cdsPedidoFaseExterna)) return;
  NotaGeradaDePedido = true;
  ClicaNaNota(*this, *Barra().BotaoInclue());
  // The click may not have started an invoice; nothing is copied unless the header is in edit.
  if (!DataSet().EmEdicao()) return;
  EhOperacaoDevolucao = false;
  EhOperacaoImportacao = false;
  if (GeraNotaDosPedidosFaseExterna()) return;
  CancelaNotaGerada();
}

// Fills the new invoice and answers false only when the credit check refuses it, which makes the
// caller cancel.
bool TCadNotaFiscalSaida::GeraNotaDosPedidosFaseExterna() {
  TKvClientDataSet& W = cdsPedidoFaseExterna;
  TKvClientDataSet& N = DataSet();
  CopiandoDadosGeracao = true;
  // Both returns below pass through here, so the copying flag does not stay raised after either
  // outcome.
  const auto Fim = [this](bool Resultado) {
    CopiandoDadosGeracao = false;
    return Resultado;
  };
  std::vector<int> Codigos;
  // The codes of all the orders are gathered before the cursor settles on the last one, whose
  // values feed the header.
  for (W.First(); !W.Eof(); W.Next()) Codigos.push_back(W.FieldByName("CalcCodigo").AsInteger());
  W.Last();
  const auto C = [&W](const char* Campo) -> const TField& { return W.FieldByName(Campo); };
  N.FieldByName("FK_OPNOTAFISCAL").SetAsInteger(C("CalcFK_OpNotaFiscal").AsInteger());
  N.FieldByName("FK_ENTIDADES").SetAsInteger(C("CalcFK_Entidades").AsInteger());
  for (const char* Nome : {"DbLCBOpNotaFiscal", "DbLCBCliente"})
    dynamic_cast<TKvDbLookupComboBox&>(ControleDaNota(*this, Nome)).AtualizaExibicao();
  const int Parte = N.FieldByName("FK_ENTIDADES").AsInteger();
  // Runs the query afresh at each call. The second call comes after the customer's registration
  // may have been updated, so the carrier is read as it is then.
  const auto LeParte = [Parte] {
    auto Q = ConsultaTela("Faturamento.TransportadoraDoCliente");
    Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Parte);
    Q->Abre();
    return Q;
  };
  // The customer's fiscal message is added to the text already on the invoice and does not replace
  // it.
  if (const std::string Fiscal = LeParte()->FieldByName("MENSAGEMFISCAL").AsString(); !Fiscal.empty())
    N.FieldByName("MENSAGEMFISCAL")
        .SetAsString(RegrasCabecalhoNota::AcrescentaLinha(N.FieldByName("MENSAGEMFISCAL").AsString(), Fiscal));
  N.FieldByName("VALORFRETE").SetAsFloat(C("CalcValorFrete").AsFloat());
  N.FieldByName("PEDIDOSVENDA").SetAsString(RegrasFaseExternaNota::PedidosDaNota(Codigos));
  N.FieldByName("TOTALVOLUMES").SetAsInteger(C("CalcVolumes").AsInteger());
  // Comes after FK_ENTIDADES is set, because the addresses are loaded for that customer.
  if (const TRotinasNotaSaida& R = RotinasNotaSaida(); R.CarregaEnderecosEntidade) R.CarregaEnderecosEntidade(*this);
  // Checked before any item is created, so a refusal leaves just the header to cancel.
  if (!CreditoNotaSaida::VerificaLimiteCreditoCliente(*this)) return Fim(false);
  if (LojaNotaSim("ConfirmaDadosClienteNaNota") && AbreRotinaNomeada("AbreAtualizacaoCadCliente", this, Parte) != 0)
    dynamic_cast<TKvDbLookupComboBox&>(ControleDaNota(*this, "DbLCBCliente")).AtualizaExibicao();
  // A carrier already on the invoice is kept, and a customer without one leaves the field alone.
  if (N.FieldByName("FK_ENTIDADETRANSPORTADORA").AsInteger() == 0)
    if (const int Transportadora = LeParte()->FieldByName("FK_ENTIDADESTRANSPORTADORA").AsInteger())
      N.FieldByName("FK_ENTIDADETRANSPORTADORA").SetAsInteger(Transportadora);
  MostraPaginaDaNota(*this, "TSItens");
  CopiaItensPedidosFaseExterna();
  TotalizaNota(true, false, false);
  return Fim(true);
}

// Appends one item for each order in the work set. ControleDaNota's result is cast by reference,
// so a control of another class raises an exception before any item is added.
bool TCadNotaFiscalSaida::CopiaItensPedidosFaseExterna() {
  TKvClientDataSet& W = cdsPedidoFaseExterna;
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  auto& Unidade = dynamic_cast<TKvDbLookupComboBox&>(ControleDaNota(*this, "DbLCBUnidade"));
  for (W.First(); !W.Eof(); W.Next()) {
    const auto C = [&W](const char* Campo) -> const TField& { return W.FieldByName(Campo); };
    I.Append();
    // The key is taken from the generator at once, so the row has its PK before the product
    // routines run.
    I.FieldByName("PK").SetAsInteger(LeGenerator("G_ItensNotaFiscalSaida"));
    I.FieldByName("FK_PEDIDOFASEEXTERNA").SetAsInteger(C("CalcPk").AsInteger());
    I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(C("CalcFK_GradeProduto").AsInteger());
    // Invoiced by the order's net weight, not its quantity.
    I.FieldByName("QUANTIDADEITEM").SetAsFloat(C("CalcPesoLiquido").AsFloat());
    // Net and gross unit price start equal, that is, with no discount. An order with a net weight
    // of 12.5 and a unit price of 4 gives a quantity of 12.5 at 4, whatever number of pieces it
    // has.
    I.FieldByName("VALORUNITARIO").SetAsFloat(C("CalcValorUnitario").AsFloat());
    I.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(C("CalcValorUnitario").AsFloat());
    I.FieldByName("CODIGOPRODUTO").SetAsString(C("CalcCodigoProduto").AsString());
    I.FieldByName("INFORMACOESADICIONAIS").SetAsString(C("CalcInfAdicionais").AsString());
    I.FieldByName("DESCRICAOPRODUTO").SetAsString(C("CalcDescricaoProduto").AsString());
    I.FieldByName("PESOBRUTO").SetAsFloat(C("CalcPesoBruto").AsFloat());
    I.FieldByName("PESOLIQUIDO").SetAsFloat(C("CalcPesoLiquido").AsFloat());
    // Needs FK_GRADEPRODUTOS filled in above, and runs before "KG" is set because it also brings
    // in the product's unit.
    CarregaDadosProdutoItem(true, true, true);
    CalculaPesoItem();
    // The unit "KG", looked up as if typed, in place of the product's.
    Unidade.AtribuiTextoELocaliza("KG");
    I.Post();
  }
  I.First();
  return true;
}
