// The scrap and stoppage reasons headless over a test server, driven by
// clicks and keys: shared by every company, a code of another reason of the
// same kind refused, a reason typed without a code numbered, a reason
// changed keeping its code, and both kinds listed apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "platform/ui/Forms.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Drives the register form of each kind of reason through simulated clicks and keys, then checks
// what the user is told, what the grid lists and what the table holds. Each helper opens its own
// form by class name, so the same steps serve both kinds. The messages gather in one script shared
// by the whole test, and a counter of those already read lets each step see just its own. The
// session, the window driver and the script must exist before a form opens.
class MotivosProducao : public ::testing::Test {
protected:
  // A second company, so that a code saved under company 1 can be tried again under company 3.
  void SetUp() override { Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'OUTRA')"}); }
  // Sequential numbering of the reasons of that kind from 1.
  void Numera(const std::string& Tipo) {
    // The key comes from matching the description in TIPOCADASTRO; a text that matches no row
    // inserts nothing and raises no error.
    Sessao.Executa({"insert into PARAMETRONUMERACAO (PK, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
                    " select next value for G_PARAMETRONUMERACAO, PK, 'S', 1 from TIPOCADASTRO"
                    " where DESCRICAO = '" + Tipo + "'"});
  }
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave = 0) {
    std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(nullptr, TelaDaClasse(Classe)));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  static TControl& Controle(const TComponent& Form, const std::string& Nome) {
    auto* C = Driver::Procura<TControl>(Form, Nome);
    if (!C) throw std::logic_error(Nome);
    return *C;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) { Driver::Clica(Controle(Form, Nome)); }
  // Twenty backspaces from the end clear the old text, so a longer one would keep its beginning.
  // Tab then leaves the field.
  static void Digita(const TComponent& Form, const std::string& Nome, const std::string& Texto) {
    Driver::Clica(Controle(Form, Nome));
    Driver::Pressiona(Teclas::VK_END);
    for (int I = 0; I < 20; ++I) Driver::Pressiona(Teclas::VK_BACK);
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // A new reason with the code typed (empty: none, numbered) and the description, saved.
  std::vector<std::string> Inclui(const std::string& Classe, const std::string& Codigo,
                                  const std::string& Descricao) {
    auto Tela = Abre(Classe);
    Clica(*Tela, "BtnInclue");
    if (!Codigo.empty()) Digita(*Tela, "DBEDCodigo", Codigo);
    Digita(*Tela, "DBEDDescricao", Descricao);
    Clica(*Tela, "BtnGrava");
    return Mensagens();
  }
  // Answers the messages since the last call and marks them read. After the refused code FVistas
  // is 1, so the numbered inclusion that follows starts at index 1 and gets an empty list.
  std::vector<std::string> Mensagens() {
    const std::vector<std::string> Todas = Roteiro.Textos();
    std::vector<std::string> Novas(Todas.begin() + static_cast<std::ptrdiff_t>(FVistas), Todas.end());
    FVistas = Todas.size();
    return Novas;
  }
  // The codes and descriptions the grid view lists, in code order.
  std::vector<std::string> Listados(const std::string& Classe) {
    auto Tela = Abre(Classe);
    // Set before the click, because the wait window opens during it and its timer is fired by
    // hand.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Clica(*Tela, "BtnGrid");
    std::vector<std::string> R;
    TClientDataSet& Lista = Tela->Barra().ListaPesquisa();
    for (Lista.First(); !Lista.Eof(); Lista.Next())
      R.push_back(Lista.FieldByName("Codigo").AsString() + " " + Lista.FieldByName("Descricao").AsString());
    // Sorted as text, so a code 10 would come before 7.
    std::sort(R.begin(), R.end());
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;

private:
  size_t FVistas = 0;
};

const std::vector<std::string> SemMensagem;
const std::vector<std::string> CodigoExiste{"Código já existe"};

TEST_F(MotivosProducao, MotivosDeTodasAsEmpresasNumeradosPorTipo) {
  const struct {
    const char* Classe;
    const char* Tabela;
    const char* Numeracao;
  } Tipos[] = {{"TCadMotivoRefugo", "MOTIVOREFUGO", "MOTIVO REFUGO"},
               {"TCadMotivoParadaProducao", "MOTIVOPARADAPRODUCAO", "MOTIVO PARADA PRODUÇÃO"}};
  for (const auto& T : Tipos) {
    SCOPED_TRACE(T.Classe);
    KvAmbiente().SelecionaEmpresa(1);
    EXPECT_EQ(Inclui(T.Classe, "7", "TRINCA"), SemMensagem);
    KvAmbiente().SelecionaEmpresa(3);
    EXPECT_EQ(Inclui(T.Classe, "7", "REPETIDO"), CodigoExiste);
    Numera(T.Numeracao);
    EXPECT_EQ(Inclui(T.Classe, "", "FALTA DE MATERIAL"), SemMensagem);
    // Company 3 is still selected, yet the 7 saved under company 1 is listed; the refused REPETIDO
    // left no row.
    EXPECT_EQ(Listados(T.Classe), (std::vector<std::string>{"1 FALTA DE MATERIAL", "7 TRINCA"}));

    auto Tela = Abre(T.Classe, std::stoi(Sessao.Valor(std::string("select PK from ") + T.Tabela + " where CODIGO = 7")));
    Clica(*Tela, "BtnAltera");
    Digita(*Tela, "DBEDDescricao", "TRINCADO");
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Mensagens(), SemMensagem);
    // Searching by code 7 also proves that the change kept the code.
    EXPECT_EQ(Sessao.Valor(std::string("select DESCRICAO from ") + T.Tabela + " where CODIGO = 7"), "TRINCADO");
  }
}

}  // namespace
