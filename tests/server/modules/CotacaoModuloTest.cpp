// The supplier quotation's module on a real database: its nest level by
// level (the suppliers before the items, so that a save writes them first),
// the known suppliers of a product, the pending requisitions by each filter,
// the confirmation of the price rows' supplier links and the links the
// database refuses; the approved rows an order is made from; the order's
// products and prices that the markup sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Companies 1 and 2; products 1 (brand 5, group 3) and 2 with variants 1
// and 2; suppliers 10 and 11 registered for product 1; quotation 1 of
// company 1 with item 1 and supplier rows 21 (10) and 22 (11), quotation 2
// of company 2 with item 2 and supplier row 23; price rows 31 (unlinked)
// and 32 (linked to 21) of item 1.
const std::vector<std::string> CotacoesDeDuasEmpresas = {
    "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 'SEG', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (10, 10, 'ACO NORTE', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (11, 11, 'BRASIL FIXADORES', 'S')",
    "insert into MARCAS (PK, CODIGO, DESCRICAO) values (5, 5, 'FORTE')",
    "insert into GRUPOPRODUTOS (PK, DESCRICAO) values (3, 'FIXADORES')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_MARCAS) values (1, 1, 'P1', 'PARAFUSO', 5)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, 'P2', 'PORCA')",
    "insert into GRUPOPORPRODUTO (PK, FK_PRODUTOS, FK_GRUPOPRODUTOS) values (1, 1, 3)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO 10MM')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (2, 2, 'P2', 'PORCA 10MM')",
    "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, MINIMOFORNECIDO, PRECOULTIMACOMPRA, ALIQUOTAIPI)"
    " values (1, 1, 11, 25, 3.456789, 5)",
    "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, MINIMOFORNECIDO, PRECOULTIMACOMPRA)"
    " values (2, 1, 10, 0, 4.1)",
    "insert into COTACAO (PK, FK_EMPRESAS, FK_USUARIOS, CODIGO) values (1, 1, 1, 1)",
    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (2, 2, 1)",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE) values (1, 1, 1, 1, 10)",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE) values (2, 2, 1, 1, 10)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (21, 1, 10)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (22, 1, 11)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (23, 2, 10)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_STATUSCOTACAO) values (31, 1, 1)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO)"
    " values (32, 1, 21, 1)",
};

std::string Juntas(const std::vector<std::string>& Linhas) {
  std::string R;
  for (const std::string& L : Linhas) R += (R.empty() ? "" : " ") + L;
  return R;
}

std::string Recusa(TBancoTeste& B, const std::string& Sql) {
  try {
    Executa(B.Banco, {Sql});
  } catch (const std::exception& E) {
    return E.what();
  }
  return "";
}

}  // namespace

