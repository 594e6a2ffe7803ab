// The import content sheet's values computed by the database on real rows,
// against cases worked by hand: imported share per unit, average interstate
// sale price of the month before, content = part / price x 100.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/server/comum/BancoTeste.h"

namespace {

// Company 1 (group 1) makes product 10 (grid 10) from two units of the
// input 20 (grid 20) and one of the national input 30 (grid 30). Company 2,
// of another group, has its own product 40 made of input 20. Natures: 1
// import (3.102), 2 interstate sale (6.101), 3 sale in the state (5.101).
std::unique_ptr<TBancoTeste> BancoDoFCI() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco,
          {"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (5, 5, 'OUTRO')",
           "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 5)",
           "insert into NATUREZAFISCAL (PK, CODIGONATUREZA) values (1, '3.102')",
           "insert into NATUREZAFISCAL (PK, CODIGONATUREZA) values (2, '6.101')",
           "insert into NATUREZAFISCAL (PK, CODIGONATUREZA) values (3, '5.101')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, DESCRICAO) values (10, 1, 'PARAFUSO')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, DESCRICAO) values (20, 1, 'ACO IMPORTADO')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, DESCRICAO) values (30, 1, 'EMBALAGEM')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, DESCRICAO) values (40, 2, 'PORCA')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS) values (10, 10)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS) values (20, 20)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS) values (30, 30)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS) values (40, 40)",
           "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, QUANTIDADE) values (1, 10, 20, 2)",
           "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, QUANTIDADE) values (2, 10, 30, 1)",
           "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, QUANTIDADE) values (3, 40, 20, 1)",
           // The input 20 imported at 12,00 in March and at 10,00 (5 for 50,00) in April.
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, DATAEMISSAO) values (1, 1, '2024-03-10')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, FK_NATUREZAFISCAL,"
           " QUANTIDADEITEM, VALORTOTAL) values (1, 1, 20, 1, 1, 12)",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, DATAEMISSAO) values (2, 1, '2024-04-02')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, FK_NATUREZAFISCAL,"
           " QUANTIDADEITEM, VALORTOTAL) values (2, 2, 20, 1, 5, 50)",
           // The national input 30 bought on a purchase in the state.
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, FK_NATUREZAFISCAL,"
           " QUANTIDADEITEM, VALORTOTAL) values (3, 2, 30, 3, 1, 99)"});
  return B;
}

// An outgoing invoice of company 1 with one item of product 10.
void VendeProduto(TBancoTeste& B, int Pk, const std::string& Data, int Natureza, const std::string& Quantidade,
                  const std::string& Total, const std::string& Icms, const std::string& Status = "A") {
  const std::string P = std::to_string(Pk);
  Executa(B.Banco, {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, STATUSNOTA) values (" +
                        P + ", 1, " + P + ", '" + Data + "', '" + Status + "')",
                    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
                    " QUANTIDADEITEM, VALORTOTAL, VALORICMS, VALORIPI) values (" +
                        P + ", " + P + ", 10, " + std::to_string(Natureza) + ", " + Quantidade + ", " + Total +
                        ", " + Icms + ", 0)"});
}

std::string Calcula(TBancoTeste& B, int Empresa, int Grupo, const std::string& Data) {
  return Linhas(B.Banco, "select CRESULT from P_CALCULAVALORESFCI(" + std::to_string(Empresa) + ", " +
                             std::to_string(Grupo) + ", '" + Data + "')")
      .at(0)
      .at(0);
}

TLinhas LinhasFCI(TBancoTeste& B, int Produto) {
  return Linhas(B.Banco,
                "select FK_EMPRESAS, DATA, VALORPARCELAIMPORTADA, PRECOMEDIOVENDASINTERESTADUAL, CONTEUDOIMPORTACAO,"
                " coalesce(CODIGOFCI, '') from PRODUTOSFCI where FK_PRODUTOS = " +
                    std::to_string(Produto) + " order by PK");
}

// Two units of the input at its latest import value (10,00) give 20,00;
// ten units sold between states in April at 50,00, less 6,00 of ICMS each,
// give 440,00 / 10 = 44,00; 20 / 44 x 100 = 45,4545... -> 45,45. The sales
// in the state, of May, and the cancelled one do not count.
TEST(ValoresFCI, ParcelaPrecoEConteudoDoMesAnterior) {
  auto B = BancoDoFCI();
  VendeProduto(*B, 1, "2024-04-15", 2, "10", "500", "60");
  VendeProduto(*B, 2, "2024-04-20", 3, "4", "100", "0");
  VendeProduto(*B, 3, "2024-05-02", 2, "1", "900", "0");
  VendeProduto(*B, 4, "2024-04-21", 2, "3", "9", "0", "C");
  EXPECT_EQ(Calcula(*B, 1, 1, "2024-05-03"), "1");
  EXPECT_EQ(LinhasFCI(*B, 10), (TLinhas{{"1", "03/05/2024", "20.00", "44.00", "45.45", ""}}));
  EXPECT_TRUE(LinhasFCI(*B, 40).empty()) << "another company's product";
}

