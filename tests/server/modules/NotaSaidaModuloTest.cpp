// The outgoing invoice module DMCadNotaSaida: the fields of its nest level by
// level (those its update statements write and the read-only ones), the
// invoice selection, the item's computed fields, and what its services
// answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// The names of a blank-separated list, in upper case and sorted.
std::vector<std::string> NomesDaLista(const std::string& Lista) {
  // Extraction skips runs of blanks, so it does not matter where the joined literals leave their
  // spaces, and an empty list gives no names.
  std::istringstream L(Lista);
  std::vector<std::string> R;
  for (std::string N; L >> N;) R.push_back(Utf8::Maiusculas(N));
  // Sorting makes the order of a list irrelevant but keeps repeated names. A name written twice
  // therefore counts twice and fails the comparison with fields that have it once.
  std::sort(R.begin(), R.end());
  return R;
}

// Dereferences the catalogue's answer directly, so the module has to be registered under this
// class name before a test runs.
const DefinicaoModulo& ModuloDaNota() { return *CatalogoModulos().Procura("TRDMCadNotaSaida"); }

// Finds a definition by its exact name, capitals included: qEmpresas is spelled with a small q
// below for that reason. The answer refers into the module's own list and is not a copy.
const DefinicaoQuery& QueryDaNota(const std::string& Nome) {
  const DefinicaoModulo& Modulo = ModuloDaNota();
  const auto Q = std::find_if(Modulo.Queries.begin(), Modulo.Queries.end(),
                              [&](const DefinicaoQuery& D) { return D.Nome == Nome; });
  // A misspelled name ends the test with the name in the message; going on would dereference the
  // end of the list.
  if (Q == Modulo.Queries.end()) throw std::logic_error("no query " + Nome);
  return *Q;
}

// Has to stand above NiveisDaNota, which copies it: constants of one source file that are built at
// run time are built from top to bottom. It is kept apart from that table because its names are
// also counted, 138 of them, at the end of the first test. Each literal ends with a blank so that
// neighbouring names do not join.
const std::string ColunasDoItem =
    "Pk FK_GradeProdutos FK_NotaFiscalSaida FK_UnidadeMedida CodItem FK_NaturezaFiscal DescricaoProduto "
    "InformacoesAdicionais InformacoesCalculada QuantidadeItem ValorUnitario ValorUnitarioBruto AliquotaIPI "
    "AliquotaIcms ReducaoIcms PesoLiquido PesoBruto ValorTotal ValorIcms ValorIpi PercentualDesconto "
    "DescontoProporcional BaseIcms BaseIpi FreteProporcional SeguroProporcional DespAcessoriaProporcional "
    "QuantidadeEstoque TributadoInss BaseIcmsSubstTrib ValorIcmsSubstTrib IvaSubstTrib FK_OrigemMercadoria "
    "FK_SituacaoTributariaIcms FK_SituacaoTributariaIpi BaseII AliquotaII DespesasAduaneiras ValorII "
    "ValorIOFImportacao ValorAFRMM FK_TipoCalculoPisCofins FK_SituacaoTributariaPis FK_SituacaoTributariaCofins "
    "BasePis AliquotaPis ValorUnitarioPis ValorPis BaseCofins AliquotaCofins ValorUnitarioCofins ValorCofins "
    "AliquotaIss ValorIss CodigoServico AliquotaIcmsSubstTrib ReducaoIcmsSubstTrib ValorMatPrimaBenef "
    "FK_SituacaoTributariaSimples ValorIcmsSimples BaseIcmsSTAnterior ValorIcmsSTAnterior ValorIcmsZFM ValorPisZFM "
    "ValorCofinsZFM NumeroPedidoCliente ItemPedidoCliente ClassificacaoIpi PercentualTotalImpostos "
    "ValorTotalImpostos FK_ProdutosFCI FK_PedidoFaseExterna CEST FK_EnquadramentoIpi BaseIcmsUFDestino "
    "AliquotaFCPUFDestino AliquotaIcmsUFDestino AliquotaIcmsInterestadual PercPartilhaInterestadual "
    "ValorFCPUFDestino ValorIcmsInterEstUFDestino ValorIcmsInterEstUFRemetente PercIcmsDiferido ValorIcmsDiferido "
    "ValorIcmsOperacao PercentualIpiDevolvido ValorIpiDevolvido CalculaSTPorCargaMedia STDigitada BaseFCPST PercFCPST "
    "ValorFCPST BaseFCPSTAnterior PercFCPSTAnterior ValorFCPSTAnterior PercIcmsSTAnterior ReducaoIcmsEfetivo "
    "BaseIcmsEfetivo AliquotaIcmsEfetivo ValorIcmsEfetivo QuantidadeTributavel ValorUnitarioTributavel "
    "FK_UnidadeTributavel ValorIcmsSubstituto IncorporaNoTotal "
    "CSTIBSCBS CClassTrib BaseIBSCBS AliquotaIBSUF ValorIBSUF AliquotaIBSMun ValorIBSMun AliquotaCBS ValorCBS "
    "PercReducaoIBS PercReducaoCBS AliqEfetIBSUF AliqEfetIBSMun AliqEfetCBS PercDiferimento ValorDiferimentoIBSUF "
    "ValorDiferimentoIBSMun ValorDiferimentoCBS ValorDevTribIBSUF ValorDevTribIBSMun ValorDevTribCBS ValorIBS CSTIS "
    "CClassTribIS BaseIS AliquotaIS ValorIS "
    "AliqCompraGovIBSUF ValorCompraGovIBSUF AliqCompraGovIBSMun ValorCompraGovIBSMun AliqCompraGovCBS "
    "ValorCompraGovCBS";

