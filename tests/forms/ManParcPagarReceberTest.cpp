// The installments maintenance over a real database, typed through its
// controls: the rebate and the answer, the expected date after the due date,
// the refused dates and rebates, a partly settled installment, and the
// lookup of one installment after another.
#include "forms/faturamento/ManParcPagarReceber.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/comum/Lookups.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverParcela = TDriverSemJanela;

// Customer 41's title 10 issued 01/03/2026 with installments 12 (500.00 due
// 10/03/2026), 13 (300.00, partly settled) and 14 (200.00); installment 15
// is of a payable title.
class ManParcPagarReceber : public ::testing::Test {
protected:
  // Title 10 is receivable and its installments add up to its 1000; title 11 is payable and exists
  // to show that the two sides are kept apart. The history row alone makes installment 13 partly
  // settled: its open value is still the full 300.
  void SetUp() override {
    Sessao.Executa({
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (41, 1, 41, 'MARIA', 'S')",
        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, DATAEMISSAO, VALORTOTAL)"
        " values (10, 1, 41, 'R', '2026-03-01', 1000)",
        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, DATAEMISSAO, VALORTOTAL)"
        " values (11, 1, 41, 'P', '2026-03-01', 90)",
        Parcela(12, 10, 1, "000123-1/3", 500),
        Parcela(13, 10, 2, "000123-2/3", 300),
        Parcela(14, 10, 3, "000123-3/3", 200),
        Parcela(15, 11, 1, "000900-1/1", 90),
        "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
        " values (13, 10, '2026-03-05')",
    });
  }
  // Builds the insert only; the overload with just a key reads the row back. The three values
  // start equal, both dates are 10/03/2026, and the rebate is left out, so it reads as "null"
  // until one is saved.
  static std::string Parcela(int Pk, int Titulo, int Numero, const std::string& Documento, int Valor) {
    const std::string V = std::to_string(Valor);
    return "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, FK_TIPOPAGAMENTORECEBIMENTO,"
           " DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO, DATAPREVISAO)"
           " values (" +
           std::to_string(Pk) + ", " + std::to_string(Titulo) + ", " + std::to_string(Numero) + ", 6, '" + Documento +
           "', " + V + ", " + V + ", " + V + ", '2026-03-10', '2026-03-10')";
  }
  // Acao runs while the call is in progress, so it is registered first and has to end by closing
  // the form. The value returned is the form's answer. A Pk of 0 opens it without an installment,
  // and Lado chooses receivables "R" or payables "P".
  double Abre(int Pk, const std::function<void(TCustomForm&)>& Acao, const std::string& Lado = "R") {
    Janelas.QuandoAbrir(Acao);
    return AbreManParcPagarReceber(nullptr, Lado, Pk);
  }
  // The name must be that of an existing control of type T, because the result is dereferenced at
  // once.
  template <class T>
  static T& Controle(TCustomForm& F, const char* Nome) {
    return *DriverParcela::Procura<T>(F, Nome);
  }
  // The text typed into the control, then Tab.
  static void Digita(TCustomForm& F, const char* Nome, const std::string& Texto) {
    auto& C = Controle<TWinControl>(F, Nome);
    TWinControl* Edit = &C;
    // A lookup combo is typed into through its inner edit.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&C)) Edit = Combo->Edit();
    DriverParcela::Clica(*Edit);
    // Selected first, so that the text replaces the value loaded instead of joining it.
    if (auto* E = dynamic_cast<TCustomEdit*>(Edit)) E->SelectAll();
    DriverParcela::Digita(Texto);
    // Leaving the control is what brings on its checks and the recalculation, so callers look at
    // the form only after this.
    DriverParcela::Pressiona(Teclas::VK_TAB);
  }
  static void Clica(TCustomForm& F, const char* Botao) { DriverParcela::Clica(Controle<TControl>(F, Botao)); }
  // The stored row as text: total, open value, rebate, due date and expected date. Absent values
  // read "null" and dates come as day/month/year.
  TLinhas Parcela(int Pk) {
    return Sessao.Linhas(
        "select VALORTOTAL, VALOREMABERTOPARCELA, VALORABATIMENTO, DATAVENCIMENTO, DATAPREVISAO"
        " from PARCPAGARRECEBER where PK = " +
        std::to_string(Pk));
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  // Collects the messages shown, in order, for the whole test and not per form.
  TRoteiroInteracao Roteiro;
};

}  // namespace

