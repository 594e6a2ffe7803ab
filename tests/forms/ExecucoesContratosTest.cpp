// The contracts' billing and readjustment runs over a real database, typed
// and confirmed as a user does: the billing of each mode with its caption,
// dates and documents (the second run for the same month makes nothing),
// and the readjustment by a fixed percentage (5 % of 1.000,00 is 1.050,00;
// -10 % is 900,00) on the items that readjust only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverExecContratos = TDriverSemJanela;

// Contract 1 of customer 41, monthly on day 10 billing the month before by
// pre-invoices, readjusted every 12 months, started 400 days ago and last
// billed 35 days ago: item 11, 1 x 1.000,00, readjusts; item 12, 2 x
// 150,00, does not. Each billing is 1.000,00 + 300,00 = 1.300,00.
const std::vector<std::string> ContratoExecucoes{
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (41, 41, 'MARIA', 'S', 1)",
    "insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DESCRICAO, DATAINICIO, DATAULTIMACOBRANCA,"
    " DIAVENCIMENTO, QTDEMESESCOBRANCA, QTDEMESESREAJUSTE, MESREFERENCIACOBRANCA, FORMACOBRANCA)"
    " values (1, 1, 41, 1, 'MANUTENCAO', current_date - 400, current_date - 35, 10, 1, 12, 'A', 'P')",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA) values (11, 1, 'VISITA', 1, 'S')",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA) values (12, 1, 'PECAS', 2, 'N')",
    "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (11, 1, current_date - 400, 1000.00)",
    "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (12, 1, current_date - 400, 150.00)"};

// Edits on the forms show dates as this text, and Sessao.Linhas returns date columns the same way,
// so one helper serves for typing and for both kinds of comparison.
std::string TextoData(TDateTime D) { return FormatDateTime("dd/mm/yyyy", D); }

// The month's length is looked up for the current year as well as the month, so a February run
// gives 28 or 29 as the calendar has it.
TDateTime UltimoDiaDoMes() {
  const TDataDecomposta H = DecodeDate(Date());
  return EncodeDate(H.Ano, H.Mes, DiasNoMes(H.Ano, H.Mes));
}

class ExecucoesContratos : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(ContratoExecucoes);
    RecarregaConfiguracaoLoja();
  }

  // Copies of what the form showed, taken while it was open and still readable after Roda returns.
  // A control the form lacks leaves its text empty and EmissaoSoLeitura false, so false alone does
  // not prove an editable date.
  struct TTelaVista {
    std::string Caption, Emissao, Limite;
    bool EmissaoSoLeitura = false;
  };

  // The run opened by its routine, typed, then confirmed: what it showed.
  TTelaVista Roda(const std::string& Rotina, std::vector<TValorRotina> Valores,
                  const std::function<void(TCustomForm&)>& Digita = {}) {
    TTelaVista V;
    // Registered before the routine is opened, because the handler runs inside AbreRotinaNomeada.
    // V and Digita are captured by reference and both outlive that call.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      V.Caption = F.Caption();
      // Procura gives null when the form has no such control. The readjustment forms are opened
      // through here too, so a missing issue date or due limit is simply skipped.
      if (auto* E = DriverExecContratos::Procura<TCustomEdit>(F, "DBEDEmissao")) {
        V.Emissao = E->Text();
        V.EmissaoSoLeitura = !E->Enabled();
      }
      if (auto* L = DriverExecContratos::Procura<TCustomEdit>(F, "DBEDLimiteVencimento")) V.Limite = L->Text();
      // The form is read before anything is typed, so V keeps the values it proposed:
      // TitulosComEmissaoDigitada types yesterday and still finds today in V.Emissao. The test for
      // an empty Digita matters, as calling an empty std::function throws.
      if (Digita) Digita(F);
      // Confirming opens a wait form whose work hangs on its Timer. This handler fires the timer
      // by hand, and it must be in place before the click below.
      Janelas.QuandoAbrir([](TCustomForm& Espera) {
        if (auto* Timer = DriverExecContratos::Procura<TTimer>(Espera, "Timer")) Timer->Dispara();
      });
      DriverExecContratos::Clica(ControleDoForm(F, "BtnConfirma"));
    });
    AbreRotinaNomeada(Rotina, nullptr, Valores);
    return V;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(ExecucoesContratos, PreNotasDoMesUmaSoVez) {
  // The routine's value picks the billing mode: 1 makes pre-invoices, 2 makes receivable titles.
  const TTelaVista V = Roda("AbreFaturaContratos", {TValorRotina(1)});
  EXPECT_EQ(V.Caption, "Gera Pré Notas pelos Contratos");
  EXPECT_EQ(V.Emissao, TextoData(DataFaturamentoAtual()));
  EXPECT_TRUE(V.EmissaoSoLeitura);
  EXPECT_EQ(V.Limite, TextoData(UltimoDiaDoMes()));
  const TLinhas Feitas = Sessao.Linhas(
      "select P.VALORTOTAL, count(I.PK), list(I.FK_ITENSCONTRATO) from PRENOTA P"
      " join ITENSPRENOTA I on I.FK_PRENOTA = P.PK group by P.PK, P.VALORTOTAL order by P.PK");
  // Stops here on an empty result, since the loop below would pass without checking a single row.
  ASSERT_FALSE(Feitas.empty());
  // How many months are due depends on the day of the run, so each pre-invoice is checked instead
  // of their number. L[2], the list of items, is compared with itself and so left free; the total
  // and the two items are what count.
  for (const auto& L : Feitas) EXPECT_EQ(L, (std::vector<std::string>{"1300.00", "2", L[2]}));
  // Read after the first run, so the second one is held to leaving the contract's billing date
  // alone as well as making no new pre-invoice.
  const std::string Ultima = Sessao.Valor("select DATAULTIMACOBRANCA from CONTRATOS where PK = 1");
  Roda("AbreFaturaContratos", {TValorRotina(1)});
  EXPECT_EQ(Sessao.Valor("select count(*) from PRENOTA"), std::to_string(Feitas.size()));
  EXPECT_EQ(Sessao.Valor("select DATAULTIMACOBRANCA from CONTRATOS where PK = 1"), Ultima);
}

