// The module of incoming invoices recorded from a supplier's NF-e file,
// DMGeraNFEntradaPeloXML: its providers and narrowed nest level by level,
// the supplier by key, CNPJ or CPF (a blank number matching nothing) with
// only its type-2 address and telephone, the invoice already stored under
// the access key or the supplier, number and series, the order item an
// XML item names, and the FCI codes kept on the products.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// The catalogue holds the module under this class name. Procura, QueryDoModulo and LeQueryDoModulo
// all look it up by it, and the first test dereferences the answer of Procura at once, so the
// class has to be registered under exactly this name.
constexpr const char* ClasseEntradaXML = "TRDMGeraNFEntradaPeloXML";

// Turns an answer of LeQueryDoModulo, one string per row, into a single text, so that a case table
// can hold its expected keys as a plain literal. No row gives an empty text, which is how the
// cases write that nothing was found.
std::string PrimeirasXMLEntrada(const std::vector<std::string>& Linhas) {
  std::string R;
  // The blank goes in front of a row only when R already holds something: key 10 alone stays "10",
  // and a second row 13 would make it "10 13".
  for (const std::string& L : Linhas) R += (R.empty() ? "" : " ") + L;
  return R;
}

// Company 1 of group 1 and company 2 of group 2. Entities 10 (CNPJ, company
// 1, addresses of types 2 and 4, telephones of types 2 and 3), 11 (CPF,
// group 1), 12 (no document, company 1, with an empty CNPJ and CPF), 13 (CNPJ
// of 10, company 2). Invoices of company 1: 1 with key K1 (supplier 10,
// number 100, series 1), 2 without a key (supplier 11, number 200, series
// 1), 3 with a blank key; invoice 4 of company 2 with key K1.
const std::vector<std::string> DadosEntradaXML = {
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1, CNPJ = '11.222.333/0001-81' where PK = 1",
    "insert into GRUPOEMPRESAS (PK, DESCRICAO) values (2, 'OUTRO GRUPO')",
    "insert into EMPRESAS (PK, CODIGO, NOME, CNPJ, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', '22.222.222/0001-22', 2)",
    "insert into CONFIGURACAOCOMPRAS (PK, FK_EMPRESAS, DIRETORIOARQUIVOSXMLENTRADA) values (1, 1, '/dados/xml')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, FORNECEDOR, FK_EMPRESAS) values"
    " (10, 10, 'ACO FORTE', '11.111.111/0001-11', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CPF, FORNECEDOR, FK_GRUPOEMPRESAS) values"
    " (11, 11, 'PESSOA', '111.111.111-11', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, CPF, FORNECEDOR, FK_EMPRESAS) values"
    " (12, 12, 'SEM DOCUMENTO', '', '', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, FORNECEDOR, FK_EMPRESAS) values"
    " (13, 13, 'OUTRA EMPRESA', '11.111.111/0001-11', 'S', 2)",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (1, 10, 2, 'RUA A')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (2, 10, 4, 'RUA B')",
    "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (1, 10, 2, '1111')",
    "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (2, 10, 3, '2222')",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, SERIENOTA, CHAVENFE) values"
    " (1, 1, 10, 100, '1', 'K1')",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, SERIENOTA) values (2, 1, 11, 200, '1')",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, SERIENOTA, CHAVENFE) values"
    " (3, 1, 10, 300, '1', '')",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, SERIENOTA, CHAVENFE) values"
    " (4, 2, 13, 100, '1', 'K1')",
};

