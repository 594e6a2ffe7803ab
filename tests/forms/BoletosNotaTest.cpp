// The boletos of an invoice generated on a portfolio through the server
// modules in-process: one per installment that may get one, numbered by the
// portfolio's counter with the bank layout's check digit, their values and
// dates from the company's settings, their history and links; nothing new
// the second time; a failed save that keeps the numbers drawn.
#include "forms/faturamento/DMBoletos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Invoice 100 of customer 41, title 10 issued 01/03/2026, installments of
// 150.00 due 10/03, 10/04 and 10/05/2026 (type 6), one of type 5 and one
// settled. Portfolio 7 of code 9 on a Bradesco account, its counter at 41;
// the company gives 2 % of discount up to 5 days after the due date and a
// fine from the next day.
class BoletosNota : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (41, 1, 41, 'MARIA', 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (100, 1, 41, 123)",
        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALSAIDA, PAGARRECEBER, DATAEMISSAO,"
        " VALORTOTAL) values (10, 1, 41, 100, 'R', '2026-03-01', 750)",
        Parcela(11, 1, 6, "2026-03-10"), Parcela(12, 2, 6, "2026-04-10"), Parcela(13, 3, 6, "2026-05-10"),
        Parcela(14, 4, 5, "2026-06-10"), Parcela(15, 5, 6, "2026-07-10"),
        "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
        " values (15, 11, '2026-03-02')",
        "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (237, 237, 'BRADESCO', 'BRADESCO')",
        "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA, DIGITOVERIFICADOR) values (1, 237, '1234', '5')",
        "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE, DIGITOVERIFICADOR,"
        " IDENTIFICACAOEMPRESA) values (1, 1, 1, '0001234', '6', '4321')",
        "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO, GERANUMEROBOLETO)"
        " values (7, 1, 9, 41, 'S')",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, PERCDESCONTOBOLETOS, DIASLIMITEDESCONTOBOLETOS,"
        " PERCMULTABOLETOS, DIASMULTABOLETOS, PERCMORABOLETOS, DIASMORABOLETOS) values (1, 2, 5, 2, 1, 1, 0)"
        " matching (FK_EMPRESA)",
    });
  }
  static std::string Parcela(int Pk, int Numero, int Tipo, const std::string& Vencimento) {
    return "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, FK_TIPOPAGAMENTORECEBIMENTO,"
           " DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO) values (" +
           std::to_string(Pk) + ", 10, " + std::to_string(Numero) + ", " + std::to_string(Tipo) + ", '000123-" +
           std::to_string(Numero) + "/3', 150, 150, 150, '" + Vencimento + "')";
  }
  TLinhas Boletos() {
    return Sessao.Linhas(
        "select L.FK_PARCPAGARRECEBER, B.NUMERODOCUMENTO, B.NOSSONUMERO, B.DIGITOVERIFICADOR, B.VALOR, B.VALORDESCONTO,"
        " B.EMISSAO, B.VENCIMENTO, B.LIMITEDESCONTO, B.DATAMULTA, B.DATAMORA, B.PERCMULTA, B.PERCMORA,"
        " B.FK_CARTEIRASCONTACORRENTE, B.FK_ENTIDADES from BOLETOS B"
        " join BOLETOPARCPAGARRECEBER L on L.FK_BOLETOS = B.PK order by L.FK_PARCPAGARRECEBER");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(BoletosNota, UmBoletoNumeradoPorParcela) {
  {
    TDMBoletos Modulo;
    EXPECT_TRUE(Modulo.GeraBoletos(100, 7));
  }
  // Bradesco's digit of portfolio 09 and the number (modulo 11, weights 2 to 7).
  EXPECT_EQ(Boletos(), (TLinhas{{"11", "123-1/3", "42", "9", "150.00", "3.00", "01/03/2026", "10/03/2026", "15/03/2026",
                                 "11/03/2026", "null", "2.00", "1.00", "7", "41"},
                                {"12", "123-2/3", "43", "7", "150.00", "3.00", "01/03/2026", "10/04/2026", "15/04/2026",
                                 "11/04/2026", "null", "2.00", "1.00", "7", "41"},
                                {"13", "123-3/3", "44", "5", "150.00", "3.00", "01/03/2026", "10/05/2026", "15/05/2026",
                                 "11/05/2026", "null", "2.00", "1.00", "7", "41"}}));
  const std::string Hoje = FormatDateTime("dd/mm/yyyy", Date());
  EXPECT_EQ(Sessao.Linhas("select count(*), min(H.FK_STATUSBOLETO), max(H.FK_STATUSBOLETO), min(H.DATA), max(H.DATA),"
                          " count(distinct H.FK_BOLETOS) from HISTORICOBOLETO H"),
            (TLinhas{{"3", "1", "1", Hoje, Hoje, "3"}}));
  EXPECT_EQ(Sessao.Linhas("select count(*) from BOLETOPARCPAGARRECEBER"), (TLinhas{{"3"}}));
  // Pressed again: the installments have their boletos.
  {
    TDMBoletos Modulo;
    EXPECT_TRUE(Modulo.GeraBoletos(100, 7));
  }
  EXPECT_EQ(Sessao.Linhas("select count(*) from BOLETOS"), (TLinhas{{"3"}}));
  EXPECT_EQ(Sessao.Linhas("select NUMEROULTIMOBOLETO from CARTEIRASCONTACORRENTE where PK = 7"), (TLinhas{{"44"}}));
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// Installments whose latest boleto was refused or cancelled get a new one;
// a boleto still valid or a cancelled installment does not. Without the
// portfolio's numbering the nosso número and digit stay empty.
TEST_F(BoletosNota, SoAsParcelasSemBoletoValidoSemNumeracao) {
  Sessao.Executa({"update CARTEIRASCONTACORRENTE set GERANUMEROBOLETO = 'N' where PK = 7",
                  "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
                  " values (13, 8, '2026-03-02')"});
  for (const auto& [Boleto, Parcela, Status] : {std::tuple{1, 11, 1}, std::tuple{2, 12, 4}}) {
    const std::string B = std::to_string(Boleto);
    Sessao.Executa({"insert into BOLETOS (PK, FK_EMPRESAS, VALOR) values (" + B + ", 1, 150)",
                    "insert into BOLETOPARCPAGARRECEBER (FK_BOLETOS, FK_PARCPAGARRECEBER) values (" + B + ", " +
                        std::to_string(Parcela) + ")",
                    "insert into HISTORICOBOLETO (FK_BOLETOS, DATA, FK_STATUSBOLETO) values (" + B + ", '2026-03-02', " +
                        std::to_string(Status) + ")"});
  }
  Sessao.Executa({"alter sequence G_BOLETOS restart with 10"});
  TDMBoletos Modulo;
  EXPECT_TRUE(Modulo.GeraBoletos(100, 7));
  EXPECT_EQ(Sessao.Linhas("select L.FK_PARCPAGARRECEBER, B.NOSSONUMERO, B.DIGITOVERIFICADOR from BOLETOS B"
                          " join BOLETOPARCPAGARRECEBER L on L.FK_BOLETOS = B.PK where B.PK > 10"),
            (TLinhas{{"12", "null", "null"}}));
  EXPECT_EQ(Sessao.Linhas("select NUMEROULTIMOBOLETO from CARTEIRASCONTACORRENTE where PK = 7"), (TLinhas{{"41"}}));
}

// A save the database refuses: the message, no boleto, the numbers drawn used.
TEST_F(BoletosNota, GravacaoRecusadaMantemOsNumerosSacados) {
  // A history row of a status that does not exist.
  Sessao.Executa({"create trigger T_TESTEBOLETO for HISTORICOBOLETO active before insert as begin"
                  " new.FK_STATUSBOLETO = -1; end"});
  TDMBoletos Modulo;
  EXPECT_FALSE(Modulo.GeraBoletos(100, 7));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Erro na gravação dos Boletos."});
  EXPECT_EQ(Sessao.Linhas("select count(*) from BOLETOS"), (TLinhas{{"0"}}));
  EXPECT_EQ(Sessao.Linhas("select NUMEROULTIMOBOLETO from CARTEIRASCONTACORRENTE where PK = 7"), (TLinhas{{"44"}}));
}