TEST(CadCotacao, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  const struct {
    const char* Query;
    const char* Tabela;
    const char* Escritas;
    const char* SoLeitura;
    const char* Mestre;
  } Niveis[] = {
      {"QCotacao", "COTACAO", "Pk FK_Empresas FK_Usuarios Codigo DataEmissao Observacao DataLimite", "UsuarioCotacao",
       ""},
      {"QFornecedorCotacao", "FORNECEDORCOTACAO",
       "Pk FK_Cotacao FK_Entidades FK_CondicaoPagamento FK_EntidadesContato NumeroOrcamento Contato Observacao "
       "DataValidade",
       "Fornecedor DescricaoCondicaoPagamento", "QCotacao"},
      {"QItensCotacao", "ITENSCOTACAO", "Pk FK_Cotacao FK_GradeProduto CodigoItem DescricaoProduto Quantidade Observacao",
       "CodigoProduto", "QCotacao"},
      {"QItensFornecedorCotacao", "ITENSFORNECEDORCOTACAO",
       "Pk FK_ItensCotacao FK_FornecedorCotacao FK_StatusCotacao Quantidade ValorUnitario AliquotaIpi ValorTotal "
       "QuantidadeAprovada Observacao",
       "Fornecedor DescricaoStatus", "QItensCotacao"},
  };
  for (const auto& N : Niveis) {
    SCOPED_TRACE(N.Query);
    const DefinicaoQuery& D = QueryDoModulo("TRDMCadCotacao", N.Query);
    EXPECT_EQ(D.Transacao, "TrCotacao");
    EXPECT_EQ(D.Mestre, N.Mestre);
    const TCamposDoNivel C = CamposDoNivel(B.Banco, D.Sql, N.Tabela);
    EXPECT_EQ(C.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(C.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
  // The suppliers' nest before the items': a save writes the supplier rows
  // before the price rows that name them.
  const DefinicaoModulo& M = *CatalogoModulos().Procura("TRDMCadCotacao");
  std::vector<std::string> Aninhados;
  for (const DefinicaoQuery& Q : M.Queries)
    if (Q.Mestre == "QCotacao") Aninhados.push_back(Q.Nome);
  EXPECT_EQ(Aninhados, (std::vector<std::string>{"QFornecedorCotacao", "QItensCotacao"}));
  // A price row keeps the supplier row it was created with.
  for (const DefinicaoAtualizacao& A : M.Atualizacoes)
    if (A.Tabela == "ITENSFORNECEDORCOTACAO") {
      EXPECT_EQ(A.SoNaInclusao, std::vector<std::string>{"FK_FORNECEDORCOTACAO"});
    }
}

// One key or all of the company; the suppliers by name; the registrations
// of the variant's product.
TEST(CadCotacao, CotacoesDaEmpresaEFornecedoresDoProduto) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CotacoesDeDuasEmpresas);
  const auto Cotacoes = [&](int Pk, int Empresa) {
    return Juntas(LeQueryDoModulo(B.Banco, "TRDMCadCotacao", "QCotacao", {{"Pk", I(Pk)}, {"FK_Empresas", I(Empresa)}},
                                  {"PK", "USUARIOCOTACAO"}));
  };
  EXPECT_EQ(Cotacoes(0, 1), "1|ADMINISTRADOR");
  EXPECT_EQ(Cotacoes(2, 1), "");
  EXPECT_EQ(Cotacoes(0, 2), "2|null");
  EXPECT_EQ(Juntas(LeQueryDoModulo(B.Banco, "TRDMCadCotacao", "QFornecedorCotacao", {{"Pk", I(1)}},
                                   {"PK", "FORNECEDOR"})),
            "21|ACO NORTE 22|BRASIL FIXADORES");
  EXPECT_EQ(Juntas(LeQueryDoModulo(B.Banco, "TRDMCadCotacao", "QFornecedoresProduto", {{"iFK_GradeProduto", I(1)}},
                                   {"FK_ENTIDADES", "MINIMOFORNECIDO", "PRECOULTIMACOMPRA", "ALIQUOTAIPI"})),
            "10|0.000000|4.100000|null 11|25.000000|3.456789|5.00");
  EXPECT_EQ(Juntas(LeQueryDoModulo(B.Banco, "TRDMCadCotacao", "QFornecedoresProduto", {{"iFK_GradeProduto", I(2)}},
                                   {"FK_ENTIDADES"})),
            "");
}

// The company's requisitions neither quoted nor ordered, by each filter (0
// and the empty date: any); one without a limit date only with no limit.
TEST(CadCotacao, RequisicoesPendentesPelosFiltros) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CotacoesDeDuasEmpresas);
  Executa(B.Banco, {"insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, DATALIMITE, QUANTIDADE)"
                    " values (1, 1, 1, 1, '2026-04-01', 5)",
                    "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE)"
                    " values (2, 1, 2, 2, 5)",
                    "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, DATALIMITE, FK_ITENSCOTACAO)"
                    " values (3, 1, 3, 1, '2026-04-01', 1)",
                    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO) values (1, 1, 1)",
                    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM) values (11, 1, 1)",
                    "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, FK_ITENSPEDIDOCOMPRA)"
                    " values (4, 1, 4, 1, 11)",
                    "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO) values (5, 2, 5, 1)"});
  const struct {
    const char* Caso;
    int Empresa;
    TValor Limite;
    int Grade, Marca, Grupo;
    const char* Requisicoes;
  } Casos[] = {
      {"todas", 1, Data(1899, 12, 30), 0, 0, 0, "1 2"},
      {"até o limite", 1, Data(2026, 4, 15), 0, 0, 0, "1"},
      {"limite antes", 1, Data(2026, 3, 15), 0, 0, 0, ""},
      {"do produto", 1, Data(1899, 12, 30), 2, 0, 0, "2"},
      {"da marca", 1, Data(1899, 12, 30), 0, 5, 0, "1"},
      {"do grupo", 1, Data(1899, 12, 30), 0, 0, 3, "1"},
      {"da outra empresa", 2, Data(1899, 12, 30), 0, 0, 0, "5"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Juntas(LeQueryDoModulo(B.Banco, "TRDMCadCotacao", "QRequisicaoCompra",
                                     {{"iFK_Empresas", I(C.Empresa)}, {"dLimite", C.Limite},
                                      {"iFK_GradeProduto", I(C.Grade)}, {"iFK_Marca", I(C.Marca)},
                                      {"iFK_GrupoProduto", I(C.Grupo)}},
                                     {"PK"})),
              C.Requisicoes);
  }
  // A null group, as 0, any group.
  EXPECT_EQ(Juntas(LeQueryDoModulo(B.Banco, "TRDMCadCotacao", "QRequisicaoCompra",
                                   {{"iFK_Empresas", I(1)}, {"dLimite", Data(1899, 12, 30)},
                                    {"iFK_GradeProduto", I(0)}, {"iFK_Marca", I(0)}, {"iFK_GrupoProduto", TValor()}},
                                   {"PK"})),
            "1 2");
}

