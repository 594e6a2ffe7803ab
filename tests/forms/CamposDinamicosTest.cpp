// The user-defined field types over a real database.
#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using TB = TKvCustomToolBarDetalhe;

// A type's values: a code typed twice within the type is refused; another
// type may use it; each type's values are saved under it.
TEST(CamposDinamicos, ValoresDoTipoSemCodigoRepetido) {
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  Sessao.Executa({"insert into TIPOCAMPODINAMICO (PK, CODIGO, DESCRICAO) values (900, 5, 'EXISTENTE')",
                  "insert into VALORESTIPOCAMPODINAMICO (PK, FK_TIPOCAMPODINAMICO, CODIGO, DESCRICAO)"
                  " values (901, 900, 1, 'UM')"});
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadTipoCamposDinamico"));
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Show();
  const struct {
    const char* Codigo;
    const char* Mensagem;  // empty: accepted
  } Tipos[] = {{"5", "Código já existe"}, {"6", ""}};
  Tela.Barra().BotaoInclue()->Click();
  for (const auto& T : Tipos) {
    SCOPED_TRACE(T.Codigo);
    Tela.DataSet().FieldByName("CODIGO").SetAsString(T.Codigo);
    Tela.DataSet().FieldByName("DESCRICAO").SetAsString("CORES");
    if (Tela.Detalhe("Valores")->DataSet.IsEmpty()) {
      TTelaGenerica::TDetalhe& V = *Tela.Detalhe("Valores");
      const struct {
        const char* Codigo;
        const char* Mensagem;
      } Valores[] = {{"1", ""}, {"2", ""}, {"1", "Código repetido !!!"}};
      V.Barra->Botao(TB::bInclue)->Click();
      for (const auto& Valor : Valores) {
        SCOPED_TRACE(std::string("valor ") + Valor.Codigo);
        const size_t Antes = Roteiro.Textos().size();
        V.DataSet.FieldByName("CODIGO").SetAsString(Valor.Codigo);
        V.DataSet.FieldByName("DESCRICAO").SetAsString(std::string("VALOR ") + Valor.Codigo);
        V.Barra->Botao(TB::bGrava)->Click();
        const std::vector<std::string> Textos = Roteiro.Textos();
        EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
                  *Valor.Mensagem ? std::vector<std::string>{Valor.Mensagem} : std::vector<std::string>{});
      }
      V.Barra->Botao(TB::bCancela)->Click();
    }
    const size_t Antes = Roteiro.Textos().size();
    Tela.Barra().BotaoGrava()->Click();
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
              *T.Mensagem ? std::vector<std::string>{T.Mensagem} : std::vector<std::string>{});
  }
  Roteiro.Responde("Sim");
  if (Tela.Barra().Modo() == 1) Tela.Barra().BotaoCancela()->Click();
  EXPECT_EQ(Sessao.Valor("select list(X, ' ') from (select T.CODIGO || ':' || V.CODIGO || ':' || V.DESCRICAO as X"
                         " from VALORESTIPOCAMPODINAMICO V join TIPOCAMPODINAMICO T on T.PK = V.FK_TIPOCAMPODINAMICO"
                         " order by T.CODIGO, V.CODIGO)"),
            "5:1:UM 6:1:VALOR 1 6:2:VALOR 2");
}

}  // namespace
