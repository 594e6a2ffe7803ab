// Every screen of every area's list, laid out as opened and shown: no visible control
// overlaps another of its container or sticks out of it, no caption is
// narrower than its text, and an edit shows its longest value whole. The
// largest screen and the screens larger than a 1366 x 768 screen (they
// scroll) are written to DisposicaoTelas.txt beside the test binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/SessaoTelas.h"

namespace {

constexpr int LarguraTela = 1366, AlturaTela = 768;

TEST(DisposicaoTelas, CadaTelaSemControlesSobrepostosNemCortados) {
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::string Maior;
  int LarguraMaior = 0, AlturaMaior = 0, Rolam = 0;
  std::ostringstream Relatorio;
  for (const DefinicaoTela* T : TelasDasAreas()) {
    SCOPED_TRACE(T->Classe);
    std::unique_ptr<TTelaGenerica> Tela(T->Fabrica ? T->Fabrica(nullptr) : new TTelaGenerica(nullptr, *T));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();  // what a screen lays out by its settings when shown
    for (const std::string& F : FalhasDisposicao(*Tela)) ADD_FAILURE() << F;
    const int Largura = Tela->ClientWidth(), Altura = Tela->ClientHeight();
    Relatorio << T->Classe << " " << Largura << " x " << Altura << "\n";
    if (Largura > LarguraTela || Altura > AlturaTela) ++Rolam;
    if (Largura * Altura > LarguraMaior * AlturaMaior) {
      Maior = T->Classe;
      LarguraMaior = Largura;
      AlturaMaior = Altura;
    }
  }
  const std::string Resumo = "maior tela: " + Maior + " " + std::to_string(LarguraMaior) + " x " +
                             std::to_string(AlturaMaior) + "; maiores que 1366 x 768 (rolam): " +
                             std::to_string(Rolam) + " de " + std::to_string(TelasDasAreas().size());
  std::cout << Resumo << "\n";
  std::ofstream(std::string(PASTA_SAIDA) + "/DisposicaoTelas.txt") << Resumo << "\n" << Relatorio.str();
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