// A listed price row without a supplier takes the one named; a linked row
// keeps its own; the answer counts the pairs linked as named; a supplier
// of another quotation is refused by the table.
TEST(CadCotacao, AjusteDosFornecedoresDasLinhas) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CotacoesDeDuasEmpresas);
  EXPECT_EQ(Linhas(B.Banco, "select IRESULT from P_AJUSTAITENSFORNECEDORCOTACAO('31|22;32|22;')"), (TLinhas{{"1"}}));
  EXPECT_EQ(Linhas(B.Banco, "select PK, FK_FORNECEDORCOTACAO from ITENSFORNECEDORCOTACAO order by PK"),
            (TLinhas{{"31", "22"}, {"32", "21"}}));
  EXPECT_EQ(Linhas(B.Banco, "select IRESULT from P_AJUSTAITENSFORNECEDORCOTACAO(' 31 | 22 ; 32|21')"),
            (TLinhas{{"2"}}));
  EXPECT_EQ(Linhas(B.Banco, "select IRESULT from P_AJUSTAITENSFORNECEDORCOTACAO('')"), (TLinhas{{"0"}}));
  Executa(B.Banco, {"insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO) values (33, 1)"});
  const char* Texto = "A linha de preço somente é ligada a um fornecedor da sua cotação.";
  EXPECT_NE(Recusa(B, "select IRESULT from P_AJUSTAITENSFORNECEDORCOTACAO('33|23;')").find(Texto), std::string::npos);
  EXPECT_NE(Recusa(B, "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO)"
                      " values (34, 1, 23)")
                .find(Texto),
            std::string::npos);
  EXPECT_NE(Recusa(B, "select IRESULT from P_AJUSTAITENSFORNECEDORCOTACAO('33-23;')").find("Lista de ajuste inválida."),
            std::string::npos);
  EXPECT_EQ(Linhas(B.Banco, "select coalesce(FK_FORNECEDORCOTACAO, 0) from ITENSFORNECEDORCOTACAO where PK = 33"),
            (TLinhas{{"0"}}));
}

