#include <set>
#include <string>

#include "server/modules/Modulos.h"
#include "server/modules/faturamento/ColunasNotaSaida.h"

// What the invoice recorded from an NF-e file reads and writes: the
// company's tax numbers and XML folder, the customer found or created with
// its billing address and telephone, and the invoice of an access key with
// a narrower nest than the invoice form's (no sellers, deliveries, returns,
// exports, fuel, rental rows, references, orders nor apportionments).
namespace {

// A nested level of the invoice in the module's transaction; rows inserted
// without a key read it as an expression, so the table's trigger gives it.
DefinicaoQuery DetalheNotaXML(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                              const char* FieldLink) {
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrNFSaidaPeloXML",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// The entities of the company scope by key, or by a CNPJ, CPF or name that
// is not blank.
const std::string SqlEntidadesXML =
    "select E.PK, E.FORNECEDOR, E.CLIENTE, E.DESPESA, E.TRANSPORTADORA, E.FK_TIPOCONCEITO, E.FK_SITUACAO,\n"
    "  E.FK_TIPOBLOQUEIO, E.FK_GRUPOEMPRESAS, E.FK_EMPRESAS, E.CODIGO, E.NOME, E.NOMEREDUZIDO, E.CNPJ,\n"
    "  E.INSCRICAOESTADUAL, E.INSCRICAOCCM, E.CPF, E.RG, E.DATACADASTRO, E.PESSOAJURIDICA, E.FK_Paises,\n"
    "  E.SimplesNacional\n"
    "from Entidades E\n"
    "where (E.FK_EMPRESAS = :FK_EMPRESAS or E.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)\n"
    "  and (E.PK = :iPk\n"
    "       or (trim(cast(:sCNPJ as varchar(18))) <> '' and E.CNPJ = :sCNPJ)\n"
    "       or (trim(cast(:sCPF as varchar(14))) <> '' and E.CPF = :sCPF)\n"
    "       or (trim(cast(:sNome as varchar(60))) <> '' and E.NOME = :sNome))";

// The header columns the form of NF-e files does not write.
const std::set<std::string> CabecalhoForaXML{
    "FK_IntegradorMarketplace", "ExportacaoLocalSaida", "ExportacaoUFSaida", "ExportacaoLocalDespacho",
    "FK_SituacaoTributariaIss", "ValorIcmsInterEstUFDestino", "ValorIcmsInterEstUFRemetente", "ValorFCPUFDestino",
    "ValorIpiDevolvido", "ValorFCPSTAnterior"};
const std::set<std::string> ItensForaXML{
    "ValorUnitarioPis", "ValorUnitarioCofins", "BaseIcmsUFDestino", "AliquotaFCPUFDestino", "AliquotaIcmsUFDestino",
    "AliquotaIcmsInterestadual", "PercPartilhaInterestadual", "ValorFCPUFDestino", "ValorIcmsInterEstUFDestino",
    "ValorIcmsInterEstUFRemetente", "PercIcmsDiferido", "ValorIcmsDiferido", "ValorIcmsOperacao",
    "PercentualIpiDevolvido", "ValorIpiDevolvido", "CalculaSTPorCargaMedia", "BaseFCPST", "PercFCPST", "ValorFCPST",
    "ValorIcmsSubstituto"};

std::string ItensXML(const char* Separador, const char* Formato) {
  return ColunasNotaSaida::Lista(ColunasNotaSaida::Itens(), Separador, Formato, ItensForaXML);
}

// The company's invoice of the access key; an empty key selects nothing.
// Read by the key's index alone: with the company's as well the read would
// walk every invoice of the company.
const std::string SqlNotaSaidaXML =
    "select " + ColunasNotaSaida::Lista(ColunasNotaSaida::Cabecalho(), ", ", "N.@", CabecalhoForaXML) + "\n"
    "from NotaFiscalSaida N\n"
    "where N.FK_EMPRESAS = :FK_EMPRESAS and N.ChaveNFe = :sChaveNFe\n"
    "plan (N index (IX_NOTAFISCALSAIDA_CHAVENFE))";

const std::string SqlItensNotaXML =
    "select " + ItensXML(", ", "I.@") + ",\n"
    "  I.CodigoProduto, PR.FK_TipoProduto, PR.ControlaLoteProduto, PR.ControlaNumeroSerie, U.CodigoUnidade,\n"
    "  NF.LancaMatPrimaBenef, NF.GeraFinanceiro, NF.Faturamento, NF.DestacaDadosFCINF, FCI.CodigoFCI,\n"
    "  FCI.ConteudoImportacao,\n"
    "  (select first 1 PV.PercentualComissao from PrecoVenda PV\n"
    "    where PV.FK_TabelaPrecoVenda = N.FK_TabelaPrecoVenda and PV.FK_Produtos = G.FK_Produtos\n"
    "    order by PV.Pk) as PercentualComissao,\n"
    "  (select nResult from Proc_QtdeFaturadaPedido(I.Pk, 'S')) as QtdePedido,\n"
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

std::string SqlEnderecosXML(const std::string& Tipo) {
  return "select cast(E.Pk as integer) as Pk, E.FK_TipoEndereco, E.FK_NotaFiscalSaida, E.Endereco, E.Numero,\n"
         "  E.Complemento, E.Bairro, E.Cidade, E.CEP, E.UF, E.CodigoMunicipio, E.CNPJEntrega\n"
         "from EnderecosNFSaida E\n"
         "where E.FK_NOTAFISCALSAIDA = :Pk and E.FK_TipoEndereco = " + Tipo;
}

}  // namespace

extern const DefinicaoModulo DMGeraNFSaidaPeloXML{
    .Classe = "TRDMGeraNFSaidaPeloXML",
    .Transacoes = {{"TrNFSaidaPeloXML"}},
    .Atualizacoes =
        {{.Nome = "updEntidades", .Tabela = "ENTIDADES"},
         {.Nome = "updEnderecos", .Tabela = "ENTIDADESENDERECOS"},
         {.Nome = "updTelefones", .Tabela = "ENTIDADESTELEFONE"},
         {.Nome = "updNotaSaida", .Tabela = "NOTAFISCALSAIDA"},
         // An item is inserted with the columns it has a value for: the
         // table gives none a default, so the others stay null.
         {.Nome = "updItensNota",
          .Tabela = "ITENSNOTAFISCALSAIDA",
          .Altera = "update ITENSNOTAFISCALSAIDA set " + ItensXML(", ", "@ = :@") +
                    ", CodigoProduto = :CodigoProduto\nwhere PK = :OLD_PK"},
         {.Nome = "updItensDI", .Tabela = "ITENSDECLARACAOIMPORTACAO"},
         {.Nome = "updMovtoLoteProduto", .Tabela = "MOVTOLOTEPRODUTO"},
         {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"},
         {.Nome = "updEnderecosFaturamento", .Tabela = "ENDERECOSNFSAIDA"},
         {.Nome = "updEnderecosEntrega", .Tabela = "ENDERECOSNFSAIDA"},
         {.Nome = "updDeclaracaoImportacao", .Tabela = "DECLARACAOIMPORTACAO"},
         {.Nome = "updTitulosReceber", .Tabela = "TITULOPAGARRECEBER"},
         {.Nome = "updParcelasReceber", .Tabela = "PARCPAGARRECEBER"}},
    .Queries =
        {{.Nome = "QEmpresas",
          .Sql = "select E.Cnpj, E.Cpf, C.DiretorioArquivosXMLEntrada\n"
                 "from Empresas E\n"
                 "  left outer join ConfiguracaoCompras C on C.FK_Empresas = E.Pk\n"
                 "where E.Pk = :iFK_Empresas"},
         {.Nome = "QEntidades", .Sql = SqlEntidadesXML, .Transacao = "TrNFSaidaPeloXML", .Atualizacao = "updEntidades"},
         DetalheNotaXML("QEnderecos", "updEnderecos",
                        "select EE.PK, EE.FK_ESTADOS, EE.FK_ENTIDADES, EE.ENDERECO, EE.FK_TIPOENDERECOS, EE.NUMERO,\n"
                        "  EE.BAIRRO, EE.CIDADE, EE.CEP, EE.COMPLEMENTO, EE.CodigoMunicipio\n"
                        "from EntidadesEnderecos EE\n"
                        "where EE.FK_ENTIDADES = :Pk and EE.FK_TIPOENDERECOS = 2",
                        "QEntidades", "FK_ENTIDADES"),
         DetalheNotaXML("QTelefones", "updTelefones",
                        "select T.PK, T.FK_TIPOTELEFONE, T.FK_ENTIDADES, T.TELEFONE\n"
                        "from EntidadesTelefone T\n"
                        "where T.FK_ENTIDADES = :Pk and T.FK_TIPOTELEFONE = 2",
                        "QEntidades", "FK_ENTIDADES"),
         {.Nome = "QNotaSaida", .Sql = SqlNotaSaidaXML, .Transacao = "TrNFSaidaPeloXML", .Atualizacao = "updNotaSaida"},
         DetalheNotaXML("QItensNota", "updItensNota", SqlItensNotaXML, "QNotaSaida", "FK_NOTAFISCALSAIDA"),
         DetalheNotaXML("QItensDI", "updItensDI",
                        "select cast(D.Pk as integer) as Pk, D.FK_ItensNotaFiscalSaida, D.NumeroAdicao,\n"
                        "  D.NumeroItemAdicao\n"
                        "from ItensDeclaracaoImportacao D\n"
                        "where D.FK_ITENSNOTAFISCALSAIDA = :Pk",
                        "QItensNota", "FK_ITENSNOTAFISCALSAIDA"),
         DetalheNotaXML("QMovtoLoteProduto", "updMovtoLoteProduto",
                        "select cast(M.Pk as integer) as Pk, M.FK_LoteProduto, M.Quantidade, M.EntradaSaida,\n"
                        "  M.FK_ItensNotaFiscalSaida, M.FK_Estoque, M.OrdemLancamento, L.Numero, L.Validade,\n"
                        "  L.Observacao\n"
                        "from MovtoLoteProduto M\n"
                        "  left outer join LoteProduto L on L.Pk = M.FK_LoteProduto\n"
                        "where M.FK_ITENSNOTAFISCALSAIDA = :Pk and M.OrdemLancamento = 1",
                        "QItensNota", "FK_ITENSNOTAFISCALSAIDA"),
         DetalheNotaXML("QMovtoNumeroSerie", "updMovtoNumeroSerie",
                        "select cast(M.Pk as integer) as Pk, M.FK_Empresas, M.FK_GradeProduto, M.FK_ItensNotaFiscalSaida,\n"
                        "  M.FK_ItensNotaEntrada, M.FK_LancamentoEstoque, M.FK_InsumosConsumidos,\n"
                        "  M.FK_NumeroSerieProduto, NS.NumeroSerie, NS.Identificador\n"
                        "from MovtoNumeroSerieProduto M\n"
                        "  left outer join NumeroSerieProduto NS on NS.Pk = M.FK_NumeroSerieProduto\n"
                        "where M.FK_ITENSNOTAFISCALSAIDA = :Pk",
                        "QItensNota", "FK_ITENSNOTAFISCALSAIDA"),
         DetalheNotaXML("QEnderecosFaturamento", "updEnderecosFaturamento", SqlEnderecosXML("2"), "QNotaSaida",
                        "FK_NOTAFISCALSAIDA"),
         DetalheNotaXML("QEnderecosEntrega", "updEnderecosEntrega", SqlEnderecosXML("4"), "QNotaSaida",
                        "FK_NOTAFISCALSAIDA"),
         DetalheNotaXML("QDeclaracaoImportacao", "updDeclaracaoImportacao",
                        "select cast(D.Pk as integer) as Pk, D.FK_NotaFiscalSaida, D.Numero, D.Data,\n"
                        "  D.LocalDesembaraco, D.UFDesembaraco, D.DataDesembaraco, D.CompletaSimplificada,\n"
                        "  D.FK_ViaTransporte, D.FK_FormaImportacao, D.ValorAFRMM, D.CNPJTerceiro, D.UFTerceiro\n"
                        "from DeclaracaoImportacao D\n"
                        "where D.FK_NOTAFISCALSAIDA = :Pk",
                        "QNotaSaida", "FK_NOTAFISCALSAIDA"),
         DetalheNotaXML("QTitulosReceber", "updTitulosReceber",
                        "select T.QUANTIDADEPARCELAS, T.VALORTOTAL, T.VALORDESCONTO, T.ValorCredito, T.VALORORIGINAL,\n"
                        "  T.DATALANCAMENTO, T.DATAEMISSAO, T.FK_NOTAFISCALSAIDA, T.FK_EMPRESAS, T.FK_HISTORICOS,\n"
                        "  T.FK_CONDICAOPAGAMENTO, T.FK_ENTIDADES, T.FK_RATEIOAREASEMPRESA, T.FK_RATEIOCENTROCUSTO,\n"
                        "  T.FK_CONTACORRENTE, T.FK_TIPOPAGAMENTORECEBIMENTO, T.PK, T.DESCRICAOHISTORICO,\n"
                        "  T.PAGARRECEBER, T.DOCUMENTO, T.FK_CarteirasContaCorrente, T.FK_TipoDocumento,\n"
                        "  TD.Codigo as CodigoTipoDocumento\n"
                        "from TituloPagarReceber T\n"
                        "  left outer join TipoDocumento TD on TD.Pk = T.FK_TipoDocumento\n"
                        "where T.FK_NOTAFISCALSAIDA = :Pk",
                        "QNotaSaida", "FK_NOTAFISCALSAIDA"),
         DetalheNotaXML("QParcelasReceber", "updParcelasReceber",
                        "select P.DATAPRAZODESCONTO, P.PERCENTUALDESCONTO, P.DATAPRAZOMULTA, P.PERCENTUALJUROS,\n"
                        "  P.PERCENTUALMULTA, P.VALORPARCELA, P.VALORTOTAL, P.DATAPREVISAO, P.DATAVENCIMENTO,\n"
                        "  P.NUMERODAPARCELA, P.FK_TITULOPAGARRECEBER, P.FK_TIPOPAGAMENTORECEBIMENTO,\n"
                        "  P.FK_CONTACORRENTE, cast(P.PK as integer) as PK, P.DOCUMENTOPARCELA, P.VALOREMABERTOPARCELA,\n"
                        "  ST.FK_Status, S.Descricao as StatusAtual\n"
                        "from ParcPagarReceber P\n"
                        "  left outer join Proc_StatusAtualParcTitulo(P.Pk) ST on 1 = 1\n"
                        "  left outer join StatusParcPagarReceber S on S.Pk = ST.FK_Status\n"
                        "where P.FK_TITULOPAGARRECEBER = :Pk",
                        "QTitulosReceber", "FK_TITULOPAGARRECEBER")},
    .Provedores = {{.Nome = "dspEmpresas", .DataSet = "QEmpresas", .SomenteLeitura = true},
                   {.Nome = "dspCadEntidades", .DataSet = "QEntidades"},
                   {.Nome = "dspCadNotaSaida", .DataSet = "QNotaSaida"}},
};
