/*
 * Drives the wait-window routines without a real window and checks which routine runs, what comes
 * back and what the user sees. A driver runs a callback when a form opens; firing the form's timer
 * there starts the routine, so the whole run happens inside the call under test. Routines append
 * to a string, which shows both their order and how often they ran. Message boxes go to a script
 * object that keeps their texts.
 */
#include "Lib/core/LibAguardeProcessando.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"

namespace {

// The back end fires the window's timer once it shows.
void DisparaTimer(TDriverSemJanela& Driver) {
  Driver.QuandoAbrir([](TCustomForm& Form) {
    TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara();
  });
}

TEST(ExecutaAguardando, UmaRotinaApenasEOResultadoDaFuncao) {
  TDriverSemJanela Driver;
  std::string Executadas;
  // Nome is captured by value because the parameter is gone once Marca returns; Executadas is
  // shared by reference so that all the routines write to one string.
  const auto Marca = [&](const char* Nome) { return TProcedimentoAguardando([&Executadas, Nome] { Executadas += Nome; }); };
  const auto Funcao = [&] {
    Executadas += "F";
    return false;
  };
  // With several routines given, one runs: the procedure goes before the method, and the method
  // before the function. The result is true unless the function runs and says otherwise, so having
  // nothing to run also gives true.
  const struct {
    bool Procedimento, Metodo, Funcao;
    const char* Executadas;
    bool Resultado;
  } Casos[] = {
      {true, true, true, "P", true},
      {false, true, true, "M", true},
      {false, false, true, "F", false},
      {false, false, false, "", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Executadas);
    Executadas.clear();
    DisparaTimer(Driver);
    EXPECT_EQ(ExecutaAguardando(nullptr, "Gerando arquivo", C.Procedimento ? Marca("P") : TProcedimentoAguardando(),
                                C.Metodo ? Marca("M") : TProcedimentoAguardando(),
                                C.Funcao ? TFuncaoAguardando(Funcao) : TFuncaoAguardando()),
              C.Resultado);
    EXPECT_EQ(Executadas, C.Executadas);
  }
  // An ASSERT, because back() on an empty list is undefined.
  ASSERT_FALSE(Driver.Mostrados().empty());
  EXPECT_EQ(Driver.Mostrados().back().Caption, "Processando");
  EXPECT_EQ(Driver.Mostrados().back().Textos, (std::vector<std::string>{"Gerando arquivo", "Aguarde ..."}));
}

// Notes the form in front when a box shows.
class TRoteiroQueOlhaATela : public TRoteiroInteracao {
public:
  int Mostra(const TPedidoMensagem& Pedido) override {
    // Taken before the base class answers the box; nullptr stands for no active form.
    EmFrente.push_back(Screen().ActiveForm());
    return TRoteiroInteracao::Mostra(Pedido);
  }
  std::vector<TCustomForm*> EmFrente;
};

TEST(ExecutaAguardando, ErroFechaAJanelaAntesDaMensagem) {
  TDriverSemJanela Driver;
  TRoteiroQueOlhaATela Roteiro;
  DisparaTimer(Driver);
  // The exception does not leave the call, and the result is still true.
  EXPECT_TRUE(ExecutaAguardandoMetodo(nullptr, "Processando notas",
                                      [] { throw std::runtime_error("Falha na geração."); }));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Falha na geração."});
  // One box, shown when no form was active: the wait window had already gone.
  EXPECT_EQ(Roteiro.EmFrente, std::vector<TCustomForm*>{nullptr});
}

TEST(ExecutaAguardando, LayoutPeloTexto) {
  TDriverSemJanela Driver;
  Driver.QuandoAbrir([](TCustomForm& Form) {
    auto& J = dynamic_cast<TLibAguardeProcessando&>(Form);
    EXPECT_EQ(J.LblMsg->Top(), 24);
    EXPECT_EQ(J.LblMsg->Left(), J.Imagem->Width() + 32);
    // The width follows the label, with 32 pixels after it.
    EXPECT_EQ(J.Width(), J.LblMsg->Left() + J.LblMsg->Width() + 32);
    EXPECT_EQ(J.ClientHeight(), J.LblMsg->Height() + 82);
    EXPECT_GE(J.ClientWidth(), 203);
    EXPECT_GE(J.Left(), 0);
    EXPECT_EQ(J.LbAguarde->Left(), (J.ClientWidth() - J.LbAguarde->Width()) / 2);
    EXPECT_FALSE(J.Iniciado());
    // Opening alone does not start the routine; the timer does, and it is left disabled
    // afterwards.
    J.Timer->Dispara();
    EXPECT_TRUE(J.Iniciado());
    EXPECT_FALSE(J.Timer->Enabled());
  });
  // The routine is empty because the checks run in the callback above.
  ExecutaAguardandoMetodo(nullptr, "Um texto longo o bastante para quebrar em mais de uma linha da janela de espera",
                          [] {});
}

// A wait window owned by another wait window is refused ("Tela já
// encontra-se aberta."); its routine still runs, and its result is the caller's.
TEST(ExecutaAguardando, DentroDeOutraAindaExecuta) {
  TDriverSemJanela Driver;
  TRoteiroInteracao Roteiro;
  std::string Executadas;
  // Starts as true so that the final false can only come from the inner function.
  bool Interna = true;
  TCustomForm* Externa = nullptr;
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    // Must be stored before the timer fires, since the outer routine runs inside Dispara and
    // passes Externa as the owner.
    Externa = &Form;
    TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara();
  });
  EXPECT_TRUE(ExecutaAguardandoMetodo(nullptr, "Gerando notas", [&] {
    Executadas += "externa ";
    Interna = ExecutaAguardando(Externa, "Quebrando Nota Fiscal", nullptr, nullptr, [&] {
      Executadas += "interna";
      return false;
    });
  }));
  EXPECT_EQ(Executadas, "externa interna");
  EXPECT_FALSE(Interna);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Tela já encontra-se aberta."});
}

// A second wait window of the same owner while the first is open: its
// routine runs under the first, with no window or message of its own.
TEST(ExecutaAguardando, MesmoDonoRodaSobAAberta) {
  TDriverSemJanela Driver;
  TRoteiroInteracao Roteiro;
  TForm Dono(nullptr);
  std::string Executadas;
  DisparaTimer(Driver);
  EXPECT_TRUE(ExecutaAguardandoMetodo(&Dono, "Quebrando Nota Fiscal de Saida.", [&] {
    Executadas += "externa ";
    ExecutaAguardandoMetodo(&Dono, "Quebrando Nota Fiscal", [&] { Executadas += "interna"; });
  }));
  EXPECT_EQ(Executadas, "externa interna");
  // Two calls, one window.
  EXPECT_EQ(Driver.Mostrados().size(), 1u);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

}  // namespace