// Each level, its table, the columns its statements write and the read-only fields.
const struct {
  const char* Query;
  // The table whose columns count as written at this level. CamposDoNivel gets it together with
  // the SQL and answers the two lists that are compared with the next two fields.
  const char* Tabela;
  // The list runs over several literals that the compiler joins, so each one but the last has to
  // end with a blank. Without it Mensagem and PercDesconto would melt into one name and the 53
  // columns counted further down would be 52.
  const char* Escritas;
  // An empty text expects the level to have no read-only field, as for QFornecedores. In levels
  // such as QEntregaPedido and QParcelasPagar Pk stands here, so the key is expected outside the
  // written columns.
  const char* SoLeitura;
} NiveisEntradaXML[] = {
    {"QFornecedores", "ENTIDADES",
     "PK FORNECEDOR CLIENTE DESPESA TRANSPORTADORA FK_TIPOCONCEITO FK_SITUACAO FK_TIPOBLOQUEIO FK_GRUPOEMPRESAS "
     "FK_EMPRESAS CODIGO NOME NOMEREDUZIDO CNPJ INSCRICAOESTADUAL INSCRICAOCCM CPF RG DATACADASTRO PESSOAJURIDICA "
     "FK_Paises SimplesNacional",
     ""},
    {"QEnderecos", "ENTIDADESENDERECOS",
     "PK FK_ESTADOS FK_ENTIDADES ENDERECO FK_TIPOENDERECOS NUMERO BAIRRO CIDADE CEP COMPLEMENTO CodigoMunicipio", ""},
    {"QTelefones", "ENTIDADESTELEFONE", "PK FK_TIPOTELEFONE FK_ENTIDADES TELEFONE", ""},
    {"QNotaEntrada", "NOTAFISCALENTRADA",
     "Pk FK_Empresas FK_Entidades FK_OpNotaFiscal FK_TipoFrete FK_TipoCalculoIcms FK_EntidadeTransportadora "
     "FK_CentroCusto SerieNota Especie DataLancamento DataEmissao CodigoNota TotalIpi ValorTotal ValorServico "
     "VALORRETIDOIR ValorDesconto ValorFrete ValorSeguro ValorDespAcessoria BaseIcmsSubTribut ValorIcmsSubTribut "
     "BaseIcms TotalIcms ValorMercadorias BaseIpi TotalPesoBruto TotalPesoLiquido PedidoFornecedor Mensagem "
     "PercDesconto ValorIss OBSERVACAODESCONTO ValorIR ValorOutrosImpServ ValorInss ModeloNotaFiscal "
     "FreteSeguroDespAcessBaseIpi ChaveNFe SubstTribPorTotais ValorIcmsSimples ValorPisMercadorias "
     "ValorCofinsMercadorias StatusNota FK_FinalidadeEmissaoNF BaseFCPST ValorFCPST TotalVolumes EspecieVolume "
     "MarcaVolume NumeroVolume FormaEmissaoNFe",
     ""},
    {"QItensNota", "ITENSNOTAENTRADA",
     "Pk FK_NaturezaFiscal FK_GradeProduto FK_NotaFiscalEntrada FK_UnidadeMedida FK_CentroCusto CodItem "
     "DescricaoProduto QuantidadeItem ValorUnitario ValorUnitarioBruto AliquotaIpi AliquotaIcms ReducaoIcms "
     "PesoLiquido PesoBruto ValorTotal ValorIcms ValorIpi BaseIcms BaseIpi PercentualDesconto DescontoProporcional "
     "FreteProporcional SeguroProporcional DespAcessoriaProporcional QuantidadeEstoque BaseIcmsSubstTrib "
     "ValorIcmsSubstTrib IvaSubstTrib FK_SituacaoTributariaIpi FK_EnquadramentoIpi FK_SituacaoTributariaIcms "
     "FK_OrigemMercadoria AliquotaIcmsSubstTrib ReducaoIcmsSubstTrib FK_SituacaoTributariaPis BasePis AliquotaPis "
     "ValorPis FK_SituacaoTributariaCofins BaseCofins AliquotaCofins ValorCofins FK_OrdemProducao BaseFCPST PercFCPST "
     "ValorFCPST BaseIcmsSTAnterior PercIcmsSTAnterior ValorIcmsSTAnterior BaseFCPSTAnterior PercFCPSTAnterior "
     "ValorFCPSTAnterior QuantidadeTributavel ValorUnitarioTributavel FK_UnidadeTributavel ValorIcmsSubstituto "
     "ClassificacaoIpi",
     "FK_TipoProduto ControlaLoteProduto ControlaNumeroSerie CodigoProduto CodigoNatureza IncorporaNoTotal "
     "DescricaoNatureza QtdePedido"},
    {"QEntregaPedido", "ENTREGAPEDCOMPRAREALIZADO",
     "FK_ItensNotaEntrada FK_ItensPedidoCompra QuantidadeEntregue DataEntrega", "Pk FK_PedidoCompra"},
    {"QMovtoLoteProduto", "MOVTOLOTEPRODUTO",
     "FK_LoteProduto FK_ItensNotaEntrada FK_Estoque Quantidade EntradaSaida OrdemLancamento",
     "Pk Numero Validade Observacao"},
    {"QMovtoNumeroSerie", "MOVTONUMEROSERIEPRODUTO",
     "FK_Empresas FK_GradeProduto FK_ItensNotaFiscalSaida FK_ItensNotaEntrada FK_LancamentoEstoque "
     "FK_InsumosConsumidos FK_NumeroSerieProduto",
     "Pk NumeroSerie Identificador"},
    {"QTitulosPagar", "TITULOPAGARRECEBER",
     "QuantidadeParcelas ValorTotal ValorOriginal ValorDesconto ValorCredito DataLancamento DataEmissao FK_Empresas "
     "FK_Historicos FK_CondicaoPagamento FK_Entidades FK_RateioAreasEmpresa FK_RateioCentroCusto FK_NotaFiscalEntrada "
     "FK_ContaCorrente FK_TipoPagamentoRecebimento Pk DescricaoHistorico PagarReceber Documento FK_TipoDocumento",
     ""},
    {"QParcelasPagar", "PARCPAGARRECEBER",
     "DataPrazoDesconto PercentualDesconto DataPrazoMulta PercentualJuros PercentualMulta ValorParcela ValorTotal "
     "DataPrevisao DataVencimento NumeroDaParcela FK_TituloPagarReceber FK_TipoPagamentoRecebimento FK_ContaCorrente "
     "DocumentoParcela ValorEmAbertoParcela",
     "Pk FK_Status StatusAtual"},
};

}  // namespace

