/*
 * Answers questions about the invoice open on the form, such as its installments, operation,
 * series and tax rate, mostly by reading the current rows of its datasets. The detail datasets are
 * looked up by name at each call, while the form's own nested ones are tied to dataset fields of
 * their master rows, so they follow the master's cursor. Several answers walk a dataset and so
 * move its cursor, which matters to callers working on the current row. The open routine builds
 * the form, loads the record, runs it modally and hands back the key.
 */
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "regras/cadastros/OperacoesNota.h"
#include "forms/comum/EventosTela.h"
#include "regras/faturamento/NotaFiscalSaida.h"

namespace {

bool SettingSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

}  // namespace

// Stops on the first settled row, or at the end when there is none, and does not restore the
// cursor. With statuses null, 1 and 2 it answers true standing on the third row.
bool TCadNotaFiscalSaida::ExistemParcelasBaixadas() {
  TKvClientDataSet& P = cdsParcelasReceber();
  if (!P.Active()) return false;
  // A new installment has no status yet: it is open.
  for (P.First(); !P.Eof(); P.Next())
    if (!P.FieldByName("FK_STATUS").IsNull() && P.FieldByName("FK_STATUS").AsInteger() != 1) return true;
  return false;
}

// The limit counts as reached at equality: with a maximum of 50, 49 rows answer false and 50
// answer true, so ask before adding a row. A closed items dataset answers false.
bool TCadNotaFiscalSaida::AtingiuMaximoItens() {
  const int Maximo = RegrasNotaSaida::MaximoItens(CampoConfiguracaoLoja("MaximoItensPorVenda").AsInteger());
  return cdsItensNotaFiscalSaida.Active() && cdsItensNotaFiscalSaida.RecordCount() >= Maximo;
}

void TCadNotaFiscalSaida::EditaTituloReceber() { TituloReceber.Edita(); }

bool TCadNotaFiscalSaida::NotaGeraFinanceiro() {
  // A flag counts as set only when its text is exactly "S"; without an operation its columns are
  // empty and so count as not set.
  return RegrasNotaSaida::GeraFinanceiro(ColunaOperacao("GERAFINANCEIRO") == "S", NotaGeradaDePedido,
                                         SettingSim("FinanceiroPeloPedido"),
                                         ColunaOperacao("FINANCEIROPELOCAIXA") == "S");
}

TDecimal TCadNotaFiscalSaida::AliquotaIcmsSimplesVigente() {
  const TDateTime Data = DataSet().FieldByName("DATAEMISSAO").AsDateTime();
  TKvClientDataSet& A = cdsAliquotaIcmsSimples;
  if (!A.Active() || Data != FDataAliquotaSimples) {
    // Closed first because opening a dataset that is already open would keep the rows of the
    // earlier date.
    A.Close();
    A.FetchParams();
    A.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    A.Params.ParamByName("dData").Value = TValor::Data(Data);
    A.Open();
    // Remembered only after the open succeeded, so a failed read is not taken for a cached one.
    FDataAliquotaSimples = Data;
  }
  return A.IsEmpty() ? TDecimal() : A.FieldByName("ALIQUOTAICMS").AsBCD();
}

void TCadNotaFiscalSaida::ListaPedidosNota() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.Active()) return;
  std::vector<int> Pedidos;
  // The walk below ends past the last item, so the current item's key is kept to return to it; 0
  // stands for no item to return to.
  const int Atual = I.IsEmpty() ? 0 : I.FieldByName("PK").AsInteger();
  // The delivery rows are nested in the items, so the inner loop sees only those of the current
  // item. Two items with orders 12, 15 and 12 collect 12, 15, 12.
  for (I.First(); !I.Eof(); I.Next())
    for (cdsEntregaPedido.First(); !cdsEntregaPedido.Eof(); cdsEntregaPedido.Next())
      Pedidos.push_back(cdsEntregaPedido.FieldByName("FK_PEDIDOVENDA").AsInteger());
  if (Atual != 0) I.Locate("PK", {TValor::Inteiro32(Atual)}, 0);
  PedidosDaNota = RegrasNotaSaida::AcrescentaPedidos(PedidosDaNota, Pedidos);
}

int TCadNotaFiscalSaida::FinalidadeOperacao() { return static_cast<int>(NumeroOperacao("FK_FINALIDADEEMISSAONF")); }

std::string TCadNotaFiscalSaida::ParteOperacao() {
  return ParteDaOperacao(ColunaOperacao("SOLICITACLIENTEFORNECEDOR"), ColunaOperacao("TIPO"), FinalidadeOperacao());
}

// Queries at each call with the series now in the header, so a changed series is seen at once; a
// series that is not found answers false.
bool TCadNotaFiscalSaida::SerieModelo55() {
  auto Q = ConsultaTela("Faturamento.ModeloDaSerie");
  Q->Params.ParamByName("SERIE").Value = TValor::Inteiro32(DataSet().FieldByName("FK_SERIENOTA").AsInteger());
  Q->Abre();
  return !Q->IsEmpty() && Q->FieldByName("CODIGO").AsString() == "55";
}

