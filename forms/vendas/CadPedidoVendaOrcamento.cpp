// An order of the full order form (TCadPedidoVenda) built from the items of
// a quotation picked in TSelecaoItensOrcamento: the header, the payment
// definition and its installments, then every item with its delivery row,
// grid rows, user fields, breakdown, quotation link and serial numbers, the
// quotation's seller; a refused item drops the whole new order. And the way
// back to the order's quotation.
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/KvModelagemDinamica.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/ComissoesVendedores.h"
#include "forms/faturamento/TipoCalculoIcms.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "platform/data/Field.h"
#include "regras/vendas/ConferenciaPedido.h"
#include "regras/vendas/PedidoDoOrcamento.h"

namespace {

namespace RPO = RegrasPedidoDoOrcamento;

// The rows of D whose Campo holds Chave.
template <typename TAcao>
void PorItemOrcamento(TClientDataSet& D, const char* Campo, int Chave, TAcao Acao) {
  for (D.First(); !D.Eof(); D.Next())
    if (D.FieldByName(Campo).AsInteger() == Chave) Acao();
}

void CopiaCampos(TClientDataSet& Destino, const TClientDataSet& Origem,
                 std::initializer_list<std::pair<const char*, const char*>> Campos) {
  for (const auto& [Para, De] : Campos) Destino.FieldByName(Para).SetValue(Origem.FieldByName(De).Value());
}

}  // namespace

void TCadPedidoVenda::GeraPeloOrcamento() {
  TDadosOrcamentoPedido& D = DadosOrcamento;
  D.Recria();
  const bool Detalhes = DetalhesDoOrcamento;
  if (!AbreSelecaoItensOrcamento(this, D.cdsDadosOrcamento, D.cdsDadosItensOrcamento,
                                 Detalhes ? &D.cdsNumeroSerieOrcamento : nullptr,
                                 Detalhes ? &D.cdsDadosItensPorGrade : nullptr,
                                 Detalhes ? &D.cdsDadosMD_ItensOrcamento : nullptr,
                                 Detalhes ? &D.cdsDadosDesmembroItens : nullptr, D.cdsDadosDefPagto))
    return;
  ExibeDataSets(false);
  CarregaOrcamento();
  ExibeDataSets(true);
}

void TCadPedidoVenda::CarregaOrcamento() {
  CarregandoOrcamento = true;
  if (!Barra().PressionaBotao(Barra().BotaoInclue()) || DataSet().State() != TDataSetState::dsInsert) {
    CarregandoOrcamento = false;
    return;
  }
  CopiaCabecalhoOrcamento();
  CopiaPagamentoOrcamento();
  TKvClientDataSet& P = DataSet();
  const TClientDataSet& O = DadosOrcamento.cdsDadosOrcamento;
  if (CampoConfiguracaoLoja("TotalizaPesoNF").AsString() != "S")
    for (const auto& [Campo, De] : {std::pair{"PESOBRUTO", "CalcPesoBruto"}, {"PESOLIQUIDO", "CalcPesoLiquido"}})
      if (O.FieldByName(De).AsFloat() != 0) P.FieldByName(Campo).SetValue(O.FieldByName(De).Value());
  VerificaClienteCredito(true);
  if (TWinControl* Cliente = ControleDoCampo("FK_Entidades")) FocusControl(Cliente);
  TClientDataSet& Itens = DadosOrcamento.cdsDadosItensOrcamento;
  bool Aceitos = true;
  for (Itens.First(); Aceitos && !Itens.Eof(); Itens.Next()) Aceitos = CopiaItemOrcamento();
  CalculaTotais(false);
  if (!Aceitos) {
    auto* Cancela = dynamic_cast<TBtnCancela*>(Barra().BotaoCancela());
    Cancela->ConfirmaCancelamento = false;
    Barra().PressionaBotao(Cancela);
    Cancela->ConfirmaCancelamento = true;
    CarregandoOrcamento = false;
    return;
  }
  AcrescentaVendedorOrcamento(O.FieldByName("CalcFK_Vendedores").AsInteger());
}

