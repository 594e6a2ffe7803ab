// The catalogue of form printing (every table's select with all of its
// fields runs) and the split of an outgoing invoice over new invoices.
#include <gtest/gtest.h>

#include <map>

#include "platform/db/Query.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

std::string Troca(std::string Texto, const std::string& De, const std::string& Para) {
  // The search resumes after the text just put in, so a Para that contains De is not replaced
  // again without end. De must not be empty, since an empty text is found at every position.
  for (size_t P = Texto.find(De); P != std::string::npos; P = Texto.find(De, P + Para.size()))
    Texto.replace(P, De.size(), Para);
  return Texto;
}

// Each catalogue table's select, with every field of the table in place of
// "<Campos>", prepares; its parameters are the columns its parent answers.
TEST(CatalogoFormularios, CadaTabelaComTodosOsSeusCampos) {
  // Nothing is written here, so the test does not ask for a copy of the model.
  TBancoTeste T(BancoModelo());
  const TLinhas Tabelas = Linhas(T.Banco, "select PK, SELECTBASICO, coalesce(FK_TABELAPAI, 0), FK_FINALIDADEFORMULARIO"
                                          " from TABELASDISPONIVEIS order by PK");
  // The size is fixed on purpose: a table added to or dropped from the catalogue must be reflected
  // here.
  ASSERT_EQ(Tabelas.size(), 52u);
  std::map<std::string, int> Raizes;
  for (const auto& Tabela : Tabelas) {
    SCOPED_TRACE(Tabela[0]);
    // A table without fields would leave "<Campos>" replaced by nothing, so that is reported
    // separately from a select that fails to prepare.
    std::string Campos;
    for (const auto& C : Linhas(T.Banco, "select NOMEINTERNO from CAMPOSFORMULARIODISPONIVEIS"
                                         " where FK_TABELASDISPONIVEIS = " + Tabela[0] + " order by PK"))
      Campos += (Campos.empty() ? "" : ", ") + C[0];
    EXPECT_FALSE(Campos.empty());
    // A table without a parent, its null read as 0, is a root; they are counted by form kind for
    // the checks after the loop.
    if (Tabela[2] == "0") ++Raizes[Tabela[3]];
    TKvQuery Q;
    Q.SetDatabase(&T.Banco);
    Q.SetTransaction(&T.Transacao);
    Q.SetSQLText(Troca(Tabela[1], "<Campos>", Campos));
    // Preparing is enough for the engine to check the tables and columns named, and it needs no
    // values for the parameters that a parent table would supply.
    EXPECT_NO_THROW(Q.Prepare());
  }
  // Kinds 4 and 12 have an item root for services; kind 12 shares it.
  for (int Tipo = 1; Tipo <= 14; ++Tipo) EXPECT_GE(Raizes[std::to_string(Tipo)], 1) << Tipo;
  EXPECT_EQ(Raizes["4"], 3);
  EXPECT_EQ(Linhas(T.Banco, "select PK, DESCRICAO from TIPOLOOP order by PK"),
            (TLinhas{{"1", "Sem Loop"}, {"2", "Produtos"}, {"3", "Servicos"}}));
  // Two item fields of table 50 stand for the rest: both carry loop 2, "Produtos" in the list
  // above, and they differ in field type.
  EXPECT_EQ(Linhas(T.Banco, "select NOMEINTERNO, FK_TIPOCAMPO, FK_TIPOLOOP from CAMPOSFORMULARIODISPONIVEIS"
                            " where FK_TABELASDISPONIVEIS = 50 and NOMEEXTERNO in ('CODIGOPRODUTO',"
                            " 'QUANTIDADEITEM') order by PK"),
            (TLinhas{{"I.CODIGOPRODUTO", "1", "2"}, {"I.QUANTIDADEITEM", "2", "2"}}));
}

