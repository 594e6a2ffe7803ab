// The cash desks' situation over the server: open and closed desks with
// the cash they hold, and the receipts by payment kind of the open one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/RotinasAbertura.h"
#include "forms/faturamento/ConsultaSituacaoCaixa.h"
#include "forms/faturamento/ResumoRecbtoCaixa.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Desk 1 has an open batch holding only its opening of 150; desk 2 a
// closed batch; desk 3 never opened; desk 4 is another company's.
class ConsultaSituacaoCaixa : public ::testing::Test {
protected:
  // Batch 1 has only a type 1 movement of 150. Batch 2 has a type 1 and a type 7 movement of 100
  // each, and the tests expect its desk to show as closed with 0,00. Kinds 901 and 902 are not
  // used here but by the movements the tests add.
  void SetUp() override {
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (9, 9, 'OUTRA')",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'FRENTE')",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (2, 1, 2, 'FUNDOS')",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (3, 1, 3, 'NOVO')",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (4, 9, 4, 'OUTRA')",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS, CODIGOLOTE) values (1, 1, 1, 1, 1)",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS, CODIGOLOTE) values (2, 2, 1, 1, 1)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, DATA, HORA, VALOR)"
        " values (1, 1, 1, '2026-03-10', '08:00:00', 150)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, DATA, HORA, VALOR)"
        " values (2, 2, 1, '2026-03-09', '08:00:00', 100)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, DATA, HORA, VALOR)"
        " values (3, 2, 7, '2026-03-09', '18:00:00', 100)",
        "insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO) values (901, 901, 'DINHEIRO')",
        "insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO) values (902, 902, 'CHEQUE')",
    });
  }

  // Each desk's code, status and balance.
  static std::string Caixas(TConsultaSituacaoCaixa& Form) {
    // Walks the form's own dataset and leaves its cursor at the end, so a caller that needs a
    // certain desk must move it back. DisplayText gives the balance as shown on screen, with a
    // decimal comma, as in "1 Aberto 150,00; ".
    std::string R;
    for (Form.cdsCaixa.First(); !Form.cdsCaixa.Eof(); Form.cdsCaixa.Next())
      R += Form.cdsCaixa.FieldByName("CODIGO").AsString() + " " + Form.cdsCaixa.FieldByName("CalcStatus").AsString() +
           " " + Form.cdsCaixa.FieldByName("CalcSaldoEmCaixa").DisplayText() + "; ";
    return R;
  }

  // Members are built in this order and destroyed in reverse, so Sessao outlives the other two.
  // The forms are locals of the test bodies and are gone before any of them.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(ConsultaSituacaoCaixa, AbertoComAAberturaFechadoComZero) {
  TConsultaSituacaoCaixa Form(nullptr);
  Form.Carrega();
  // Desk 3 has no batch at all and still reads as closed with zero. Desk 4 must be absent, as it
  // belongs to company 9.
  EXPECT_EQ(Caixas(Form), "1 Aberto 150,00; 2 Fechado 0,00; 3 Fechado 0,00; ");
  // Receipts and a withdrawal move the open desk's balance on "Atualiza".
  Sessao.Executa({"insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                  " DATA, HORA, VALOR) values (4, 1, 2, 901, '2026-03-10', '09:00:00', 40)",
                  "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                  " DATA, HORA, VALOR) values (5, 1, 3, 902, '2026-03-10', '10:00:00', 25)"});
  // The new movements went straight to the database after Carrega, so the form has to read again
  // to show them. Type 2 adds and type 3 takes away: 150 + 40 - 25 = 165.
  Form.BtnAtualiza->Click();
  EXPECT_EQ(Caixas(Form), "1 Aberto 165,00; 2 Fechado 0,00; 3 Fechado 0,00; ");
  // Textos must be empty, meaning the script recorded no message. The part after << is evaluated
  // only on failure, so front() is never called on an empty list.
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// A withdrawal of a payment kind without receipts leaves that kind negative.
TEST_F(ConsultaSituacaoCaixa, ResumoPorFormaDeRecebimento) {
  // Kind 901 gets 40 as type 2 and 10 as type 4, both added, which makes 50. Kind 902 gets only
  // the type 3 movement of 25, which makes -25. The rows go in before Carrega, so no refresh is
  // needed.
  Sessao.Executa({"insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                  " DATA, HORA, VALOR) values (4, 1, 2, 901, '2026-03-10', '09:00:00', 40)",
                  "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                  " DATA, HORA, VALOR) values (5, 1, 3, 902, '2026-03-10', '10:00:00', 25)",
                  "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                  " DATA, HORA, VALOR) values (6, 1, 4, 901, '2026-03-10', '11:00:00', 10)"});
  TConsultaSituacaoCaixa Form(nullptr);
  Form.Carrega();
  // The figures below are those of desk 1, so the test stops here if the load leaves the cursor on
  // another desk.
  ASSERT_EQ(Form.cdsCaixa.FieldByName("CODIGO").AsInteger(), 1);
  TResumoRecbtoCaixa Resumo(nullptr);
  Resumo.Resume(Form.cdsMovimento);
  std::string Linhas;
  // The kind's name is empty for the opening, so its entry starts with the separating space: "
  // 150,00; ".
  for (Resumo.cdsResumoCaixa.First(); !Resumo.cdsResumoCaixa.Eof(); Resumo.cdsResumoCaixa.Next())
    Linhas += Resumo.cdsResumoCaixa.FieldByName("CalcTipoRecebto").AsString() + " " +
              Resumo.cdsResumoCaixa.FieldByName("CalcValorTotal").DisplayText() + "; ";
  // The opening has no payment kind (0): it comes first.
  EXPECT_EQ(Linhas, " 150,00; DINHEIRO 50,00; CHEQUE -25,00; ");
  // The total takes in the opening and the negative kind: 150 + 50 - 25 = 175.
  EXPECT_EQ(Resumo.EDTotalGeral->LeAsCurrency(), Currency(175));
  // Resume is handed the form's own movement dataset, so its cursor must be on the first record
  // again afterwards.
  EXPECT_EQ(Form.cdsMovimento.RecNo(), 1);
}

TEST_F(ConsultaSituacaoCaixa, RotinaAbreAConsultaEOResumo) {
  std::string Resumo;
  // Both handlers are queued before the routine runs, in the order the windows open. The click in
  // the first one opens the summary, which the second handles. A window of another type makes the
  // reference cast throw std::bad_cast.
  Janelas.QuandoAbrir([](TCustomForm& F) {
    dynamic_cast<TConsultaSituacaoCaixa&>(F).BtnSaldoCaixa->Click();
    F.Close();
  });
  Janelas.QuandoAbrir([&Resumo](TCustomForm& F) {
    auto& R = dynamic_cast<TResumoRecbtoCaixa&>(F);
    // The number added is the count of summary rows, not the desk's code: with just the opening in
    // batch 1 there is one row, hence the final "1" in the expected text.
    Resumo = R.Caption() + " " + std::to_string(R.cdsResumoCaixa.RecordCount());
    F.Close();
  });
  // Opens the window by its routine name instead of building the form, so the test also covers
  // that lookup.
  AbreRotina("AbreConsultaSituacaoCaixa", nullptr, {});
  EXPECT_EQ(Resumo, "Resumo de Recebimentos do Caixa 1");
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

}  // namespace