void TCadPedidoVenda::CopiaCabecalhoOrcamento() {
  TKvClientDataSet& P = DataSet();
  const TClientDataSet& O = DadosOrcamento.cdsDadosOrcamento;
  P.FieldByName("FK_ORCAMENTO").SetValue(O.FieldByName("CalcPKOrcamento").Value());
  const int Cliente = O.FieldByName("CalcFK_Entidades").AsInteger();
  P.FieldByName("FK_ENTIDADES").SetAsInteger(Cliente);
  if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades")))
    Lookup->AtribuiValorChave(TValor::Inteiro32(Cliente));
  if (const int Calculo = TipoCalculoIcmsPadrao(Cliente); Calculo != 0)
    P.FieldByName("FK_TIPOCALCULOICMS").SetAsInteger(Calculo);
  CopiaCampos(P, O,
              {{"FK_ENTIDADESTRANSPORTADORA", "CalcFK_EntidadesTransportadora"},
               {"FK_TABELAPRECO", "CalcFK_TabelaPreco"},
               {"FK_OPNOTAFISCAL", "CalcFK_OpNotaFiscal"},
               {"DESCONTOPERCENTUAL", "CalcPercDesconto"},
               {"DESCONTOVALOR", "CalcValorDesconto"},
               {"NUMEROORCAMENTO", "CalcNumeroOrcamento"},
               {"REFERENCIA", "CalcReferencia"},
               {"OBSERVACAO", "CalcObservacao"},
               {"MENSAGEM", "CalcMensagem"},
               {"LOCALEXPEDICAO", "CalcLocalExpedicao"},
               {"FK_ENTIDADESCONTATO", "CalcFK_EntidadesContato"},
               {"CONTATO", "CalcContato"},
               {"ARQUIVO", "CalcArquivo"},
               {"REFERENTE", "CalcReferente"},
               {"VALORFRETE", "CalcValorFrete"},
               {"VALORSEGURO", "CalcValorSeguro"},
               {"VOLUMES", "CalcVolumes"},
               {"ESPECIE", "CalcEspecie"},
               {"PESOBRUTO", "CalcPesoBruto"},
               {"PESOLIQUIDO", "CalcPesoLiquido"},
               {"DEPARTAMENTOCONTATO", "CalcDepartamentoContato"},
               {"OBSPRAZOENTREGA", "CalcObsPrazoEntrega"},
               {"GARANTIA", "CalcGarantia"}});
  if (!O.FieldByName("CalcFk_TipoFrete").IsNull()) CopiaCampos(P, O, {{"FK_TIPOFRETE", "CalcFk_TipoFrete"}});
  if (const int Dias = O.FieldByName("CalcDiasEntrega").AsInteger(); Dias != 0)
    P.FieldByName("DATAENTREGA").SetAsDateTime(SomaPrazoEntrega(Dias, P.FieldByName("DATAEMISSAO").AsDateTime()));
  const LeiturasPedidoVenda::TClientePedido C = LeiturasPedidoVenda::ClientePedido(Cliente);
  TField& Observacao = P.FieldByName("OBSERVACAO");
  if (!C.ObsPedido.empty())
    Observacao.SetAsString(RegrasConferenciaPedido::AcrescentaLinha(Observacao.AsString(), C.ObsPedido));
  if (DetalhesDoOrcamento) CopiaEnderecoEntrega(Cliente);
}

void TCadPedidoVenda::CopiaPagamentoOrcamento() {
  const TClientDataSet& O = DadosOrcamento.cdsDadosOrcamento;
  TKvClientDataSet& Def = Registro.cdsDefTituloPedido;
  if (GeraPlano()) {
    EditaDefinicao();
    CopiaCampos(Def, O,
                {{"FK_CONDICAOPAGAMENTO", "CalcFK_CondicaoPagamento"},
                 {"NUMEROPARCELAS", "CalcNumeroParcelas"},
                 {"FK_TIPOPAGAMENTORECEBIMENTO", "CalcFk_TipoPagtoRecbto"}});
    Def.Post();
  }
  TClientDataSet& Pagamento = DadosOrcamento.cdsDadosDefPagto;
  if (Pagamento.IsEmpty()) return;
  if (Def.IsEmpty()) {
    Def.Append();
    Def.Post();
  }
  std::vector<RPO::TParcelaOrcamento> Parcelas;
  for (Pagamento.First(); !Pagamento.Eof(); Pagamento.Next())
    Parcelas.push_back({Pagamento.FieldByName("CalcNumeroParcela").AsInteger(), Pagamento.FieldByName("CalcValor").AsBCD()});
  const std::vector<TDecimal> Valores =
      RPO::ValoresParcelas(Parcelas, O.FieldByName("CalcValorTotal").AsBCD(),
                           DataSet().FieldByName("TOTALLIQUIDO").AsBCD(), Def.FieldByName("NUMEROPARCELAS").AsInteger());
  TKvClientDataSet& Linhas = Registro.cdsDefParcelasPedido;
  size_t Indice = 0;
  for (Pagamento.First(); !Pagamento.Eof(); Pagamento.Next(), ++Indice) {
    Linhas.Append();
    Linhas.FieldByName("FK_DEFINICAOTITULOPEDIDO").SetValue(Def.FieldByName("PK").Value());
    CopiaCampos(Linhas, Pagamento,
                {{"NUMEROPARCELA", "CalcNumeroParcela"},
                 {"QTDEDIASPARCELA", "CalcQtdeDias"},
                 {"FK_TIPOPAGAMENTORECEBIMENTO", "CalcFk_TipoPagtoRecbto"}});
    Linhas.FieldByName("VALOR").SetAsBCD(Valores[Indice]);
    Linhas.Post();
  }
}

