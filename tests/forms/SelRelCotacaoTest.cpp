// The purchase quotations' report selection driven by keys and clicks: with
// no filter every key 0 and every date the empty one, "Consolidado" hidden
// and "N" for a company outside any group, the lines in their order and the
// title; without a layout nothing is printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "forms/compras/SelRelPedidosCompra.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverRelCotacao = TDriverSemJanela;

// Layout 2101 of a report query of group 21.
class SelRelCotacaoTela : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(
        {"insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (2101, 21, 2101,"
         " 'Cotações', 'select CODIGO from COTACAO where FK_EMPRESAS = :iFK_Empresas')",
         "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,"
         " IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (2101, 2101, 2101, 'Cotações', 'N', 'N', 'N', 6, 'N')"});
  }
  struct TImpressao {
    int Layout = 0;
    std::string Titulo;
    std::vector<std::string> Linhas;
    bool Impresso = false;
    bool ConsolidadoVisivel = true;
  };
  TImpressao Imprime(const char* Layout) {
    TImpressao R;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelRelCotacao&>(Form);
      F.Imprime = [&R](TComponent*, int Pk, const std::string& T, const std::vector<std::string>& P) {
        R = {Pk, T, P, true, R.ConsolidadoVisivel};
      };
      R.ConsolidadoVisivel = F.CKConsolidado->Visible();
      if (*Layout) {
        DriverRelCotacao::Clica(*F.DBLCConfiguracao);
        DriverRelCotacao::Digita(Layout);
        DriverRelCotacao::Pressiona(Teclas::VK_TAB);
      }
      DriverRelCotacao::Clica(*F.BtnImprime);
      DriverRelCotacao::Clica(*F.BtnCancela);
    });
    AbreSelRelCotacao(nullptr);
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(SelRelCotacaoTela, SemFiltroChavesZeroEDatasVazias) {
  const int Grupo = KvAmbiente().PkGrupoEmpresas;
  KvAmbiente().PkGrupoEmpresas = 0;
  const TImpressao Sem = Imprime("2101");
  KvAmbiente().PkGrupoEmpresas = Grupo;
  EXPECT_TRUE(Sem.Impresso);
  EXPECT_FALSE(Sem.ConsolidadoVisivel);
  EXPECT_EQ(Sem.Layout, 2101);
  EXPECT_EQ(Sem.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=0", "sConsolidado='N'",
                                                  "dEmissaoIni='30.12.1899'", "dEmissaoFim='30.12.1899'",
                                                  "dLimiteIni='30.12.1899'", "dLimiteFim='30.12.1899'",
                                                  "iFK_Cotacao=0", "iFK_Usuarios=0", "iFK_Entidades=0",
                                                  "iFK_GradeProduto=0"}));
  EXPECT_EQ(Sem.Titulo.rfind("Cotações - Emissão: ", 0), 0u) << Sem.Titulo;
  EXPECT_NE(Sem.Titulo.find(" Limite: "), std::string::npos) << Sem.Titulo;
  // In its group the box shows and the group's key is sent.
  const TImpressao NoGrupo = Imprime("2101");
  EXPECT_TRUE(NoGrupo.ConsolidadoVisivel);
  EXPECT_EQ(NoGrupo.Linhas.at(1), "iFK_GrupoEmpresas=" + std::to_string(Grupo));
}

TEST_F(SelRelCotacaoTela, SemLayoutNadaImprime) {
  const TImpressao R = Imprime("");
  EXPECT_FALSE(R.Impresso);
  EXPECT_FALSE(Roteiro.Textos().empty());
}