// Shared by the three address levels (invoicing, delivery and service), which lie in one table,
// ENDERECOSNFSAIDA. A column added to that table's queries has to be read by all three, or the
// comparison fails at the one left behind.
const std::string ColunasDoEndereco =
    "FK_TipoEndereco FK_NotaFiscalSaida Endereco Numero Complemento Bairro Cidade CEP UF CodigoMunicipio CNPJEntrega";

// The three apportionment levels differ in one key column only, which is put in here. For FK_Areas
// the text starts "FK_TituloPagarReceber FK_Areas FK_Empresas"; the place of the key does not
// matter, because the names are sorted before they are compared.
std::string ColunasDaApropriacao(const std::string& Chave) {
  return "FK_TituloPagarReceber " + Chave + " FK_Empresas Percentual Valor DATA DEBITOCREDITO DESCRICAOHISTORICO";
}

// Each query, its table, the columns its statements write and the read-only
// fields. The keys of the rows the client inserts without one are read as
// expressions (the table's trigger keys them); the per-item seller row's
// item, the dialog's access key and the values of the digital
// authentication are read but never written.
const struct {
  const char* Query;
  // Has to be in capitals: the test raises the field's table to upper case before comparing and
  // takes this text as it stands.
  const char* Tabela;
  // A string and not a plain pointer, since some rows take their list from a constant or from
  // ColunasDaApropriacao, whose result would be gone once the table is built.
  std::string Escritas;
  const char* SoLeitura;
} NiveisDaNota[] = {
    {"QNotaSaida", "NOTAFISCALSAIDA",
     "PK FK_EMPRESAS FK_ENTIDADETRANSPORTADORA FK_ENTIDADES FK_SERIENOTA FK_OPNOTAFISCAL FK_TABELAPRECOVENDA "
     "FK_TIPOFRETE FK_TIPOCALCULOICMS Fk_FinalidadeEmissaoNF FK_IntegradorMarketplace DATAEMISSAO CODIGONOTA "
     "CODIGORPS HoraEmissaoRPS PERCPRIMEIRODESCONT VALORPRIMEIRODESC REFERENCIAPRIMDESC PERCSEGUNDODESCONTO "
     "VALORSEGUNDODESCONT REFERENCIASEGUNDESC VALORTOTALDESCONTO VALORFRETE VALORSERVICO VALORSEGURO "
     "ValorDespAcessoria BASEICMS TOTALICMS BASEICMSSUBSTTRIB VALORICMSSUBSTTRIB TOTALMERCADORIAS BASEIPI TOTALIPI "
     "TOTALNOTASAIDA MARCACOMPLEMENTO NUMEROCOMPLEMENTO TOTALVOLUMES ESPECIECOMPLEMENTO TOTALPESOBRUTO "
     "TOTALPESOLIQUIDO PLACAVEICULO PEDIDOCLIENTE UFPLACAVEICULO MensagemAdicional VALORISS OBSERVACAODESCONTO "
     "NOTAEMITIDA ValorOutrosImpServ MensagemFiscal NotaServico DataSaida HoraSaida eMail InscricaoCCM PercentualISS "
     "ServicoNoMunicipio ValorINSS DataEmissaoRPS EntradaSaida ValorCSLL ValorEquiptosServico ValorVTServico "
     "FreteSeguroDespAcessBaseIpi AutenticacaoDigital DataReferencia ValorIcmsZFM ValorPisZFM ValorCofinsZFM "
     "StatusNota MensagemCalculada FK_MensagemCalculada AliquotaIcmsSimples ValorIcmsSimples ValorII ValorPisServico "
     "ValorCofinsServico ValorPisMercadorias ValorCofinsMercadorias ValorPisRetido ValorCofinsRetido BaseIr BaseInss "
     "ValorIRRetido PlacaReboque UFPlacaReboque RNTCVeiculo RNTCReboque ChaveNFe ProtocoloNFe ReciboNfe "
     "FormaEmissaoNFe ProtocoloCancNfe DataRecebimentoNFe HoraRecebimentoNFe FK_NFOrgigemNFComplemnetar "
     "DespesasAduaneiras ProtocoloDPEC DataRecebimentoDPEC HoraRecebimentoDPEC ExportacaoLocalEmbarque "
     "ExportacaoUFEmbarque ExportacaoLocalSaida ExportacaoUFSaida ExportacaoLocalDespacho InibeLctoEstoque "
     "ValorTotalImpostos FK_SituacaoTributariaIss ValorIcmsInterEstUFDestino ValorIcmsInterEstUFRemetente "
     "ValorFCPUFDestino ValorIpiDevolvido BaseFCPST ValorFCPST ValorFCPSTAnterior "
     "BaseIBSCBS ValorIBSUF ValorIBSMun ValorIBS ValorCBS ValorDiferimentoIBSUF ValorDiferimentoIBSMun "
     "ValorDiferimentoCBS ValorDevTribIBSUF ValorDevTribIBSMun ValorDevTribCBS ValorIS EnteGovernamental "
     "PercRedutorCompraGov OperacaoGovernamental",
     "FK_SerieNFOrigem NOMECLIENTES CodigoCliente CNPJCliente CODSERIENOTA CodigoOpNota DescricaoOpNota PedidosVenda "
     "NotaComplementar"},
    {"QVendedores", "VENDEDORNOTAFISCAL", "PK FK_NOTAFISCALSAIDA FK_VENDEDOR BASECOMISSAO VALORCOMISSAO PERCENTUALCOMISSAO",
     "CODIGOVENDEDOR NOMEVENDEDOR DESCRICAOTIPOCOMISSAO"},
    {"QItensVendedor", "ITENSVENDEDORNOTA", "PK FK_VENDEDORNOTAFISCAL BASECOMISSAO PERCENTUALCOMISSAO VALORCOMISSAO",
     "FK_ITENSNOTAFISCALSAIDA DESCRICAOPRODUTO CODITEM CODIGOPRODUTO"},
    {"QItensNota", "ITENSNOTAFISCALSAIDA", ColunasDoItem,
     "CodigoProduto FK_TipoProduto ControlaLoteProduto ControlaNumeroSerie PercDescontoMaximo QtdeEmbalagem "
     "FK_UnidadeEmbalagem FK_MensagemPadrao CalculaComissao ReferenciaMensagem CodigoUnidade LancaMatPrimaBenef "
     "GeraFinanceiro Faturamento DestacaDadosFCINF CodigoFCI ConteudoImportacao PercentualComissao QtdePedido "
     "CodigoProdutoCliente AliquotaIcmsOpPropria ReducaoIcmsOpPropria"},
    {"QEntregaPedido", "ENTREGAPEDVENDAREALIZADO",
     "FK_ItensNotaFiscalSaida FK_ItensPedidoVenda FK_DesmembroItensPedVenda QuantidadeEntregue DataEntrega",
     "Pk FK_PedidoVenda"},
    {"QItensDevolvidos", "ITENSDEVOLVIDOSNFSAIDA", "FK_ITENSNOTAENTRADA FK_ITENSNOTASAIDA QUANTIDADE", "PK"},
    {"QItensDI", "ITENSDECLARACAOIMPORTACAO", "FK_ItensNotaFiscalSaida NumeroAdicao NumeroItemAdicao", "Pk"},
    {"QMovtoLoteProduto", "MOVTOLOTEPRODUTO",
     "FK_LoteProduto Quantidade EntradaSaida FK_ItensNotaFiscalSaida FK_Estoque OrdemLancamento",
     "Pk Numero Validade Observacao"},
    {"QMovtoNumeroSerie", "MOVTONUMEROSERIEPRODUTO",
     "FK_Empresas FK_GradeProduto FK_ItensNotaFiscalSaida FK_ItensNotaEntrada FK_LancamentoEstoque "
     "FK_InsumosConsumidos FK_NumeroSerieProduto",
     "Pk NumeroSerie Identificador"},
    {"QItensNotaExportacao", "ITENSNOTAEXPORTACAO",
     "FK_ItensNotaFiscalSaida ChaveNFe QuantidadeExportada RegistroExportacao NumeroDrawback", "Pk"},
    {"QDetalhamentoCombustivel", "DETALHAMENTOCOMBUSTIVEL",
     "FK_ItensNotaFiscalSaida CodigoANP DescricaoANP PercGLP PercGNN PercGNI CodigoDiferimentoAlcool UFConsumo BaseCIDE "
     "AliquotaCIDE ValorCIDE QtdeFaturadaTempAmbiente ValorPartida",
     "Pk"},
    {"QItensNotaRemessa", "ITENSNOTASITENSLOCACAO",
     "Fk_ItensLocacao Fk_ItensNotaRemessa Fk_ItensNotaRetornoCliente Fk_ItensNotaRetornoPropria", "Pk"},
    {"QItensNotaRetornoPropria", "ITENSNOTASITENSLOCACAO",
     "Fk_ItensLocacao Fk_ItensNotaRemessa Fk_ItensNotaRetornoCliente Fk_ItensNotaRetornoPropria", "Pk"},
    {"QTitulosReceber", "TITULOPAGARRECEBER",
     "QUANTIDADEPARCELAS VALORTOTAL VALORDESCONTO ValorCredito VALORORIGINAL DATALANCAMENTO DATAEMISSAO "
     "FK_NOTAFISCALSAIDA FK_EMPRESAS FK_HISTORICOS FK_CONDICAOPAGAMENTO FK_ENTIDADES FK_RATEIOAREASEMPRESA "
     "FK_RATEIOCENTROCUSTO FK_CONTACORRENTE FK_TIPOPAGAMENTORECEBIMENTO PK DESCRICAOHISTORICO PAGARRECEBER DOCUMENTO "
     "FK_CarteirasContaCorrente FK_TipoDocumento FK_Moedas",
     "CodigoTipoDocumento"},
    {"QParcelasReceber", "PARCPAGARRECEBER",
     "DATAPRAZODESCONTO PERCENTUALDESCONTO DATAPRAZOMULTA PERCENTUALJUROS PERCENTUALMULTA VALORPARCELA "
     "ValorAbatimento VALORTOTAL DATAPREVISAO DATAVENCIMENTO NUMERODAPARCELA FK_TITULOPAGARRECEBER "
     "FK_TIPOPAGAMENTORECEBIMENTO FK_CONTACORRENTE DOCUMENTOPARCELA VALOREMABERTOPARCELA",
     "PK FK_Status StatusAtual"},
    {"QApropriacaoClassFinanceira", "APROPRIACAOCLASSFINANCEIRA", ColunasDaApropriacao("FK_ClassFinanceira"),
     "Pk Codigoclassificacao DescricaoClassificacao"},
    {"QApropriacaoAreas", "APROPRIACAOAREAS", ColunasDaApropriacao("FK_Areas"), "Pk CodigoAreas DescricaoAreas"},
    {"QApropriacaoCentroCustos", "APROPRIACAOCENTROCUSTO", ColunasDaApropriacao("FK_CentroCusto"),
     "Pk CodigoCentroCusto DescricaoCentroCusto"},
    {"QEnderecosFaturamento", "ENDERECOSNFSAIDA", ColunasDoEndereco, "Pk"},
    {"QEnderecoEntrega", "ENDERECOSNFSAIDA", ColunasDoEndereco, "Pk"},
    {"QEnderecoServico", "ENDERECOSNFSAIDA", ColunasDoEndereco, "Pk"},
    {"QNFRefManual", "NFSREFERENCIADASMANUAL",
     "FK_NotaFiscalSaida ChaveNFe DataEmissao ModeloNF SerieNF NumeroNota ValorTotalNota NotaCupom NumeroECF "
     "FK_Entidades",
     "Pk"},
    {"QDeclaracaoImportacao", "DECLARACAOIMPORTACAO",
     "FK_NotaFiscalSaida Numero Data LocalDesembaraco UFDesembaraco DataDesembaraco CompletaSimplificada "
     "FK_ViaTransporte FK_FormaImportacao ValorAFRMM CNPJTerceiro UFTerceiro",
     "Pk"},
    {"QNotasPedidoVenda", "NOTASPEDIDOVENDA", "FK_PedidoVenda FK_NotaFiscalSaida CreditoUtilizado", "Pk"},
    {"QCartaCorrecao", "CARTACORRECAO",
     "Pk FK_NotaFiscalSaida DataEmissao HoraEmissao ProtocoloCCe DataRecebimentoCCe HoraRecebimentoCCe "
     "NumeroSequenciaCCe",
     ""},
    {"QDadosClientesNF", "NOTAFISCALSAIDA", "Pk NomeCliente Cnpj Cpf InscEstadual RG Telefone Fax Email", "ChaveNFe"},
    {"QAutenticacaoDigital", "NOTAFISCALSAIDA", "Pk AutenticacaoDigital",
     "Cnpj CPF CodigoNota TotalNotaSaida BaseIcms TotalIcms PessoaJuridica"},
    {"QProdutosEmManutencao", "PRODUTOSEMMANUTENCAO",
     "Pk FK_Vendedor FK_CondicaoPagamento FK_GradeProduto FK_Entidades FK_OrcamentoManutencao FK_PedidoManutencao "
     "DescricaoProduto NumeroDeSerie Contato LocalFisico Observacao ProblemaAlegado LaudoTecnico Garantia FK_NFSVenda "
     "FK_NFSServico FK_NFSRemessa",
     "FK_NFSEntrada FK_NFEEntrada"},
};

