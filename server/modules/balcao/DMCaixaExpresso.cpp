#include <set>
#include <string>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/balcao/DireitoMovimentoCaixa.h"
#include "server/modules/faturamento/ColunasNotaSaida.h"

// The counter sale: in its one transaction the sale (an outgoing invoice
// with items, sellers and the receivable title), its settlement with the
// cheque and card controls, the cash movements and the card and seller
// updates; beside it, in the default transaction, the desk's data, the open
// batch's movements and balances, what a withdrawal may take, the movement
// rights and the undoing of a sale. The packets the form only inserts into
// read no row.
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

// The open batches of a desk: an opening movement and no closing one.
const std::string LoteAberto =
    "exists(select 1 from MovimentoCaixa A where A.FK_LoteMovimentoCaixa = L.Pk and A.FK_TipoMovimento = 1)\n"
    "  and not exists(select 1 from MovimentoCaixa F where F.FK_LoteMovimentoCaixa = L.Pk and F.FK_TipoMovimento = 7)";

// The card receipts in the desk of the batch's movements of payment kind Tipo.
std::string SqlCartoesNoCaixa(const char* Tipo, const char* DebitoCredito) {
  return std::string("select C.PK, C.APROVACAO, C.VALORVENDA, A.NOME as NOMEADMCARTAO\n"
                     "from ControleCartao C\n"
                     "  left outer join AdmCartaoCredito A on A.Pk = C.FK_AdmCartaoCredito\n"
                     "where C.CARTAODEBITOCREDITO = '") + DebitoCredito + "' and C.EMCAIXA = 'S'\n"
         "  and exists(select 1 from MovimentoCaixa M where M.FK_BaixaPagarReceber = C.FK_BaixaPagarReceber\n"
         "    and M.FK_LoteMovimentoCaixa = :FK_LOTEMOVIMENTOCAIXA and M.FK_TipoPagamentoRecebimento = " + Tipo + ")\n"
         "order by C.PK";
}

}  // namespace