// These accessors dereference the lookup unchecked, so each name must exist in the screen's
// definition.
TKvClientDataSet& TCadNotaFiscalSaida::cdsVendedores() { return Detalhe("Vendedores")->DataSet; }
TKvClientDataSet& TCadNotaFiscalSaida::cdsNFsRefManual() { return Detalhe("NFsRefManual")->DataSet; }
TKvClientDataSet& TCadNotaFiscalSaida::cdsTitulosReceber() { return Linha("TitulosReceber")->DataSet; }
TKvClientDataSet& TCadNotaFiscalSaida::cdsEnderecoFaturamento() { return Linha("EnderecoFaturamento")->DataSet; }
TKvClientDataSet& TCadNotaFiscalSaida::cdsEnderecoEntrega() { return Linha("EnderecoEntrega")->DataSet; }
TKvClientDataSet& TCadNotaFiscalSaida::cdsEnderecoServico() { return Linha("EnderecoServico")->DataSet; }
TKvClientDataSet& TCadNotaFiscalSaida::cdsParcelasReceber() { return Detalhe("ParcelasReceber")->DataSet; }
TKvClientDataSet& TCadNotaFiscalSaida::cdsApropriacaoClassFinanceira() {
  return Detalhe("ApropriacaoClassFinanceira")->DataSet;
}
TKvClientDataSet& TCadNotaFiscalSaida::cdsApropriacaoAreas() { return Detalhe("ApropriacaoAreas")->DataSet; }
TKvClientDataSet& TCadNotaFiscalSaida::cdsApropriacaoCentroCustos() {
  return Detalhe("ApropriacaoCentroCustos")->DataSet;
}
TKvClientDataSet& TCadNotaFiscalSaida::cdsItensNotasEntrada() { return *DataSetPorNome("cdsItensNotasEntrada"); }

void TCadNotaFiscalSaida::LigaAninhados() {
  const auto Liga = [](TKvClientDataSet& D, TClientDataSet& Mestre, const char* Campo) {
    // A dataset already on the right field is left alone, so linking again changes only what
    // differs.
    if (D.DataSetField() != &Mestre.FieldByName(Campo)) D.SetDataSetField(&Mestre.FieldByName(Campo));
  };
  TKvClientDataSet& N = DataSet();
  Liga(cdsItensNotaFiscalSaida, N, "QItensNota");
  // The items are linked to the invoice before this, as the datasets below take their master field
  // from the items.
  Liga(cdsEntregaPedido, cdsItensNotaFiscalSaida, "QEntregaPedido");
  Liga(cdsItensDevolvidos, cdsItensNotaFiscalSaida, "QItensDevolvidos");
  Liga(cdsItensDI, cdsItensNotaFiscalSaida, "QItensDI");
  Liga(cdsMovtoLoteProduto, cdsItensNotaFiscalSaida, "QMovtoLoteProduto");
  Liga(cdsMovtoNumeroSerie, cdsItensNotaFiscalSaida, "QMovtoNumeroSerie");
  Liga(cdsItensNotaExportacao, cdsItensNotaFiscalSaida, "QItensNotaExportacao");
  Liga(cdsDetalhamentoCombustivel, cdsItensNotaFiscalSaida, "QDetalhamentoCombustivel");
  Liga(cdsItensNotaRemessa, cdsItensNotaFiscalSaida, "QItensNotaRemessa");
  Liga(cdsItensNotaRetornoPropria, cdsItensNotaFiscalSaida, "QItensNotaRetornoPropria");
  // These rows hang on the sellers, not on the invoice: they show the items of the current seller.
  Liga(cdsItensPorVendedor, cdsVendedores(), "QItensVendedor");
  Liga(cdsNotasPedidoVenda, N, "QNotasPedidoVenda");
  Liga(cdsCartaCorrecao, N, "QCartaCorrecao");
}

bool TCadNotaFiscalSaida::FiltroAtivo() const {
  // A missing button or one of another class gives a null pointer here, answered as no active
  // filter.
  const auto* Filtro = dynamic_cast<const TBtnFiltro*>(Barra().BotaoFiltro());
  return Filtro && Filtro->FiltroAtivo;
}

int AbreCadNotaFiscalSaida(TComponent* Dono, int PkNota, int PkLocacao, const std::string& TipoNotaLocacao) {
  RecarregaConfiguracaoLoja();
  auto Tela = std::make_unique<TCadNotaFiscalSaida>(Dono);
  Tela->Apropriacoes.AplicaMascaraClassFinanceira();
  // A refused opening answers 0 before anything is shown; the form is freed on this path too.
  if (!Tela->Abre(PkNota)) return 0;
  RecarregaConfiguracaoLoja();
  if (PkNota == 0) VerificaDataFaturamento();
  // A lookup that is absent or of another class is skipped.
  if (auto* Produto = dynamic_cast<TKvCustomDbLookupComboBox1*>(Tela->FindComponent("DbLCBCodProduto")))
    AjustaDescricaoLookupProduto(*Produto, "S", "GRADEPRODUTO");
  // Set after the record was opened and before the form is shown: code run by Abre still finds 0
  // and an empty type.
  Tela->PkLocacao = PkLocacao;
  Tela->TipoNotaLocacao = TipoNotaLocacao;
  ExibeModal(*Tela);
  // The key is read before the form is destroyed on leaving the routine.
  return Tela->Barra().PkRetorno;
}