// Every parameter of that name (a name may stand more than once).
void AtribuiNaNota(TKvQuery& Q, const std::string& Nome, const TValor& Valor) {
  // The loop does not stop at the first match, and it ignores capitals, so "pk" and "Pk" reach the
  // same parameters. A name the query does not have changes nothing and raises no error.
  for (size_t I = 0; I < Q.Params().Count(); ++I)
    if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(Valor);
}

// The rows of the query's columns, with its parameters by name, each value
// as text as the client shows it (null as "null").
TLinhas ConsultaNaNota(TBancoTeste& B, const std::string& Query, const std::string& Colunas,
                       const std::vector<std::pair<const char*, TValor>>& Parametros, const std::string& Ordem = "") {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  // The module's SQL becomes a subquery, so a test reads just the columns it names, in its own
  // order. For the item level it reads "select PK, CODIGOPRODUTO, ... from (...) order by PK".
  // Without Ordem no order is added outside, which leaves the sequence to the module's query; the
  // batch test depends on that.
  Q.SetSQLText("select " + Colunas + " from (" + QueryDaNota(Query).Sql + ")" + (Ordem.empty() ? "" : " order by " + Ordem));
  // The values have to be in place before Open runs the query. The parameters stand inside the
  // subquery and keep their names there.
  for (const auto& [Nome, Valor] : Parametros) AtribuiNaNota(Q, Nome, Valor);
  TLinhas Lidos;
  // Open belongs to the start of the loop, so a query without rows leaves the list empty and the
  // callers can test it with empty().
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::vector<std::string> L;
    // Null is checked before the conversion and gets a word of its own, which keeps it apart from
    // an empty text. The invoice test needs this: an invoice without customer shows "null", one
    // without orders shows "".
    for (const TValor& V : Q.Valores()) L.push_back(V.EhNulo() ? "null" : ValorParaTexto(V));
    Lidos.push_back(L);
  }
  return Lidos;
}