// 500.00 less a rebate of 120.00 gives 380.00, which must be at once the form's answer, the stored
// total and the stored open value.
TEST_F(ManParcPagarReceber, AbatimentoDaValorTotalEEmAberto) {
  std::string Caption, Entidade;
  EXPECT_DOUBLE_EQ(Abre(12,
                        [&](TCustomForm& F) {
                          Caption = F.Caption();
                          Entidade = Controle<TLabel>(F, "LbEntidade").Caption();
                          Digita(F, "DBENValorAbatimento", "120,00");
                          Clica(F, "BtnConfirma");
                        }),
                   380.0);
  EXPECT_EQ(Caption, "Manutenção de Parcelas a Receber");
  EXPECT_EQ(Parcela(12), (TLinhas{{"380.00", "380.00", "120.00", "10/03/2026", "10/03/2026"}}));
  // Cancelled: the value loaded.
  EXPECT_DOUBLE_EQ(Abre(14,
                        [&](TCustomForm& F) {
                          Digita(F, "DBENValorAbatimento", "50,00");
                          Clica(F, "BtnCancela");
                        }),
                   200.0);
  // The rebate typed before the cancel was not stored.
  EXPECT_EQ(Parcela(14), (TLinhas{{"200.00", "200.00", "null", "10/03/2026", "10/03/2026"}}));
}

// A due date moved to a Saturday: the expected date on the Monday, or the
// Tuesday when that Monday is a holiday.
TEST_F(ManParcPagarReceber, PrevisaoNoProximoDiaUtil) {
  // The pass without the holiday has to come first: the holiday inserted by the second stays in
  // the database.
  for (const auto& [Feriado, Previsao] : {std::pair{false, "16/03/2026"}, std::pair{true, "17/03/2026"}}) {
    // Puts back the dates saved by the previous pass, so that typing 14/03/2026 is again a change.
    Sessao.Executa({"update PARCPAGARRECEBER set DATAVENCIMENTO = '2026-03-10', DATAPREVISAO = '2026-03-10'"});
    // A fixed holiday, given by day and month without a year; it falls on Monday 16/03/2026.
    if (Feriado)
      Sessao.Executa({"insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO) values (1, '16/03', 'S', 'F')"});
    Abre(12, [&](TCustomForm& F) {
      Digita(F, "DbEDDataVencimento", "14/03/2026");
      Clica(F, "BtnConfirma");
    });
    // The due date stays on the Saturday typed; only the expected date moves to a working day.
    EXPECT_EQ(Parcela(12), (TLinhas{{"500.00", "500.00", "null", "14/03/2026", Previsao}})) << Feriado;
  }
}

TEST_F(ManParcPagarReceber, DatasERecusasDoAbatimento) {
  // The title was issued on 01/03/2026, so 28/02/2026 is one day too early for each of the four
  // dates. A rebate of 500,00 equals the installment and is refused just like 600,00: it must be
  // strictly smaller.
  const struct {
    const char* Controle;
    const char* Texto;
    const char* Mensagem;
  } Casos[] = {
      {"DbEDDataVencimento", "28/02/2026", "A Data não pode ser menor que Data de Emissão do Título"},
      {"DbEDDataPrevisao", "28/02/2026", "A Data não pode ser menor que Data de Emissão do Título"},
      {"DbEDDataPrazoDesconto", "28/02/2026", "A Data não pode ser menor que Data de Emissão do Título"},
      {"DbEDDataPrazoMulta", "28/02/2026", "A Data não pode ser menor que Data de Emissão do Título"},
      {"DBENValorAbatimento", "500,00", "O Valor do Desconto deve ser menor que o Valor da Parcela."},
      {"DBENValorAbatimento", "600,00", "O Valor do Desconto deve ser menor que o Valor da Parcela."},
  };
  for (const auto& Caso : Casos) {
    // Messages pile up over the cases, so the count before opening is the index of this case's
    // first message.
    const size_t Antes = Roteiro.Textos().size();
    bool Ficou = false;
    Abre(12, [&](TCustomForm& F) {
      Digita(F, Caso.Controle, Caso.Texto);
      // Read after the Tab and before the cancel: the refused control must still have the focus.
      Ficou = F.ActiveControl() == &Controle<TWinControl>(F, Caso.Controle);
      Clica(F, "BtnCancela");
    });
    // An ASSERT, because the next line indexes the message that must exist.
    ASSERT_GT(Roteiro.Textos().size(), Antes) << Caso.Controle << " " << Caso.Texto;
    EXPECT_EQ(Roteiro.Textos()[Antes], Caso.Mensagem) << Caso.Controle;
    EXPECT_TRUE(Ficou) << Caso.Controle;
  }
  // Installment 12 served every case and none of the refused values reached it.
  EXPECT_EQ(Parcela(12), (TLinhas{{"500.00", "500.00", "null", "10/03/2026", "10/03/2026"}}));
}