TEST_F(ExecucoesContratos, TitulosComEmissaoDigitada) {
  const TTelaVista V = Roda("AbreFaturaContratos", {TValorRotina(2)}, [](TCustomForm& F) {
    DigitaNoForm(F, "DBEDEmissao", TextoData(Date() - 1), "DBEDLimiteVencimento");
  });
  EXPECT_EQ(V.Caption, "Gera Títulos a Receber");
  EXPECT_EQ(V.Emissao, TextoData(Date()));
  EXPECT_FALSE(V.EmissaoSoLeitura);
  // Equal titles collapse under distinct, so however many months are billed, each different
  // combination is checked once: contract 1, the typed date, 1300.00.
  const TLinhas Titulos =
      Sessao.Linhas("select distinct T.FK_CONTRATOS, T.DATAEMISSAO, T.VALORTOTAL from TITULOPAGARRECEBER T");
  ASSERT_FALSE(Titulos.empty());
  for (const auto& L : Titulos) EXPECT_EQ(L, (std::vector<std::string>{"1", TextoData(Date() - 1), "1300.00"}));
  EXPECT_EQ(Sessao.Valor("select count(*) from PRENOTA"), "0");
}

TEST_F(ExecucoesContratos, ReajustePercentualFixoSoNosItensQueReajustam) {
  const struct {
    const char* Percentual;
    const char* Valor;
  } Casos[] = {{"5", "1050.00"}, {"-10", "900.00"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Percentual);
    // Each case must start from the original 1.000,00. With the 5 % row left in place, the -10 %
    // case would find the item already readjusted today.
    Sessao.Executa({"delete from HISTORICOITEMCONTRATO where FK_TIPOHISTITEMCONTRATO = 3"});
    const TTelaVista V = Roda("AbreReajustaContratosPercentualFixo", {}, [&](TCustomForm& F) {
      DigitaNoForm(F, "DBEDPercentual", C.Percentual, "DBEDReajuste");
    });
    EXPECT_EQ(V.Caption, "Reajuste de Contratos - Percentual Fixo");
    // Exactly one row is expected, for item 11: 1.000,00 x 1,05 = 1.050,00, then 1.000,00 x 0,90 =
    // 900,00. A row for item 12, whose REAJUSTA is 'N', would make the lists differ.
    EXPECT_EQ(Sessao.Linhas("select FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR from HISTORICOITEMCONTRATO"
                            " where FK_TIPOHISTITEMCONTRATO = 3"),
              (TLinhas{{"11", "3", TextoData(Date()), C.Valor}}));
  }
  // The last case's readjustment is still in the history, dated today, so this further run falls
  // inside the contract's 12 months and the count below stays at 1.
  Roda("AbreReajustaContratosPercentualFixo", {},
       [](TCustomForm& F) { DigitaNoForm(F, "DBEDPercentual", "5", "DBEDReajuste"); });
  EXPECT_EQ(Sessao.Valor("select count(*) from HISTORICOITEMCONTRATO where FK_TIPOHISTITEMCONTRATO = 3"), "1");
}

TEST_F(ExecucoesContratos, ReajustePorIndiceAteOFimDoMes) {
  std::string Data;
  // Only the proposed limit is checked here, read in the typing step before Roda confirms. The
  // cast to a reference throws if the control is not an edit.
  const TTelaVista V = Roda("AbreReajustaContratos", {}, [&Data](TCustomForm& F) {
    Data = dynamic_cast<TCustomEdit&>(ControleDoForm(F, "DBEDLimiteReajuste")).Text();
  });
  EXPECT_EQ(V.Caption, "Reajuste de Contratos");
  EXPECT_EQ(Data, TextoData(UltimoDiaDoMes()));
}

}  // namespace