// A requisition is linked only to an item of a quotation of its company;
// the quotation deleted frees it.
TEST(CadCotacao, RequisicaoLigadaAoItemDaCotacaoDaEmpresa) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CotacoesDeDuasEmpresas);
  Executa(B.Banco, {"insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO) values (1, 1, 1, 1)"});
  EXPECT_NE(Recusa(B, "update REQUISICAOCOMPRA set FK_ITENSCOTACAO = 2 where PK = 1")
                .find("A requisição somente é ligada a um item de cotação da sua empresa."),
            std::string::npos);
  Executa(B.Banco, {"update REQUISICAOCOMPRA set FK_ITENSCOTACAO = 1 where PK = 1"});
  Executa(B.Banco, {"delete from COTACAO where PK = 1"});
  EXPECT_EQ(Linhas(B.Banco, "select FK_ITENSCOTACAO from REQUISICAOCOMPRA where PK = 1"), (TLinhas{{"null"}}));
}

// The approved rows of one supplier in the company's quotations, by
// quotation and item: status 5 with an approved quantity, not on an item of
// an order that is not cancelled.
TEST(GeraPedidoCotacao, LinhasAprovadasDoFornecedorAindaSemPedido) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CotacoesDeDuasEmpresas);
  Executa(B.Banco,
          {"insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (3, 1, 2)",
           "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, DESCRICAOPRODUTO) values (4, 3, 2, 1, 'PORCA')",
           "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, DESCRICAOPRODUTO) values (5, 3, 1, 2, 'PARAFUSO')",
           "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (24, 3, 10)",
           "update ITENSFORNECEDORCOTACAO set FK_STATUSCOTACAO = 5, QUANTIDADEAPROVADA = 8 where PK = 32",
           "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO,"
           " QUANTIDADEAPROVADA, VALORUNITARIO) values (41, 4, 24, 5, 3, 1.25)",
           "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO,"
           " QUANTIDADEAPROVADA) values (42, 5, 24, 5, 0)",
           "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO,"
           " QUANTIDADEAPROVADA) values (43, 5, 24, 3, 4)",
           "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO,"
           " QUANTIDADEAPROVADA) values (44, 2, 23, 5, 4)"});
  const auto Aprovadas = [&](int Empresa, int Fornecedor) {
    return Juntas(LeQueryDoModulo(B.Banco, "TRDMGeraPedidoCotacao", "QCotacoes",
                                  {{"iFK_Empresas", I(Empresa)}, {"iFK_Entidades", I(Fornecedor)}},
                                  {"CODIGO", "CODIGOITEM", "PK", "QUANTIDADEAPROVADA", "CODIGOPRODUTO"}));
  };
  EXPECT_EQ(Aprovadas(1, 10), "1|1|32|8.000000|P1 2|1|41|3.000000|P2");
  EXPECT_EQ(Aprovadas(1, 11), "");
  EXPECT_EQ(Aprovadas(2, 10), "1|1|44|4.000000|P1");
  // On an open order's item the row is not offered again; a cancelled order frees it.
  Executa(B.Banco, {"insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 1, 1)",
                    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_ITENSFORNECEDORCOTACAO)"
                    " values (11, 1, 1, 41)"});
  EXPECT_EQ(Aprovadas(1, 10), "1|1|32|8.000000|P1");
  Executa(B.Banco, {"update PEDIDOCOMPRA set FK_SITUACAOPEDIDO = 3 where PK = 1"});
  EXPECT_EQ(Aprovadas(1, 10), "1|1|32|8.000000|P1 2|1|41|3.000000|P2");
}