extern const DefinicaoModulo DMCaixaExpresso{
    .Classe = "TRDMCaixaExpresso",
    .Transacoes = {{"TrCaixaExpresso"}},
    .Atualizacoes =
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
         {.Nome = "updBaixaPagarReceber", .Tabela = "BAIXAPAGARRECEBER"},
         {.Nome = "updParcelasPagasBaixa", .Tabela = "PARCELASPAGASBAIXA"},
         {.Nome = "updControleCheques", .Tabela = "CONTROLECHEQUE"},
         {.Nome = "updHistoricoCheque", .Tabela = "HISTORICOCHEQUE"},
         {.Nome = "updControleCartao", .Tabela = "CONTROLECARTAO"},
         {.Nome = "updParcelasControleCartao", .Tabela = "PARCELASCONTROLECARTAO"},
         {.Nome = "updLoteMovimento", .Tabela = "LOTEMOVIMENTOCAIXA"},
         {.Nome = "updMovimentoCaixa", .Tabela = "MOVIMENTOCAIXA"},
         // Only the desk's money is written, whatever the row's change.
         {.Nome = "updDadosCaixa",
          .Tabela = "CAIXA",
          .Insere = "update CAIXA set SALDODINHEIRO = :SALDODINHEIRO where PK = :PK",
          .Altera = "update CAIXA set SALDODINHEIRO = :SALDODINHEIRO where PK = :OLD_PK",
          .Apaga = "update CAIXA set SALDODINHEIRO = SALDODINHEIRO where PK = :OLD_PK"},
         {.Nome = "updAtualizaCheques", .Tabela = "HISTORICOCHEQUE"},
         // A row inserted or changed sets the flag of the card receipt of its key.
         {.Nome = "updAtualizaCartao",
          .Tabela = "CONTROLECARTAO",
          .Insere = "update CONTROLECARTAO set EMCAIXA = :EMCAIXA where PK = :PK",
          .Altera = "update CONTROLECARTAO set EMCAIXA = :EMCAIXA where PK = :OLD_PK",
          .Apaga = "delete from CONTROLECARTAO where PK = :OLD_PK"},
         // A row inserted or changed links the seller row of its key to its item.
         {.Nome = "updItensVendedorPedidoAux",
          .Tabela = "ITENSVENDEDORNOTA",
          .Insere = "update ITENSVENDEDORNOTA set FK_ITENSNOTAFISCALSAIDA = :FK_ITENSNOTAFISCALSAIDA where PK = :PK",
          .Altera =
              "update ITENSVENDEDORNOTA set FK_ITENSNOTAFISCALSAIDA = :FK_ITENSNOTAFISCALSAIDA where PK = :OLD_PK",
          .Apaga = "delete from ITENSVENDEDORNOTA where PK = :OLD_PK"},
         {.Nome = "updAutenticacaoDigital", .Tabela = "NOTAFISCALSAIDA"}},
    .Queries =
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
         NivelVenda("QBaixaPagarReceber", "updBaixaPagarReceber",
                    "select B.PK, B.FK_EMPRESAS, B.FK_CONTACORRENTE, B.FK_USUARIO, B.FK_TIPOPAGAMENTORECEBIMENTO,\n"
                    "  B.DATABAIXA, B.OBSERVACAO, B.DESCRICAOHISTORICO, B.PAGARRECEBER, B.VALORPAGOBAIXA,\n"
                    "  B.SUPRIMEINSERTMVTOBANCO\n"
                    "from BaixaPagarReceber B\n" + std::string(Nunca)),
         NivelVenda("QParcelasPagasBaixa", "updParcelasPagasBaixa",
                    "select PB.PK, PB.FK_PARCELAPAGARRECEBER, PB.FK_BAIXAPAGARRECEBER, PB.FK_ENTIDADES,\n"
                    "  PB.PERCENTUALJUROS, PB.VALORJUROS, PB.PERCENTUALDESCONTO, PB.VALORDESCONTO,\n"
                    "  PB.VALORABATIMENTOS, PB.PERCENTUALMORA, PB.VALORMORA, PB.VALORBAIXA, PB.BAIXATOTAL,\n"
                    "  PB.VALORPARCELA, PB.VALORPARCELAPAGO, PB.FK_DEVOLUCAOVENDA\n"
                    "from ParcelasPagasBaixa PB\n"
                    "where PB.FK_BAIXAPAGARRECEBER = :PK",
                    "QBaixaPagarReceber", "FK_BAIXAPAGARRECEBER"),
         NivelVenda("QControleCheques", "updControleCheques",
                    "select C.PK, C.FK_BAIXAPAGARRECEBER, C.FK_BANCOS, C.FK_EMPRESAS, C.FK_ENTIDADES, C.FK_HISTORICOS,\n"
                    "  C.AGENCIA, C.CHEQUE, C.CONTA, C.DATAEMISSAO, C.DATAPARADEPOSITO, C.EMITENTE, C.LANCAMENTO,\n"
                    "  C.NUMEROCONTROLE, C.VALOR\n"
                    "from ControleCheque C\n"
                    "where C.FK_BAIXAPAGARRECEBER = :PK",
                    "QBaixaPagarReceber", "FK_BAIXAPAGARRECEBER"),
         NivelVenda("QHistoricoCheque", "updHistoricoCheque",
                    "select H.PK, H.FK_CONTROLECHEQUE, H.FK_STATUSCHEQUE, H.DATAOCORRENCIA, H.OBSERVACAO\n"
                    "from HistoricoCheque H\n"
                    "where H.FK_CONTROLECHEQUE = :PK",
                    "QControleCheques", "FK_CONTROLECHEQUE"),
         NivelVenda("QControleCartao", "updControleCartao",
                    "select C.PK, C.FK_ADMCARTAOCREDITO, C.FK_BAIXAPAGARRECEBER, C.FK_EMPRESAS, C.APROVACAO,\n"
                    "  C.CARTAODEBITOCREDITO, C.CODIGO, C.DATALANCAMENTO, C.EMCAIXA, C.NUMEROPARCELAS,\n"
                    "  C.PARCPELAADMINISTRADORA, C.TAXAADMINISTRATIVA, C.VALORVENDA\n"
                    "from ControleCartao C\n"
                    "where C.FK_BAIXAPAGARRECEBER = :PK",
                    "QBaixaPagarReceber", "FK_BAIXAPAGARRECEBER"),
         NivelVenda("QParcelasControleCartao", "updParcelasControleCartao",
                    "select P.PK, P.FK_CONTROLECARTAO, P.DATAREPASSE, P.NUMEROPARCELA, P.VALOREMABERTO,\n"
                    "  P.VALORPARCELA, P.VALORRECEBER\n"
                    "from ParcelasControleCartao P\n"
                    "where P.FK_CONTROLECARTAO = :PK",
                    "QControleCartao", "FK_CONTROLECARTAO"),
         NivelVenda("QLoteMovimento", "updLoteMovimento",
                    "select L.PK, L.FK_USUARIOS, L.FK_EMPRESAS, L.FK_CAIXA,\n"
                    "  (select S.SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(L.PK) S) as SALDOCAIXA\n"
                    "from LoteMovimentoCaixa L\n"
                    "where L.FK_CAIXA = :FK_CAIXA\n"
                    "  and " + LoteAberto),
         NivelVenda("QMovimentoCaixa", "updMovimentoCaixa",
                    "select M.PK, M.FK_BAIXAPAGARRECEBER, M.FK_LOTEMOVIMENTOCAIXA, M.FK_MOVIMENTOCAIXA,\n"
                    "  M.FK_TIPOMOVIMENTO, M.FK_TIPOPAGAMENTORECEBIMENTO, M.FK_USUARIOLIBERACAO, M.DATA,\n"
                    "  M.DESCRICAOHISTORICO, M.HORA, M.VALOR\n"
                    "from MovimentoCaixa M\n" + std::string(Nunca)),
         // A series not found leaves the desk's row, without the series' columns.
         {.Nome = "QDadosCaixa",
          .Sql = "select C.Pk, C.Codigo, C.Descricao, C.SaldoDinheiro, L.ValorLimiteSangria, L.SangriaObrigatoria,\n"
                 "  L.FK_SerieNotaCaixa, L.FK_ContaCorrenteSangria, S.Fk_ConfiguracaoFormularios, S.FK_TipoDocumento,\n"
                 "  F.NFSPreNumerada\n"
                 "from Caixa C\n"
                 "  left outer join SerieNota S on S.Pk = :iPkSerieNota\n"
                 "  left outer join ConfiguracaoLoja L on L.FK_Empresas = C.FK_Empresas\n"
                 "  left outer join ConfiguracaoFormularios F on F.Pk = S.FK_ConfiguracaoFormularios\n"
                 "where C.Pk = :FK_Caixa and C.FK_Empresas = :FK_Empresas",
          // The desk's money is written with the closing movement, in its transaction.
          .Transacao = "TrCaixaExpresso",
          .Atualizacao = "updDadosCaixa"},
         {.Nome = "QConsultaMovimento",
          .Sql = "select M.VALOR, M.DATA, M.HORA, M.FK_TIPOPAGAMENTORECEBIMENTO, M.FK_TIPOMOVIMENTO,\n"
                 "  M.DESCRICAOHISTORICO, TP.DESCRICAO as DESCRTIPOPGTORECBTO, TM.DESCRICAO as DESCRTIPOMOVIMENTO,\n"
                 "  U.NOME as USUARIOLIBERACAO\n"
                 "from MovimentoCaixa M\n"
                 "  left outer join TipoPagamentoRecebimento TP on TP.Pk = M.FK_TIPOPAGAMENTORECEBIMENTO\n"
                 "  left outer join TipoMovimentoCaixa TM on TM.Pk = M.FK_TIPOMOVIMENTO\n"
                 "  left outer join Usuarios U on U.Pk = M.FK_USUARIOLIBERACAO\n"
                 "where M.FK_LOTEMOVIMENTOCAIXA = :FK_LOTEMOVIMENTOCAIXA\n"
                 "order by M.DATA, M.HORA, M.PK"},
         {.Nome = "QSangriaCaixa",
          .Sql = "select S.FK_TIPOPAGAMENTORECEBIMENTO, S.FK_LOTEMOVIMENTOCAIXA, S.VALOR\n"
                 "from PROC_SALDOCAIXAPORTIPORECBTO(:IFK_LOTEMOVIMENTOCAIXA) S"},
         {.Nome = "QChequesSangria",
          .Sql = "select C.Pk, C.Fk_Historicos, C.Conta, C.Agencia, C.Cheque, C.DataEmissao, C.Emitente, C.Valor,\n"
                 "  B.CodigoBanco\n"
                 "from ControleCheque C\n"
                 "  left outer join Bancos B on B.Pk = C.FK_Bancos\n"
                 "where exists(select 1 from MovimentoCaixa M where M.FK_BaixaPagarReceber = C.FK_BaixaPagarReceber\n"
                 "    and M.FK_LoteMovimentoCaixa = :Fk_LoteMovimentoCaixa and M.FK_TipoPagamentoRecebimento = 2)\n"
                 "  and (select S.iPkStatus from Proc_StatusAtualCheque(C.Pk) S) = 2\n"
                 "order by C.Pk"},
         {.Nome = "QCartaoCreditoSangria", .Sql = SqlCartoesNoCaixa("3", "C")},
         {.Nome = "QCartaoDebitoSangria", .Sql = SqlCartoesNoCaixa("4", "D")},
         NivelVenda("QAtualizaCheques", "updAtualizaCheques",
                    "select H.PK, H.FK_STATUSCHEQUE, H.FK_CONTROLECHEQUE, H.DATAOCORRENCIA\n"
                    "from HistoricoCheque H\n" + std::string(Nunca)),
         NivelVenda("QAtualizaCartao", "updAtualizaCartao",
                    "select C.PK, C.EMCAIXA\nfrom ControleCartao C\n" + std::string(Nunca)),
         // In the sale's transaction: it links the seller's item rows the sale's apply wrote.
         {.Nome = "QItensVendedoresAux",
          .Sql = "select IV.PK, IV.FK_ITENSNOTAFISCALSAIDA\nfrom ItensVendedorNota IV\n" + std::string(Nunca),
          .Transacao = "TrCaixaExpresso",
          .Atualizacao = "updItensVendedorPedidoAux"},
         // The session's own user (iPkUsuario is the session's).
         {.Nome = "QTipoMovimentoCaixaUsuario",
          .Sql = "select O.PK\n"
                 "from OperadorPorTipoMovimento O\n"
                 "where O.FK_USUARIOS = :iPkUsuario and O.FK_TIPOMOVIMENTO = :FK_TIPOMOVIMENTO"},
         QAutorizanteTipoMovimento(),
         {.Nome = "QAutenticacaoDigital",
          .Sql = "select N.Pk, cast(N.Cnpj as varchar(18)) as Cnpj, cast(N.CPF as varchar(14)) as CPF,\n"
                 "  cast(N.CodigoNota as integer) as CodigoNota,\n"
                 "  cast(N.TotalNotaSaida as numeric(18,2)) as TotalNotaSaida,\n"
                 "  cast(N.BaseIcms as numeric(18,2)) as BaseIcms, cast(N.TotalIcms as numeric(18,2)) as TotalIcms,\n"
                 "  N.AutenticacaoDigital, E.PessoaJuridica\n"
                 "from PROC_KV_STRINGTOARRAYINTEGER(:sPksNota) L\n"
                 "  join NotaFiscalSaida N on N.Pk = L.IItem\n"
                 "  left outer join Entidades E on E.Pk = N.FK_Entidades",
          .Transacao = "TrCaixaExpresso",
          .Atualizacao = "updAutenticacaoDigital"}},
    .Procedimentos = {{"SPDesfazVendaCaixa", "PROC_DESFAZVENDACAIXAPORNF", ""}},
    .Provedores = {{.Nome = "dspCadNotaSaida", .DataSet = "QNotaSaida"},
                   {.Nome = "dspBaixaPagarReceber", .DataSet = "QBaixaPagarReceber"},
                   {.Nome = "dspLoteMovimento", .DataSet = "QLoteMovimento",
                    .ChavesMestre = {{"FK_CAIXA", "CAIXA"}}},
                   // A movement's kind is the session's user's, or a consent verified in the session.
                   {.Nome = "dspMovimentoCaixa",
                    .DataSet = "QMovimentoCaixa",
                    .DireitoPorLinha = DireitoPorTipoMovimentoCaixa()},
                   {.Nome = "dspDadosCaixa", .DataSet = "QDadosCaixa"},
                   {.Nome = "dspConMovimentoCaixaAberto", .DataSet = "QConsultaMovimento", .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_LOTEMOVIMENTOCAIXA", "LOTEMOVIMENTOCAIXA"}}},
                   {.Nome = "dspSangriaCaixa", .DataSet = "QSangriaCaixa", .SomenteLeitura = true,
                    .ChavesMestre = {{"IFK_LOTEMOVIMENTOCAIXA", "LOTEMOVIMENTOCAIXA"}}},
                   {.Nome = "dspChequesSangria", .DataSet = "QChequesSangria", .SomenteLeitura = true,
                    .ChavesMestre = {{"Fk_LoteMovimentoCaixa", "LOTEMOVIMENTOCAIXA"}}},
                   {.Nome = "dspCartaoCreditoSangria", .DataSet = "QCartaoCreditoSangria", .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_LOTEMOVIMENTOCAIXA", "LOTEMOVIMENTOCAIXA"}}},
                   {.Nome = "dspCartaoDebitoSangria", .DataSet = "QCartaoDebitoSangria", .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_LOTEMOVIMENTOCAIXA", "LOTEMOVIMENTOCAIXA"}}},
                   {.Nome = "dspAtualizaCheques", .DataSet = "QAtualizaCheques"},
                   {.Nome = "dspAtualizaCartao", .DataSet = "QAtualizaCartao"},
                   {.Nome = "dspItensVendedorPedidoAux", .DataSet = "QItensVendedoresAux"},
                   {.Nome = "dspTipoMovimentoCaixaUsuario", .DataSet = "QTipoMovimentoCaixaUsuario",
                    .Papel = TPapelProvedor::UsuarioDaSessao, .SomenteLeitura = true},
                   ProvedorAutorizanteTipoMovimento(),
                   {.Nome = "dspSPDesfazVendaCaixa", .DataSet = "SPDesfazVendaCaixa",
                    .ChavesMestre = {{"IFK_NOTAFISCALSAIDA", "NOTAFISCALSAIDA"}},
                    .Operacao = TipoDireito::Exclui,
                    .FormsDaOperacao = {"CaixaExpresso", "DesfazVendaCaixaPorNF"}},
                   {.Nome = "dspAutenticacaoDigital", .DataSet = "QAutenticacaoDigital"}},
};