// Works in two halves: first the catalogue's definitions alone, which need no database, then the
// fields of the ten levels, which a prepared database has to describe.
TEST(GeraNFEntradaPeloXML, ProvedoresENiveis) {
  const DefinicaoModulo& M = *CatalogoModulos().Procura(ClasseEntradaXML);
  std::vector<std::string> Provedores;
  // Provider and dataset are joined into one text, so a provider tied to another dataset fails
  // just as a missing one does. The list is not sorted: the expected one has to follow the order
  // in which the module declares its providers.
  for (const DefinicaoProvedor& P : M.Provedores) Provedores.push_back(P.Nome + " " + P.DataSet);
  EXPECT_EQ(Provedores, (std::vector<std::string>{
                            "dspEmpresas QEmpresas", "dspCadFornecedores QFornecedores", "dspNotaEntrada QNotaEntrada",
                            "dspPedidoCompra QPedidoCompra", "dspLotesProduto QLotesProduto",
                            "dspAtualizaProdutosFCI qAtualizaProdutosFCI",
                            "dspStatusPedidoNotaEntrada QMudaStatusPedidos"}));
  // The FCI codes and the orders' situations are written in the save's transaction.
  for (const char* Q : {"qAtualizaProdutosFCI", "QMudaStatusPedidos", "QFornecedores", "QNotaEntrada", "QLotesProduto"})
    EXPECT_EQ(QueryDoModulo(ClasseEntradaXML, Q).Transacao, "TrNFEntradaPeloXML") << Q;
  // The two lookups, of the company and of the order item, are expected to name no transaction,
  // unlike the five queries above that share the one of the save.
  for (const char* Q : {"QEmpresas", "QPedidoCompra"}) EXPECT_EQ(QueryDoModulo(ClasseEntradaXML, Q).Transacao, "") << Q;
  std::vector<std::string> Niveis;
  // A query without a master is left out here. The others are written as master>detail in
  // catalogue order. QItensNota appears on both sides, under QNotaEntrada and above three details
  // of its own, so a change of its name touches four entries.
  for (const DefinicaoQuery& Q : M.Queries)
    if (!Q.Mestre.empty()) Niveis.push_back(Q.Mestre + ">" + Q.Nome);
  EXPECT_EQ(Niveis, (std::vector<std::string>{"QFornecedores>QEnderecos", "QFornecedores>QTelefones",
                                              "QNotaEntrada>QItensNota", "QItensNota>QEntregaPedido",
                                              "QItensNota>QMovtoLoteProduto", "QItensNota>QMovtoNumeroSerie",
                                              "QNotaEntrada>QTitulosPagar", "QTitulosPagar>QParcelasPagar"}));
  // No row is inserted here, so the model database itself will do. The tests below that insert
  // rows take CopiaBancoModelo() instead, which keeps their data out of what this one reads.
  TBancoTeste B(BancoModelo());
  for (const auto& N : NiveisEntradaXML) {
    SCOPED_TRACE(N.Query);
    // The SQL comes from the catalogue and not from a copy kept here, so a field added to a module
    // query fails at its level until the table above lists it too.
    const TCamposDoNivel C = CamposDoNivel(B.Banco, QueryDoModulo(ClasseEntradaXML, N.Query).Sql, N.Tabela);
    EXPECT_EQ(C.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(C.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
  // Index 3 is QNotaEntrada and index 4 QItensNota; a level inserted above them in the table would
  // move both counts to other levels. The counts hold the lists themselves in place, since the
  // comparison in the loop would also pass if query and list lost the same name together.
  EXPECT_EQ(NomesOrdenados(NiveisEntradaXML[3].Escritas).size(), 53u);
  // The written list of QItensNota has 59 names. CodigoProduto stands among the read-only ones,
  // and the 1 added by hand stands for it, giving 60.
  EXPECT_EQ(NomesOrdenados(NiveisEntradaXML[4].Escritas).size() + 1, 60u);  // and the product code
}

// The data gives the rules something to get wrong: entity 13 repeats the CNPJ of 10 in another
// company, and entity 12 holds an empty text in both numbers, which a careless comparison with a
// blank parameter would match.
TEST(GeraNFEntradaPeloXML, FornecedorPorChaveOuDocumento) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, DadosEntradaXML);
  // Rows are filled by position, and a Pk of 0 stands for no key given. Entity 11 has no company
  // of its own and is found through group 1 alone. Key 12 finds its entity although both numbers
  // are blank, while key 13 finds nothing from company 1, so a key does not lift the limit to the
  // company.
  const struct {
    int Empresa, Grupo, Pk;
    const char *Cnpj, *Cpf, *Achados;
  } Casos[] = {
      {1, 1, 0, "11.111.111/0001-11", "", "10"},
      {2, 2, 0, "11.111.111/0001-11", "", "13"},
      {1, 1, 0, "", "111.111.111-11", "11"},
      {2, 2, 0, "", "111.111.111-11", ""},  // of another group
      {1, 1, 0, "", "", ""},                // blank numbers never match a blank one
      {1, 1, 0, " ", "  ", ""},
      {1, 1, 12, "", "", "12"},
      {1, 1, 13, "", "", ""},  // another company's
  };
  for (const auto& C : Casos) {
    // The group is missing from the trace because it equals the company in each case. The second
    // case, for example, shows as 11.111.111/0001-11||0|2.
    SCOPED_TRACE(std::string(C.Cnpj) + "|" + C.Cpf + "|" + std::to_string(C.Pk) + "|" + std::to_string(C.Empresa));
    EXPECT_EQ(PrimeirasXMLEntrada(LeQueryDoModulo(B.Banco, ClasseEntradaXML, "QFornecedores",
                                                  {{"FK_EMPRESAS", I(C.Empresa)}, {"FK_GRUPOEMPRESAS", I(C.Grupo)},
                                                   {"iPk", I(C.Pk)}, {"sCNPJ", T(C.Cnpj)}, {"sCPF", T(C.Cpf)}},
                                                  {"PK"})),
              C.Achados);
  }
  // Pk is the supplier's key here, not the address's, since a detail query is opened with the key
  // of its master. Supplier 10 has address 1 of type 2 and address 2 of type 4, so just the first
  // may come back.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseEntradaXML, "QEnderecos", {{"Pk", I(10)}}, {"PK", "ENDERECO"}),
            std::vector<std::string>{"1|RUA A"});
  // Telephone 2 belongs to the same supplier but is of type 3, so its absence shows that the type
  // narrows the telephones as well.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseEntradaXML, "QTelefones", {{"Pk", I(10)}}, {"PK", "TELEFONE"}),
            std::vector<std::string>{"1|1111"});
  // Company 1 already stands in the model database; the shared data only updates its CNPJ and
  // group and adds its purchase configuration.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseEntradaXML, "QEmpresas", {{"iFK_Empresas", I(1)}},
                            {"CNPJ", "DIRETORIOARQUIVOSXMLENTRADA"}),
            std::vector<std::string>{"11.222.333/0001-81|/dados/xml"});
  // Company 2 has no row in CONFIGURACAOCOMPRAS and must still be answered, with the directory as
  // null. A join that demanded the configuration would lose the company and its CNPJ.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseEntradaXML, "QEmpresas", {{"iFK_Empresas", I(2)}},
                            {"CNPJ", "DIRETORIOARQUIVOSXMLENTRADA"}),
            std::vector<std::string>{"22.222.222/0001-22|null"});
}