// Companies 1 and 2, customer 10, series 1 (with form configuration 1) and
// 2 (without). Invoices of company 1: goods 1 (today, series 1, purpose 2,
// complementing invoice 2), 2 (30 days ago, series 2), 3 (31 days ago,
// series 1), service invoice 4 (today); goods invoice 5 of company 2.
const std::vector<std::string> NotasDeDuasEmpresas = {
    "insert into EMPRESAS (PK, CODIGO, NOME, CCM, CODIGOMUNICIPIO) values (2, 2, 'SEGUNDA', '123', 3550308)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, CLIENTE, FK_EMPRESAS, PESSOAJURIDICA)"
    " values (10, 10, 'CLIENTE', '11.111.111/0001-11', 'S', 1, 'S')",
    "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, NFSPRENUMERADA) values (1, 1, 1, 'S')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS) values (1, 1, 11, 1)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (2, 1, 12)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO,"
    " FK_FINALIDADEEMISSAONF, FK_NFORGIGEMNFCOMPLEMNETAR) values (1, 1, 10, 1, 101, current_date, 2, null)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, FK_FINALIDADEEMISSAONF)"
    " values (2, 1, 2, 102, current_date - 30, 1)",
    "update NOTAFISCALSAIDA set FK_NFORGIGEMNFCOMPLEMNETAR = 2 where PK = 1",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO)"
    " values (3, 1, 1, 103, current_date - 31)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, NOTASERVICO)"
    " values (4, 1, 104, current_date, 'S')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (5, 2, 105, current_date)",
};

