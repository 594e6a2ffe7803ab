/*
 * Supplies the column names and the detail selects from which the incoming invoice modules compose
 * their SQL. The two lists hold bare names, so a caller can put its own alias or parameter marker
 * on them, while the Sql functions return finished statements. Each of those takes :Pk as the key
 * of the parent row: the item for deliveries, batches and serial numbers, the invoice for titles.
 * The selected names are what the client's datasets see, so a renamed alias changes their fields.
 */
#include "server/modules/compras/ColunasNotaEntrada.h"

namespace ColunasNotaEntrada {

// These names go into the header's select behind the alias N, so a name added here must be a
// column of NotaFiscalEntrada itself; joined columns such as the entity's name are appended by the
// caller.
const std::vector<std::string>& Cabecalho() {
  // A local static is built on the first call, whichever file's start-up code makes it. A vector
  // at namespace scope could still be empty then, since the order between files is not fixed.
  static const std::vector<std::string> Colunas{
      "Pk", "FK_Empresas", "FK_Entidades", "FK_EntidadesEstoqueTerc", "FK_OpNotaFiscal", "FK_TipoFrete",
      "FK_TipoCalculoIcms", "FK_EntidadeTransportadora", "FK_CentroCusto", "SerieNota", "Especie", "DataLancamento",
      "DataEmissao", "CodigoNota", "TotalIpi", "ValorTotal", "ValorServico", "VALORRETIDOIR", "ValorDesconto",
      "ValorFrete", "ValorSeguro", "ValorDespAcessoria", "BaseIcmsSubTribut", "ValorIcmsSubTribut", "BaseIcms",
      "TotalIcms", "ValorMercadorias", "BaseIpi", "TotalPesoBruto", "TotalPesoLiquido", "PedidoFornecedor", "Mensagem",
      "PercDesconto", "ValorIss", "OBSERVACAODESCONTO", "ValorIR", "ValorOutrosImpServ", "ValorInss",
      "ModeloNotaFiscal", "FreteSeguroDespAcessBaseIpi", "ChaveNFe", "SubstTribPorTotais", "ValorIcmsSimples",
      "ValorPisMercadorias", "ValorCofinsMercadorias", "ProtocoloNFe", "ProtocoloCancNFe", "DataRecebimentoNFe",
      "HoraRecebimentoNFe", "StatusNota", "FK_FinalidadeEmissaoNF", "FK_NFOrigemNFComplementar", "BaseFCPST",
      "ValorFCPST", "TotalVolumes", "EspecieVolume", "MarcaVolume", "NumeroVolume", "FormaEmissaoNFe"};
  return Colunas;
}

// The item module uses this list for its select, its insert and its update, so a name added here
// is read and also written, and must be a real column of ITENSNOTAENTRADA. CodigoProduto stays out
// because that module reads it from GradeProduto and appends it to both write statements; listed
// here, it would be named twice in them.
const std::vector<std::string>& Itens() {
  static const std::vector<std::string> Colunas{
      "Pk", "FK_NaturezaFiscal", "FK_GradeProduto", "FK_NotaFiscalEntrada", "FK_UnidadeMedida", "FK_CentroCusto",
      "CodItem", "DescricaoProduto", "QuantidadeItem", "ValorUnitario", "ValorUnitarioBruto", "AliquotaIpi",
      "AliquotaIcms", "ReducaoIcms", "PesoLiquido", "PesoBruto", "ValorTotal", "ValorIcms", "ValorIpi", "BaseIcms",
      "BaseIpi", "PercentualDesconto", "DescontoProporcional", "FreteProporcional", "SeguroProporcional",
      "DespAcessoriaProporcional", "QuantidadeEstoque", "BaseIcmsSubstTrib", "ValorIcmsSubstTrib", "IvaSubstTrib",
      "FK_SituacaoTributariaIpi", "FK_EnquadramentoIpi", "FK_SituacaoTributariaIcms", "FK_OrigemMercadoria",
      "AliquotaIcmsSubstTrib", "ReducaoIcmsSubstTrib", "FK_SituacaoTributariaPis", "BasePis", "AliquotaPis", "ValorPis",
      "FK_SituacaoTributariaCofins", "BaseCofins", "AliquotaCofins", "ValorCofins", "PercConteudoImportacao",
      "FK_OrdemProducao", "PedidoFornecedor", "InformacoesAdicionais", "BaseFCPST", "PercFCPST", "ValorFCPST",
      "BaseIcmsSTAnterior", "PercIcmsSTAnterior", "ValorIcmsSTAnterior", "BaseFCPSTAnterior", "PercFCPSTAnterior",
      "ValorFCPSTAnterior", "QuantidadeTributavel", "ValorUnitarioTributavel", "FK_UnidadeTributavel",
      "ValorIcmsSubstituto", "ClassificacaoIpi"};
  return Colunas;
}

// The inner join brings the order's key, which the delivery row reaches only through its order
// item. A delivery without an order item is therefore not returned.
std::string SqlEntregaPedido() {
  return "select cast(E.Pk as integer) as Pk, E.FK_ItensNotaEntrada, E.FK_ItensPedidoCompra,\n"
         "  E.QuantidadeEntregue, E.DataEntrega, IP.FK_PedidoCompra\n"
         "from EntregaPedCompraRealizado E\n"
         "  join ItensPedidoCompra IP on IP.Pk = E.FK_ItensPedidoCompra\n"
         "where E.FK_ITENSNOTAENTRADA = :Pk";
}

// Postings 1 and 2 of a batch for the same item give one row, the first. The outer join keeps a
// posting without a batch, with null number, expiry and note.
std::string SqlMovtoLoteProduto() {
  return "select cast(M.Pk as integer) as Pk, M.FK_LoteProduto, M.FK_ItensNotaEntrada, M.FK_Estoque,\n"
         "  M.Quantidade, M.EntradaSaida, M.OrdemLancamento, L.Numero, L.Validade, L.Observacao\n"
         "from MovtoLoteProduto M\n"
         "  left outer join LoteProduto L on L.Pk = M.FK_LoteProduto\n"
         "where M.FK_ITENSNOTAENTRADA = :Pk and M.OrdemLancamento = 1";
}

std::string SqlMovtoNumeroSerie() {
  return "select cast(M.Pk as integer) as Pk, M.FK_Empresas, M.FK_GradeProduto,\n"
         "  M.FK_ItensNotaFiscalSaida, M.FK_ItensNotaEntrada, M.FK_LancamentoEstoque,\n"
         "  M.FK_InsumosConsumidos, M.FK_NumeroSerieProduto, NS.NumeroSerie, NS.Identificador\n"
         "from MovtoNumeroSerieProduto M\n"
         "  left outer join NumeroSerieProduto NS on NS.Pk = M.FK_NumeroSerieProduto\n"
         "where M.FK_ITENSNOTAENTRADA = :Pk";
}

// The flag switches the extra column and the join it depends on together, since TD.Codigo is valid
// only with TipoDocumento joined. The outer join keeps titles that have no document type.
std::string SqlTitulosPagar(bool ComTipoDocumento) {
  // The first literal is made a std::string so that the + signs concatenate, and the conditional
  // needs its parentheses because + binds tighter than ?:.
  return std::string(
             "select T.QuantidadeParcelas, T.ValorTotal, T.ValorOriginal, T.ValorDesconto, T.ValorCredito,\n"
             "  T.DataLancamento, T.DataEmissao, T.FK_Empresas, T.FK_Historicos, T.FK_CondicaoPagamento,\n"
             "  T.FK_Entidades, T.FK_RateioAreasEmpresa, T.FK_RateioCentroCusto, T.FK_NotaFiscalEntrada,\n"
             "  T.FK_ContaCorrente, T.FK_TipoPagamentoRecebimento, T.Pk, T.DescricaoHistorico,\n"
             "  T.PagarReceber, T.Documento, T.FK_TipoDocumento") +
         (ComTipoDocumento ? ", TD.Codigo as CodigoTipoDocumento\n"
                             "from TituloPagarReceber T\n"
                             "  left outer join TipoDocumento TD on TD.Pk = T.FK_TipoDocumento\n"
                           : "\nfrom TituloPagarReceber T\n") +
         "where T.FK_NOTAFISCALENTRADA = :Pk";
}

}  // namespace ColunasNotaEntrada
