// The portfolio dialog over a real database, opened by its routine and typed
// through its boxes: only active accounts with an active portfolio and the
// account's active portfolios are offered; it answers the portfolio chosen,
// 0 when cancelled, and asks for both boxes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverCarteira = TDriverSemJanela;

// Accounts 1 (Bradesco, portfolios 7 of code 9 and 8 of code 6, inactive),
// 2 (Itaú, portfolio 9 of code 109), 3 (inactive, portfolio 10) and 4
// (only an inactive portfolio 11).
class SelCarteiraContaCorrente : public ::testing::Test {
protected:
  // Inserts parents before the rows that refer to them: banks, branches, accounts, then
  // portfolios.
  void SetUp() override {
    std::vector<std::string> Sql{
        "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (237, 237, 'BRADESCO', 'BRADESCO')",
        "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (341, 341, 'ITAU', 'ITAU')",
        "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA) values (1, 237, '1234')",
        "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA) values (2, 341, '0501')"};
    // The first tuple is spelled out so that the list's type can be deduced; the braced rows after
    // it convert to that type.
    for (const auto& [Pk, Agencia, Conta, Ativo] :
         {std::tuple{1, 1, "11111", "S"}, {2, 2, "22222", "S"}, {3, 1, "33333", "N"}, {4, 2, "44444", "S"}})
      Sql.push_back("insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE, ATIVO) values (" +
                    std::to_string(Pk) + ", " + std::to_string(Agencia) + ", 1, '" + Conta + "', '" + Ativo + "')");
    // Keys and codes differ on purpose of the checks: code 9 belongs to key 7, while key 9 has
    // code 109. Typing 9 must therefore answer 7, which a mix-up of key and code would not.
    for (const auto& [Pk, Conta, Codigo, Ativo] :
         {std::tuple{7, 1, 9, "S"}, {8, 1, 6, "N"}, {9, 2, 109, "S"}, {10, 3, 1, "S"}, {11, 4, 2, "N"}})
      Sql.push_back("insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, ATIVO) values (" +
                    std::to_string(Pk) + ", " + std::to_string(Conta) + ", " + std::to_string(Codigo) + ", '" + Ativo +
                    "')");
    Sessao.Executa(Sql);
    DefineAberturaRotinas(AbreRotinaPorNome);
  }
  // Undoes the registration made in SetUp, so the opener does not carry over to other tests in the
  // same process. It runs even when a fatal assertion cut the test short.
  void TearDown() override { DefineAberturaRotinas(nullptr); }
  // The dialog opened by its routine, Acao run on it as it shows.
  int Abre(const std::function<void(TCustomForm&)>& Acao) {
    // Set before the opening, because the call below returns only once the dialog has closed. Acao
    // must therefore end by closing it, through a button or Esc.
    Janelas.QuandoAbrir(Acao);
    return AbreRotinaNomeada("AbreSelCarteiraContaCorrente", nullptr, 0);
  }
  // The box belongs to the open dialog, so the reference must not be kept after the handler
  // returns.
  static TKvDbLookupComboBox& Caixa(TCustomForm& F, const char* Nome) {
    return *DriverCarteira::Procura<TKvDbLookupComboBox>(F, Nome);
  }
  // Enters text as a user would: a click for the focus, everything selected so that typing
  // replaces the old text instead of adding to it, and Tab to leave the box.
  static void Digita(TCustomForm& F, const char* Nome, const std::string& Texto) {
    TKvDbLookupComboBox& Combo = Caixa(F, Nome);
    DriverCarteira::Clica(*Combo.Edit());
    Combo.Edit()->SelectAll();
    DriverCarteira::Digita(Texto);
    DriverCarteira::Pressiona(Teclas::VK_TAB);
  }
  static void Clica(TCustomForm& F, const char* Botao) {
    DriverCarteira::Clica(*DriverCarteira::Procura<TControl>(F, Botao));
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(SelCarteiraContaCorrente, ConfirmaAChaveDaCarteiraEscolhida) {
  const struct {
    const char* Conta;
    const char* Carteira;
    int Chave;
  } Casos[] = {{"11111", "9", 7}, {"22222", "109", 9}};
  for (const auto& Caso : Casos) {
    // Declared outside the handler, since the edit it is read from goes with the dialog.
    std::string Descricao;
    EXPECT_EQ(Abre([&](TCustomForm& F) {
                EXPECT_EQ(F.Caption(), "Seleção de Carteira da Conta Corrente");
                // The account goes first, as it decides which portfolios the second box offers.
                Digita(F, "DbLCBContaCorrente", Caso.Conta);
                Digita(F, "DbLCBCarteira", Caso.Carteira);
                Descricao = DriverCarteira::Procura<TEdit>(F, "EdBContaCorrente")->Text();
                Clica(F, "BtnConfirma");
              }),
              Caso.Chave)
        << Caso.Conta;
    // The std::string makes this a comparison of text; two char pointers would be compared by
    // address. The description joins bank, branch and account, as in "237 - 1234 - 11111".
    EXPECT_EQ(Descricao, std::string(Caso.Conta == std::string("11111") ? "237 - 1234 - 11111" : "341 - 0501 - 22222"));
  }
}

// Inactive accounts, accounts with no active portfolio and inactive or other
// accounts' portfolios are not taken.
TEST_F(SelCarteiraContaCorrente, SoContasECarteirasAtivas) {
  // In order: a valid pair, an inactive portfolio of the account, another account's portfolio, an
  // inactive account whose portfolio is active, and an active account whose only portfolio is
  // inactive. In the last two the account itself is refused, which leaves the portfolio box
  // nothing to take.
  const struct {
    const char* Conta;
    const char* Carteira;
    bool ContaAceita, CarteiraAceita;
  } Casos[] = {{"11111", "9", true, true},
               {"11111", "6", true, false},
               {"11111", "109", true, false},
               {"33333", "1", false, false},
               {"44444", "2", false, false}};
  for (const auto& Caso : Casos) {
    // Zero means nothing chosen, so the rows that expect a refusal cannot pass on the starting
    // value if the handler never runs.
    int Conta = -1, Carteira = -1;
    Abre([&](TCustomForm& F) {
      Digita(F, "DbLCBContaCorrente", Caso.Conta);
      Digita(F, "DbLCBCarteira", Caso.Carteira);
      Conta = ChaveEscolhida(Caixa(F, "DbLCBContaCorrente"));
      Carteira = ChaveEscolhida(Caixa(F, "DbLCBCarteira"));
      // Cancel closes the dialog even with a box empty, where confirming would keep it open; the
      // keys were read just before.
      Clica(F, "BtnCancela");
    });
    EXPECT_EQ(Conta != 0, Caso.ContaAceita) << Caso.Conta;
    EXPECT_EQ(Carteira != 0, Caso.CarteiraAceita) << Caso.Conta << " " << Caso.Carteira;
  }
}

TEST_F(SelCarteiraContaCorrente, CanceladaOuIncompletaNaoResponde) {
  // Both boxes are validly filled, so the 0 comes from cancelling and not from a missing choice.
  // The second opening does the same with Esc.
  EXPECT_EQ(Abre([&](TCustomForm& F) {
              Digita(F, "DbLCBContaCorrente", "11111");
              Digita(F, "DbLCBCarteira", "9");
              Clica(F, "BtnCancela");
            }),
            0);
  EXPECT_EQ(Abre([&](TCustomForm& F) {
              Digita(F, "DbLCBContaCorrente", "11111");
              Digita(F, "DbLCBCarteira", "9");
              DriverCarteira::Pressiona(Teclas::VK_ESCAPE);
            }),
            0);
  // Confirming without a portfolio asks for it, on its box, and stays open.
  bool Aberta = false, NaCarteira = false;
  EXPECT_EQ(Abre([&](TCustomForm& F) {
              Digita(F, "DbLCBContaCorrente", "11111");
              Clica(F, "BtnConfirma");
              // No modal result after the click on confirm means the dialog refused to close.
              Aberta = F.ModalResult() == mrNone;
              // Compares addresses: the focus must be on this very box.
              NaCarteira = F.ActiveControl() == &Caixa(F, "DbLCBCarteira");
              // Needed to end the dialog, which the refused confirmation left open.
              Clica(F, "BtnCancela");
            }),
            0);
  EXPECT_TRUE(Aberta);
  EXPECT_TRUE(NaCarteira);
  // Fatal, because back() on an empty list is undefined.
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "Campo de preenchimento Obrigatório.");
}
