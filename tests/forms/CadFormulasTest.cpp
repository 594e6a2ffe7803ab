// The formulas registration over a real database, typed as a user does: the
// names a formula may use by its purpose, checked on leaving the formula
// and with "Valida Fórmula", and a valid formula saved with its code, also
// through the real server and then evaluated.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/KvInterpretador.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

class CadFormulas : public ::testing::Test {
protected:
  explicit CadFormulas(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa({"insert into FINALIDADEFORMULA (PK, DESCRICAO) values (2, 'Outra Finalidade')"});
  }
  std::unique_ptr<TTelaGenerica> Abre() {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TCadFormulas"));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    Driver::Clica(*B);
  }
  // A new formula of the purpose typed, its text typed into the memo.
  static void NovaFormula(TTelaGenerica& Tela, const std::string& Finalidade, const std::string& Formula) {
    Clica(Tela, "BtnInclue");
    DigitaESai(Tela, "DBEDCodigo", "7", "DBEDDescricao");
    DigitaESai(Tela, "DBEDDescricao", "PRECO COM MARGEM", "DBLCFK_FinalidadeFormula");
    DigitaESai(Tela, "DBLCFK_FinalidadeFormula", Finalidade, "DBMMFormula");
    Driver::Digita(Formula);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Only the sale price purpose has names, in any case; any other purpose
// takes constants and the interpreter's functions only. The button and the
// leaving of the formula give the same verdict.
TEST_F(CadFormulas, NomesDaFormulaPelaFinalidade) {
  const struct {
    const char *Finalidade, *Formula;
    bool Valida;
  } Casos[] = {{"1", "PRECOVENDA * 1,1", true},
               {"1", "PRECOVENDA * 1.1", true},
               {"1", "precovenda * 1.1 + QuantidadeItem", true},
               {"1", "CODIGOPRODUTO", true},
               {"1", "MINIMOPARAPRODUCAO + QUANTIDADEITEM", true},
               {"1", "PRECOCUSTO * 1.1", false},
               {"1", "PRECOVENDA * DESCONTO", false},
               {"2", "PRECOVENDA * 1.1", false},
               {"2", "10 * 1.5", true}};
  auto Tela = Abre();
  TWinControl* Memo = Tela->ControleDoCampo("FORMULA");
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Finalidade) + ": " + C.Formula);
    NovaFormula(*Tela, C.Finalidade, C.Formula);
    // The click leaves the formula, which is checked, then checks it again.
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnValidaFormula");
    const std::vector<std::string> Todos = Roteiro.Textos();
    const std::vector<std::string> Ditos(Todos.begin() + static_cast<long>(Antes), Todos.end());
    EXPECT_EQ(Ditos.empty(), C.Valida);
    for (const std::string& Texto : Ditos) EXPECT_EQ(Texto, "Expressão Inválida.");
    EXPECT_EQ(Tela->ActiveControl(), Memo);
    const size_t AntesSaida = Roteiro.Textos().size();
    Tela->FocusControl(Tela->ControleDoCampo("DESCRICAO"));
    ASSERT_EQ(Roteiro.Textos().size(), AntesSaida + (C.Valida ? 0 : 1));
    if (C.Valida) {
      EXPECT_NE(Tela->ActiveControl(), Memo);
    } else {
      EXPECT_EQ(Roteiro.Textos().back(), "Expressão Inválida.");
      EXPECT_EQ(Tela->ActiveControl(), Memo);
      Roteiro.Responde(TRespostaMensagem::Enter);
    }
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancela");
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from FORMULAS"), "0");
}

// A valid formula is saved and read back with its purpose's description,
// and evaluates; a refused one is not saved.
TEST_F(CadFormulas, GravaFormulaValidaComCodigo) {
  auto Tela = Abre();
  NovaFormula(*Tela, "2", "PRECOVENDA * 2");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) from FORMULAS"), "0");
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "Expressão Inválida.");
  EXPECT_EQ(Tela->ActiveControl(), Tela->ControleDoCampo("FORMULA"));
  Roteiro.Responde(TRespostaMensagem::Enter);
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnCancela");
  NovaFormula(*Tela, "1", "PRECOVENDA * 1.25");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select F.CODIGO || ':' || F.FK_FINALIDADEFORMULA || ':' || F.FORMULA || ':' || FF.DESCRICAO"
                         " from FORMULAS F join FINALIDADEFORMULA FF on FF.PK = F.FK_FINALIDADEFORMULA"),
            "7:1:PRECOVENDA * 1.25:Preço de Venda");
  Tela.reset();
  auto Lida = Abre();
  EXPECT_EQ(Lida->DataSet().FieldByName("DESCRICAOFINALIDADEFORMULA").AsString(), "Preço de Venda");
  const std::string Formula = Sessao.Valor("select FORMULA from FORMULAS");
  EXPECT_EQ(
      TKvInterpretador().AvaliaComMetodo(
          Formula, [](const std::string& Nome) { return Nome == "PRECOVENDA" ? std::string("10") : std::string(); }),
      "12.5");
}

// The same registration over the real server on 127.0.0.1 with TLS.
class CadFormulasPeloServidor : public CadFormulas {
protected:
  CadFormulasPeloServidor() : CadFormulas(TTransporte::Tcp) {}
};

// A sale price formula typed and saved through the server, read back by the
// screen opened again and evaluated by the interpreter: 25 % over a price
// of 10 for 3 items.
TEST_F(CadFormulasPeloServidor, GravadaLidaEAvaliada) {
  ASSERT_TRUE(Sessao.PorTcp());
  auto Tela = Abre();
  NovaFormula(*Tela, "1", "PRECOVENDA * 1.25 * QUANTIDADEITEM");
  Clica(*Tela, "BtnGrava");
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
  Tela.reset();
  auto Lida = Abre();
  ASSERT_EQ(Lida->DataSet().FieldByName("CODIGO").AsString(), "7");
  const std::string Formula = Lida->DataSet().FieldByName("FORMULA").AsString();
  EXPECT_EQ(Formula, "PRECOVENDA * 1.25 * QUANTIDADEITEM");
  EXPECT_EQ(TKvInterpretador().AvaliaComMetodo(Formula,
                                               [](const std::string& Nome) {
                                                 return Nome == "PRECOVENDA"       ? std::string("10")
                                                        : Nome == "QUANTIDADEITEM" ? std::string("3")
                                                                                   : std::string();
                                               }),
            "37.5");
}

}  // namespace