// Invoices 1 and 4 share key K1 in different companies, invoice 2 was stored without a key and
// invoice 3 with an empty one. Between them they separate the search by key from the one by
// supplier, number and series.
TEST(GeraNFEntradaPeloXML, NotaJaGuardadaPelaChaveOuPeloNumero) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, DadosEntradaXML);
  // K2 is stored nowhere, so those cases can succeed through the second search alone: supplier 11,
  // number 200 and series 1 give invoice 2, and changing the series or the supplier loses it. The
  // last case has a blank key and still reaches invoice 3 by its number, while the one before,
  // with zeros, reaches nothing.
  const struct {
    int Empresa;
    const char* Chave;
    int Entidade, Numero;
    const char *Serie, *Notas;
  } Casos[] = {
      {1, "K1", 0, 0, "", "1"},        // the key, whatever the rest
      {1, "K1", 11, 999, "9", "1"},
      {2, "K1", 0, 0, "", "4"},        // within the company
      {1, "K2", 11, 200, "1", "2"},    // stored without a key: supplier, number and series
      {1, "K2", 11, 200, "2", ""},
      {1, "K2", 10, 200, "1", ""},
      {1, "", 0, 0, "", ""},           // a blank key matches no blank one
      {1, "", 10, 300, "1", "3"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Empresa) + " " + C.Chave + " " + std::to_string(C.Entidade) + " " +
                 std::to_string(C.Numero) + " " + C.Serie);
    EXPECT_EQ(PrimeirasXMLEntrada(LeQueryDoModulo(B.Banco, ClasseEntradaXML, "QNotaEntrada",
                                                  {{"FK_EMPRESAS", I(C.Empresa)}, {"sChaveNFe", T(C.Chave)},
                                                   {"iFK_Entidades", I(C.Entidade)}, {"iCodigoNota", I(C.Numero)},
                                                   {"sSerieNota", T(C.Serie)}},
                                                  {"PK"})),
              C.Notas);
  }
}