// Takes the first column of each row, so callers have to select the key first. Three rows give "1
// 2 3", and no row gives an empty text, as the selection cases write it.
std::string Chaves(const TLinhas& L) {
  std::string R;
  for (const auto& Linha : L) R += (R.empty() ? "" : " ") + Linha.at(0);
  return R;
}

}  // namespace

TEST(CadNotaSaida, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  // Gathers the names of the levels that lie under the invoice; they are counted after the loop.
  std::set<std::string> Detalhes;
  for (const auto& N : NiveisDaNota) {
    SCOPED_TRACE(N.Query);
    const DefinicaoQuery& D = QueryDaNota(N.Query);
    // A direct detail of the invoice counts whatever its transaction is. A deeper one, such as
    // those under the items, has another master and counts through the transaction. The table has
    // 28 rows and 24 are expected here, so four stay out.
    if (D.Mestre == "QNotaSaida" || (!D.Mestre.empty() && D.Transacao == "trNotaSaida")) Detalhes.insert(N.Query);
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText(D.Sql);
    // Preparing is enough to learn the fields. No parameter is set and no row is read, so the
    // model database needs no data and is not copied.
    Q.Prepare();
    std::vector<std::string> Escritas, SoLeitura;
    // A field goes to the written list only if it comes straight from a column of the level's own
    // table. A column of a joined table and an expression, which has no source column, both go to
    // the read-only list. The name kept is the one the query gives the field, so an alias has to
    // be listed under the alias.
    for (const TKvCampo& C : Q.Fields())
      (Utf8::Maiusculas(C.Tabela) == N.Tabela && !C.Coluna.empty() ? Escritas : SoLeitura)
          .push_back(Utf8::Maiusculas(C.Nome));
    // The expected names come sorted from NomesDaLista, so both lists need the same order here.
    // The order of the fields in the query itself is not checked.
    std::sort(Escritas.begin(), Escritas.end());
    std::sort(SoLeitura.begin(), SoLeitura.end());
    EXPECT_EQ(Escritas, NomesDaLista(N.Escritas));
    EXPECT_EQ(SoLeitura, NomesDaLista(N.SoLeitura));
  }
  // Counts the names in the constant, not the fields of the query. It catches a name dropped from
  // both at once, which the comparison in the loop would let through.
  EXPECT_EQ(NomesDaLista(ColunasDoItem).size(), 138u);
  // Twenty-four levels under the invoice; the correction letters are read only.
  EXPECT_EQ(Detalhes.size(), 24u);
  // No update statement and no link field: the letters are read with the invoice and not saved
  // through it. Their row in the table still lists columns under Escritas, because the loop sorts
  // fields by the table they come from and does not look at the update text.
  EXPECT_EQ(QueryDaNota("QCartaCorrecao").Atualizacao, "");
  EXPECT_EQ(QueryDaNota("QCartaCorrecao").FieldLink, "");
}