bool TCadPedidoVenda::CopiaItemOrcamento() {
  const TClientDataSet& Origem = DadosOrcamento.cdsDadosItensOrcamento;
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  const int ItemOrcamento = Origem.FieldByName("CalcPKItem").AsInteger();
  I.Append();
  CopiaCampos(I, Origem,
              {{"FK_GRADEPRODUTOS", "CalcFK_GradeProduto"},
               {"FK_UNIDADEMEDIDA", "CalcFK_UnidadeMedida"},
               {"CODIGOPRODUTO", "CalcCodigoProduto"},
               {"DESCRICAOPRODUTO", "CalcDescricaoProduto"},
               {"DETALHAMENTO", "CalcDetalhamento"},
               {"QUANTIDADE", "CalcQuantidade"},
               {"VALORUNITARIO", "CalcValorUnitario"},
               {"VALORUNITARIOBRUTO", "CalcValorUnitarioBruto"},
               {"DESCONTOPERCENTUAL", "CalcPercDescontoItem"},
               {"ALIQUOTAICMS", "CalcAliquotaIcms"},
               {"ALIQUOTAIPI", "CalcAliquotaIpi"}});
  EntradaItens->ValorUnitarioPorDesconto();
  EntradaItens->LePreco(false);
  EntradaItens->LeInformacoesProduto(false, false);
  CopiaCampos(I, Origem, {{"DESCRICAOPRODUTO", "CalcDescricaoProduto"}});
  const bool Valido = !EntradaItens->SemPreco(false);
  EntradaItens->CalculaTotalItem();
  if (Valido) {
    TKvClientDataSet& Entrega = Registro.cdsPrazoEntregaItens;
    Entrega.Append();
    Entrega.FieldByName("FK_ITENSPEDIDOVENDA").SetValue(I.FieldByName("PK").Value());
    Entrega.FieldByName("CODIGOENTREGA").SetAsInteger(1);
    Entrega.FieldByName("DATAPREVISTA")
        .SetAsDateTime(SomaPrazoEntrega(Origem.FieldByName("CalcQuantidadeDiasEntrega").AsInteger(),
                                        DataSet().FieldByName("DATAEMISSAO").AsDateTime()));
    Entrega.FieldByName("QUANTIDADEPREVISTA").SetValue(I.FieldByName("QUANTIDADE").Value());
    Entrega.Post();
    if (DetalhesDoOrcamento) CopiaDetalhesItemOrcamento(ItemOrcamento);
    CalculaPesosItem();
  }
  if (!Valido || !ConfereQuantidade()) {
    I.Cancel();
    return false;
  }
  I.Post();
  TKvClientDataSet& Ligacao = Registro.cdsItensOrcamento;
  Ligacao.Append();
  Ligacao.FieldByName("FK_ITENSPEDIDOVENDA").SetValue(I.FieldByName("PK").Value());
  Ligacao.FieldByName("FK_ITENSORCAMENTO").SetAsInteger(ItemOrcamento);
  Ligacao.FieldByName("QUANTIDADE").SetValue(Origem.FieldByName("CalcQuantidade").Value());
  Ligacao.Post();
  if (!DetalhesDoOrcamento) return true;
  TKvClientDataSet& Series = Registro.cdsMovtoNumeroSerie;
  TClientDataSet& SeriesOrcamento = DadosOrcamento.cdsNumeroSerieOrcamento;
  PorItemOrcamento(SeriesOrcamento, "CalcFK_ItensOrcamento", ItemOrcamento, [&] {
    Series.Append();
    Series.FieldByName("FK_GRADEPRODUTO").SetValue(I.FieldByName("FK_GRADEPRODUTOS").Value());
    Series.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
    Series.FieldByName("FK_ITENSPEDIDOVENDA").SetValue(I.FieldByName("PK").Value());
    CopiaCampos(Series, SeriesOrcamento,
                {{"FK_NUMEROSERIEPRODUTO", "CalcFK_NumeroSerieProduto"},
                 {"NUMEROSERIE", "CalcNumeroSerie"},
                 {"IDENTIFICADOR", "CalcIdentificador"}});
    Series.Post();
  });
  return true;
}