// The products of an order's items with the item's values per unit, once
// per distinct combination: P1 in two items at the same values once, P2 in
// two items at different prices twice; 12.00 of IPI over 8 units is 1.50
// each. The prices of a product by table; the company's or group's tables.
TEST(LancaPrecoMarkup, ProdutosDoPedidoPorUnidadeEPrecos) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CotacoesDeDuasEmpresas);
  Executa(B.Banco,
          {"insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO) values (1, 1, 1)",
           "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIO,"
           " VALORIPI, FRETEPROPORCIONAL) values (11, 1, 1, 1, 8, 3.90, 12.00, 2.00)",
           "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIO,"
           " VALORIPI, FRETEPROPORCIONAL) values (12, 1, 2, 1, 8, 3.90, 12.00, 2.00)",
           "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIO)"
           " values (13, 1, 3, 2, 2, 1.25)",
           "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIO)"
           " values (14, 1, 4, 2, 2, 1.30)",
           "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 1, 'VAREJO')",
           "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, FK_TABELAPRECOPRINCIPAL,"
           " PERCDIFTABPRINCIPAL) values (2, 1, 2, 'ATACADO', 1, 10)",
           "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (3, 2, 3, 'OUTRA')",
           "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO) values (1, 1, 2, 5, 0)",
           "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO) values (2, 1, 1, 4.5, 30)"});
  EXPECT_EQ(Juntas(LeQueryDoModulo(B.Banco, "TRDMLancaPrecoMarkup", "qProdutosPedidoCompra",
                                   {{"Fk_PedidoCompra", I(1)}},
                                   {"PK", "VALORUNITARIO", "VALORIPI", "FRETEPROPORCIONAL", "DESCONTOPROPORCIONAL"})),
            "1|3.900000|1.500000|0.250000|null 2|1.250000|null|null|null 2|1.300000|null|null|null");
  EXPECT_EQ(Juntas(LeQueryDoModulo(B.Banco, "TRDMLancaPrecoMarkup", "QPrecosProduto", {{"Pk", I(1)}},
                                   {"PK", "CODIGOTABELAPRECO", "DESCRICAOTABELAPRECO", "MARGEMLUCRO"})),
            "2|1|VAREJO|30.00 1|2|ATACADO|0.00");
  EXPECT_EQ(Juntas(LeQueryDoModulo(B.Banco, "TRDMLancaPrecoMarkup", "QTabelasPreco",
                                   {{"FK_EMPRESAS", I(1)}, {"FK_GRUPOEMPRESAS", I(1)}},
                                   {"PK", "FK_TABELAPRECOPRINCIPAL", "PERCDIFTABPRINCIPAL"})),
            "1|null|null 2|1|10.0000");
  const TCamposDoNivel C = CamposDoNivel(B.Banco, QueryDoModulo("TRDMLancaPrecoMarkup", "QPrecosProduto").Sql,
                                         "PRECOVENDA");
  EXPECT_EQ(C.Escritos, NomesOrdenados("Pk FK_Produtos FK_TabelaPrecoVenda Valor MargemLucro"));
}