// The services besides the nest: thirteen, the nest's provider with them.
TEST(CadNotaSaida, ProvedoresDoModulo) {
  // Only the names are taken, and they are sorted, so the module may declare its providers in
  // another order. A new provider has to be entered below at its alphabetical place.
  std::vector<std::string> Nomes;
  for (const DefinicaoProvedor& P : ModuloDaNota().Provedores) Nomes.push_back(P.Nome);
  std::sort(Nomes.begin(), Nomes.end());
  EXPECT_EQ(Nomes, (std::vector<std::string>{
                       "dspAjustaItensVendedorNota", "dspAutenticacaoDigital", "dspCadNotaSaida", "dspDadosClientesNF",
                       "dspDuplicaNF", "dspEmpresas", "dspLeItensNotaEntrada", "dspLotesProdutoComSaldo",
                       "dspLotesProdutoNota", "dspNotasEntradaDevolvidas",
                       "dspNumeroSerieItemManut",
                       "dspProdutosEmManutencao", "dspSerieNF",
                       "dspSetaTituloVendedorNF", "dspStatusPedidoNotaSaida"}));
}

// One key or all, one company and kind, the last days and one series.
TEST(CadNotaSaida, SelecaoDasNotas) {
  // The data dates its invoices from current_date, so the cases about the last days keep their
  // meaning whenever the test runs.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, NotasDeDuasEmpresas);
  // A zero in Pk, Dias or Serie leaves that filter out, while company and kind hold in each case.
  // Thirty days still take in invoice 2, issued exactly 30 days ago, and drop invoice 3 with its
  // 31. Key 4 finds nothing under "N" because it is a service invoice, and key 5 nothing from
  // company 1. Invoices 1 to 3 were inserted without a kind and still answer to "N".
  const struct {
    int Pk, Empresa;
    const char* Servico;
    int Dias, Serie;
    const char* Notas;
  } Casos[] = {
      {0, 1, "N", 0, 0, "1 2 3"}, {0, 1, "S", 0, 0, "4"},  {0, 1, "N", 30, 0, "1 2"}, {0, 1, "N", 0, 1, "1 3"},
      {0, 1, "N", 0, 2, "2"},     {0, 1, "N", 30, 1, "1"}, {3, 1, "N", 0, 0, "3"},    {4, 1, "N", 0, 0, ""},
      {5, 1, "N", 0, 0, ""},      {5, 2, "N", 0, 0, "5"},  {0, 2, "S", 0, 0, ""},
  };
  for (const auto& C : Casos) {
    // The trace follows the fields of the case: "0 1 N 30 1" is no key, company 1, goods, thirty
    // days and series 1.
    SCOPED_TRACE(std::to_string(C.Pk) + " " + std::to_string(C.Empresa) + " " + C.Servico + " " +
                 std::to_string(C.Dias) + " " + std::to_string(C.Serie));
    // Sorted by key from outside, so the expected text does not depend on the order the module
    // gives its list.
    EXPECT_EQ(Chaves(ConsultaNaNota(B, "QNotaSaida", "PK",
                                    {{"Pk", I(C.Pk)}, {"FK_EMPRESAS", I(C.Empresa)}, {"cNotaServico", T(C.Servico)},
                                     {"iUltimosDias", I(C.Dias)}, {"iPkSerieNF", I(C.Serie)}},
                                    "PK")),
              C.Notas);
  }
}

// The joined fields of a complementary invoice with customer, series and
// orders, and of one with none of them.
TEST(CadNotaSaida, CamposLidosDaNota) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, NotasDeDuasEmpresas);
  // Order 501 is tied to invoice 1 alone, so invoice 2 shows what the same field answers without
  // one.
  Executa(B.Banco, {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (1, 1, 501)",
                    "insert into NOTASPEDIDOVENDA (FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (1, 1)"});
  // Invoice 1 complements invoice 2, and the origin's series is therefore key 2, while
  // CODSERIENOTA shows the code 11 of its own series and not the key 1. Invoice 2 has no customer
  // but stays in the answer with nulls. Its order field is an empty text, not null. Invoice 3 is
  // kept out by the 30 days.
  EXPECT_EQ(ConsultaNaNota(B, "QNotaSaida",
                           "PK, FK_SERIENFORIGEM, NOMECLIENTES, CODIGOCLIENTE, CNPJCLIENTE, CODSERIENOTA, PEDIDOSVENDA,"
                           " NOTACOMPLEMENTAR",
                           {{"Pk", I(0)}, {"FK_EMPRESAS", I(1)}, {"cNotaServico", T("N")}, {"iUltimosDias", I(30)},
                            {"iPkSerieNF", I(0)}},
                           "PK"),
            (TLinhas{{"1", "2", "CLIENTE", "10", "11.111.111/0001-11", "11", "Pedidos: 501", "S"},
                     {"2", "null", "null", "null", "null", "12", "", "N"}}));
}

