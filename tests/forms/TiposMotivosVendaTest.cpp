// The quotation types and the sales cancellation reasons headless over a
// test server, driven by clicks and keys: the types shared within the
// company group and refused by code across it, the reasons shared by every
// company, and the automatic number of a record typed without a code.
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

class TiposMotivosVenda : public ::testing::Test {
protected:
  void SetUp() override {
    // Company 2 shares group 1 with company 1; company 3 stands alone.
    Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
                    "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')"});
  }
  // Sequential numbering from 1 of the registration kind, of group 1 (or of no scope).
  void Numera(int TipoCadastro, bool DoGrupo) {
    Sessao.Executa({"insert into PARAMETRONUMERACAO (PK, FK_GRUPOEMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
                    " values (" + std::to_string(TipoCadastro) + ", " + (DoGrupo ? "1" : "null") + ", " +
                    std::to_string(TipoCadastro) + ", 'S', 1)"});
  }
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave = 0) {
    const DefinicaoTela& D = TelaDaClasse(Classe);
    std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(nullptr, D));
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
  static void Digita(const TComponent& Form, const std::string& Nome, const std::string& Texto) {
    Driver::Clica(Controle(Form, Nome));
    Driver::Pressiona(Teclas::VK_END);
    for (int I = 0; I < 20; ++I) Driver::Pressiona(Teclas::VK_BACK);
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // A new record with the code typed (empty: none, numbered) and the description, saved.
  std::vector<std::string> Inclui(const std::string& Classe, const std::string& Codigo,
                                  const std::string& Descricao) {
    auto Tela = Abre(Classe);
    Clica(*Tela, "BtnInclue");
    if (!Codigo.empty()) Digita(*Tela, "DBEDCodigo", Codigo);
    Digita(*Tela, "DBEDDescricao", Descricao);
    Clica(*Tela, "BtnGrava");
    return Mensagens();
  }
  std::vector<std::string> Mensagens() {
    const std::vector<std::string> Todas = Roteiro.Textos();
    std::vector<std::string> Novas(Todas.begin() + static_cast<std::ptrdiff_t>(FVistas), Todas.end());
    FVistas = Todas.size();
    return Novas;
  }
  // The codes and descriptions the registration's grid view shows, in code order.
  std::vector<std::string> Listados(const std::string& Classe) {
    auto Tela = Abre(Classe);
    // The grid loads the key list under the wait window.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Clica(*Tela, "BtnGrid");
    std::vector<std::string> R;
    TClientDataSet& Lista = Tela->Barra().ListaPesquisa();
    for (Lista.First(); !Lista.Eof(); Lista.Next())
      R.push_back(Lista.FieldByName("Codigo").AsString() + " " + Lista.FieldByName("Descricao").AsString());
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

// Each step in a company: a type typed (or numbered, once the group numbers
// them), its messages, and then what the company lists.
TEST_F(TiposMotivosVenda, TiposDoGrupoCompartilhados) {
  const struct {
    int Empresa;
    std::string Codigo, Descricao;
    std::vector<std::string> Mensagens, Listados;
  } Passos[] = {
      {1, "5", "BALCAO", SemMensagem, {"5 BALCAO"}},
      {2, "1", "PROJETO", SemMensagem, {"1 PROJETO", "5 BALCAO"}},
      {2, "5", "REPETIDO", CodigoExiste, {"1 PROJETO", "5 BALCAO"}},
      {1, "1", "REPETIDO", CodigoExiste, {"1 PROJETO", "5 BALCAO"}},
      {3, "5", "SO DELA", SemMensagem, {"5 SO DELA"}},
      {2, "", "OBRA", SemMensagem, {"1 PROJETO", "2 OBRA", "5 BALCAO"}},
  };
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Descricao + " na empresa " + std::to_string(P.Empresa));
    KvAmbiente().SelecionaEmpresa(P.Empresa);
    if (P.Codigo.empty()) Numera(149, true);
    EXPECT_EQ(Inclui("TCadTipoOrcamento", P.Codigo, P.Descricao), P.Mensagens);
    EXPECT_EQ(Listados("TCadTipoOrcamento"), P.Listados);
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from TIPOORCAMENTO where FK_GRUPOEMPRESAS = 1 and FK_EMPRESAS is null"),
            "3");
}

// The reasons are every company's: a code of another reason is refused in
// any company, a reason without a code is numbered, and a reason changed
// keeps its own code.
TEST_F(TiposMotivosVenda, MotivosDeTodasAsEmpresas) {
  EXPECT_EQ(Inclui("TCadMotivoCancelamentoVenda", "7", "DESISTENCIA"), SemMensagem);
  KvAmbiente().SelecionaEmpresa(3);
  EXPECT_EQ(Inclui("TCadMotivoCancelamentoVenda", "7", "REPETIDO"), CodigoExiste);
  Numera(129, false);
  EXPECT_EQ(Inclui("TCadMotivoCancelamentoVenda", "", "PRECO ALTO"), SemMensagem);
  EXPECT_EQ(Listados("TCadMotivoCancelamentoVenda"), (std::vector<std::string>{"1 PRECO ALTO", "7 DESISTENCIA"}));

  auto Tela = Abre("TCadMotivoCancelamentoVenda",
                   std::stoi(Sessao.Valor("select PK from MOTIVOCANCELAMENTOVENDA where CODIGO = 7")));
  Clica(*Tela, "BtnAltera");
  Digita(*Tela, "DBEDDescricao", "DESISTIU");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), SemMensagem);
  EXPECT_EQ(Sessao.Valor("select DESCRICAO from MOTIVOCANCELAMENTOVENDA where CODIGO = 7"), "DESISTIU");
}

}  // namespace