class DesmembraNota : public ::testing::Test {
protected:
  void SetUp() override {
    // Series 3 stands at 500 while number 501 is already used by invoice 11, so the numbering
    // meets a taken number on its second step. The freight of 9 equals the sum of the nine items'
    // shares of 1.
    Executa(B.Banco, {"insert into SERIENOTA (PK, FK_EMPRESAS, ULTIMONUMERO) values (3, 1, 500)",
                      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, NOMECLIENTE,"
                      " NOTAEMITIDA, CHAVENFE, VALORFRETE) values (10, 1, 3, 41, 'CLIENTE', 'S', '351', 9)",
                      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA) values (11, 1, 3, 501)",
                      "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF)"
                      " values (1000, 10, 2, 'SP')"});
    // Nine items: 1 to 6 products worth 10 each, 7 to 9 services worth 100.
    for (int I = 1; I <= 9; ++I)
      Executa(B.Banco, {"insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, CODIGOSERVICO, VALORTOTAL,"
                        " VALORIPI, FRETEPROPORCIONAL) values (" + std::to_string(100 + I) + ", 10, " +
                        std::to_string(I) + ", " + (I > 6 ? "1" : "null") + ", " + (I > 6 ? "100" : "10") +
                        ", 1, 1)"});
  }

  TLinhas Divide(const std::string& Lista) {
    return Linhas(B.Banco, "select CCODIGONOTASGERADAS, CPKNOTASGERADAS from PROC_DESMEMBRANOTAFISCALSAIDA(10, :L)",
                  {TValor::Texto(Lista)});
  }

  // The item codes are single digits, so they can be run together without a separator: "4567" is
  // four items.
  std::string Itens(const std::string& Nota) {
    std::string R;
    for (const auto& L : Linhas(B.Banco, "select CODITEM from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " +
                                             Nota + " order by CODITEM"))
      R += L[0];
    return R;
  }

  // The framework builds a new fixture for each test, so each one splits the invoice in its own
  // copy.
  TBancoTeste B{CopiaBancoModelo()};
};

TEST_F(DesmembraNota, CadaCodigoListadoComecaUmaNotaNova) {
  // Each listed code opens a new invoice that runs up to the next listed one: 1 to 3 stay in
  // invoice 10, 4 to 7 go to the first new one, 8 and 9 to the second.
  const TLinhas Resposta = Divide("4;8");
  ASSERT_EQ(Resposta.size(), 1u);
  // The series starts at 500 and 501 is taken.
  EXPECT_EQ(Resposta[0][0], "500;502");
  // The new keys are not known beforehand, so they are looked up by number; ordering by number
  // puts them in the order of the answer.
  const TLinhas Novas = Linhas(B.Banco, "select PK from NOTAFISCALSAIDA where CODIGONOTA in (500, 502) order by CODIGONOTA");
  ASSERT_EQ(Novas.size(), 2u);
  EXPECT_EQ(Resposta[0][1], Novas[0][0] + ";" + Novas[1][0]);

  // Totals are goods, services, IPI, freight and the sum. Items 4 to 7 are three products of 10
  // and one service of 100 with 1 of IPI and 1 of freight each: 30 + 100 + 4 + 4 = 138. Invoice 10
  // is recalculated too, its freight falling from 9 to 3.
  const struct {
    std::string Nota, Itens, Totais;
  } Casos[] = {
      {"10", "123", "30.00 0.00 3.00 3.00 36.00"},
      {Novas[0][0], "4567", "30.00 100.00 4.00 4.00 138.00"},
      {Novas[1][0], "89", "0.00 200.00 2.00 2.00 204.00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nota);
    EXPECT_EQ(Itens(C.Nota), C.Itens);
    EXPECT_EQ(Linhas(B.Banco, "select TOTALMERCADORIAS || ' ' || VALORSERVICO || ' ' || TOTALIPI || ' ' ||"
                              " VALORFRETE || ' ' || TOTALNOTASAIDA from NOTAFISCALSAIDA where PK = " + C.Nota),
              TLinhas{{C.Totais}});
  }
  // The new invoices copy the header and the addresses, not the identity.
  EXPECT_EQ(Linhas(B.Banco, "select N.NOMECLIENTE, N.FK_SERIENOTA, N.NOTAEMITIDA, coalesce(N.CHAVENFE, 'null'), E.UF"
                            " from NOTAFISCALSAIDA N join ENDERECOSNFSAIDA E on E.FK_NOTAFISCALSAIDA = N.PK"
                            " where N.PK = " + Novas[1][0]),
            (TLinhas{{"CLIENTE", "3", "N", "null", "SP"}}));
  // The series' sequence, held under its key 3, ends at the last number given out, so the next
  // invoice does not repeat 502.
  EXPECT_EQ(Linhas(B.Banco, "select SEQUENCIA from KV_SEQUENCIA where FK_TIPOCADASTRO = 7 and DIFERENCIADOR = 3"),
            TLinhas{{"502"}});
}

TEST_F(DesmembraNota, ListaVaziaNaoMudaNada) {
  // An empty list still answers one row, with both lists empty. The two invoices counted below are
  // those of SetUp.
  EXPECT_EQ(Divide(""), (TLinhas{{"", ""}}));
  EXPECT_EQ(Itens("10"), "123456789");
  EXPECT_EQ(Linhas(B.Banco, "select count(*) from NOTAFISCALSAIDA"), TLinhas{{"2"}});
}

}  // namespace