// An item reads its product's code, its price table's commission, its
// customer's code and what it delivered; one without a grid product stays,
// though the ICMS procedure answers nothing for it. Values as the client
// shows them.
TEST(CadNotaSaida, CamposCalculadosDoItem) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, NotasDeDuasEmpresas);
  // Three codes compete for the item: VELHO stored on the item itself, P1 on the product and P1-G
  // on the grid product. The price table reaches the item by way of the invoice, which is why
  // invoice 1 is updated, and the customer's code by way of its customer 10.
  Executa(B.Banco,
          {"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1-G')",
           "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 1, 'VAREJO')",
           "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, PERCENTUALCOMISSAO) values (1, 1, 1, 2.5)",
           "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (1, 10, 1, 'CLI-1')",
           "update NOTAFISCALSAIDA set FK_TABELAPRECOVENDA = 1 where PK = 1",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO)"
           " values (11, 1, 1, 1, 'VELHO')",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (12, 1, 2)",
           "insert into ENTREGAPEDVENDAREALIZADO (FK_ITENSNOTAFISCALSAIDA, QUANTIDADEENTREGUE) values (11, 2)",
           "insert into ENTREGAPEDVENDAREALIZADO (FK_ITENSNOTAFISCALSAIDA, QUANTIDADEENTREGUE) values (11, 1.5)"});
  // Item 11 shows P1-G, the grid product's code. Its two deliveries of 2 and 1.5 add up to 3.5,
  // shown with a decimal comma. Item 12 has no delivery and answers 0 there, not null, while the
  // fields that depend on a product are null. The ICMS rate tells the two apart as well: 0 for
  // item 11 and null for item 12.
  EXPECT_EQ(ConsultaNaNota(B, "QItensNota",
                           "PK, CODIGOPRODUTO, PERCENTUALCOMISSAO, CODIGOPRODUTOCLIENTE, QTDEPEDIDO, ALIQUOTAICMSOPPROPRIA",
                           {{"Pk", I(1)}}, "PK"),
            (TLinhas{{"11", "P1-G", "2,5", "CLI-1", "3,5", "0"},
                     {"12", "null", "null", "null", "0", "null"}}));
}

// An installment answers its current status and that status's name.
TEST(CadNotaSaida, StatusAtualDasParcelas) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, NotasDeDuasEmpresas);
  // The two installments are alike except for the history row, which belongs to the second one.
  // Any difference in the answer therefore comes from the history.
  Executa(B.Banco,
          {"insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_NOTAFISCALSAIDA) values (1, 'R', 1)",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (1, 1, 5)",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (2, 1, 5)",
           "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
           " values (2, 10, current_date)"});
  // Pk is the key of the title, the master of the installments. Installment 1 has no history and
  // counts as open, status 1; installment 2 takes status 10 from its history row.
  EXPECT_EQ(ConsultaNaNota(B, "QParcelasReceber", "PK, FK_STATUS, STATUSATUAL", {{"Pk", I(1)}}, "PK"),
            (TLinhas{{"1", "1", "Em Aberto"}, {"2", "10", "Baixado Parcialmente"}}));
}

// The incoming invoices an outgoing invoice returns, each once, with their
// items and what every outgoing invoice returned of them (an item without
// unit left out); an invoice that returns nothing answers no row.
TEST(CadNotaSaida, NotasDeEntradaDevolvidas) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, NotasDeDuasEmpresas);
  // Outgoing items 11 and 12 belong to invoice 1 and item 31 to invoice 3; quantities are stored
  // as negative numbers. Incoming item 71 is returned from both invoices, item 72 from one, and
  // item 73 has neither a unit nor a return.
  Executa(B.Banco,
          {"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (1, 'UN', 'UNIDADE')",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (7, 1, 77, '2026-03-01')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_UNIDADEMEDIDA) values (71, 7, 1, 1)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_UNIDADEMEDIDA) values (72, 7, 2, 1)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM) values (73, 7, 3)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (11, 1, 1)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (12, 1, 2)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (31, 3, 1)",
           "insert into ITENSDEVOLVIDOSNFSAIDA (FK_ITENSNOTASAIDA, FK_ITENSNOTAENTRADA, QUANTIDADE) values (11, 71, -2)",
           "insert into ITENSDEVOLVIDOSNFSAIDA (FK_ITENSNOTASAIDA, FK_ITENSNOTAENTRADA, QUANTIDADE) values (12, 72, -1)",
           "insert into ITENSDEVOLVIDOSNFSAIDA (FK_ITENSNOTASAIDA, FK_ITENSNOTAENTRADA, QUANTIDADE) values (31, 71, -3)"});
  // Invoice 1 returns two items of incoming invoice 7, which would give two rows if the query did
  // not reduce them to one per invoice.
  EXPECT_EQ(ConsultaNaNota(B, "QNotasEntradaDevolvidas", "PK, CODIGONOTA", {{"FK_NotaSaida", I(1)}}),
            (TLinhas{{"7", "77"}}));
  EXPECT_TRUE(ConsultaNaNota(B, "QNotasEntradaDevolvidas", "PK", {{"FK_NotaSaida", I(2)}}).empty());
  // Item 71 answers 5, the 2 returned by invoice 1 plus the 3 returned by invoice 3, with the sign
  // turned. The sum has to reach beyond the invoice at hand, or it would stop at 2 and more could
  // seem left to return than there is.
  EXPECT_EQ(ConsultaNaNota(B, "QItensEntradaSaida", "PK, CODIGOUNIDADE, QTDEITEMDEVOLVIDA", {{"pk", I(7)}}, "PK"),
            (TLinhas{{"71", "UN", "5"}, {"72", "UN", "1"}}));
  // Reads the same items through another query and another column name, and has to reach the same
  // sums, again without item 73.
  EXPECT_EQ(ConsultaNaNota(B, "QLeItensNotaEntrada", "PK, QUANTIDADEDEVOLVIDA", {{"FK_NotaFiscalEntrada", I(7)}}, "PK"),
            (TLinhas{{"71", "5"}, {"72", "1"}}));
}