// Order 12 of company 1 with items 1 and 3; order 12 of company 2.
TEST(GeraNFEntradaPeloXML, ItemDoPedidoDaEmpresa) {
  TBancoTeste B(CopiaBancoModelo());
  // The shared data has to go in first: it creates company 2, to which the second order below
  // belongs.
  Executa(B.Banco, DadosEntradaXML);
  // Item keys are built as order key times 100 plus item code, so order 1 with item 3 is 103 and
  // order 2 with item 3 is 203. The key in an answer therefore tells which order it came from.
  Executa(B.Banco,
          {"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'PARAFUSO', 1)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (5, 1, 'PAR')",
           "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, DATAEMISSAO, FK_SITUACAOPEDIDO) values"
           " (1, 1, 12, '2026-03-01', 2)",
           "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (2, 2, 12, 1)",
           "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS) values (101, 1, 1, 5)",
           "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS) values (103, 1, 3, 5)",
           "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM) values (203, 2, 3)"});
  const std::vector<std::string> Colunas{"PKPEDIDO", "DATAEMISSAO", "PKITEM", "FK_GRADEPRODUTOS", "FK_SITUACAOPEDIDO"};
  // The values come back in the order of Colunas, the date as day, month and year: order 1, issued
  // on 2026-03-01, item key 103, grid product 5, situation 2. Item 101 of the same order has to
  // stay out.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseEntradaXML, "QPedidoCompra",
                            {{"iFK_Empresas", I(1)}, {"iCodigoPedido", I(12)}, {"iCodigoItem", I(3)}}, Colunas),
            std::vector<std::string>{"1|01/03/2026|103|5|2"});
  // The same order number and item code asked from company 2 must lead to its own order, so the
  // number alone does not identify one.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseEntradaXML, "QPedidoCompra",
                            {{"iFK_Empresas", I(2)}, {"iCodigoPedido", I(12)}, {"iCodigoItem", I(3)}}, {"PKITEM"}),
            std::vector<std::string>{"203"});
  // Order 12 exists in company 1 but has no item 2. The answer is no row at all, not the order
  // with a null item.
  EXPECT_TRUE(LeQueryDoModulo(B.Banco, ClasseEntradaXML, "QPedidoCompra",
                              {{"iFK_Empresas", I(1)}, {"iCodigoPedido", I(12)}, {"iCodigoItem", I(2)}}, {"PKITEM"})
                  .empty());
}