// The approval's items and offers: the item's columns and the offers' with
// their supplier's answer; only the approval's columns are written.
TEST(AprovacaoCotacao, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  const struct {
    const char* Query;
    const char* Tabela;
    const char* Escritas;
    const char* SoLeitura;
    const char* Mestre;
  } Niveis[] = {
      {"QItensCotacao", "ITENSCOTACAO",
       "Pk FK_Cotacao CodigoItem DescricaoProduto Quantidade Observacao DataAprovacao FK_UsuarioAprovacao",
       "Codigo DataEmissao DataLimite CodigoProduto UsuarioCotacao TotalStatusInvalidos", ""},
      {"QItensFornecedoreotacao", "ITENSFORNECEDORCOTACAO",
       "Pk FK_ItensCotacao FK_FornecedorCotacao FK_StatusCotacao Quantidade ValorUnitario AliquotaIpi ValorTotal "
       "QuantidadeAprovada Observacao",
       "Contato DataValidade NumeroOrcamento NomeFornecedor DescricaoCondicaoPagamento DescricaoStatus CodigoPedido "
       "PkPedidoCompra",
       "QItensCotacao"},
  };
  for (const auto& N : Niveis) {
    SCOPED_TRACE(N.Query);
    const DefinicaoQuery& D = QueryDoModulo("TRDMAprovacaoCotacao", N.Query);
    EXPECT_EQ(D.Transacao, "TrAprovacaoCotacao");
    EXPECT_EQ(D.Mestre, N.Mestre);
    const TCamposDoNivel C = CamposDoNivel(B.Banco, D.Sql, N.Tabela);
    EXPECT_EQ(C.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(C.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
  const DefinicaoModulo& M = *CatalogoModulos().Procura("TRDMAprovacaoCotacao");
  for (const DefinicaoAtualizacao& A : M.Atualizacoes) {
    SCOPED_TRACE(A.Tabela);
    EXPECT_NE(A.Altera.find(A.Tabela == "ITENSCOTACAO" ? "set DATAAPROVACAO = :DATAAPROVACAO,"
                                                        " FK_USUARIOAPROVACAO = :FK_USUARIOAPROVACAO where PK = :OLD_PK"
                                                      : "set FK_STATUSCOTACAO = :FK_STATUSCOTACAO,"
                                                        " QUANTIDADEAPROVADA = :QUANTIDADEAPROVADA where PK = :OLD_PK"),
              std::string::npos);
  }
}

// Quotation 1 of company 1 has an offer awaiting its supplier (31, status 1)
// and, once 32 is approved, its item leaves the list unless the approved
// ones are asked; another company's quotation is never listed; an offer on
// a cancelled order and on an open one names the open one.
TEST(AprovacaoCotacao, ItensDaEmpresaEOfertasComPedido) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CotacoesDeDuasEmpresas);
  Executa(B.Banco, {"insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
                    " values (3, 1, 2, 2, 4)",
                    "update COTACAO set FK_USUARIOS = 1 where PK = 2"});
  const auto Itens = [&](int Empresa, int Cotacao, const char* Aprovados) {
    return Juntas(LeQueryDoModulo(B.Banco, "TRDMAprovacaoCotacao", "QItensCotacao",
                                  {{"iFK_Empresas", I(Empresa)}, {"iFK_Cotacao", I(Cotacao)},
                                   {"sExibeAprovados", TValor::Texto(Aprovados)}},
                                  {"PK", "CODIGOPRODUTO", "TOTALSTATUSINVALIDOS"}));
  };
  EXPECT_EQ(Itens(1, 0, "N"), "1|P1|63 3|P2|63");
  EXPECT_EQ(Itens(1, 2, "S"), "");
  EXPECT_EQ(Itens(2, 0, "S"), "2|P1|null");
  Executa(B.Banco, {"update ITENSFORNECEDORCOTACAO set FK_STATUSCOTACAO = 3 where PK = 31",
                    "update ITENSFORNECEDORCOTACAO set FK_STATUSCOTACAO = 5, QUANTIDADEAPROVADA = 10 where PK = 32"});
  EXPECT_EQ(Itens(1, 0, "N"), "3|P2|null");
  EXPECT_EQ(Itens(1, 1, "S"), "1|P1|null 3|P2|null");

  Executa(B.Banco, {"insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 7, 3)",
                    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (2, 1, 8, 1)",
                    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_ITENSFORNECEDORCOTACAO)"
                    " values (11, 2, 1, 32)",
                    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_ITENSFORNECEDORCOTACAO)"
                    " values (12, 1, 1, 32)"});
  EXPECT_EQ(Juntas(LeQueryDoModulo(B.Banco, "TRDMAprovacaoCotacao", "QItensFornecedoreotacao", {{"Pk", I(1)}},
                                   {"PK", "NOMEFORNECEDOR", "DESCRICAOSTATUS", "CODIGOPEDIDO", "PKPEDIDOCOMPRA"})),
            "31|null|Cotado|null|null 32|ACO NORTE|Aprovado|8|2");
}