// The batches with stock of one product in one company, the first to
// expire first; the batch movements of an invoice with the client's three
// constant columns; a series' form settings, none without configuration;
// a company's municipal data.
TEST(CadNotaSaida, LotesSeriesEEmpresa) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, NotasDeDuasEmpresas);
  // Batches 1 to 3 have stock and may be offered. The rest each break one condition: 4 has a zero
  // balance, 5 a negative one, 6 lies in company 2 and 7 belongs to grid product 2. Movement 2
  // names a batch but no invoice item, so it must not show up among the movements of invoice 1.
  Executa(B.Banco,
          {"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (2, 1, 'P2')",
           "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE, SALDO)"
           " values (1, 1, 1, 'B', '2027-01-01', 5)",
           "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE, SALDO)"
           " values (2, 1, 1, 'A', '2027-01-01', 0.000001)",
           "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE, SALDO)"
           " values (3, 1, 1, 'C', '2026-06-01', 1)",
           "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO) values (4, 1, 1, 'Z', 0)",
           "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO) values (5, 1, 1, 'N', -1)",
           "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO) values (6, 2, 1, 'E', 9)",
           "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO) values (7, 1, 2, 'G', 9)",
           "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 'LOJA')",
           "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA)"
           " values (2, 1, 1, 5, 'E')",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS) values (11, 1, 1, 1)",
           "insert into MOVTOLOTEPRODUTO (PK, FK_ITENSNOTAFISCALSAIDA, FK_LOTEPRODUTO, QUANTIDADE, ORDEMLANCAMENTO)"
           " values (1, 11, 1, 2, 1)"});
  // No order is passed, so the sequence is the query's own. Batch 3 expires in June 2026 and comes
  // first; batches 2 and 1 expire on the same day and follow by number, A before B. A balance of
  // 0.000001 is enough to be listed.
  EXPECT_EQ(ConsultaNaNota(B, "QLotesProdutoComSaldo", "PK, NUMERO",
                           {{"iFK_Empresas", I(1)}, {"iFK_GradeProduto", I(1)}}),
            (TLinhas{{"3", "C"}, {"2", "A"}, {"1", "B"}}));
  // The row reads as movement 1 of item 11, quantity 2, batch 1, grid product 1. The last three
  // values are stored in no inserted row: S, N and 0 describe a movement that is already in the
  // database, not deleted and without an earlier quantity.
  EXPECT_EQ(ConsultaNaNota(B, "QLotesProdutoNota",
                           "PK, FK_ITENSNOTAFISCALSAIDA, QUANTIDADE, FK_LOTEPRODUTO, FK_GRADEPRODUTOS, GRAVADONOBANCO,"
                           " REGISTROAPAGADO, OLDQUANTIDADE",
                           {{"iPkNota", I(1)}}),
            (TLinhas{{"1", "11", "2", "1", "1", "S", "N", "0"}}));
  EXPECT_EQ(ConsultaNaNota(B, "QSerieNF", "FK_CONFIGURACAOFORMULARIOS, NFSPRENUMERADA", {{"iFk_SerieNota", I(1)}}),
            (TLinhas{{"1", "S"}}));
  // Series 2 exists but has no form configuration, and the answer is no row, not a row of nulls. A
  // caller has to take an empty answer as "no settings".
  EXPECT_TRUE(ConsultaNaNota(B, "QSerieNF", "NFSPRENUMERADA", {{"iFk_SerieNota", I(2)}}).empty());
  // The data of company 2 is asked for because it was inserted above with both values; company 1
  // comes from the model.
  EXPECT_EQ(ConsultaNaNota(B, "qEmpresas", "CCM, CODIGOMUNICIPIO", {{"iPkEmpresas", I(2)}}),
            (TLinhas{{"123", "3550308"}}));
  // The keys travel in one text with a semicolon after each, so several invoices are read by one
  // call. The rows come sorted by key through Ordem, not in the order of the list. Invoice 3 has
  // no customer and stays in the answer, with null where the customer's kind would be.
  EXPECT_EQ(ConsultaNaNota(B, "QAutenticacaoDigital", "PK, CODIGONOTA, PESSOAJURIDICA", {{"sPksNota", T("3;1;")}}, "PK"),
            (TLinhas{{"1", "101", "S"}, {"3", "103", "null"}}));
}