void TCadPedidoVenda::CopiaDetalhesItemOrcamento(int ItemOrcamento) {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  const TValor Item = I.FieldByName("PK").Value();
  TKvClientDataSet& Grade = Registro.cdsItensPorGrade;
  TClientDataSet& GradeOrcamento = DadosOrcamento.cdsDadosItensPorGrade;
  PorItemOrcamento(GradeOrcamento, "FK_ItensOrcamento", ItemOrcamento, [&] {
    Grade.Append();
    Grade.FieldByName("FK_ITENSPEDIDOVENDA").SetValue(Item);
    CopiaCampos(Grade, GradeOrcamento,
                {{"FK_ATRIBUTOSTIPOGRADE", "FK_AtributosTipoGrade"}, {"QUANTIDADE", "Quantidade"}});
    Grade.Post();
  });
  TKvClientDataSet& Campos = Registro.cdsMD_ItensPedidoVenda;
  TClientDataSet& CamposOrcamento = DadosOrcamento.cdsDadosMD_ItensOrcamento;
  PorItemOrcamento(CamposOrcamento, "CalcFK_ItensOrcamento", ItemOrcamento, [&] {
    const int Campo = KvMDItensPedido->LocalizaPkCampo(CamposOrcamento.FieldByName("CalcNomeCampo").AsString());
    if (Campo == 0) return;
    Campos.Append();
    Campos.FieldByName("FK_ITENSPEDIDOVENDA").SetValue(Item);
    Campos.FieldByName("FK_CAMPOSMD").SetAsInteger(Campo);
    CopiaCampos(Campos, CamposOrcamento,
                {{"NUMERICO", "CalcNumerico"}, {"CARACTER", "CalcCaracter"}, {"DATA", "CalcData"}});
    Campos.Post();
  });
  TKvClientDataSet& Desmembro = Registro.cdsDesmembroItens;
  TClientDataSet& DesmembroOrcamento = DadosOrcamento.cdsDadosDesmembroItens;
  PorItemOrcamento(DesmembroOrcamento, "CalcFK_ItensOrcamento", ItemOrcamento, [&] {
    Desmembro.Append();
    Desmembro.FieldByName("FK_ITENSPEDIDOVENDA").SetValue(Item);
    CopiaCampos(Desmembro, DesmembroOrcamento,
                {{"FK_GRADEPRODUTO", "CalcFK_GradeProduto"},
                 {"DESCRICAO", "CalcDescricao"},
                 {"PERCENTUAL", "CalcPercentual"},
                 {"VALORUNITARIOBRUTO", "CalcValorUnitarioBruto"},
                 {"VALORUNITARIO", "CalcValorUnitario"},
                 {"CODIGOPRODUTO", "CalcCodigoProduto"}});
    Desmembro.FieldByName("VALORTOTAL")
        .SetAsBCD(RegrasItemPedido::ValorTotalItem(I.FieldByName("QUANTIDADE").AsBCD(),
                                                   DesmembroOrcamento.FieldByName("CalcValorUnitario").AsBCD()));
    Desmembro.Post();
  });
}

void TCadPedidoVenda::AcrescentaVendedorOrcamento(int Vendedor) {
  TKvClientDataSet& V = Registro.cdsVendedores;
  if (Vendedor == 0 || V.Locate("FK_VENDEDOR", {TValor::Inteiro32(Vendedor)}, 0)) return;
  V.Append();
  V.FieldByName("FK_PEDIDOVENDA").SetValue(DataSet().FieldByName("PK").Value());
  V.FieldByName("FK_VENDEDOR").SetAsInteger(Vendedor);
  Comissoes->RefazVendedor();
}

void TCadPedidoVenda::AbreOrcamentoDoPedido() {
  if (const int Orcamento = DataSet().FieldByName("FK_ORCAMENTO").AsInteger(); Orcamento != 0)
    AbreTelaOrcamento(this, 0, Orcamento);
}