// Without an interstate sale in the month before, price and content are 0.
TEST(ValoresFCI, SemVendaInterestadualConteudoZero) {
  auto B = BancoDoFCI();
  VendeProduto(*B, 1, "2024-04-15", 3, "10", "500", "60");
  EXPECT_EQ(Calcula(*B, 1, 1, "2024-05-03"), "1");
  EXPECT_EQ(LinhasFCI(*B, 10), (TLinhas{{"1", "03/05/2024", "20.00", "0.00", "0.00", ""}}));
}

// The date bounds the imports: on 2024-03-31 only March's 12,00 exists.
// A second run updates the row still without a code; once the authority's
// code is stored, the next run adds a row and keeps the coded one.
TEST(ValoresFCI, RecalculoAtualizaLinhaSemCodigoEPreservaCodificada) {
  auto B = BancoDoFCI();
  EXPECT_EQ(Calcula(*B, 1, 1, "2024-03-31"), "1");
  EXPECT_EQ(LinhasFCI(*B, 10), (TLinhas{{"1", "31/03/2024", "24.00", "0.00", "0.00", ""}}));
  VendeProduto(*B, 1, "2024-04-15", 2, "3", "100", "0");  // 100 / 3 = 33,333... -> 33,33
  EXPECT_EQ(Calcula(*B, 1, 1, "2024-05-01"), "1");
  // 20 / 33,33 x 100 = 60,006... -> 60,01
  EXPECT_EQ(LinhasFCI(*B, 10), (TLinhas{{"1", "01/05/2024", "20.00", "33.33", "60.01", ""}}));
  Executa(B->Banco, {"update PRODUTOSFCI set CODIGOFCI = 'ABC' where FK_PRODUTOS = 10"});
  EXPECT_EQ(Calcula(*B, 1, 1, "2024-05-20"), "1");
  EXPECT_EQ(LinhasFCI(*B, 10), (TLinhas{{"1", "01/05/2024", "20.00", "33.33", "60.01", "ABC"},
                                        {"1", "20/05/2024", "20.00", "33.33", "60.01", ""}}));
}

// An input without an import of its own counts with the imported share of
// its latest FCI row of the company: 2 x 10,00 + 1 x 7,50 = 27,50.
TEST(ValoresFCI, InsumoComFCIPropriaContaSuaParcela) {
  auto B = BancoDoFCI();
  Executa(B->Banco, {"insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, VALORPARCELAIMPORTADA)"
                     " values (900, 1, 30, '2024-01-10', 7.5)",
                     "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, VALORPARCELAIMPORTADA)"
                     " values (901, 2, 30, '2024-02-10', 99)"});
  VendeProduto(*B, 1, "2024-04-15", 2, "1", "55", "0");
  EXPECT_EQ(Calcula(*B, 1, 1, "2024-05-03"), "1");
  EXPECT_EQ(LinhasFCI(*B, 10), (TLinhas{{"1", "03/05/2024", "27.50", "55.00", "50.00", ""}}));
}

// The values read back: the product's latest row of the company on or
// before the date, with its code; none before its first row.
TEST(ValoresFCI, DadosDoProdutoNaData) {
  auto B = BancoDoFCI();
  Executa(B->Banco,
          {"insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, VALORPARCELAIMPORTADA,"
           " PRECOMEDIOVENDASINTERESTADUAL, CONTEUDOIMPORTACAO, CODIGOFCI) values (1, 1, 10, '2024-01-05', 1, 2, 50, 'X1')",
           "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, VALORPARCELAIMPORTADA,"
           " PRECOMEDIOVENDASINTERESTADUAL, CONTEUDOIMPORTACAO) values (2, 1, 10, '2024-03-05', 500, 1234.5, 40.5)",
           "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, VALORPARCELAIMPORTADA,"
           " PRECOMEDIOVENDASINTERESTADUAL, CONTEUDOIMPORTACAO) values (3, 2, 10, '2024-03-20', 9, 9, 9)"});
  const std::string Sql = "select * from P_DADOSPRODUTOSFCI(10, :EMPRESA, :DATA, 'S', 'S')";
  EXPECT_EQ(Linhas(B->Banco, Sql, {I(1), Data(2024, 3, 31)}),
            (TLinhas{{"1234.500000", "500.000000", "40.500000", "null"}}));
  EXPECT_EQ(Linhas(B->Banco, Sql, {I(1), Data(2024, 2, 1)}),
            (TLinhas{{"2.000000", "1.000000", "50.000000", "X1"}}));
  EXPECT_TRUE(Linhas(B->Banco, Sql, {I(1), Data(2023, 12, 31)}).empty());
}

}  // namespace