// Products 1 and 2 of company 1, 3 of group 1, 4 of company 2; product 1
// already holds code A of 2026-01-10 in company 1 and code X in company 2.
TEST(GeraNFEntradaPeloXML, CodigosFCINosProdutos) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, DadosEntradaXML);
  Executa(B.Banco,
          {"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'UM', 1)",
           "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (2, 2, 'DOIS', 1)",
           "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_GRUPOEMPRESAS) values (3, 3, 'TRES', 1)",
           "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (4, 4, 'QUATRO', 2)",
           "insert into PRODUTOSFCI (FK_EMPRESAS, FK_PRODUTOS, CODIGOFCI, DATA) values (1, 1, 'A', '2026-01-10')",
           "insert into PRODUTOSFCI (FK_EMPRESAS, FK_PRODUTOS, CODIGOFCI, DATA) values (2, 1, 'X', '2026-01-10')"});
  // Calls the procedure for company 1, fixed in the text, and answers its count as text. The list
  // is made of product|code entries parted by semicolons. Since at(0) throws on an empty answer,
  // the procedure has to give a row even when it changed nothing.
  const auto Atualiza = [&B](const char* Data, const char* Lista) {
    return Linhas(B.Banco, "select IRESULT from P_ATUALIZAPRODUTOSFCI(1, :D, :L)", {T(Data), T(Lista)}).at(0).at(0);
  };
  // Takes a picture of the whole table, company 2 included, as company/product/code/date. The
  // fixed order makes two pictures comparable as plain texts.
  const auto Codigos = [&B] {
    std::string R;
    for (const auto& L : Linhas(B.Banco, "select FK_EMPRESAS, FK_PRODUTOS, CODIGOFCI, DATA from PRODUTOSFCI"
                                         " order by FK_EMPRESAS, FK_PRODUTOS, CODIGOFCI"))
      R += (R.empty() ? "" : " ") + L[0] + "/" + L[1] + "/" + L[2] + "/" + L[3];
    return R;
  };
  // The same code of a later note: dated again; a new code and a product of the
  // group: new rows; a blank code, another company's product: nothing; a
  // product named twice counted once.
  EXPECT_EQ(Atualiza("2026-03-05", "1|A;2|B-2;3|C;2|B-2;2| ;4|D;"), "3");
  // The 3 counts one row dated again and two inserted. Product 3 belongs to the group, yet its row
  // is stored under company 1. Code X of product 1 keeps its January date because it is held by
  // company 2.
  EXPECT_EQ(Codigos(), "1/1/A/05/03/2026 1/2/B-2/05/03/2026 1/3/C/05/03/2026 2/1/X/10/01/2026");
  // An earlier note changes no date; nothing to do answers 0.
  EXPECT_EQ(Atualiza("2026-02-01", "1|A;2|B-2"), "0");
  EXPECT_EQ(Atualiza("2026-03-05", ""), "0");
  // The picture is the same as after the first call: 2026-02-01 lies before the stored 2026-03-05,
  // so neither A nor B-2 goes back to it.
  EXPECT_EQ(Codigos(), "1/1/A/05/03/2026 1/2/B-2/05/03/2026 1/3/C/05/03/2026 2/1/X/10/01/2026");
  // A list that does not name products refuses whole.
  for (const char* Ruim : {"x|A;", "1A;", "1|" "0123456789012345678901234567890123456;"}) {
    // The three lists fail in different ways: a product that is not a number, an entry without the
    // bar between product and code, and a code of 37 characters.
    SCOPED_TRACE(Ruim);
    EXPECT_THROW(Atualiza("2026-04-01", Ruim), std::exception);
  }
}