TEST_F(ManParcPagarReceber, ParcialmenteBaixadaNaoTomaAbatimento) {
  for (const auto& [Pk, Habilitado] : {std::pair{12, true}, std::pair{13, false}}) {
    // Starts as the opposite of what is expected, so the check fails if the form never opens.
    bool Abatimento = !Habilitado;
    Abre(Pk, [&](TCustomForm& F) {
      Abatimento = Controle<TControl>(F, "DBENValorAbatimento").Enabled();
      Clica(F, "BtnCancela");
    });
    EXPECT_EQ(Abatimento, Habilitado) << Pk;
  }
}

// Without a key: one installment after another through the lookup, the
// payables' labels for "P", and the answer 0.
TEST_F(ManParcPagarReceber, SemChaveUmaParcelaAposOutra) {
  // The state of the panel at each step: disabled at first, then enabled by a chosen installment
  // and disabled again by its confirmation, twice over.
  std::vector<bool> Painel;
  EXPECT_DOUBLE_EQ(Abre(0,
                        [&](TCustomForm& F) {
                          Painel.push_back(Controle<TControl>(F, "PnParcela").Enabled());
                          for (const auto& [Titulo, Abatimento] :
                               {std::pair{"000123-1/3", "100,00"}, std::pair{"000123-3/3", "20,00"}}) {
                            Digita(F, "DBLCBTitulos", Titulo);
                            // Digita left the lookup with Tab, so it is clicked again to receive
                            // the Enter that loads the chosen installment into the panel.
                            DriverParcela::Clica(*Controle<TKvDbLookupComboBox>(F, "DBLCBTitulos").Edit());
                            DriverParcela::Pressiona(Teclas::VK_RETURN);
                            Painel.push_back(Controle<TControl>(F, "PnParcela").Enabled());
                            Digita(F, "DBENValorAbatimento", Abatimento);
                            // Opened without a key, the form saves here and stays open for the
                            // next lookup.
                            Clica(F, "BtnConfirma");
                            Painel.push_back(Controle<TControl>(F, "PnParcela").Enabled());
                          }
                          // Closes the form only: both installments were already saved, and the
                          // answer is 0 whatever their values.
                          Clica(F, "BtnCancela");
                        }),
                   0.0);
  EXPECT_EQ(Painel, (std::vector<bool>{false, true, false, true, false}));
  // 500.00 less 100.00, and below 200.00 less 20.00: each rebate went to the installment chosen at
  // that moment.
  EXPECT_EQ(Parcela(12), (TLinhas{{"400.00", "400.00", "100.00", "10/03/2026", "10/03/2026"}}));
  EXPECT_EQ(Parcela(14), (TLinhas{{"180.00", "180.00", "20.00", "10/03/2026", "10/03/2026"}}));
  // A payable: its labels, and no receivable offered.
  bool Documento = true;
  std::string Entidade;
  // Neither this -1 nor the true in Documento matches what is expected later, so an Acao that
  // never ran cannot pass.
  int Escolhida = -1;
  Abre(
      0,
      [&](TCustomForm& F) {
        Documento = Controle<TControl>(F, "DbEDNumeroDocumento").Visible();
        Entidade = Controle<TLabel>(F, "LbEntidade").Caption();
        // This document belongs to the receivable title 10, so the payables' lookup finds nothing
        // and its key stays 0.
        Digita(F, "DBLCBTitulos", "000123-1/3");
        Escolhida = ChaveEscolhida(Controle<TKvDbLookupComboBox>(F, "DBLCBTitulos"));
        Clica(F, "BtnCancela");
      },
      "P");
  // The document number is hidden on the payable side, and the party is labelled as a supplier.
  EXPECT_FALSE(Documento);
  EXPECT_EQ(Entidade, "Fornecedor");
  EXPECT_EQ(Escolhida, 0);
}
