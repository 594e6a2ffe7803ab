// The operation natures of an invoice for its NF-e: the distinct
// descriptions of its items' fiscal natures in item order, joined by " / ",
// at most 60 characters, of an outgoing or an incoming invoice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"

namespace {

std::string Natureza(int Pk, const std::string& Descricao) {
  return "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, DESCRICAO) values (" + std::to_string(Pk) +
         ", 1, '5." + std::to_string(100 + Pk) + "', '" + Descricao + "')";
}

// An item of the outgoing (Tabela ITENSNOTAFISCALSAIDA) or incoming invoice.
std::string Item(const char* Tabela, const char* Ligacao, int Nota, int Pk, int CodItem, int PkNatureza) {
  return std::string("insert into ") + Tabela + " (PK, " + Ligacao + ", CODITEM, FK_NATUREZAFISCAL) values (" +
         std::to_string(Pk) + ", " + std::to_string(Nota) + ", " + std::to_string(CodItem) + ", " +
         (PkNatureza ? std::to_string(PkNatureza) : std::string("null")) + ")";
}

}  // namespace

TEST(NaturezasNotaFiscal, DescricoesDistintasNaOrdemDosItens) {
  TBancoTeste B(CopiaBancoModelo());
  const std::string Quarenta(40, 'X');
  Executa(B.Banco, {Natureza(1, "VENDA"), Natureza(2, "REMESSA P/ CONSERTO"), Natureza(3, "  "), Natureza(4, Quarenta),
                    Natureza(5, "BONIFICACAO"), Natureza(6, "DEVOLUCAO DE COMPRA"),
                    "insert into ENTIDADES (PK, CODIGO, NOME, FK_EMPRESAS) values (10, 10, 'CLIENTE', 1)",
                    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (1, 1, 10, 1)",
                    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (2, 1, 10, 2)",
                    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (3, 1, 10, 3)",
                    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (4, 1, 10, 4)",
                    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, CODIGONOTA) values (3, 1, 30)"});
  const char* S = "ITENSNOTAFISCALSAIDA";
  const char* LS = "FK_NOTAFISCALSAIDA";
  const char* E = "ITENSNOTAENTRADA";
  const char* LE = "FK_NOTAFISCALENTRADA";
  Executa(B.Banco,
          {// Invoice 2: items typed out of order, a nature repeated, one blank and one missing.
           Item(S, LS, 2, 21, 3, 1), Item(S, LS, 2, 22, 1, 2), Item(S, LS, 2, 23, 2, 1), Item(S, LS, 2, 24, 4, 3),
           Item(S, LS, 2, 25, 5, 0), Item(S, LS, 2, 26, 6, 2), Item(S, LS, 2, 27, 7, 5),
           // Invoice 3: one nature; the incoming invoice 3 another.
           Item(S, LS, 3, 31, 1, 1), Item(E, LE, 3, 31, 1, 6),
           // Invoice 4: three natures of 40, 5 and 11 characters.
           Item(S, LS, 4, 41, 1, 4), Item(S, LS, 4, 42, 2, 1), Item(S, LS, 4, 43, 3, 5)});
  const struct {
    int Nota;
    const char* Saida;
    std::string Naturezas;
  } Casos[] = {
      {1, "S", ""},
      {3, "S", "VENDA"},
      {3, "E", "DEVOLUCAO DE COMPRA"},
      {3, "N", "DEVOLUCAO DE COMPRA"},
      {2, "S", "REMESSA P/ CONSERTO / VENDA / BONIFICACAO"},
      {2, "E", ""},
      {4, "S", (Quarenta + " / VENDA / BONIFICACAO").substr(0, 60)},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Nota) + C.Saida);
    const TLinhas L = Linhas(
        B.Banco, "select CDESCRICAO from PROC_NATUREZASNOTAFISCAL(" + std::to_string(C.Nota) + ", '" + C.Saida + "')");
    ASSERT_EQ(L.size(), 1u);
    EXPECT_EQ(L[0][0], C.Naturezas);
    EXPECT_LE(C.Naturezas.size(), 60u);
  }
}
