#include <set>
#include <string>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/balcao/ConsultasCaixa.h"
#include "server/modules/faturamento/ColunasNotaSaida.h"

// The counter sale: in its one transaction the sale (an outgoing invoice
// with items, sellers and the receivable title), the seller updates and,
// shared with the cash register (ConsultasCaixa.h), its settlement, the
// cash movements and the desk's queries; beside it the undoing of a sale.
// The packets the form only inserts into read no row.
namespace {

const char* const Nunca = "where 1 = 0";

DefinicaoQuery NivelVenda(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre = "",
                          const char* FieldLink = "") {
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrCaixaExpresso",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

const std::set<std::string> CabecalhoFora{
    "FK_IntegradorMarketplace", "HoraEmissaoRPS", "UFPlacaReboque", "RNTCVeiculo", "RNTCReboque", "ChaveNFe",
    "ProtocoloNFe", "ReciboNfe", "FormaEmissaoNFe", "ProtocoloCancNfe", "DataRecebimentoNFe", "HoraRecebimentoNFe",
    "FK_NFOrgigemNFComplemnetar", "ProtocoloDPEC", "DataRecebimentoDPEC", "HoraRecebimentoDPEC",
    "ExportacaoLocalEmbarque", "ExportacaoUFEmbarque", "ExportacaoLocalSaida", "ExportacaoUFSaida",
    "ExportacaoLocalDespacho", "InibeLctoEstoque", "ValorIpiDevolvido"};

const std::set<std::string> ItensFora{"ValorAFRMM",          "ValorPisZFM",           "ValorCofinsZFM",
                                      "NumeroPedidoCliente", "ItemPedidoCliente",     "FK_PedidoFaseExterna",
                                      "QuantidadeTributavel", "ValorUnitarioTributavel", "FK_UnidadeTributavel",
                                      "IncorporaNoTotal"};

std::string ListaItemVenda(const char* Separador, const char* Formato) {
  return ColunasNotaSaida::Lista(ColunasNotaSaida::Itens(), Separador, Formato, ItensFora);
}

const std::string SqlNotaVenda =
    "select " + ColunasNotaSaida::Lista(ColunasNotaSaida::Cabecalho(), ", ", "N.@", CabecalhoFora) + "\n"
    "from NotaFiscalSaida N\n" + Nunca;

// The item's product code is written from its grid product's.
const std::string SqlItensVenda =
    "select " + ListaItemVenda(", ", "I.@") + ",\n"
    "  G.CodigoProduto, PR.FK_TipoProduto, U.CodigoUnidade, NF.IncorporaNoTotal, NF.LancaMatPrimaBenef,\n"
    "  NF.GeraFinanceiro, NF.Faturamento, NF.DestacaDadosFCINF, FCI.CodigoFCI, FCI.ConteudoImportacao,\n"
    "  (select first 1 PV.PercentualComissao from PrecoVenda PV\n"
    "    where PV.FK_TabelaPrecoVenda = N.FK_TabelaPrecoVenda and PV.FK_Produtos = G.FK_Produtos\n"
    "    order by PV.Pk) as PercentualComissao,\n"
    "  (select first 1 CP.CodigoProdutoCliente from ClienteProduto CP\n"
    "    where CP.FK_Produtos = G.FK_Produtos and CP.FK_Entidades = N.FK_Entidades\n"
    "    order by CP.Pk) as CodigoProdutoCliente,\n"
    "  ST.nAliquotaIcms as AliquotaIcmsOpPropria, ST.nReducaoIcms as ReducaoIcmsOpPropria\n"
    "from ItensNotaFiscalSaida I\n"
    "  join NotaFiscalSaida N on N.Pk = I.FK_NotaFiscalSaida\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
    "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
    "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
    "  left outer join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
    "  left outer join ProdutosFCI FCI on FCI.Pk = I.FK_ProdutosFCI\n"
    "  left outer join P_SitTributIcmsPorEstado(N.FK_Empresas, N.FK_OpNotaFiscal, N.FK_Entidades,\n"
    "    I.FK_GradeProdutos) ST on 1 = 1\n"
    "where I.FK_NOTAFISCALSAIDA = :Pk";

const std::string CodigoProdutoVenda =
    "coalesce(nullif(cast(:CodigoProduto as varchar(60)), ''),\n"
    "  (select G.CodigoProduto from GradeProduto G where G.Pk = :FK_GradeProdutos))";

}  // namespace

extern const DefinicaoModulo DMCaixaExpresso{
    .Classe = "TRDMCaixaExpresso",
    .Transacoes = {{"TrCaixaExpresso"}},
    .Atualizacoes = ConsultasCaixa::Junta(
        {{.Nome = "updNotaSaida", .Tabela = "NOTAFISCALSAIDA"},
         {.Nome = "updVendedores", .Tabela = "VENDEDORNOTAFISCAL"},
         {.Nome = "updItensVendedor", .Tabela = "ITENSVENDEDORNOTA"},
         {.Nome = "updItensNota",
          .Tabela = "ITENSNOTAFISCALSAIDA",
          .Insere = "insert into ITENSNOTAFISCALSAIDA (" + ListaItemVenda(", ", "@") + ", CodigoProduto)\nvalues (" +
                    ListaItemVenda(", ", ":@") + ", " + CodigoProdutoVenda + ")",
          .Altera = "update ITENSNOTAFISCALSAIDA set " + ListaItemVenda(", ", "@ = :@") + ", CodigoProduto = " +
                    CodigoProdutoVenda + "\nwhere PK = :OLD_PK"},
         {.Nome = "updTitulosReceber", .Tabela = "TITULOPAGARRECEBER"},
         {.Nome = "updParcelasReceber", .Tabela = "PARCPAGARRECEBER"},
         // A row inserted or changed links the seller row of its key to its item.
         {.Nome = "updItensVendedorPedidoAux",
          .Tabela = "ITENSVENDEDORNOTA",
          .Insere = "update ITENSVENDEDORNOTA set FK_ITENSNOTAFISCALSAIDA = :FK_ITENSNOTAFISCALSAIDA where PK = :PK",
          .Altera =
              "update ITENSVENDEDORNOTA set FK_ITENSNOTAFISCALSAIDA = :FK_ITENSNOTAFISCALSAIDA where PK = :OLD_PK",
          .Apaga = "delete from ITENSVENDEDORNOTA where PK = :OLD_PK"}},
        ConsultasCaixa::Atualizacoes()),
    .Queries = ConsultasCaixa::Junta(
        {NivelVenda("QNotaSaida", "updNotaSaida", SqlNotaVenda),
         NivelVenda("QVendedores", "updVendedores",
                    "select VN.PK, VN.FK_NOTAFISCALSAIDA, VN.FK_VENDEDOR, VN.BASECOMISSAO, VN.VALORCOMISSAO,\n"
                    "  VN.PERCENTUALCOMISSAO, V.Codigo as CODIGOVENDEDOR, V.Nome as NOMEVENDEDOR\n"
                    "from VendedorNotaFiscal VN\n"
                    "  left outer join Vendedor V on V.Pk = VN.FK_Vendedor\n"
                    "where VN.FK_NOTAFISCALSAIDA = :Pk",
                    "QNotaSaida", "FK_NOTAFISCALSAIDA"),
         // The item is read as an expression, so the nest never writes it:
         // dspItensVendedorPedidoAux links the row after the apply.
         NivelVenda("QItensVendedor", "updItensVendedor",
                    "select IV.PK, cast(IV.FK_ITENSNOTAFISCALSAIDA as integer) as FK_ITENSNOTAFISCALSAIDA,\n"
                    "  IV.FK_VENDEDORNOTAFISCAL, IV.BASECOMISSAO, IV.PERCENTUALCOMISSAO, IV.VALORCOMISSAO\n"
                    "from ItensVendedorNota IV\n"
                    "where IV.FK_VENDEDORNOTAFISCAL = :Pk",
                    "QVendedores", "FK_VENDEDORNOTAFISCAL"),
         NivelVenda("QItensNota", "updItensNota", SqlItensVenda, "QNotaSaida", "FK_NOTAFISCALSAIDA"),
         NivelVenda("QTitulosReceber", "updTitulosReceber",
                    "select T.QUANTIDADEPARCELAS, T.VALORTOTAL, T.VALORDESCONTO, T.ValorCredito, T.VALORORIGINAL,\n"
                    "  T.DATALANCAMENTO, T.DATAEMISSAO, T.FK_NOTAFISCALSAIDA, T.FK_EMPRESAS, T.FK_HISTORICOS,\n"
                    "  T.FK_CONDICAOPAGAMENTO, T.FK_ENTIDADES, T.FK_RATEIOAREASEMPRESA, T.FK_RATEIOCENTROCUSTO,\n"
                    "  T.FK_CONTACORRENTE, T.FK_TIPOPAGAMENTORECEBIMENTO, T.PK, T.DESCRICAOHISTORICO,\n"
                    "  T.PAGARRECEBER, T.DOCUMENTO, T.FK_TipoDocumento\n"
                    "from TituloPagarReceber T\n"
                    "where T.FK_NOTAFISCALSAIDA = :Pk",
                    "QNotaSaida", "FK_NOTAFISCALSAIDA"),
         // The installment's key is written, so that the settlement's paid installment names it.
         NivelVenda("QParcelasReceber", "updParcelasReceber",
                    "select P.DATAPRAZODESCONTO, P.PERCENTUALDESCONTO, P.DATAPRAZOMULTA, P.PERCENTUALJUROS,\n"
                    "  P.PERCENTUALMULTA, P.VALORPARCELA, P.VALORTOTAL, P.DATAPREVISAO, P.DATAVENCIMENTO,\n"
                    "  P.NUMERODAPARCELA, P.FK_TITULOPAGARRECEBER, P.FK_TIPOPAGAMENTORECEBIMENTO,\n"
                    "  P.FK_CONTACORRENTE, P.PK, P.DOCUMENTOPARCELA, P.VALOREMABERTOPARCELA,\n"
                    "  ST.FK_Status, S.Descricao as StatusAtual\n"
                    "from ParcPagarReceber P\n"
                    "  left outer join Proc_StatusAtualParcTitulo(P.Pk) ST on 1 = 1\n"
                    "  left outer join StatusParcPagarReceber S on S.Pk = ST.FK_Status\n"
                    "where P.FK_TITULOPAGARRECEBER = :Pk",
                    "QTitulosReceber", "FK_TITULOPAGARRECEBER"),
         // In the sale's transaction: it links the seller's item rows the sale's apply wrote.
         {.Nome = "QItensVendedoresAux",
          .Sql = "select IV.PK, IV.FK_ITENSNOTAFISCALSAIDA\nfrom ItensVendedorNota IV\n" + std::string(Nunca),
          .Transacao = "TrCaixaExpresso",
          .Atualizacao = "updItensVendedorPedidoAux"}},
        ConsultasCaixa::Queries("TrCaixaExpresso", false)),
    .Procedimentos = {{"SPDesfazVendaCaixa", "PROC_DESFAZVENDACAIXAPORNF", ""}},
    .Provedores = ConsultasCaixa::Junta(
        {{.Nome = "dspCadNotaSaida", .DataSet = "QNotaSaida"},
         {.Nome = "dspItensVendedorPedidoAux", .DataSet = "QItensVendedoresAux"},
         {.Nome = "dspSPDesfazVendaCaixa", .DataSet = "SPDesfazVendaCaixa",
          .ChavesMestre = {{"IFK_NOTAFISCALSAIDA", "NOTAFISCALSAIDA"}},
          .Operacao = TipoDireito::Exclui,
          .FormsDaOperacao = {"CaixaExpresso", "DesfazVendaCaixaPorNF"}}},
        ConsultasCaixa::Provedores()),
};
