#include "forms/vendas/OrcamentoRegistro.h"

#include <utility>

#include "Lib/core/DMClient.h"
#include "Lib/core/LibServidor.h"
#include "platform/data/Agregados.h"
#include "platform/data/Field.h"

TRegistroOrcamento::TRegistroOrcamento(TKvClientDataSet& Orcamento) : cdsOrcamento(Orcamento) {
  cdsOrcamento.SetIndexFieldNames("CODIGO");
  cdsOrcamento.CriaCampo("CalcTipoPagamento", TFieldType::ftString, TFieldKind::fkInternalCalc, 60);
  cdsItensOrcamento.SetIndexFieldNames("CODIGOITEM");
  cdsMovtoNumeroSerie.SetIndexFieldNames("NumeroSerie");
  cdsDesmembroItens.SetIndexFieldNames("CodigoProduto");
  cdsMovtoNumeroSerie.CriaAgregado("CalcTotalNumeroSerie", {TFuncaoAgregado::Conta, "", ""});
  cdsItensOrcamento.AfterInsert = [](TClientDataSet& Item) {
    Item.FieldByName("PK").SetAsInteger(LeGenerator("G_ItensOrcamentos"));
  };
  if (TDMClient* Cliente = DMClient()) ShCPrcedures.ParentConnection = &Cliente->SCGeralLoja;
  ShCPrcedures.ChildName = "DMProcedures";
  for (auto [D, Provedor] : {std::pair{&cdsPrecoVendaProduto, "dspPrecoVendaProduto"},
                             std::pair{&cdsInformacoesProdutoNF, "dspInformacoesProdutoNF"},
                             std::pair{&cdsNaturezaFiscalProduto, "dspNaturezaFiscalProduto"},
                             std::pair{&cdsSaldoEstoqueProduto, "dspSaldoEstoqueProduto"}}) {
    D->RemoteServer = &ShCPrcedures;
    D->ProviderName = Provedor;
  }
}

void TRegistroOrcamento::LigaAninhados() {
  const auto Liga = [](TKvClientDataSet& D, TClientDataSet& Mestre, const char* Campo) {
    if (D.DataSetField() != &Mestre.FieldByName(Campo)) D.SetDataSetField(&Mestre.FieldByName(Campo));
  };
  Liga(cdsItensOrcamento, cdsOrcamento, "QItensOrcamento");
  Liga(cdsDefinicaoPagamento, cdsOrcamento, "QDefinicaoPagto");
  Liga(cdsMovtoNumeroSerie, cdsItensOrcamento, "QMovtoNumeroSerie");
  Liga(cdsMD_ItensOrcamento, cdsItensOrcamento, "QMD_ItensOrcamento");
  Liga(cdsDesmembroItens, cdsItensOrcamento, "QDesmembroItens");
}

void TRegistroOrcamento::DescreveTipoPagamento() {
  const int Tipo = cdsOrcamento.FieldByName("FK_TipoPagamentoRecebimento").AsInteger();
  TField& Descricao = cdsOrcamento.FieldByName("CalcTipoPagamento");
  if (Tipo == 0) Descricao.Clear();
  else Descricao.SetValue(ValorCampoPorPk("TIPOPAGAMENTORECEBIMENTO", "DESCRICAO", Tipo));
}

void TRegistroOrcamento::ApagaPlano() {
  if (!cdsDefinicaoPagamento.Active()) return;
  if (cdsDefinicaoPagamento.EmEdicao()) cdsDefinicaoPagamento.Cancel();
  while (!cdsDefinicaoPagamento.IsEmpty()) {
    cdsDefinicaoPagamento.First();
    cdsDefinicaoPagamento.Delete();
  }
}

void TrocaTipoPagamentoPlano(TClientDataSet& Orcamento, TClientDataSet& Plano, const std::string& Anterior) {
  if (Anterior.empty()) return;
  const TValor Tipo = Orcamento.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").Value();
  const std::string Descricao = Orcamento.FieldByName("CalcTipoPagamento").AsString();
  for (Plano.First(); !Plano.Eof(); Plano.Next()) {
    const std::string Atual = Plano.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsString();
    if (!Atual.empty() && Atual != Anterior) continue;
    Plano.Edit();
    Plano.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetValue(Tipo);
    Plano.FieldByName("DESCRICAO").SetAsString(Descricao);
    Plano.Post();
  }
  Plano.First();
}
