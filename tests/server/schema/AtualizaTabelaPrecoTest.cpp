// A sale table filled from another by the database: the origin's prices with
// the percentage added or taken off, rounded at the company's value
// decimals; the destination's rows replaced or created with the date and
// kind "T", its products absent from the origin and other groups' products
// left alone; per product or per grid item.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/server/comum/BancoTeste.h"

namespace {

// Company 1 (group 1) and company 3 alone in group 2. Tables 1 (origin) and
// 2 (destination). Products 10, 11 and 12 of company 1 and 13 of company 3,
// each with grid item 10x. Origin: 10 at 100.00, 11 at 33.335, 13 at 5.00;
// destination: 10 at 50.00 with commission 3 ('L', 2026-01-05) and 12 at
// 7.00. The grid prices the same: grid item 101 at 100.00 in the origin and
// 121 at 7.00 in the destination.
std::unique_ptr<TBancoTeste> Tabelas() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco, {"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO')",
                     "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (3, 3, 'TERCEIRA', 2)",
                     "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'A', 1)",
                     "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_EMPRESAS) values (2, 2, 'B', 1)"});
  for (const auto& [Produto, Empresa] : {std::pair{10, 1}, {11, 1}, {12, 1}, {13, 3}}) {
    const std::string P = std::to_string(Produto), E = std::to_string(Empresa);
    Executa(B->Banco, {"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (" + P + ", 'P" + P +
                           "', 'P', " + E + ")",
                       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (" + P + "1, " + P + ", 'G" +
                           P + "')"});
  }
  for (const auto& [Tabela, Coluna] : {std::pair{"PRECOVENDA", "FK_PRODUTOS"}, {"PRECOVENDAGRADE", "FK_GRADEPRODUTO"}}) {
    const std::string Sufixo = std::string(Tabela) == "PRECOVENDA" ? "" : "1";
    const std::string Inicio = std::string("insert into ") + Tabela + " (FK_TABELAPRECOVENDA, " + Coluna +
                               ", VALOR, PERCENTUALCOMISSAO, DATAATUALIZACAO, TIPOATUALIZACAO) values (";
    Executa(B->Banco, {Inicio + "1, 10" + Sufixo + ", 100, null, null, null)",
                       Inicio + "1, 11" + Sufixo + ", 33.335, null, null, null)",
                       Inicio + "1, 13" + Sufixo + ", 5, null, null, null)",
                       Inicio + "2, 10" + Sufixo + ", 50, 3, '2026-01-05', 'L')",
                       Inicio + "2, 12" + Sufixo + ", 7, null, '2026-01-05', 'L')"});
  }
  return B;
}

TEST(AtualizaTabelaPreco, CopiaAOrigemComOPercentual) {
  const struct {
    const char* Caso;
    const char* Percentual;
    const char* PorGrade;
    const char *Tabela, *Coluna;
    TLinhas Destino;
  } Casos[] = {
      // 100 + 10 % = 110; 33.335 + 3.3335 = 36.6685, rounded 36.67.
      {"produtos a +10 %", "10", "N", "PRECOVENDA", "FK_PRODUTOS",
       {{"10", "110.000000", "3.0000", "02/03/2026", "T"},
        {"11", "36.670000", "null", "02/03/2026", "T"},
        {"12", "7.000000", "null", "05/01/2026", "L"}}},
      // 100 - 10 = 90; 33.335 - 3.3335 = 30.0015, rounded 30.00.
      {"grade a -10 %", "-10", "S", "PRECOVENDAGRADE", "FK_GRADEPRODUTO",
       {{"101", "90.000000", "3.0000", "02/03/2026", "T"},
        {"111", "30.000000", "null", "02/03/2026", "T"},
        {"121", "7.000000", "null", "05/01/2026", "L"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::unique_ptr<TBancoTeste> B = Tabelas();
    EXPECT_EQ(Linhas(B->Banco,
                     std::string("select IRESULT from PROC_ATUALIZATABELAPRECO(1, 2, ") + C.Percentual +
                         ", '2026-03-02', '" + C.PorGrade + "', 1)"),
              TLinhas{{"2"}});
    EXPECT_EQ(Linhas(B->Banco, std::string("select ") + C.Coluna +
                                   ", VALOR, PERCENTUALCOMISSAO, DATAATUALIZACAO, TIPOATUALIZACAO from " + C.Tabela +
                                   " where FK_TABELAPRECOVENDA = 2 order by 1"),
              C.Destino);
    // The origin unchanged.
    EXPECT_EQ(Linhas(B->Banco, std::string("select count(*) from ") + C.Tabela + " where FK_TABELAPRECOVENDA = 1"),
              TLinhas{{"3"}});
  }
}

// At the company's 3 value decimals 33.335 + 10 % is 36.669 (36.6685 rounded
// half up); and the new rows take their keys from the generators.
TEST(AtualizaTabelaPreco, ArredondaNasCasasDaEmpresa) {
  std::unique_ptr<TBancoTeste> B = Tabelas();
  Executa(B->Banco, {"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES) values (1, 1, 3)"
                     " matching (FK_EMPRESAS)"});
  Linhas(B->Banco, "select IRESULT from PROC_ATUALIZATABELAPRECO(1, 2, 10, '2026-03-02', 'N', 1)");
  EXPECT_EQ(Linhas(B->Banco, "select VALOR, iif(PK is null, 'N', 'S') from PRECOVENDA where FK_TABELAPRECOVENDA = 2"
                             " and FK_PRODUTOS = 11"),
            (TLinhas{{"36.669000", "S"}}));
}

}  // namespace
